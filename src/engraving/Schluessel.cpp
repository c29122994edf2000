/*
 * Maps each clef kind to one row of a constant table: its glyph, its line, its bottom-line note,
 * its key-signature positions and its octave shift. All public getters read that row.
 */
#include "engraving/Schluessel.h"

namespace {
constexpr int GlypheViolin = 22;
constexpr int GlypheBass = 23;
constexpr int GlypheC = 24;

struct TSchluesseldaten {
    int glyphe;
    int position;
    int unterste;
    std::array<int, 7> kreuze;
    std::array<int, 7> bes;
    // Only the Violin8 row sets it; every other row keeps the default 0.
    int oktave = 0;
};

// Bottom lines: E4, G2, F3, D3, E3.
constexpr TSchluesseldaten Daten[] = {
    {GlypheViolin, 2, 5 * 7 + 2, {8, 5, 9, 6, 3, 7, 4}, {4, 7, 3, 6, 2, 5, 1}},
    {GlypheBass, 6, 3 * 7 + 4, {6, 3, 7, 4, 1, 5, 2}, {2, 5, 1, 4, 0, 3, -1}},
    {GlypheC, 4, 4 * 7 + 3, {7, 4, 8, 5, 2, 6, 3}, {3, 6, 2, 5, 1, 4, 0}},
    {GlypheC, 6, 4 * 7 + 1, {2, 6, 3, 7, 4, 8, 5}, {5, 8, 4, 7, 3, 6, 2}},
    {GlypheViolin, 2, 4 * 7 + 2, {8, 5, 9, 6, 3, 7, 4}, {4, 7, 3, 6, 2, 5, 1}, -1},
};

// Indexes by the enum's value, so the rows must stay in the order Violin, Bass, Alt, Tenor,
// Violin8.
const TSchluesseldaten& DatenVon(TSchluesselart art) {
    return Daten[static_cast<int>(art)];
}
} // namespace

TSchluesselart SchluesselAusCode(int code) {
    switch (code) {
    case 1:
        return TSchluesselart::Bass;
    case 2:
        return TSchluesselart::Alt;
    case 3:
        return TSchluesselart::Tenor;
    case 7:
        return TSchluesselart::Violin8;
    default:
        return TSchluesselart::Violin;
    }
}

int SchluesselGlyphe(TSchluesselart art) {
    return DatenVon(art).glyphe;
}
int SchluesselOktave(TSchluesselart art) {
    return DatenVon(art).oktave;
}
int SchluesselPosition(TSchluesselart art) {
    return DatenVon(art).position;
}
int DiatonischeUntersteLinie(TSchluesselart art) {
    return DatenVon(art).unterste;
}

const std::array<int, 7>& Tonartpositionen(TSchluesselart art, bool kreuze) {
    // The reference points into the static table and stays valid for the whole program.
    return kreuze ? DatenVon(art).kreuze : DatenVon(art).bes;
}
