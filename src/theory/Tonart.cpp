/*
 * Key-signature arithmetic: each function clamps the count first, derives tonics along the circle
 * of fifths, walks the count step by step for transposition, and looks accidentals up among the
 * first count entries of the sharp or flat order. NamensartFuerTonart builds on
 * GrundtonDerVorzeichen to choose sharp or flat root names.
 */
#include "theory/Tonart.h"

#include <cstddef>

#include "theory/Tonhoehe.h"

int StufeInTonart(int grundton, int tonika) {
    if (grundton < 0 || grundton >= KeineTonklasse || tonika < 0 || tonika >= KeineTonklasse)
        return KeineTonklasse;
    return Mod12(grundton - tonika);
}

int GrundtonDerVorzeichen(int anzahl, int geschlecht) {
    // Each sharp moves the major tonic a fifth up: count 2 gives 14 mod 12 = 2 (D), count -3 gives
    // -21 mod 12 = 3 (E flat); minor adds 9, giving B and C.
    int dur = Mod12(7 * BegrenzeVorzeichenzahl(anzahl));
    return geschlecht == Moll ? Mod12(dur + 9) : dur;
}

TTonart TonartDerVorzeichen(int anzahl, int geschlecht) {
    TTonart tonart;
    tonart.Grundton = static_cast<uint8_t>(GrundtonDerVorzeichen(anzahl, geschlecht));
    tonart.Geschlecht = geschlecht == Moll ? Moll : Dur;
    tonart.Vorzeichen = BegrenzeVorzeichenzahl(anzahl);
    return tonart;
}

int TransponiereVorzeichenzahl(int anzahl, int n) {
    anzahl = BegrenzeVorzeichenzahl(anzahl);
    if (n % 12 == 0) return anzahl;
    // After its first step the walk stays on twelve values, one per key, and
    // repeats with period 12; reducing |n| to 1..12 keeps the result and bounds
    // the loop for any n.
    int schritte = n > 0 ? (n - 1) % 12 + 1 : (-(n + 1)) % 12 + 1;
    for (int i = 0; i < schritte; ++i) {
        // Each step up goes five sharps back or seven forward: from C (0) one semitone up gives 7,
        // mapped below to -5 (D flat); two semitones give 7, then 2 (D).
        if (n > 0)
            anzahl = anzahl > 0 ? anzahl - 5 : anzahl + 7;
        else
            anzahl = anzahl > 0 ? anzahl - 7 : anzahl + 5;
    }
    // A walk ending on 7, -7 or 6 is replaced by the enharmonic count inside -6..+5.
    if (anzahl == 7) return -5;
    if (anzahl == -7) return 5;
    if (anzahl == 6) return -6;
    return anzahl;
}

int AlterationDurchTonart(int stammton, int anzahl) {
    anzahl = BegrenzeVorzeichenzahl(anzahl);
    if (anzahl > 0) {
        for (int i = 0; i < anzahl; ++i)
            if (Kreuzfolge[static_cast<std::size_t>(i)] == stammton) return 1;
    } else {
        for (int i = 0; i < -anzahl; ++i)
            if (Befolge[static_cast<std::size_t>(i)] == stammton) return -1;
    }
    return 0;
}

int VorzeichenDurchTonart(int tonhoehe, int anzahl) {
    if (tonhoehe < 0) return 0;
    switch (AlterationDurchTonart(tonhoehe % 12, anzahl)) {
    case 1:
        return 3;
    case -1:
        return 1;
    default:
        return 0;
    }
}

int NamensartFuerTonart(const TTonart& tonart) {
    int tonika = tonart.Grundton;
    bool moll = tonart.Geschlecht == Moll;
    int anzahl = tonart.Vorzeichen;
    if (anzahl != 0 && anzahl >= -MaxVorzeichenzahl && anzahl <= MaxVorzeichenzahl &&
        tonika == GrundtonDerVorzeichen(anzahl, moll ? Moll : Dur))
        return anzahl > 0 ? 2 : 1;
    if (moll) {
        switch (tonika) {
        case 4:
        case 11:
        case 1:
        case 6:
            return 2;
        default:
            return 1;
        }
    }
    switch (tonika) {
    case 7:
    case 2:
    case 9:
    case 4:
    case 11:
        return 2;
    case 0:
        return 0;
    default:
        return 1;
    }
}
