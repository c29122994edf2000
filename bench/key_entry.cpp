// One key typed into a 200-bar score: the key handler, the edit frame with
// its undo snapshot, the relayout and the page drawn into an image, as the
// score window does it for every key. The target is well under 16 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "app/fenster/Notenfenster.h"
#include "app/fenster/Tastenverarbeitung.h"
#include "engraving/NotenSeite.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"
#include "files/Dateiring.h"
#include "model/Komposition.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"
#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtZiele.h"

namespace {
constexpr int AnzTakte = 200;

std::unique_ptr<TKomposition> Partitur() {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(4);
    vorgabe.Takte = AnzTakte;
    auto k = ErzeugeNeueKomposition(vorgabe);
    int schritt = 0;
    for (T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger(), ++schritt)
        for (int stimme = 1; stimme <= Stimmzahl; ++stimme) {
            auto note = std::make_unique<TNote>();
            note->Tonhoehe = static_cast<int8_t>(48 + 7 * stimme + schritt % 5);
            note->Notenwert = note->Fragmentwert = Ticks::Achtel;
            s->SetPlatz(stimme, std::move(note));
        }
    return k;
}

// Draws the page on screen into an image whenever the window asks.
class TBildanzeige : public TFensteranzeige {
  public:
    explicit TBildanzeige(TNotenfenster& fenster) : fenster_(fenster), schrift_(tabelle_, Musikschriftordner()) {
        tabelle_.WaehleStartschrift(schrift_.IstGeladen());
        maler_.SetAusgabeart(TNotenSeite::Export);
    }
    void SeiteNeuZeichnen(int seite) override {
        TKomposition& k = *fenster_.GetKomposition();
        const TNotenlayout& layout = k.GetAktLayout();
        TBildCanvas bild(layout.GetSeitenbreite(), layout.GetSeitenhoehe(), &schrift_);
        maler_.SetSystemtabelle(&fenster_.GetSystemtabelle());
        maler_.ZeichneSeite(bild, k, seite, fenster_.GetSystemtabelle().GetSeitenanfang(seite), true);
        ++Seiten;
    }
    int Seiten = 0;

  private:
    TNotenfenster& fenster_;
    TUrsprungsSymbole tabelle_;
    TMusikschrift schrift_;
    TNotenSeite maler_{tabelle_, nullptr};
};

void TasteMitSeite(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench_key_entry";
    char* argv[] = {name, nullptr};
    QGuiApplication anwendung(argc, argv);
    TFensteroptionen optionen;
    TFileStack ring;
    TNotenfenster fenster(optionen, ring);
    TBildanzeige anzeige(fenster);
    fenster.SetKomposition(Partitur());
    fenster.SetAnzeige(&anzeige);
    int takt = 0;
    for (T_PS* s = fenster.GetKomposition()->GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->TaktInfo && ++takt == AnzTakte / 2) fenster.SetzeAktCursor(s);
    TEingabezustand zustand;
    TTastenverarbeitung tasten(zustand);
    const TTaste note{"E"}, zurueck{"Left"};
    for (auto _ : state) {
        tasten.Taste(fenster, note);
        state.PauseTiming();
        tasten.Taste(fenster, zurueck); // type over the same place again
        state.ResumeTiming();
    }
    state.counters["pages"] = fenster.GetAnzSeiten();
    state.counters["pages_drawn"] = anzeige.Seiten;
}
BENCHMARK(TasteMitSeite)->Unit(benchmark::kMillisecond);
} // namespace
