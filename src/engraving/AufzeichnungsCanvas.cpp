/*
 * Records every canvas call as a TCanvasAufruf in call order instead of painting, so drawing code
 * can be checked afterwards. Aufrufe picks out the calls of one kind. Pixels are also kept in a
 * map keyed by position, so GetPixel reads back what SetPixel wrote.
 */
#include "engraving/AufzeichnungsCanvas.h"

using Art = TCanvasAufruf::Art;

void TAufzeichnungsCanvas::SetzeSchrift(std::string_view name, int pixelhoehe, bool fett) {
    aufrufe_.push_back({.art = Art::Schrift, .hoehe = pixelhoehe, .text = std::string(name), .schalter = fett});
}

void TAufzeichnungsCanvas::SetzePinselTransparent(bool transparent) {
    aufrufe_.push_back({.art = Art::Pinsel, .schalter = transparent});
}

void TAufzeichnungsCanvas::TextAus(int x, int y, std::string_view text) {
    aufrufe_.push_back({.art = Art::Text, .x = x, .y = y, .text = std::string(text)});
}

void TAufzeichnungsCanvas::ZeichenAus(int x, int y, uint8_t zeichen) {
    aufrufe_.push_back({.art = Art::Zeichen, .x = x, .y = y, .zeichen = zeichen});
}

void TAufzeichnungsCanvas::SetzeStift(int breite, TFarbe farbe) {
    aufrufe_.push_back({.art = Art::Stift, .breite = breite, .farbe = farbe});
}

void TAufzeichnungsCanvas::BewegeZu(int x, int y) { aufrufe_.push_back({.art = Art::BewegeZu, .x = x, .y = y}); }

void TAufzeichnungsCanvas::LinieZu(int x, int y) { aufrufe_.push_back({.art = Art::LinieZu, .x = x, .y = y}); }

// A pixel that was never set reads as Weiss.
TFarbe TAufzeichnungsCanvas::GetPixel(int x, int y) const {
    const auto it = pixel_.find({x, y});
    return it == pixel_.end() ? Weiss : it->second;
}

void TAufzeichnungsCanvas::SetPixel(int x, int y, TFarbe farbe) {
    // A pixel set twice keeps its last colour in the map, while both calls stay in the record.
    pixel_[{x, y}] = farbe;
    aufrufe_.push_back({.art = Art::Pixel, .x = x, .y = y, .farbe = farbe});
}

// Only the position and size are recorded, not the bitmap's content; the transparent form records
// the bitmap's own size.
void TAufzeichnungsCanvas::ZeichneBitmapGestreckt(int x, int y, int breite, int hoehe, const TBitmap&) {
    aufrufe_.push_back({.art = Art::BitmapGestreckt, .x = x, .y = y, .breite = breite, .hoehe = hoehe});
}

void TAufzeichnungsCanvas::ZeichneBitmapTransparent(int x, int y, const TBitmap& bitmap) {
    aufrufe_.push_back({.art = Art::BitmapTransparent, .x = x, .y = y, .breite = bitmap.GetBreite(),
                        .hoehe = bitmap.GetHoehe()});
}

void TAufzeichnungsCanvas::SetzeRastermodus(TRastermodus modus) {
    // The mode is kept in the zeichen field as its integer value.
    aufrufe_.push_back({.art = Art::Rastermodus, .zeichen = static_cast<int>(modus)});
}

// Filtering keeps the recorded order, and a kind never used gives an empty vector.
std::vector<TCanvasAufruf> TAufzeichnungsCanvas::Aufrufe(Art art) const {
    std::vector<TCanvasAufruf> auswahl;
    for (const auto& aufruf : aufrufe_)
        if (aufruf.art == art) auswahl.push_back(aufruf);
    return auswahl;
}
