#include "engraving/Symbolzeichner.h"

#include "engraving/Dynamik.h"
#include "engraving/Gabel.h"
#include "engraving/GlyphAmBezug.h"
#include "engraving/MGrafik.h"
#include "model/SymbolArten.h"
#include "model/SymbolListe.h"

namespace {
constexpr int GlypheFermate = 31;

bool IstGabel(uint8_t art) {
    return art == Symbolart::Crescendo || art == Symbolart::Decrescendo;
}

bool IstText(uint8_t art) {
    return art == Symbolart::Text || art == Symbolart::BeschrifteterText;
}

// Dynamics and hairpins share one line three spaces below the staff, clear
// of the stems that hang down from the middle line.
int DynamikY(const TSymbolOrt& ort) {
    return ort.Lage.YUnten() + 3 * ort.Lage.S;
}

int KopfMitte(const TSymbolOrt& ort) {
    return ort.X + ort.Lage.S / 2 + ort.Lage.S / 10;
}
} // namespace

bool WartetAufEnde(const TSymbolListe& symbol) {
    return IstGabel(symbol.Art) && symbol.Laenge > 0;
}

void ZeichneSymbol(TMGrafik& maler, const TUrsprungsSymbole& tabelle, const TSymbolListe& symbol,
                   const TSymbolOrt& ort) {
    const int s = ort.Lage.S;
    const uint8_t art = symbol.Art;
    if (!DynamikGlyphen(art).empty()) {
        ZeichneDynamik(maler, tabelle, art, KopfMitte(ort), DynamikY(ort));
    } else if (IstGabel(art) && maler.GetCanvas()) {
        ZeichneGabel(*maler.GetCanvas(), {ort.X, ort.XEnde, DynamikY(ort),
                                          art == Symbolart::Crescendo},
                     s);
    } else if (art == Symbolart::Fermate || art == Symbolart::Fermate2) {
        ZeichneAmBezug(maler, tabelle, GlypheFermate, KopfMitte(ort), ort.Lage.YOben - 3 * s / 2);
    } else if (IstText(art) && symbol.Daten && !symbol.Daten->Text.empty()) {
        maler.ZeichneText(ort.X, ort.Lage.YOben - 4 * s, symbol.Daten->Text);
    }
}
