/*
 * Finds the pitch one scale step from a key: Skalenschritt rotates the scale so that bit 0 is the
 * key itself, and Schrittweite picks the interval that this rotated pattern offers for the
 * requested step size.
 */
#include "theory/Skala.h"

#include "theory/Tonhoehe.h"

int Schrittweite(int n, TTonklassenmenge muster) {
    auto hat = [muster](int k) { return Enthaelt(muster, k); };
    // Sizes 6 and 8 fall back to the fifth when the pattern has one, otherwise to a whole step.
    int f = hat(7) ? 7 : 2;
    switch (n) {
    case 0:
        return 0;
    case 1:
    case 2:
        return hat(1) ? 1 : hat(2) ? 2 : hat(3) ? 3 : 2;
    case 3:
    case 4:
        return hat(3) ? 3 : 4;
    case 5:
        return hat(5) ? 5 : hat(6) ? 6 : hat(4) ? 4 : 2;
    case 6:
        return hat(6) ? 6 : hat(5) ? 5 : f;
    case 7:
        return hat(7) ? 7 : hat(6) ? 6 : hat(8) ? 8 : 2;
    case 8:
        return hat(8) ? 8 : hat(9) ? 9 : f;
    case 9:
        return hat(8) ? 8 : hat(9) ? 9 : hat(10) ? 10 : 2;
    case 10:
    case 11:
        return hat(10) ? 10 : hat(11) ? 11 : hat(9) ? 9 : 2;
    case 12:
        return 12;
    default:
        return 2;
    }
}

int Skalenschritt(int tonhoehe, int von, int nach, TTonklassenmenge skala, int tonika) {
    if (von < 0 || nach < 0 || tonhoehe < 0) return tonhoehe; // von = -1: no step
    if (tonika < 0 || tonika >= KeineTonklasse) return tonhoehe;
    TTonklassenmenge muster = VerschiebeZurueck(skala, Mod12(tonhoehe % 12 - tonika));
    long long ergebnis;
    // Example in C major (tonic 0) from E (64): the pattern holds bit 1, so a step 0 to 2 gives
    // 65; a step 2 to 0 asks Schrittweite(10), finds 10 and gives 64 - 2 = 62.
    if (von < nach)
        ergebnis = static_cast<long long>(tonhoehe) + Schrittweite(Mod12(nach - von), muster);
    else
        ergebnis =
            static_cast<long long>(tonhoehe) - (12 - Schrittweite(12 - Mod12(von - nach), muster));
    if (ergebnis < 0 || ergebnis > HoechsteTonhoehe) return tonhoehe;
    return static_cast<int>(ergebnis);
}
