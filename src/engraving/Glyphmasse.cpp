/*
 * Derives the painter's head and stem sizes from the staff space and drawing mode, and gives each
 * glyph's box in pixels. GlyphBreite and GlyphHoehe read s, w1 and w2 from the TGlyphMasse they
 * are given, so BerechneGlyphMasse must have filled it for the current staff space first. Glyphs
 * the table marks as user glyphs take their size from the table, scaled by s/10. All other glyphs
 * follow fixed rules, and a glyph without its own case falls back to w1 or s.
 */
#include "engraving/Glyphmasse.h"

#include "engraving/UrsprungsSymbole.h"

TGlyphMasse BerechneGlyphMasse(int s, int modus, const TGlyphMasse& bisher) {
    TGlyphMasse m = bisher;
    m.s = s;
    if (modus == 0) {
        // Example for mode 0 with s = 7: w1 = 10 - 2 = 8, w2 = 2 + 8 = 10, w3 = 15 and halsversatz
        // = 6 * 2 / 3 = 4.
        m.w1 = 3 * s / 2 - 2;
        m.w2 = s / 3 + m.w1;
        m.w3 = m.w1 + s;
        m.halsversatz = (s - s / 5) * 2 / 3;
        m.halslaenge = s;
        if (s == 5) m.w2 += 1;
        // From s = 15 on, w1 and w2 narrow by s/7: at s = 21, w1 = 29 - 3 = 26. w3 was computed
        // before this step and keeps the wider head.
        if (s > 14) {
            m.w1 -= s / 7;
            m.w2 -= s / 7;
        }
    } else if (modus == 1 || modus == 2) {
        // Small notes at s = 7: w1 = 35/6 = 5, halslaenge = 14/3 = 4 and halsversatz = 49/24 = 2.
        // For any other mode the copy keeps the earlier sizes apart from s.
        m.w1 = 5 * s / 6;
        m.w2 = s / 3 + m.w1;
        m.w3 = m.w1 + s;
        m.halslaenge = 2 * s / 3;
        m.halsversatz = 7 * s / 24;
    }
    return m;
}

namespace {
bool Zwischen(int g, int von, int bis) { return g >= von && g <= bis; }

// How much narrower than s glyph 4 is. For s = 8 and 9, s/10 is 0, so the glyph is then as wide as
// s.
int FlachesBWeniger(int s) {
    if (s == 5 || s == 6) return 1;
    if (s == 7) return 2;
    return s / 10;
}
} // namespace

int GlyphBreite(int g, const TGlyphMasse& m, const TUrsprungsSymbole& tabelle) {
    const int s = m.s;
    // Integer scaling: a table width of 15 at s = 7 gives 105/10 = 10 pixels.
    if (TUrsprungsSymbole::IstBenutzerglyphe(g)) return tabelle.GetBenutzerBreite(g) * s / 10;
    switch (g) {
    case 1: return m.w1 + s;
    case 2: return s / 5 + m.w2;
    case 3: return s / 5 + m.w1;
    case 4: return s - FlachesBWeniger(s);
    case 5: return s == 7 ? 6 : s;
    case 6: return s >= 5 && s <= 9 ? s - 1 : s - s / 10;
    case 7: return s - s / 5;
    case 8: case 9: case 10: case 11: return s;
    case 12: case 13: case 14: return s + s / 5;
    case 15: case 20: case 21: return 2 * s;
    case 16: return s + s / 3;
    case 22: return 5 * m.w1 / 2;
    case 23: case 24: return 7 * m.w1 / 3;
    case 26: case 28: case 32: case 33: case 34: case 35: case 46: case 47: case 48: case 52: case 53:
    case 106: return 2 * s;
    case 31: return 2 * m.w1;
    case 36: case 43: return 7 * s / 4;
    case 37: case 38: case 45: case 50: return 3 * s;
    case 39: return 5 * s / 6;
    case 40: case 44: return s;
    case 42: return 5 * s / 4;
    case 49: return s - 1;
    case 51: return 4 * s;
    case 105: return 5 * s;
    default: return m.w1;
    }
}

// The heights of glyphs 5, 18, 34, 36, 43 and 106 are our own choice: each is
// the height of the font glyph it stands for, rounded to a simple multiple of s.
int GlyphHoehe(int g, const TGlyphMasse& m, const TUrsprungsSymbole& tabelle) {
    const int s = m.s;
    if (TUrsprungsSymbole::IstBenutzerglyphe(g)) return tabelle.GetBenutzerHoehe(g) * s / 10;
    // Glyphs 12 to 14 reach upwards, so their height is negative. At s = 7, glyphs 8 to 10 are 25
    // high and glyphs 12 to 14 are -25.
    if (Zwischen(g, 8, 10)) return 7 * s / 2 + 1;
    if (Zwischen(g, 12, 14)) return -(7 * s / 2) - 1;
    switch (g) {
    case 1: case 2: return s + s / 4;
    case 3: return s + s / 10;
    case 4: return 3 * s - 1;
    case 5: case 6: case 17: case 19: case 45: case 105: case 106: return 3 * s;
    case 7: return 3 * s + 1;
    case 11: return -3 * s - 1;
    case 15: return s / 2;
    case 18: case 31: case 36: case 43: case 46: case 47: case 48: case 50: case 51: case 54: case 55:
        return 2 * s;
    case 20: case 21: case 23: case 37: case 38: return 4 * s;
    case 22: return 3 * m.w1 + 4 * s;
    case 24: return 4 * s + 2;
    case 28: return s - 1;
    case 29: case 30: return 5 * s / 4;
    case 32: case 33: case 35: case 41: case 56: case 57: return m.w1;
    case 34: return 3 * s / 2;
    case 42: return 4 * s / 3;
    case 44: return s - s / 5;
    case 49: return 30 * s;
    case 58: case 100: case 101: return s + s / 5;
    case 103: return -s;
    case 104: return s + s / 3;
    default: return s;
    }
}
