/*
 * Finds where each glyph's reference point lies inside its box and gives it in staff spaces or
 * pixels. GlyphBezug chooses the kind and the offsets by glyph-number ranges and cases.
 * BezugInLinienabstaenden uses those offsets as given for Linie and Mitte; for Boxmitte it takes
 * half the glyph's box from Glyphmasse. Bezugspunkt scales the result by s and rounds it to whole
 * pixels.
 */
#include "engraving/Glyphbezug.h"

#include <cmath>

#include "engraving/UrsprungsSymbole.h"

namespace {
using Art = TGlyphBezug::Art;

bool IstKopf(int g) {
    switch (g) {
    case 1: case 2: case 3: case 39: case 40: case 58: case 99: case 100: case 101: case 104: case 107:
    case 108: case 112:
        return true;
    default: return false;
    }
}
} // namespace

TGlyphBezug GlyphBezug(int g) {
    if (IstKopf(g)) return {Art::Linie, 0, 0.5};
    if (g >= 7 && g <= 14) return {Art::Linie, 0, 0}; // the stem end
    if (g >= 113 && g <= 123) return {Art::Mitte, 0.5, 0};
    switch (g) {
    case 4: return {Art::Linie, 0, 2.0};
    case 5: case 6: case 17: return {Art::Linie, 0, 1.5};
    case 15: return {Art::Linie, 0, 0}; // hangs from its line
    case 18: case 19: return {Art::Linie, 0, 1.0};
    case 20: case 21: return {Art::Linie, 0, 1.8};
    case 22: case 109: case 132: return {Art::Linie, 0, 4.5}; // the G line
    case 23: return {Art::Linie, 0, 1.1};                      // the F line
    case 24: return {Art::Linie, 0, 2.0};                      // the C line
    default: return {Art::Boxmitte, 0, 0};
    }
}

void BezugInLinienabstaenden(int g, const TGlyphMasse& m, const TUrsprungsSymbole& tabelle, double& x,
                             double& y) {
    const TGlyphBezug bezug = GlyphBezug(g);
    // When s is zero or negative the box size cannot be divided by s, so Boxmitte falls back to
    // the table's own offsets, which are 0, 0.
    if (bezug.art != Art::Boxmitte || m.s <= 0) {
        x = bezug.x;
        y = bezug.y;
        return;
    }
    // Example: s = 7 with a box 14 wide and 7 high gives x = 1.0 and y = 0.5. A glyph with a
    // negative height gets a negative y.
    x = GlyphBreite(g, m, tabelle) / 2.0 / m.s;
    y = GlyphHoehe(g, m, tabelle) / 2.0 / m.s;
}

TPixelpunkt Bezugspunkt(int g, const TGlyphMasse& m, const TUrsprungsSymbole& tabelle) {
    double x = 0;
    double y = 0;
    BezugInLinienabstaenden(g, m, tabelle, x, y);
    // lround rounds halves away from zero: y = 0.5 at s = 7 gives 3.5 and so 4 pixels.
    return {static_cast<int>(std::lround(x * m.s)), static_cast<int>(std::lround(y * m.s))};
}
