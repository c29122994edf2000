/*
 * Turns a pitch into its written staff position, accidental code, step and alteration.
 * NotierterSchritt picks the step under the given code; if it finds none, a sharp and then a flat
 * are tried. The octave comes from the pitch with its alteration removed.
 */
#include "engraving/Notenposition.h"

#include "theory/Tonhoehe.h"
#include "theory/Vorzeichen.h"

namespace {
constexpr int KeinSchritt = 12;

int StufeVon(int schritt) {
    constexpr int Stufen[12] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
    return Stufen[schritt];
}

int AbgerundetDurch12(int wert) {
    // This is floor division, where plain / would round toward zero: −1 gives −1, −12 gives −1 and
    // −13 gives −2.
    return wert >= 0 ? wert / 12 : -((-wert + 11) / 12);
}
} // namespace

TNotenschreibung Notenschreibung(int tonhoehe, int vorzeichencode, int vorzeichenzahl,
                                 TSchluesselart schluessel) {
    int code = IstVorzeichencode(vorzeichencode) ? vorzeichencode : VzOhne;
    int schritt = NotierterSchritt(tonhoehe, code, vorzeichenzahl);
    for (const int ersatz : {int(VzKreuz), int(VzBe)}) {
        if (schritt != KeinSchritt) break;
        code = ersatz;
        schritt = NotierterSchritt(tonhoehe, code, vorzeichenzahl);
    }
    // When not even a sharp or a flat can spell the pitch, the default all-zero result is
    // returned.
    if (schritt == KeinSchritt) return {};
    int alteration = Mod12(tonhoehe - schritt);
    // The alteration is folded into −5..6, so a remainder of 11 becomes −1 and the stem tone lies
    // one semitone above the pitch.
    if (alteration > 6) alteration -= 12;
    const int stammton = tonhoehe - alteration;
    const int diatonisch = AbgerundetDurch12(stammton) * 7 + StufeVon(schritt);
    return {diatonisch - DiatonischeUntersteLinie(schluessel), code, StufeVon(schritt), alteration};
}
