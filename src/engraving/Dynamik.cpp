/*
 * Turns a dynamic kind into its letters, and each letter into one of three font glyphs (any letter
 * other than p and f counts as m). The glyphs are then laid side by side, centred as a row on x.
 */
#include "engraving/Dynamik.h"

#include <string_view>

#include "engraving/GlyphAmBezug.h"
#include "engraving/MGrafik.h"
#include "model/SymbolArten.h"

namespace {
constexpr int GlyphePiano = 128;
constexpr int GlypheForte = 129;
constexpr int GlypheMezzo = 130;

// Kinds pppp (5) to ffff (14) in order, then fp and ffp.
constexpr std::string_view Stufen[] = {"pppp", "ppp", "pp", "p",  "mp",
                                       "mf",   "f",   "ff", "fff", "ffff"};
constexpr uint8_t Ffp = 135;

std::string_view Buchstaben(uint8_t art) {
    // This relies on the kinds Pppp to Ffff being consecutive and in the order of Stufen. Kinds
    // other than these, Fp and Ffp give an empty string and no glyphs.
    if (art >= Symbolart::Pppp && art <= Symbolart::Ffff) return Stufen[art - Symbolart::Pppp];
    if (art == Symbolart::Fp) return "fp";
    if (art == Ffp) return "ffp";
    return {};
}

int GlypheFuer(char buchstabe) {
    switch (buchstabe) {
    case 'p': return GlyphePiano;
    case 'f': return GlypheForte;
    default: return GlypheMezzo;
    }
}
} // namespace

std::vector<int> DynamikGlyphen(uint8_t art) {
    std::vector<int> glyphen;
    for (const char c : Buchstaben(art))
        glyphen.push_back(GlypheFuer(c));
    return glyphen;
}

void ZeichneDynamik(TMGrafik& maler, const TUrsprungsSymbole& tabelle, uint8_t art, int x, int y) {
    const std::vector<int> glyphen = DynamikGlyphen(art);
    int breite = 0;
    for (const int g : glyphen)
        breite += maler.getBreite(g);
    // Widths 10 and 12 at x = 100 put the left edge at 89 and the glyph reference points at 94 and
    // 105.
    int links = x - breite / 2;
    for (const int g : glyphen) {
        const int b = maler.getBreite(g);
        ZeichneAmBezug(maler, tabelle, g, links + b / 2, y);
        links += b;
    }
}
