/*
 * Renders one page of the score: for each system on the page it draws the staves, then the symbols
 * attached to their slices, the chord symbols and the verses; after all systems it draws the
 * spanning symbols and slurs whose ends need every slice's position, then titles and the page
 * number. A program-wide flag keeps a second page pass from starting while one runs. During a
 * pass, maps keyed by slice (and voice) record where slices and notes were drawn; later steps read
 * them, and ZeichneBoegen clears them at the end. On screen the page may be drawn into a back
 * buffer and then copied to the canvas.
 */
#include "engraving/NotenSeite.h"

#include <algorithm>
#include <map>

#include "engraving/Akkordsymbolzeichner.h"
#include "engraving/Bogenlage.h"
#include "engraving/GrauCanvas.h"
#include "engraving/Haltebogen.h"
#include "engraving/Liedtext.h"
#include "engraving/Seitenpuffer.h"
#include "engraving/Seitenzahl.h"
#include "engraving/Symbolzeichner.h"
#include "engraving/Systemanfang.h"
#include "engraving/Systemtabelle.h"
#include "engraving/Textbreite.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"
#include "model/SymbolArten.h"
#include "model/SymbolLokaleListen.h"
#include "model/SymbolPosition.h"

namespace {
// Bounds for the zoomed staff spacing in pixels; a page outside them is left undrawn.
constexpr int KleinsterLinienabstand = 2;
constexpr int GroessterLinienabstand = 100;
constexpr TFarbe Schatten{128, 128, 128};

// Program-wide, not per page object, so two pages cannot run a pass at the same time.
bool seitenlaufAktiv = false;

// Holds the program-wide page-pass guard for one pass and gives it back on
// every way out, a failing pass included.
class TSeitenlaufSperre {
  public:
    // Only the first holder gets the guard; a nested one finds the flag set, keeps erhalten_ false
    // and leaves the flag alone in its destructor, so the outer pass keeps it.
    TSeitenlaufSperre() : erhalten_(!seitenlaufAktiv) { seitenlaufAktiv = true; }
    ~TSeitenlaufSperre() {
        if (erhalten_) seitenlaufAktiv = false;
    }
    TSeitenlaufSperre(const TSeitenlaufSperre&) = delete;
    TSeitenlaufSperre& operator=(const TSeitenlaufSperre&) = delete;
    bool Erhalten() const { return erhalten_; }

  private:
    bool erhalten_;
};

bool IstBogen(const TSymbolListe& s) {
    return s.Art == Symbolart::Bogen || s.Art == Symbolart::Bogen2;
}

int Kontext(TKomposition& k) {
    // Single-voice mode takes precedence over the working view.
    if (k.GetEinzelstimmenmodus()) return 1;
    return k.GetAktLayout().Arbeitsansicht ? 2 : 0;
}

// Draws onto another canvas for as long as it lives, starting each with the
// plain pen: what draws with the pen in force takes the canvas's colour.
class TCanvasWechsel {
  public:
    // The previous canvas is stored before switching, so the destructor puts it back on every way
    // out.
    TCanvasWechsel(TMGrafik& maler, TCanvas* canvas) : maler_(maler), vorher_(maler.GetCanvas()) {
        Wechsle(canvas);
    }
    ~TCanvasWechsel() { Wechsle(vorher_); }
    TCanvasWechsel(const TCanvasWechsel&) = delete;
    TCanvasWechsel& operator=(const TCanvasWechsel&) = delete;

  private:
    void Wechsle(TCanvas* canvas) {
        maler_.SetCanvas(canvas);
        if (canvas) canvas->SetzeStift(maler_.GetLinienbreite(), Schwarz);
    }

    TMGrafik& maler_;
    TCanvas* vorher_;
};

// In the working view the composition's drawing option greys the staves
// that do not hold the voice being edited.
bool GrauZeichnen(TKomposition& k, const TZeilenInhalt& zeile, int aktuelle) {
    // Greying needs both the working view and the composition's Seitenflag; a staff is grey when
    // the current voice is not among its voices.
    if (!k.GetAktLayout().Arbeitsansicht || !k.Seitenflag) return false;
    return std::find(zeile.Stimmen.begin(), zeile.Stimmen.end(), aktuelle) == zeile.Stimmen.end();
}
} // namespace

TNotenSeite::TNotenSeite(const TUrsprungsSymbole& tabelle, const TGlyphBitmapQuelle* bitmaps)
    : TMGrafik(tabelle, bitmaps), symbole_(tabelle) {
    post_.Init();
    boegen_.Init();
}

bool TNotenSeite::SeitenlaufAktiv() {
    return seitenlaufAktiv;
}

void TNotenSeite::BerechneSeitenraender(TKomposition& komposition, int seite) {
    const TNotenlayout& layout = komposition.GetAktLayout();
    // Layout sizes are scaled by zoom and truncated, e.g. zoom 1.5 and width 1000 give 1500.
    const auto mal = [&](int px) { return static_cast<int>(zoom_ * px); };
    seitenbreite_ = mal(layout.GetSeitenbreite());
    seitenhoehe_ = mal(layout.GetSeitenhoehe());
    linkerRand_ = mal(layout.GetLinkerRand(seite));
    // The right margin mirrors the left: with width 2100 and left margin 200 it lies at 1900,
    // before zoom.
    rechterRand_ = mal(layout.GetSeitenbreite() - layout.GetLinkerRand(seite));
}

void TNotenSeite::RichteCanvasEin(TCanvas& canvas) {
    SetCanvas(&canvas);
    canvas.SetzeRastermodus(TRastermodus::Und);
    canvas.SetzeStift(GetLinienbreite(), Schwarz);
}

bool TNotenSeite::ZeichneSeite(TCanvas& canvas, TKomposition& komposition, int seite,
                               T_PS* ersterSlice, bool neuZeichnen) {
    // A pass already running makes this call return false without drawing anything.
    const TSeitenlaufSperre sperre;
    if (!sperre.Erhalten()) return false;
    seite_ = seite;
    BerechneSeitenraender(komposition, seite);
    const bool bildschirm = ausgabeart_ == Bildschirm;
    TCanvas* ziel = &canvas;
    bool ueberPuffer = false;
    // The back buffer is used only on screen and only when the page is drawn anew; when it cannot
    // be prepared a message is shown and drawing goes straight to the canvas.
    if (bildschirm && neuZeichnen && puffer_) {
        if (TCanvas* pufferCanvas = puffer_->Bereite(seitenbreite_, seitenhoehe_)) {
            ziel = pufferCanvas;
            ueberPuffer = true;
        } else if (meldung_) {
            meldung_(Text(256)); // no back buffer: drawn straight on
        }
    }
    RichteCanvasEin(*ziel);
    SetVektorausgabe(ziel->IstVektorausgabe());
    post_.LoescheTempSymbole();
    // Without a redraw the screen page is only copied from the buffer; outside the screen nothing
    // is drawn then.
    if (neuZeichnen) {
        const int erstesSystem = systeme_ ? systeme_->GetErstesSystem(seite) : 0;
        ZeichneAb(ersterSlice, komposition, seite, erstesSystem);
    } else if (bildschirm && puffer_) {
        puffer_->KopiereAuf(canvas);
    }
    // The buffer is copied to the canvas before the border, so the border never lands in the
    // buffer.
    if (ueberPuffer) puffer_->KopiereAuf(canvas);
    if (bildschirm) ZeichneRand(canvas);
    // The painter is left on the real canvas even when the buffer was drawn into.
    SetCanvas(&canvas);
    return true;
}

void TNotenSeite::LoescheSeite(TCanvas& canvas) {
    canvas.SetzeRastermodus(TRastermodus::Kopieren);
    canvas.SetzeStift(1, Weiss);
    // The page is whitened row by row with one-pixel lines in copy mode.
    for (int y = 0; y < seitenhoehe_; ++y) {
        canvas.BewegeZu(0, y);
        canvas.LinieZu(seitenbreite_, y);
    }
    canvas.SetzeStift(GetLinienbreite(), Schwarz);
}

void TNotenSeite::ZeichneRand(TCanvas& canvas) {
    canvas.SetzeRastermodus(TRastermodus::Kopieren);
    canvas.SetzeStift(1, Schwarz);
    canvas.BewegeZu(0, 0);
    canvas.LinieZu(seitenbreite_ - 1, 0);
    canvas.LinieZu(seitenbreite_ - 1, seitenhoehe_ - 1);
    canvas.LinieZu(0, seitenhoehe_ - 1);
    canvas.LinieZu(0, 0);
    // A two-pixel grey shadow runs along the right and bottom edges, starting 3 pixels down from
    // the top corner.
    canvas.SetzeStift(2, Schatten);
    canvas.BewegeZu(seitenbreite_ + 1, 3);
    canvas.LinieZu(seitenbreite_ + 1, seitenhoehe_ + 1);
    canvas.LinieZu(3, seitenhoehe_ + 1);
    canvas.SetzeStift(GetLinienbreite(), Schwarz);
}

// Seitenmassstab holds the unzoomed spacing; the pixel spacing below is derived from it.
void TNotenSeite::ZeichneAb(T_PS*, TKomposition& komposition, int seite, int erstesSystem) {
    seiteBeendet_ = false;
    const TNotenlayout& layout = komposition.GetAktLayout();
    const TSeitenmassstab m{zoom_, layout.Notenlinienabstand, Kontext(komposition)};
    // On these early returns seiteBeendet_ stays false.
    if (m.Notenlinienabstand < 1 || !GetCanvas()) return;
    // Zoom 0.5 with spacing 14 gives s = 7; a result below 2 or above 100 stops the pass.
    const int s = static_cast<int>(zoom_ * m.Notenlinienabstand);
    if (s < KleinsterLinienabstand || s > GroessterLinienabstand) return;
    initGroesseUndText(s, layout.Schriftart[0], layout.Notenschrift, layout.Schriftart[1]);
    // All per-page collections start empty so nothing carries over from the previous page.
    treffer_.Leeren();
    symbolTreffer_.Leeren();
    akkordTreffer_.Leeren();
    boegen_.Loesche();
    bogenZeilen_.clear();
    sliceOrte_.clear();
    notenOrte_.clear();
    wartende_.clear();
    liedschrift_ = layout.Schriftart[SchriftLiedtext];
    // In single-voice mode symbol offsets are read for the current voice; otherwise with 0.
    verschiebungsStimme_ = komposition.GetEinzelstimmenmodus() ? komposition.GetAktStimmeRoh() : 0;
    // Systems are numbered from 1 and drawn until the first one that belongs to another page.
    if (systeme_ && erstesSystem >= 1) {
        for (int system = erstesSystem; system <= systeme_->GetAnzSysteme(); ++system) {
            if (systeme_->GetSystem(system).Seite != seite) break;
            ZeichneSystem(komposition, system, m);
        }
    }
    // Deferred symbols and slurs need the slice positions of every system; ZeichneBoegen clears
    // those maps, so it must stay after every step that reads them.
    ZeichneWartendeSymbole();
    ZeichneBoegen(m);
    ZeichneSeitenausstattung(komposition, seite);
    seiteBeendet_ = true;
}

void TNotenSeite::ZeichneSystem(TKomposition& komposition, int system, const TSeitenmassstab& m) {
    // The row painter records its hits in treffer_.
    TZeilenmaler maler(*this, symbole_, &treffer_);
    const std::vector<TZeilenInhalt> zeilen = Systemzeilen(komposition, *systeme_, system, m);
    const int aktuelle = komposition.GetAktStimme();
    std::vector<std::vector<TGezeichneterAkkord>> gezeichnet;
    for (const TZeilenInhalt& zeile : zeilen) {
        zeileGrau_ = !einfarbig_ && GrauZeichnen(komposition, zeile, aktuelle);
        // The grey canvas is declared before the switch, so the switch back happens before the
        // grey canvas is destroyed at the end of each row.
        TGrauCanvas grau(*GetCanvas());
        const TCanvasWechsel wechsel(*this, zeileGrau_ ? &grau : GetCanvas());
        gezeichnet.push_back(maler.Zeichne(zeile));
        // Collecting runs while zeileGrau_ is still set, so deferred symbols and slurs remember
        // that their row was grey.
        SammleSymbole(zeile, gezeichnet.back());
    }
    // Reset so the system start and chord symbols are drawn in the normal colour.
    zeileGrau_ = false;
    ZeichneSystemanfang(*this, zeilen);
    ZeichneAkkordsymbole(komposition.GetAktLayout(), zeilen, gezeichnet);
}

// The chord symbols go with the system's top staff on one common line, clear
// of the notes of that staff at the chords.
void TNotenSeite::ZeichneAkkordsymbole(
    const TNotenlayout& layout, const std::vector<TZeilenInhalt>& zeilen,
    const std::vector<std::vector<TGezeichneterAkkord>>& gezeichnet) {
    if (zeilen.empty() || !GetCanvas()) return;
    // The top staff is the one with the smallest YOben.
    size_t oberste = 0;
    for (size_t i = 1; i < zeilen.size(); ++i)
        if (zeilen[i].Lage.YOben < zeilen[oberste].Lage.YOben) oberste = i;
    const TZeilenInhalt& kopf = zeilen[oberste];
    const bool oben = layout.AkkordeOben;
    // The line starts at the staff edge and is pushed outwards by the top staff's drawn notes at
    // chord slices.
    int rand = oben ? kopf.Lage.YOben : kopf.Lage.YUnten(); // the notes' outer edge
    std::map<const T_PS*, int> stellen;                     // slice: x
    for (size_t z = 0; z < zeilen.size(); ++z)
        for (size_t i = 0; i < zeilen[z].Akkorde.size(); ++i) {
            const TSatzAkkord& akkord = zeilen[z].Akkorde[i];
            if (!akkord.Slice || !akkord.Slice->Harmonie ||
                !akkord.Slice->Harmonie->DefinierterAkkord)
                continue;
            // try_emplace keeps the first x per slice, so a slice in several staves gets one chord
            // symbol, at the x from the first row that holds it.
            stellen.try_emplace(akkord.Slice, akkord.X);
            // Only the top staff's notes move the line; the size check keeps the index inside the
            // drawn chords.
            if (z != oberste || i >= gezeichnet[z].size()) continue;
            rand = oben ? std::min(rand, gezeichnet[z][i].YOben)
                        : std::max(rand, gezeichnet[z][i].YUnten);
        }
    // Chord names are fetched once per page object and reused.
    if (!akkordnamen_) akkordnamen_ = AkkordnamenDerSprache(false, true);
    const int s = kopf.Lage.S;
    const int hoehe = Akkordsymbolhoehe(s);
    // Above the staff with rand 100, s 10 and height 20, the symbols' top lies at 70; below, a
    // space under rand.
    const int y = oben ? rand - s - hoehe : rand + s;
    for (const auto& [slice, x] : stellen) {
        const auto teile =
            AkkordsymbolTeile(*slice->Harmonie->DefinierterAkkord, kopf.Vorzeichen, *akkordnamen_);
        // A chord that yields no parts gets neither drawing nor hit box.
        if (teile == TAkkordsymbolTeile{}) continue;
        const TSymbolBox box = ZeichneAkkordsymbol(*GetCanvas(), teile, x, y, hoehe,
                                                   layout.Schriftart[SchriftAkkorde]);
        // The hit entry carries the slice but no symbol.
        akkordTreffer_.Eintragen({box, nullptr, slice, 0});
    }
}

// Slurs wait for the deferred slur list, other spanning symbols for the
// deferred list; both are drawn once every slice of the page is placed. The
// rest are drawn with their slice, clear of its notes and stacked outwards
// in list order. Global symbols go with the top staff of their system and
// clear the notes of all its voices there, a voice's own with that voice's
// staff and notes.
void TNotenSeite::SammleSymbole(const TZeilenInhalt& zeile,
                                const std::vector<TGezeichneterAkkord>& gezeichnet) {
    // Per slice, the extent of the notes of all voices in this row.
    std::map<const T_PS*, TSymbolOrt> orte;
    for (size_t i = 0; i < zeile.Akkorde.size() && i < gezeichnet.size(); ++i) {
        const TSatzAkkord& akkord = zeile.Akkorde[i];
        if (!akkord.Slice) continue;
        // Keyed by slice and voice; a later row with the same pair overwrites the entry.
        notenOrte_[{akkord.Slice, akkord.Stimme}] = {gezeichnet[i], akkord.Rolle, zeile.Lage.YOben};
        TSymbolOrt& ort = orte.try_emplace(akkord.Slice, TSymbolOrt{akkord.X, akkord.X, zeile.Lage})
                              .first->second;
        // value_or seeds the extent with the first note's edge.
        ort.NotenOben = std::min(ort.NotenOben.value_or(gezeichnet[i].YOben), gezeichnet[i].YOben);
        ort.NotenUnten =
            std::max(ort.NotenUnten.value_or(gezeichnet[i].YUnten), gezeichnet[i].YUnten);
    }
    for (size_t i = 0; i < zeile.Akkorde.size() && i < gezeichnet.size(); ++i) {
        const TSatzAkkord& akkord = zeile.Akkorde[i];
        if (!akkord.Slice) continue;
        // emplace fails for a slice already placed, so its global list is handled only in the
        // first row drawn that holds it.
        const bool ersteZeile =
            sliceOrte_.emplace(akkord.Slice, std::pair{akkord.X, zeile.Lage.YOben}).second;
        if (ersteZeile) SammleListe(akkord.Slice->Symbole.get(), akkord, orte[akkord.Slice], 0);
        if (akkord.Slice->LokaleSymbole) {
            TSymbolListe* liste = akkord.Slice->LokaleSymbole->GetListe(akkord.Stimme);
            // A voice's own symbols are stacked against that voice's notes alone.
            TSymbolOrt eigener{akkord.X, akkord.X, zeile.Lage, gezeichnet[i].YOben,
                               gezeichnet[i].YUnten};
            SammleListe(liste, akkord, eigener, akkord.Stimme);
            SammleSilben(liste, akkord, gezeichnet[i]);
        }
    }
    // Verses are drawn per row from the syllables just collected; silben_ is emptied afterwards.
    ZeichneLiedtexte(zeile, gezeichnet);
}

void TNotenSeite::SammleSilben(TSymbolListe* erstes, const TSatzAkkord& akkord,
                               const TGezeichneterAkkord& noten) {
    // Rests carry no syllables.
    if (akkord.Pause) return;
    const auto pixel = [&](int32_t wert) { return static_cast<int>(zoom_ * wert); };
    for (TSymbolListe* sym = erstes; sym; sym = sym->GetNaechstes()) {
        const int strophe = Strophe(sym->Art);
        // Strophe 0 means the symbol is no verse; empty syllables are skipped.
        if (strophe == 0 || !sym->Daten || sym->Daten->Text.empty()) continue;
        silben_[{akkord.Stimme, strophe}].push_back(
            {sym, akkord.Slice, noten.KopfLinks, noten.KopfRechts,
             pixel(GetSymbolX(*sym, verschiebungsStimme_)),
             pixel(GetSymbolY(*sym, verschiebungsStimme_)), sym->Daten->Text});
    }
}

// The verses hang under the staff, below the dynamics line and the row's
// lowest note, one line per verse.
void TNotenSeite::ZeichneLiedtexte(const TZeilenInhalt& zeile,
                                   const std::vector<TGezeichneterAkkord>& gezeichnet) {
    const int s = zeile.Lage.S;
    int unten = zeile.Lage.YUnten();
    for (const TGezeichneterAkkord& a : gezeichnet)
        unten = std::max(unten, a.YUnten);
    // The verses start at least four spaces below the staff or a space below the lowest note:
    // staff bottom 200, s 10, note to 230 gives 240.
    const int oben = std::max(zeile.Lage.YUnten() + 4 * s, unten + s);
    for (auto& [schluessel, silben] : silben_) {
        // Syllables go left to right by note head; stable_sort keeps list order for equal heads.
        std::stable_sort(silben.begin(), silben.end(), [](const TSilbe& a, const TSilbe& b) {
            return a.KopfLinks < b.KopfLinks;
        });
        // Verse n lies n − 1 verse spacings below the first.
        TLiedzeile liedzeile{oben + (schluessel.second - 1) * Strophenabstand(s), zeile.XEnde,
                             Liedtexthoehe(s), liedschrift_};
        // The sorted right ends of the heads of this voice's notes, rests left out, in this row.
        for (size_t i = 0; i < zeile.Akkorde.size() && i < gezeichnet.size(); ++i)
            if (zeile.Akkorde[i].Stimme == schluessel.first && !zeile.Akkorde[i].Pause)
                liedzeile.KopfEnden.push_back(gezeichnet[i].KopfRechts);
        std::sort(liedzeile.KopfEnden.begin(), liedzeile.KopfEnden.end());
        ZeichneLiedzeile(*this, silben, liedzeile, schluessel.first, &symbolTreffer_);
    }
    silben_.clear();
}

void TNotenSeite::SammleListe(TSymbolListe* erstes, const TSatzAkkord& akkord, TSymbolOrt ort,
                              int lokal) {
    for (TSymbolListe* sym = erstes; sym; sym = sym->GetNaechstes()) {
        if (Strophe(sym->Art) > 0) continue; // a verse's syllables go as a line
        if (IstBogen(*sym)) {
            // bogenZeilen_ grows only when Insert reports the slur as added, so its entries line
            // up with the indices ZeichneBoegen reads from boegen_.
            if (boegen_.Insert(sym, akkord.Slice))
                bogenZeilen_.push_back({ort.Lage.YOben, lokal, zeileGrau_});
        } else if (sym->Laenge > 0) {
            post_.Insert(sym, akkord.Slice, lokal);
            // The place is copied as it stands now, before the symbols after it stack outwards.
            wartende_.push_back({sym, akkord.Slice, lokal, ort, zeileGrau_});
        } else if (const auto box = ZeichneUndTrage(*sym, akkord.Slice, lokal, ort)) {
            // the next symbol stacks beyond this one
            if (box->Unten <= ort.Lage.Y(TZeilenlage::Mittellinie))
                ort.NotenOben = std::min(ort.NotenOben.value_or(box->Oben), box->Oben);
            else
                ort.NotenUnten = std::max(ort.NotenUnten.value_or(box->Unten), box->Unten);
        }
    }
}

std::optional<TSymbolBox> TNotenSeite::ZeichneUndTrage(TSymbolListe& symbol, const T_PS* slice,
                                                       int lokal, TSymbolOrt ort) {
    const auto pixel = [&](int32_t wert) { return static_cast<int>(zoom_ * wert); };
    // The symbol's dragged offsets are model units, scaled by zoom like everything else.
    ort.VersatzX = pixel(GetSymbolX(symbol, verschiebungsStimme_));
    ort.VersatzY = pixel(GetSymbolY(symbol, verschiebungsStimme_));
    const auto box = ZeichneSymbol(*this, symbole_, symbol, ort);
    // Only symbols that were drawn get a hit box.
    if (box) symbolTreffer_.Eintragen({*box, &symbol, slice, lokal});
    return box;
}

// Walks the slices while their summed duration stays below the span's length and returns the x of
// the last placed slice after the first; a zero duration counts as 1 so the walk ends. Durations
// 2, 2, 2 with length 4 visit two slices and give the second's x.
std::optional<int> TNotenSeite::EndeX(const T_PS* anfang, int32_t laenge) const {
    std::optional<int> x;
    int64_t beginn = 0;
    for (const T_PS* s = anfang; s && beginn < laenge; s = s->Nachfolger()) {
        const auto ort = sliceOrte_.find(s);
        if (s != anfang && ort != sliceOrte_.end()) x = ort->second.first;
        beginn += std::max<int32_t>(1, s->Dauer);
    }
    return x;
}

// Returns the first placed slice whose start is at or beyond the span's length, i.e. the first one
// after the span.
std::optional<int> TNotenSeite::NaechsteX(const T_PS* anfang, int32_t laenge) const {
    int64_t beginn = 0;
    for (const T_PS* s = anfang; s; s = s->Nachfolger()) {
        if (beginn >= laenge) {
            const auto ort = sliceOrte_.find(s);
            if (ort != sliceOrte_.end()) return ort->second.first;
        }
        beginn += std::max<int32_t>(1, s->Dauer);
    }
    return std::nullopt;
}

// A span over one note alone reaches to a space before the next note on its
// staff; at the staff's end, or with nothing drawn after it, four spaces.
void TNotenSeite::ZeichneWartendeSymbole() {
    for (TWartendesSymbol& w : wartende_) {
        // A symbol whose slice was never placed is not drawn.
        if (sliceOrte_.find(w.Slice) == sliceOrte_.end()) continue;
        const int x1 = w.Ort.X, s = w.Ort.Lage.S;
        const std::optional<int> ende = EndeX(w.Slice, w.Symbol->Laenge);
        const std::optional<int> naechste = NaechsteX(w.Slice, w.Symbol->Laenge);
        // With x1 100 and s 10: an end at 180 gives 190; otherwise a next note at 150 gives 140; a
        // next note at 115 fails 105 > 110, so the end is 140.
        if (ende && *ende > x1)
            w.Ort.XEnde = *ende + s;
        else if (naechste && *naechste - s > x1 + s)
            w.Ort.XEnde = *naechste - s;
        else
            w.Ort.XEnde = x1 + 4 * s;
        TGrauCanvas grau(*GetCanvas());
        const TCanvasWechsel wechsel(*this, w.Grau ? &grau : GetCanvas());
        ZeichneUndTrage(*w.Symbol, w.Slice, w.Lokal, w.Ort);
    }
    wartende_.clear();
}

// A slur joins the first and the last note of its voice in its span on the
// staff where it starts; one whose notes were not drawn runs from its slice
// for four spaces over the staff.
void TNotenSeite::ZeichneBoegen(const TSeitenmassstab& m) {
    // The spacing comes from the page scale, not from a row.
    const int s = m.S();
    for (int i = 0; i < boegen_.GetAnzahl(); ++i) {
        const TPostBogen& bogen = boegen_.Bogen(i);
        TGrauCanvas grau(*GetCanvas());
        const TCanvasWechsel wechsel(*this, bogenZeilen_[i].Grau ? &grau : GetCanvas());
        // The note-based slur is tried first; the fallback below draws only when it fails.
        if (ZeichneBogenAnNoten(*bogen.Symbol, bogen.Slice, bogenZeilen_[i].Stimme, s)) continue;
        const auto anfang = sliceOrte_.find(bogen.Slice);
        if (anfang == sliceOrte_.end()) continue;
        // The fallback starts half a space right of the slice and lies a space above the staff
        // top.
        const int x1 = anfang->second.first + s / 2;
        const std::optional<int> ende = EndeX(bogen.Slice, bogen.Symbol->Laenge);
        const int x2 = ende && *ende > x1 ? *ende + s / 2 : x1 + 4 * s;
        ZeichneHaltebogen(*GetCanvas(), {x1, x2, bogenZeilen_[i].YOben - s, true}, s);
    }
    // These maps are cleared here, so nothing reading them may run after ZeichneBoegen.
    sliceOrte_.clear();
    notenOrte_.clear();
}

// Voice 0 takes the first entry at the slice in key order, i.e. the lowest voice with notes there.
bool TNotenSeite::ZeichneBogenAnNoten(TSymbolListe& symbol, const T_PS* anfang, int stimme, int s) {
    auto erste = notenOrte_.end();
    if (stimme > 0) {
        erste = notenOrte_.find({anfang, stimme});
    } else {
        erste = notenOrte_.lower_bound({anfang, 0});
        if (erste != notenOrte_.end() && erste->first.first != anfang) erste = notenOrte_.end();
    }
    if (erste == notenOrte_.end()) return false;
    const int v = erste->first.second;
    const TNotenort& start = erste->second;
    std::vector<TGezeichneterAkkord> folge;
    int64_t beginn = 0;
    // Collects this voice's notes inside the span that lie on the start note's staff row, the
    // start note itself left out.
    for (const T_PS* sl = anfang; sl && beginn < symbol.Laenge; sl = sl->Nachfolger()) {
        const auto ort = notenOrte_.find({sl, v});
        if (sl != anfang && ort != notenOrte_.end() && ort->second.ZeileY == start.ZeileY)
            folge.push_back(ort->second.Akkord);
        beginn += std::max<int32_t>(1, sl->Dauer);
    }
    // No later note on the same row leaves the slur to the fallback.
    if (folge.empty()) return false;
    // The last note is the end; those between are passed on as the notes the slur must clear.
    const TGezeichneterAkkord letzte = folge.back();
    folge.pop_back();
    TBogen lage = Bogenlage(start.Akkord, letzte, folge, start.Rolle, s);
    const auto pixel = [&](int32_t wert) { return static_cast<int>(zoom_ * wert); };
    const int dx = pixel(GetSymbolX(symbol, verschiebungsStimme_));
    const int dy = pixel(GetSymbolY(symbol, verschiebungsStimme_));
    lage.X1 += dx;
    lage.X2 += dx;
    lage.Y1 += dy;
    lage.Y2 += dy;
    // a slur dragged higher or lower bows that much more or less
    lage.Zusatzhoehe += pixel(lage.NachOben ? -symbol.Wert : symbol.Wert);
    ZeichneBogen(*GetCanvas(), lage, s);
    // The hit box runs from the end points out to the bow's height on the side it bows to.
    const int hoehe = Bogenhoehe(lage, s);
    const int oben = std::min(lage.Y1, lage.Y2) - (lage.NachOben ? hoehe : 0);
    const int unten = std::max(lage.Y1, lage.Y2) + (lage.NachOben ? 0 : hoehe);
    symbolTreffer_.Eintragen({{lage.X1, oben, lage.X2, unten}, &symbol, anfang, stimme});
    return true;
}

void TNotenSeite::ZeichneSeitenausstattung(TKomposition& komposition, int seite) {
    const TNotenlayout& layout = komposition.GetAktLayout();
    const int s = GetNotenlinienabstand();
    // The title is centred by estimated width on page 1; the composer's lines are right-aligned at
    // the right margin and start below the title.
    if (seite == 1) {
        int y = 2 * s;
        for (const std::string& zeile : komposition.Titel.GetZeilen()) {
            ZeichneText(seitenbreite_ / 2 - GeschaetzteBreite(zeile, GetTexthoehe1()) / 2, y, zeile,
                        true, 0, true);
            y += GetTexthoehe1() + s / 2;
        }
        int yKomponist = y;
        for (const std::string& zeile : komposition.Komponist.GetZeilen()) {
            ZeichneText(rechterRand_ - GeschaetzteBreite(zeile, GetTexthoehe2()), yKomponist,
                        zeile);
            yKomponist += GetTexthoehe2();
        }
    } else if (!layout.Arbeitsansicht && layout.TitelAufAllenSeiten && !komposition.Titel.empty()) {
        std::string kopf = komposition.Titel.GetZeilen().front();
        const TStimmInfo* stimme = komposition.GetEinzelstimmenmodus()
                                       ? komposition.GetStimmInfo(komposition.GetAktStimmeRoh())
                                       : nullptr;
        // In single-voice mode the voice's name is added after the title.
        if (stimme) kopf += " / " + stimme->Name;
        ZeichneText(seitenbreite_ / 2 - GeschaetzteBreite(kopf, GetTexthoehe2()) / 2, 2 * s, kopf);
    }
    const auto zahl = Seitenzahlplatz({layout.Seitenzahlposition, seite, layout.ErsteSeitennummer,
                                       layout.NummerAbErsterSeite, layout.Beidseitig, linkerRand_,
                                       rechterRand_, seitenbreite_, seitenhoehe_, s});
    // No position means the page gets no number.
    if (zahl) ZeichneText(zahl->X, zahl->Y, zahl->Text);
}
