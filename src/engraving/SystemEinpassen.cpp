/*
 * Rewrites positions in place along the Nachfolger chain, for at most anzahl slices. Strecke
 * scales each slice's XPos and width, and each bar start's XImSystem, by a / b. Stauche scales
 * only the distance past a running fixed offset.
 */
#include "engraving/SystemEinpassen.h"

#include <cstdint>

#include "engraving/Layoutsicht.h"
#include "model/Slice.h"

namespace {
// Multiplies before dividing, in 64 bits, and truncates toward zero: 7 * 80 / 100 gives 5.
int32_t Skaliere(int64_t wert, int64_t zaehler, int64_t nenner) {
    return static_cast<int32_t>(wert * zaehler / nenner);
}

void Strecke(T_PS* s, int anzahl, int a, int b) {
    for (int i = 0; s && i < anzahl; ++i, s = s->Nachfolger()) {
        if (s->TaktInfo) s->TaktInfo->XImSystem = Skaliere(s->TaktInfo->XImSystem, a, b);
        s->XPos = Skaliere(s->XPos, a, b);
        s->Spaltenbreite = Skaliere(s->Spaltenbreite, a, b);
    }
}

// Squeezes everything but the bar heads: each head moves the fixed offset
// on by its width (less the 5 units a head always shares with the notes).
void Stauche(T_PS* s, int anzahl, int a, int b, const TLayoutsicht& sicht) {
    int64_t f = 0;
    for (int i = 0; s && i < anzahl; ++i, s = s->Nachfolger()) {
        if (s->TaktInfo) {
            TTaktInfo& takt = *s->TaktInfo;
            // Only the part past the fixed offset f is scaled. With f = 15, XImSystem 115 and a /
            // b = 80 / 100, the bar moves to 15 + 80 = 95.
            takt.XImSystem = static_cast<int32_t>(f + Skaliere(takt.XImSystem - f, a, b));
            if (!sicht.IstAufgesogen(takt)) f += takt.Kopfbreite - 5;
        }
        s->XPos = static_cast<int32_t>(f + Skaliere(s->XPos - f, a, b));
        s->Spaltenbreite = Skaliere(s->Spaltenbreite, a, b);
    }
}
} // namespace

bool SystemEinpassen(T_PS* erster, int a, int b, int c, int anzahl, const TLayoutsicht& sicht) {
    if (!erster || b <= 0 || anzahl <= 0) return false;
    if (a >= b) {
        Strecke(erster, anzahl, a, b);
        return false;
    }
    const int aStrich = a - c;
    const int bStrich = b - c;
    if (aStrich <= 0 || bStrich <= 0)
        Strecke(erster, anzahl, a > 0 ? a : 0, b);
    else
        Stauche(erster, anzahl, aStrich, bStrich, sicht);
    return b - a > 5;
}
