/*
 * Draws music glyphs on one canvas, choosing for each glyph a music-font character, a line figure
 * or a cached bitmap at the current staff space. initGroesseUndText sets the staff space and the
 * fonts. Skaliere then empties the cache, and GlyphBitmap rebuilds bitmaps lazily at the new size.
 * Colour state from SetColor and SetPenFarbe sets the pen of line figures and decides whether
 * bitmaps go out as line runs. Every public drawing method does nothing while no canvas is set.
 */
#include "engraving/MGrafik.h"

#include <algorithm>
#include <cmath>

#include "engraving/Fahnenwahl.h"
#include "engraving/GlyphBitmapQuelle.h"
#include "engraving/UrsprungsSymbole.h"

namespace {
using Tab = TUrsprungsSymbole;

constexpr int Aufloesung = 6;
constexpr int KleinesKreuz = 158;

// Only these three names count, so any other installed name turns the music font off.
bool IstMusikschriftName(const std::string& name) {
    return name == Tab::SchriftKlassisch || name == Tab::SchriftJazz || name == Tab::SchriftErsatz;
}

// Glyphs 3, 17, 18 and 19 keep their width when drawn small, the half head
// (2) takes the half-head width.
bool BehaeltBreiteKlein(int g) { return g == 3 || g == 17 || g == 18 || g == 19; }
} // namespace

TMGrafik::TMGrafik(const TUrsprungsSymbole& tabelle, const TGlyphBitmapQuelle* bitmaps)
    : tabelle_(tabelle), bitmaps_(bitmaps) {
    musikschrift_ = tabelle_.getAFontName();
}

void TMGrafik::initGroesseUndText(int s, const std::string& textschrift1, int schriftwahl,
                                  const std::string& textschrift2) {
    textschrift1_ = textschrift1;
    textschrift2_ = textschrift2;
    schriftwahl_ = schriftwahl;
    const std::string& installiert = tabelle_.getAFontName();
    // With no installed font the name is empty. Setting 2 picks the jazz font over the installed
    // one.
    musikschrift_ = installiert.empty() ? "" : (schriftwahl == 2 ? Tab::SchriftJazz : installiert);
    // Switching off is one-way: nothing shown turns musikschriftVerwenden_ back on. The linked
    // settings flag is cleared with it.
    if (!IstMusikschriftName(musikschrift_)) {
        musikschriftVerwenden_ = false;
        if (musikschriftSchalter_) *musikschriftSchalter_ = false;
    }
    // Sizes are computed in the current mode before Skaliere drops the bitmaps made at the old
    // size.
    initNlaAbhaengige(s, modus_);
    Skaliere();
}

void TMGrafik::initNlaAbhaengige(int s, int modus) { masse_ = BerechneGlyphMasse(s, modus, masse_); }

void TMGrafik::SetZeichenMode(int modus) {
    modus_ = modus;
    initNlaAbhaengige(masse_.s, modus);
}

// The bitmaps are made again on first use at the new size.
void TMGrafik::Skaliere() {
    cache_.fill(std::nullopt);
    skaliert_.fill(false);
    // At s = 7 these give 28 and 21, the initial values.
    texthoehe1_ = 4 * masse_.s;
    texthoehe2_ = 3 * masse_.s;
}

bool TMGrafik::IstJazz() const { return musikschrift_ == Tab::SchriftJazz; }

bool TMGrafik::MusikschriftInGebrauch() const {
    const bool schalter = musikschriftSchalter_ ? *musikschriftSchalter_ : true;
    return schalter && musikschriftVerwenden_ && IstMusikschriftName(musikschrift_);
}

void TMGrafik::SetColor(TFarbe farbe) {
    farbe_ = farbe;
    // Nothing shown clears this flag. After the first SetColor, glyphs keep using farbe_ and
    // non-user bitmaps go out as line runs.
    farbeGesetzt_ = true;
}

void TMGrafik::SetPenFarbe(TFarbe farbe) {
    // Line figures and line runs use this colour while no colour is set.
    stiftfarbe_ = farbe;
    if (canvas_) canvas_->SetzeStift(GetLinienbreite(), farbe);
}

int TMGrafik::getBreite(int glyphe) const { return GlyphBreite(glyphe, masse_, tabelle_); }
int TMGrafik::getHoehe(int glyphe) const { return GlyphHoehe(glyphe, masse_, tabelle_); }

void TMGrafik::WaehleStift() {
    if (farbeGesetzt_) canvas_->SetzeStift(GetLinienbreite(), farbe_);
}

bool TMGrafik::AusSchrift(int g) const {
    // Heads come from the font only above a minimum staff space: 6 for half and black heads, 7 for
    // the whole head. Smaller sizes fall back to bitmaps.
    if (!tabelle_.HatSchriftzeichen(g) || !MusikschriftInGebrauch()) return false;
    const int s = masse_.s;
    if ((g == 2 || g == 3) && s < 6) return false;
    if (g == 1 && s < 7) return false;
    return true;
}

void TMGrafik::Zeichne(int x, int y, int g) {
    // Mode 3 and above draws nothing, and so do numbers that are not glyphs.
    if (!canvas_ || modus_ >= 3 || !Tab::IstGlyphe(g)) return;
    const int s = masse_.s;
    WaehleStift();
    // This test comes before the mode test, so the small sharp is drawn as lines in small mode
    // too. The offset makes the figure centred at y itself. Without the font and above s = 9 it is
    // not drawn at all.
    if (g == KleinesKreuz && !MusikschriftInGebrauch()) {
        if (s <= 9) ZeichneKreuzAlsLinien(x, y - 5 * s / 6);
        return;
    }
    // Modes 1 and 2 draw small: from the font when AusSchrift allows, otherwise from a shrunk
    // bitmap.
    if (modus_ == 1 || modus_ == 2) {
        if (AusSchrift(g)) ZeichneKleinAusSchrift(x, y, g);
        else ZeichneKleinAusBitmap(x, y, g);
        return;
    }
    // This is checked before the font, so in normal mode between s = 4 and s = 9 the natural is
    // always drawn as lines unless the jazz font is set.
    if (g == Aufloesung && s >= 4 && s <= 9 && !IstJazz()) {
        ZeichneAufloesungAlsLinien(x, y);
        return;
    }
    if (AusSchrift(g)) {
        ZeichneSchriftzeichen(x, y, g);
        return;
    }
    // Glyphs past the music-font range have no bitmap fallback.
    if (g > Tab::LetzteMusikschriftglyphe) return;
    if (const TBitmap* bitmap = GlyphBitmap(g)) {
        const int hoehe = getHoehe(g);
        // A negative height means the glyph extends upward from y, so the bitmap's top is moved up
        // by that amount.
        ZeichneBitmapAn(x, hoehe < 0 ? y + hoehe : y, *bitmap, Tab::IstBenutzerglyphe(g));
    }
}

// Pixel corrections for the font path, by glyph and staff space: they keep
// thin strokes visible and heads on their lines at small sizes.
TMGrafik::TKorrektur TMGrafik::Korrektur(int g) const {
    const int s = masse_.s;
    TKorrektur k;
    switch (g) {
    case 1:
        if (s == 7) k.dy = -1;
        break;
    case 2:
        if (s == 7) k = {.dy = 1, .dHoehe = -2};
        if (s > 10) k.dx = 1;
        if (s == 6 && schriftwahl_ != 2) k.verdickung = 1;
        break;
    case 3: case 58: case 99: case 100: case 101: case 104:
        k = {.dy = 2, .dHoehe = -2};
        if (s >= 10) {
            k.verdickung = 1;
            k.dx = 1;
        }
        break;
    case 6:
        if (s > 14) k = {.dy = -2, .verdickung = 3};
        if (s == 3) k.dy = -2;
        if (s == 4) k.dy = 1;
        break;
    case 11:
        if (s == 14) k.dy = -3;
        if (s > 14) k = {.dx = 2, .dy = -5};
        break;
    case 22:
        if (s == 5) k.dy = 2;
        break;
    case 23:
        if (s == 6 || s == 7) k.dy = 1;
        break;
    case 36: case 43:
        if (s == 4) k.dy = 2;
        break;
    case 158:
        if (s == 3) k = {.dy = -2, .dGroesse = -1};
        break;
    case 161:
        if (s == 4) k.dy = 1;
        if (s == 3) k.dy = -1;
        break;
    default: break;
    }
    return k;
}

void TMGrafik::ZeichneSchriftzeichen(int x, int y, int g) {
    const int s = masse_.s;
    const TKorrektur k = Korrektur(g);
    const int groesse = tabelle_.GetGroesse(g) + k.dGroesse;
    // Example: size 20 at s = 7 gives (140 + 1) / 5 = 28 pixels.
    const int hoehe = (groesse * s + 1) / 5 + k.dHoehe;
    // Glyphs beyond the music-font range always come from the professional font.
    const std::string& schrift = g > Tab::LetzteMusikschriftglyphe ? std::string(Tab::SchriftProfessionell)
                                                                     : musikschrift_;
    canvas_->SetzeSchrift(schrift, hoehe, false);
    canvas_->SetzePinselTransparent(true);
    // The table's offset is in tenths of a staff space.
    const int yZeichen = y + tabelle_.GetVersatz(g) * s / 10 + k.dy;
    // Thickening draws the character verdickung + 1 times, each copy one pixel further right.
    for (int i = 0; i <= k.verdickung; ++i) canvas_->ZeichenAus(x + k.dx + i, yZeichen, tabelle_.GetZeichen(g));
}

// Small notes from the font: the character at three quarters of its size,
// placed where the small bitmap would be, so that they stay sharp in PDF.
void TMGrafik::ZeichneKleinAusSchrift(int x, int y, int g) {
    // Example: s = 8 gives 6, so size 20 becomes a 24-pixel font.
    const double s = masse_.s * 0.75;
    const int hoehe = static_cast<int>(std::lround(tabelle_.GetGroesse(g) * s / 5));
    const std::string& schrift = g > Tab::LetzteMusikschriftglyphe ? std::string(Tab::SchriftProfessionell)
                                                                     : musikschrift_;
    canvas_->SetzeSchrift(schrift, hoehe, false);
    canvas_->SetzePinselTransparent(true);
    // The shift uses the plain glyph's height in mode 0, whatever the current mode.
    const int yOben = y + GlyphHoehe(g, BerechneGlyphMasse(masse_.s, 0, {}), tabelle_) / 8 + 1;
    canvas_->ZeichenAus(x, yOben + static_cast<int>(std::lround(tabelle_.GetVersatz(g) * s / 10)),
                        tabelle_.GetZeichen(g));
}

void TMGrafik::ZeichneKleinAusBitmap(int x, int y, int g) {
    if (g > Tab::LetzteMusikschriftglyphe) return;
    const TBitmap* bitmap = GlyphBitmap(g);
    if (!bitmap) return;
    // The bitmap is made three quarters as high and two thirds as wide, so a 12 × 16 bitmap
    // becomes 8 × 12.
    const int hoehe = bitmap->GetHoehe() * 3 / 4;
    int breite = bitmap->GetBreite() * 2 / 3;
    if (BehaeltBreiteKlein(g)) breite = bitmap->GetBreite();
    if (g == 2) breite = masse_.w2;
    ZeichneBitmapAn(x, y + hoehe / 8 + 1, Skaliert(*bitmap, breite, hoehe), Tab::IstBenutzerglyphe(g));
}

const TBitmap* TMGrafik::GlyphBitmap(int g) {
    if (Tab::IstBenutzerglyphe(g)) {
        // Each glyph is built at most once per Skaliere. The flag is set even when no bitmap
        // results, so a failure is not retried before the next rescale.
        if (!skaliert_[g]) {
            const TBitmap* quelle = tabelle_.GetBenutzerBitmap(g);
            // User glyphs are scaled from the table's bitmap to the glyph's width and absolute
            // height.
            if (quelle) cache_[g] = Skaliert(*quelle, getBreite(g), std::abs(getHoehe(g)));
            skaliert_[g] = true;
        }
    } else if (g >= 1 && g <= AnzahlCacheGlyphen) {
        if (!skaliert_[g]) {
            // Built glyphs need both a bitmap source and a file name in the table.
            if (bitmaps_ && !tabelle_.GetDateiname(g).empty())
                cache_[g] = bitmaps_->Erzeuge(g, masse_, getBreite(g), getHoehe(g));
            skaliert_[g] = true;
        }
    } else {
        return nullptr;
    }
    return cache_[g] && !cache_[g]->IstLeer() ? &*cache_[g] : nullptr;
}

void TMGrafik::ZeichneBitmapAn(int x, int y, const TBitmap& bitmap, bool benutzer) {
    // User bitmaps keep their own colours and are always drawn as bitmaps. Other glyphs become
    // line runs when a colour is set or the output is vector.
    if (!benutzer && (farbeGesetzt_ || vektorausgabe_ || canvas_->IstVektorausgabe()))
        ZeichneLinienlaeufe(x, y, bitmap);
    else
        canvas_->ZeichneBitmapTransparent(x, y, bitmap);
}

// Every maximal run of glyph pixels in a row becomes a one-pixel line.
void TMGrafik::ZeichneLinienlaeufe(int x, int y, const TBitmap& bitmap) {
    const TFarbe farbe = farbeGesetzt_ ? farbe_ : stiftfarbe_;
    canvas_->SetzeStift(1, farbe);
    for (int zeile = 0; zeile < bitmap.GetHoehe(); ++zeile) {
        int spalte = 0;
        while (spalte < bitmap.GetBreite()) {
            if (bitmap.IstHintergrund(spalte, zeile)) {
                ++spalte;
                continue;
            }
            const int anfang = spalte;
            while (spalte + 1 < bitmap.GetBreite() && !bitmap.IstHintergrund(spalte + 1, zeile)) ++spalte;
            Linie(x + anfang, y + zeile, x + spalte, y + zeile);
            ++spalte;
        }
    }
    // Restores the normal width, in the colour used for the runs.
    canvas_->SetzeStift(GetLinienbreite(), farbe);
}

void TMGrafik::Linie(int x1, int y1, int x2, int y2) {
    canvas_->BewegeZu(x1, y1);
    canvas_->LinieZu(x2, y2);
}

// The natural sign at small staff spaces as lines: two stems, offset by half
// a space, joined by two rising strokes; its line is at y + 3s/2.
void TMGrafik::ZeichneAufloesungAlsLinien(int x, int y) {
    const int s = masse_.s;
    const int breite = getBreite(Aufloesung);
    const int links = x + 1;
    const int rechts = x + breite - 2;
    const int mitte = y + 3 * s / 2;
    canvas_->SetzeStift(GetLinienbreite(), farbeGesetzt_ ? farbe_ : stiftfarbe_);
    Linie(links, mitte - 3 * s / 2 + 1, links, mitte + s / 2);
    Linie(rechts, mitte - s / 2, rechts, mitte + 3 * s / 2 - 1);
    canvas_->SetzeStift(std::max(2, s / 4), farbeGesetzt_ ? farbe_ : stiftfarbe_);
    Linie(links, mitte - s / 2 + s / 8, rechts, mitte - s / 2 - s / 8);
    Linie(links, mitte + s / 2 + s / 8, rechts, mitte + s / 2 - s / 8);
    canvas_->SetzeStift(GetLinienbreite(), farbeGesetzt_ ? farbe_ : stiftfarbe_);
}

// The small sharp (glyph 158) without its font: two stems and two rising
// bars in a box of one staff space and a half, centred at y + 5s/6.
void TMGrafik::ZeichneKreuzAlsLinien(int x, int y) {
    const int s = masse_.s;
    const int mitte = y + 5 * s / 6;
    const int breite = s;
    canvas_->SetzeStift(1, farbeGesetzt_ ? farbe_ : stiftfarbe_);
    Linie(x + breite / 3, mitte - 3 * s / 4, x + breite / 3, mitte + 3 * s / 4);
    Linie(x + 2 * breite / 3, mitte - 3 * s / 4, x + 2 * breite / 3, mitte + 3 * s / 4);
    Linie(x, mitte - s / 4 + 1, x + breite, mitte - s / 4 - 1);
    Linie(x, mitte + s / 4 + 1, x + breite, mitte + s / 4 - 1);
    canvas_->SetzeStift(GetLinienbreite(), farbeGesetzt_ ? farbe_ : stiftfarbe_);
}

void TMGrafik::DrawBitmap(int x, int y, int g) {
    // Unlike Zeichne, this skips the font, mode and colour logic and always draws the bitmap.
    if (!canvas_) return;
    if (const TBitmap* bitmap = GlyphBitmap(g)) {
        const int hoehe = getHoehe(g);
        canvas_->ZeichneBitmapTransparent(x, hoehe < 0 ? y + hoehe : y, *bitmap);
    }
}

void TMGrafik::ZeichneGestaucht(int x, int y, int hoehe, int g) {
    if (!canvas_ || hoehe <= 0) return;
    // Keeps the bitmap's width and stretches it to the given height.
    if (const TBitmap* bitmap = GlyphBitmap(g)) canvas_->ZeichneBitmapGestreckt(x, y, bitmap->GetBreite(), hoehe, *bitmap);
}

void TMGrafik::ZeicheFontZahl(int x, int y, int zahl) {
    // Only 0..99 are drawn. One digit is shifted half a space left, and two digits sit at x − s
    // and x + s/3. For example, 12 at s = 8 puts '1' at x − 8 and '2' at x + 2.
    if (zahl < 0 || zahl > 99) return;
    const int s = masse_.s;
    if (zahl < 10) {
        Zeichne(x - s / 2, y, Tab::ErsteZiffer + zahl);
        return;
    }
    Zeichne(x - s, y, Tab::ErsteZiffer + zahl / 10);
    Zeichne(x + s / 3, y, Tab::ErsteZiffer + zahl % 10);
}

void TMGrafik::ZeichneZeichenReihe(int x1, int x2, int linienlaenge, const std::string& zeichen, int y) {
    if (!canvas_ || masse_.s <= 0) return;
    const int s = masse_.s;
    canvas_->SetzeSchrift(textschrift2_, texthoehe2_, false);
    canvas_->SetzePinselTransparent(true);
    // The text repeats every staff space from x1 through x2 inclusive.
    for (int x = x1; x <= x2; x += s) canvas_->TextAus(x, y, zeichen);
    // A line linienlaenge spaces long hangs at x2, starting 1.5 spaces below y, drawn in the
    // current pen.
    if (linienlaenge != 0) Linie(x2, y + 3 * s / 2, x2, y + 3 * s / 2 + linienlaenge * s);
}

void TMGrafik::ZeichneText(int x, int y, const std::string& text, bool ersteSchrift, int zusatzhoehe, bool fett) {
    if (!canvas_) return;
    if (ersteSchrift) canvas_->SetzeSchrift(textschrift1_, texthoehe1_ + zusatzhoehe, fett);
    else canvas_->SetzeSchrift(textschrift2_, texthoehe2_ + zusatzhoehe, fett);
    canvas_->SetzePinselTransparent(true);
    canvas_->TextAus(x, y, text);
}

// The flags follow the plain value a note stands for, so tuplets and dotted
// values flag like the value they replace.
void TMGrafik::ZeichneFahnen(int32_t notenwert, int x, int y) {
    const int s = masse_.s;
    // Glyphs 7 to 10 carry one to four flags. Five flags stack two four-flag glyphs, the second
    // 2s/3 higher, and any other count draws nothing.
    const int fahnen = AnzahlFahnen(notenwert);
    x += 1;
    switch (fahnen) {
    case 1: Zeichne(x + s / 20, y, 7); break;
    case 2: Zeichne(x, y, 8); break;
    case 3: Zeichne(x, y, 9); break;
    case 4: Zeichne(x, y, 10); break;
    case 5:
        Zeichne(x, y, 10);
        Zeichne(x, y - 2 * s / 3, 10);
        break;
    default: break;
    }
}

void TMGrafik::ZeichneTaktart(int x, int y, int stimmIndex, const Taktart& taktart) {
    const int s = masse_.s;
    if (taktart.OptionS != 0) {
        // With OptionS, 2/2 and 4/4 become the symbols 36 and 43, drawn one space down. Other
        // signatures fall through to numbers.
        if (taktart.Zaehler == 2 && taktart.Nenner == 2) return Zeichne(x, y + s, 36);
        if (taktart.Zaehler == 4 && taktart.Nenner == 4) return Zeichne(x, y + s, 43);
    }
    // Voice index 1 shifts the signature half a space left and may use font digits. A two-digit
    // numerator moves half a space right.
    const bool global = stimmIndex == 1;
    if (global) x -= s / 2;
    if (taktart.Zaehler > 9) x += s / 2;
    if (MusikschriftInGebrauch() && global) {
        ZeicheFontZahl(x, y + s, taktart.Zaehler);
        ZeicheFontZahl(x, y + 3 * s, taktart.Nenner);
        return;
    }
    // Other voices, or no music font, use the first text font, with the numerator from y − s and
    // the denominator from y + 2s.
    ZeichneText(x - s / 2, y - s, std::to_string(taktart.Zaehler), true);
    ZeichneText(x - s / 2, y + 2 * s, std::to_string(taktart.Nenner), true);
}
