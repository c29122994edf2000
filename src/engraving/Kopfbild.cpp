/*
 * Maps a note-head form and a note value to the glyph that draws the head and to its cue-size and
 * parenthesis flags, and gives each shaped glyph's width. Both functions use the glyph numbers
 * defined below, so the two switches must stay in step.
 */
#include "engraving/Kopfbild.h"

#include "engraving/Fahnenwahl.h"
#include "model/Zeit.h"

namespace {
constexpr int GanzerKopf = 1, HalberKopf = 2, SchwarzerKopf = 3;
constexpr int KreuzKopf = 58, RautenKopf = 99, DreieckKopf = 100, QuadratKopf = 101,
              KreisKreuzKopf = 104, SchraegstrichKopf = 107, RautenKopfHohl = 108,
              DreieckKopfAbwaerts = 112;

// Halves and every longer value count as open, so a whole also takes the open shapes.
bool Hohl(int32_t notenwert) {
    return SchlichterNotenwert(notenwert) >= Ticks::Halbe;
}
} // namespace

// Values longer than a whole also get the whole head. Any value that is neither whole-or-longer
// nor exactly a half is black.
int NormaleKopfglyphe(int32_t notenwert) {
    const int32_t schlicht = SchlichterNotenwert(notenwert);
    if (schlicht >= Ticks::Ganze) return GanzerKopf;
    return schlicht == Ticks::Halbe ? HalberKopf : SchwarzerKopf;
}

// Halves and wholes must stay readable as such: a cross becomes the circled
// cross and a diamond the open diamond. The other shapes have no open form
// and keep their black one.
TKopfbild Kopfbild(int form, int32_t notenwert) {
    using namespace Kopfformen;
    switch (form) {
    case Kreuz:
        return {Hohl(notenwert) ? KreisKreuzKopf : KreuzKopf};
    case Raute:
        return {Hohl(notenwert) ? RautenKopfHohl : RautenKopf};
    case Dreieck:
        return {DreieckKopf};
    case Quadrat:
        return {QuadratKopf};
    case Schraegstrich:
        return {SchraegstrichKopf};
    case KreisMitKreuz:
        return {KreisKreuzKopf};
    case DreieckAbwaerts:
        return {DreieckKopfAbwaerts};
    case Klein:
        // Cue and ghost notes keep the plain head and set only the cue-size or the parenthesis
        // flag.
        return {NormaleKopfglyphe(notenwert), true};
    case Geisternote:
        return {NormaleKopfglyphe(notenwert), false, true};
    // Normal, Halbkreis, Gross, Schlagzeug and any number not listed land here.
    default:
        return {NormaleKopfglyphe(notenwert)};
    }
}

double Kopfformbreite(int glyphe) {
    switch (glyphe) {
    case KreuzKopf:
        return 1.16;
    case RautenKopf:
    case RautenKopfHohl:
        return 1.0;
    case DreieckKopf:
    case DreieckKopfAbwaerts:
        return 1.17;
    case QuadratKopf:
        return 1.25;
    case KreisKreuzKopf:
        return 1.0;
    case SchraegstrichKopf:
        return 2.12;
    default:
        return 0;
    }
}
