#include "engraving/NotenSeite.h"

#include <algorithm>
#include <map>

#include "engraving/GrauCanvas.h"
#include "engraving/Haltebogen.h"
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

namespace {
constexpr int KleinsterLinienabstand = 2;
constexpr int GroessterLinienabstand = 100;
constexpr TFarbe Schatten{128, 128, 128};

bool seitenlaufAktiv = false;

// Holds the program-wide page-pass guard for one pass and gives it back on
// every way out, a failing pass included.
class TSeitenlaufSperre {
  public:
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
    if (k.GetEinzelstimmenmodus()) return 1;
    return k.GetAktLayout().Arbeitsansicht ? 2 : 0;
}

// Draws onto another canvas for as long as it lives, starting each with the
// plain pen: what draws with the pen in force takes the canvas's colour.
class TCanvasWechsel {
  public:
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
    const auto mal = [&](int px) { return static_cast<int>(zoom_ * px); };
    seitenbreite_ = mal(layout.GetSeitenbreite());
    seitenhoehe_ = mal(layout.GetSeitenhoehe());
    linkerRand_ = mal(layout.GetLinkerRand(seite));
    rechterRand_ = mal(layout.GetSeitenbreite() - layout.GetLinkerRand(seite));
}

void TNotenSeite::RichteCanvasEin(TCanvas& canvas) {
    SetCanvas(&canvas);
    canvas.SetzeRastermodus(TRastermodus::Und);
    canvas.SetzeStift(GetLinienbreite(), Schwarz);
}

bool TNotenSeite::ZeichneSeite(TCanvas& canvas, TKomposition& komposition, int seite,
                               T_PS* ersterSlice, bool neuZeichnen) {
    const TSeitenlaufSperre sperre;
    if (!sperre.Erhalten()) return false;
    seite_ = seite;
    BerechneSeitenraender(komposition, seite);
    const bool bildschirm = ausgabeart_ == Bildschirm;
    TCanvas* ziel = &canvas;
    bool ueberPuffer = false;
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
    if (neuZeichnen) {
        const int erstesSystem = systeme_ ? systeme_->GetErstesSystem(seite) : 0;
        ZeichneAb(ersterSlice, komposition, seite, erstesSystem);
    } else if (bildschirm && puffer_) {
        puffer_->KopiereAuf(canvas);
    }
    if (ueberPuffer) puffer_->KopiereAuf(canvas);
    if (bildschirm) ZeichneRand(canvas);
    SetCanvas(&canvas);
    return true;
}

void TNotenSeite::LoescheSeite(TCanvas& canvas) {
    canvas.SetzeRastermodus(TRastermodus::Kopieren);
    canvas.SetzeStift(1, Weiss);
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
    canvas.SetzeStift(2, Schatten);
    canvas.BewegeZu(seitenbreite_ + 1, 3);
    canvas.LinieZu(seitenbreite_ + 1, seitenhoehe_ + 1);
    canvas.LinieZu(3, seitenhoehe_ + 1);
    canvas.SetzeStift(GetLinienbreite(), Schwarz);
}

void TNotenSeite::ZeichneAb(T_PS*, TKomposition& komposition, int seite, int erstesSystem) {
    seiteBeendet_ = false;
    const TNotenlayout& layout = komposition.GetAktLayout();
    const TSeitenmassstab m{zoom_, layout.Notenlinienabstand, Kontext(komposition)};
    if (m.Notenlinienabstand < 1 || !GetCanvas()) return;
    const int s = static_cast<int>(zoom_ * m.Notenlinienabstand);
    if (s < KleinsterLinienabstand || s > GroessterLinienabstand) return;
    initGroesseUndText(s, layout.Schriftart[0], layout.Notenschrift, layout.Schriftart[1]);
    treffer_.Leeren();
    boegen_.Loesche();
    bogenZeilen_.clear();
    sliceOrte_.clear();
    wartende_.clear();
    if (systeme_ && erstesSystem >= 1) {
        for (int system = erstesSystem; system <= systeme_->GetAnzSysteme(); ++system) {
            if (systeme_->GetSystem(system).Seite != seite) break;
            ZeichneSystem(komposition, system, m);
        }
    }
    ZeichneWartendeSymbole();
    ZeichneBoegen(m);
    ZeichneSeitenausstattung(komposition, seite);
    seiteBeendet_ = true;
}

void TNotenSeite::ZeichneSystem(TKomposition& komposition, int system, const TSeitenmassstab& m) {
    TZeilenmaler maler(*this, symbole_, &treffer_);
    const std::vector<TZeilenInhalt> zeilen = Systemzeilen(komposition, *systeme_, system, m);
    const int aktuelle = komposition.GetAktStimme();
    for (const TZeilenInhalt& zeile : zeilen) {
        zeileGrau_ = GrauZeichnen(komposition, zeile, aktuelle);
        TGrauCanvas grau(*GetCanvas());
        const TCanvasWechsel wechsel(*this, zeileGrau_ ? &grau : GetCanvas());
        maler.Zeichne(zeile);
        SammleSymbole(zeile);
    }
    zeileGrau_ = false;
    ZeichneSystemanfang(*this, zeilen);
}

// Slurs wait for the deferred slur list, other spanning symbols for the
// deferred list; both are drawn once every slice of the page is placed. The
// rest are drawn with their slice. Global symbols go with the top staff of
// their system, a voice's own with that voice's staff.
void TNotenSeite::SammleSymbole(const TZeilenInhalt& zeile) {
    for (const TSatzAkkord& akkord : zeile.Akkorde) {
        if (!akkord.Slice) continue;
        const bool ersteZeile =
            sliceOrte_.emplace(akkord.Slice, std::pair{akkord.X, zeile.Lage.YOben}).second;
        if (ersteZeile) SammleListe(akkord.Slice->Symbole.get(), akkord, zeile.Lage, 0);
        if (akkord.Slice->LokaleSymbole)
            SammleListe(akkord.Slice->LokaleSymbole->GetListe(akkord.Stimme), akkord, zeile.Lage,
                        akkord.Stimme);
    }
}

void TNotenSeite::SammleListe(TSymbolListe* erstes, const TSatzAkkord& akkord,
                              const TZeilenlage& lage, int lokal) {
    for (TSymbolListe* sym = erstes; sym; sym = sym->GetNaechstes()) {
        if (IstBogen(*sym)) {
            if (boegen_.Insert(sym, akkord.Slice)) bogenZeilen_.push_back({lage.YOben, zeileGrau_});
        } else if (sym->Laenge > 0) {
            post_.Insert(sym, akkord.Slice, lokal);
            wartende_.push_back({sym, akkord.Slice, lage, zeileGrau_});
        } else {
            ZeichneSymbol(*this, symbole_, *sym, {akkord.X, akkord.X, lage});
        }
    }
}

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

// A span that reaches no other drawn slice runs on for four spaces.
void TNotenSeite::ZeichneWartendeSymbole() {
    for (const TWartendesSymbol& w : wartende_) {
        const auto anfang = sliceOrte_.find(w.Slice);
        if (anfang == sliceOrte_.end()) continue;
        const int x1 = anfang->second.first;
        const std::optional<int> ende = EndeX(w.Slice, w.Symbol->Laenge);
        const int x2 = ende && *ende > x1 ? *ende + w.Lage.S : x1 + 4 * w.Lage.S;
        TGrauCanvas grau(*GetCanvas());
        const TCanvasWechsel wechsel(*this, w.Grau ? &grau : GetCanvas());
        ZeichneSymbol(*this, symbole_, *w.Symbol, {x1, x2, w.Lage});
    }
    wartende_.clear();
}

// A slur runs from its slice over its length in ticks; when it reaches no
// other drawn slice it runs on for four spaces.
void TNotenSeite::ZeichneBoegen(const TSeitenmassstab& m) {
    const int s = m.S();
    for (int i = 0; i < boegen_.GetAnzahl(); ++i) {
        const TPostBogen& bogen = boegen_.Bogen(i);
        const auto anfang = sliceOrte_.find(bogen.Slice);
        if (anfang == sliceOrte_.end()) continue;
        const int x1 = anfang->second.first + s / 2;
        const std::optional<int> ende = EndeX(bogen.Slice, bogen.Symbol->Laenge);
        const int x2 = ende && *ende > x1 ? *ende + s / 2 : x1 + 4 * s;
        TGrauCanvas grau(*GetCanvas());
        TCanvas& canvas = bogenZeilen_[i].Grau ? grau : *GetCanvas();
        ZeichneHaltebogen(canvas, {x1, x2, bogenZeilen_[i].YOben - s, true}, s);
    }
    sliceOrte_.clear();
}

void TNotenSeite::ZeichneSeitenausstattung(TKomposition& komposition, int seite) {
    const TNotenlayout& layout = komposition.GetAktLayout();
    const int s = GetNotenlinienabstand();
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
        if (stimme) kopf += " / " + stimme->Name;
        ZeichneText(seitenbreite_ / 2 - GeschaetzteBreite(kopf, GetTexthoehe2()) / 2, 2 * s, kopf);
    }
    const auto zahl = Seitenzahlplatz({layout.Seitenzahlposition, seite, layout.ErsteSeitennummer,
                                       layout.NummerAbErsterSeite, layout.Beidseitig, linkerRand_,
                                       rechterRand_, seitenbreite_, seitenhoehe_, s});
    if (zahl) ZeichneText(zahl->X, zahl->Y, zahl->Text);
}
