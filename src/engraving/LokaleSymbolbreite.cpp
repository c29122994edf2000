/*
 * Answers a symbol's width beside its note from its kind alone. Some kinds add a fixed margin to
 * their own width field, and the ornament range measures its glyph. All other kinds look up a
 * fixed width.
 */
#include "engraving/LokaleSymbolbreite.h"

#include <initializer_list>

#include "engraving/Glyphmasse.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/SymbolListe.h"

namespace {
bool EinerVon(int art, std::initializer_list<int> arten) {
    for (int a : arten)
        if (a == art) return true;
    return false;
}

bool Zwischen(int art, int von, int bis) { return art >= von && art <= bis; }

// The ornament kinds 62..101 are drawn by the glyphs 59..98.
constexpr int OrnamentGlyphenabstand = 3;

int Ornamentbreite(int art, const TUrsprungsSymbole* glyphen) {
    // Without a glyph table an ornament is 4 units wide.
    if (!glyphen) return 4;
    // At a staff space of 5 pixels one pixel is one layout unit.
    const TGlyphMasse masse = BerechneGlyphMasse(5, 0, TGlyphMasse{});
    // For example, a glyph 20 wide gives 14.
    return GlyphBreite(art - OrnamentGlyphenabstand, masse, *glyphen) / 2 + 4;
}

// Kinds whose width is fixed.
int FesteBreite(int art) {
    if (art == 5) return 28;
    if (art == 6) return 25;
    if (EinerVon(art, {7, 9, 10, 12, 16, 35, 36})) return 15;
    if (EinerVon(art, {8, 11, 109})) return 10;
    if (EinerVon(art, {13, 14, 18, 135})) return 20;
    if (art == 17) return 24;
    if (EinerVon(art, {23, 105, 142})) return 5;
    if (EinerVon(art, {32, 34, 58, 141})) return 34;
    if (EinerVon(art, {41, 42, 59, 60, 146, 147})) return 4;
    if (Zwischen(art, 46, 52) || art == 139) return 14;
    if (EinerVon(art, {55, 56, 124, 125})) return 11;
    if (art == 61) return 45;
    if (art == 102) return 30;
    if (art == 107) return 8;
    if (art == 128) return 36;
    if (EinerVon(art, {129, 130})) return 44;
    if (Zwischen(art, 131, 133)) return 60;
    if (art == 138) return 70;
    // Any kind not listed here, and not caught earlier by LokaleSymbolbreite, is 18 wide.
    return 18;
}
} // namespace

int LokaleSymbolbreite(const TSymbolListe& symbol, const TUrsprungsSymbole* glyphen) {
    const int art = symbol.Art;
    const int w = symbol.Wert;
    // Kind 20 with a width field of 30 gives 35.
    if (Zwischen(art, 19, 22) || EinerVon(art, {104, 140})) return w + 5;
    if (EinerVon(art, {24, 28, 29, 103, 106, 108, 126, 136, 158})) return w;
    if (EinerVon(art, {25, 26, 57, 112, 113, 114, 115, 134}) || Zwischen(art, 37, 40)) return w + 3;
    // Below a width field of 20 this result is negative.
    if (art == 27) return w - 20;
    if (EinerVon(art, {110, 111})) return w + 10;
    if (Zwischen(art, 62, 101)) return Ornamentbreite(art, glyphen);
    return FesteBreite(art);
}
