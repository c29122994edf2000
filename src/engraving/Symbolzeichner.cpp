/*
 * Draws one attached symbol (dynamics, hairpins, fermatas, ornaments, long trills, breath marks or
 * text) at a position worked out from the symbol's place, the staff and its notes. It returns the
 * box the symbol covered, for hit-testing. ZeichneSymbol tries the kinds in a fixed order and the
 * first match draws. Unknown kinds, and any call made without a canvas, give no box.
 */
#include "engraving/Symbolzeichner.h"

#include <algorithm>
#include <cstdlib>

#include "engraving/Dynamik.h"
#include "engraving/Gabel.h"
#include "engraving/GlyphAmBezug.h"
#include "engraving/MGrafik.h"
#include "engraving/Textbreite.h"
#include "model/SymbolArten.h"
#include "model/SymbolListe.h"

namespace {
constexpr int GlypheFermate = 31;
constexpr int GlypheTriller = 34;
constexpr int GlypheTrillerlinie = 44;
constexpr int GlypheAtemzeichen = 126;
// The ornament kinds 62..101 are drawn by the glyphs 59..98.
constexpr int OrnamentGlyphenabstand = 3;

bool IstGabel(uint8_t art) {
    return art == Symbolart::Crescendo || art == Symbolart::Decrescendo;
}

bool IstText(uint8_t art) {
    return art == Symbolart::Text || art == Symbolart::BeschrifteterText;
}

int Oberkante(const TSymbolOrt& ort) {
    // Screen y grows downward, so the higher edge is the smaller value; without note extents, the
    // staff's own top is used.
    return std::min(ort.Lage.YOben, ort.NotenOben.value_or(ort.Lage.YOben));
}

int Unterkante(const TSymbolOrt& ort) {
    return std::max(ort.Lage.YUnten(), ort.NotenUnten.value_or(ort.Lage.YUnten()));
}

// Dynamics and hairpins share one line three spaces below the staff, clear
// of the stems that hang down from the middle line, lower when notes reach
// further down.
int DynamikY(const TSymbolOrt& ort) {
    // With S = 7, staff bottom 100 and lowest note at 110, this gives max(121, 110 + 10) = 121.
    return std::max(ort.Lage.YUnten() + 3 * ort.Lage.S, Unterkante(ort) + 3 * ort.Lage.S / 2) +
           ort.VersatzY;
}

int KopfMitte(const TSymbolOrt& ort) {
    // Half a space plus a tenth, in integers: S = 7 gives X + 3.
    return ort.X + ort.Lage.S / 2 + ort.Lage.S / 10 + ort.VersatzX;
}

TSymbolBox GlyphBox(const TMGrafik& maler, int glyphe, int x, int y) {
    const int w = maler.getBreite(glyphe), h = std::abs(maler.getHoehe(glyphe));
    // Centred on the point, with an odd pixel going right or down: width 9 at x 50 spans 46..55.
    // The height is taken as an absolute value, so a negative glyph height still gives a box.
    return {x - w / 2, y - h / 2, x + w - w / 2, y + h - h / 2};
}

// A sign over the note: half a space clear of the notes or the staff,
// whichever reaches higher; under them for the lower voice of a shared staff.
TSymbolBox ZeichneUeberNote(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe,
                            const TSymbolOrt& ort, bool unten) {
    const int s = ort.Lage.S;
    const int halbe = std::abs(maler.getHoehe(glyphe)) / 2;
    const int y =
        (unten ? Unterkante(ort) + s / 2 + halbe : Oberkante(ort) - s / 2 - halbe) + ort.VersatzY;
    ZeichneAmBezug(maler, tabelle, glyphe, KopfMitte(ort), y);
    return GlyphBox(maler, glyphe, KopfMitte(ort), y);
}

// A long trill: its sign, then the wavy line to where it ends.
TSymbolBox ZeichneTrillerlinie(TMGrafik& maler, const TUrsprungsSymbole& tabelle,
                               const TSymbolOrt& ort) {
    TSymbolBox box = ZeichneUeberNote(maler, tabelle, GlypheTriller, ort, false);
    // At least 1, so the loop always advances.
    const int schritt = std::max(1, maler.getBreite(GlypheTrillerlinie));
    const int y = (box.Oben + box.Unten) / 2;
    // Segments start a quarter space past the sign and stop before one would run past the end.
    // With the sign box's right edge at 100, S 8, step 6 and end 120, segments are drawn from 102,
    // 108 and 114, and the box then reaches 120.
    for (int x = box.Rechts + ort.Lage.S / 4; x + schritt <= ort.XEnde + ort.VersatzX;
         x += schritt) {
        ZeichneAmBezug(maler, tabelle, GlypheTrillerlinie, x + schritt / 2, y);
        box.Rechts = x + schritt;
    }
    return box;
}

TSymbolBox ZeichneTextsymbol(TMGrafik& maler, const TSymbolListe& symbol, const TSymbolOrt& ort) {
    const int x = ort.X + ort.VersatzX;
    // Text stands four spaces above whichever is higher, the notes or the staff; its width is
    // estimated, not measured.
    const int y = Oberkante(ort) - 4 * ort.Lage.S + ort.VersatzY;
    maler.ZeichneText(x, y, symbol.Daten->Text);
    const int hoehe = maler.GetTexthoehe2();
    return {x, y, x + GeschaetzteBreite(symbol.Daten->Text, hoehe), y + hoehe};
}
} // namespace

bool WartetAufEnde(const TSymbolListe& symbol) {
    // Only these kinds need their end position, and only when they have a length.
    return (IstGabel(symbol.Art) || symbol.Art == Symbolart::LangerTriller) && symbol.Laenge > 0;
}

int VerzierungsGlyphe(uint8_t art) {
    switch (art) {
    case 46:
        return 33; // turn
    case 47:
        return 135; // inverted turn
    case Symbolart::Triller:
        return GlypheTriller;
    case Symbolart::LangerTriller:
        return GlypheTriller;
    case Symbolart::Mordent:
        return 32;
    case Symbolart::Pralltriller:
        return 35;
    case 124:
        return 136; // up-bow
    case 125:
        return 137; // down-bow
    default:
        break;
    }
    // A kind k in the ornament range maps to glyph k − 3; 0 means no glyph and makes
    // ZeichneSymbol's test fail.
    if (art >= Symbolart::VerzierungErste && art <= Symbolart::VerzierungLetzte)
        return art - OrnamentGlyphenabstand;
    return 0;
}

std::optional<TSymbolBox> ZeichneSymbol(TMGrafik& maler, const TUrsprungsSymbole& tabelle,
                                        const TSymbolListe& symbol, const TSymbolOrt& ort) {
    const int s = ort.Lage.S;
    const uint8_t art = symbol.Art;
    if (!maler.GetCanvas()) return std::nullopt;
    if (!DynamikGlyphen(art).empty()) {
        const int y = DynamikY(ort);
        ZeichneDynamik(maler, tabelle, art, KopfMitte(ort), y);
        // The width is one fixed glyph's width per glyph of the dynamic; the box is two spaces
        // tall, centred on the dynamics line.
        const int breite = static_cast<int>(DynamikGlyphen(art).size()) * maler.getBreite(129);
        return TSymbolBox{KopfMitte(ort) - breite / 2, y - s, KopfMitte(ort) + breite / 2, y + s};
    }
    if (IstGabel(art)) {
        // A hairpin ending at or before its start has no width to draw.
        if (ort.XEnde <= ort.X) return std::nullopt;
        const int y = DynamikY(ort);
        ZeichneGabel(
            *maler.GetCanvas(),
            {ort.X + ort.VersatzX, ort.XEnde + ort.VersatzX, y, art == Symbolart::Crescendo}, s);
        return TSymbolBox{ort.X + ort.VersatzX, y - s / 2, ort.XEnde + ort.VersatzX, y + s / 2};
    }
    if (art == Symbolart::Fermate || art == Symbolart::Fermate2)
        return ZeichneUeberNote(maler, tabelle, GlypheFermate, ort, false);
    // A long trill without a distinct end falls through to VerzierungsGlyphe and is drawn as the
    // plain trill sign.
    if (art == Symbolart::LangerTriller && ort.XEnde > ort.X)
        return ZeichneTrillerlinie(maler, tabelle, ort);
    if (const int glyphe = VerzierungsGlyphe(art))
        return ZeichneUeberNote(maler, tabelle, glyphe, ort, symbol.Platzierung == 2);
    if (art == Symbolart::Atemzeichen) {
        // The breath mark goes two spaces right of the note and half a space above the staff top.
        const int x = ort.X + 2 * s + ort.VersatzX, y = ort.Lage.YOben - s / 2 + ort.VersatzY;
        ZeichneAmBezug(maler, tabelle, GlypheAtemzeichen, x, y);
        return GlyphBox(maler, GlypheAtemzeichen, x, y);
    }
    // A text symbol without data or with empty text draws nothing.
    if (IstText(art) && symbol.Daten && !symbol.Daten->Text.empty())
        return ZeichneTextsymbol(maler, symbol, ort);
    return std::nullopt;
}
