// Writing and reading a 2,000-bar, four-voice score of eighth-note chords,
// with a dynamic at every bar, a slur over each bar in every voice and a
// tempo text every eighth bar.
#include <benchmark/benchmark.h>

#include <span>

#include "files/Partiturdatei.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"
#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"
#include "model/SymbolLokaleListen.h"

namespace {
constexpr int AnzTakte = 2000;

void SymboleSetzen(TKomposition& k) {
    int takt = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger()) {
        if (!s->IstTaktanfang()) continue;
        SymbolAnfuegen(s->Symbole, static_cast<uint8_t>(Symbolart::Pppp + takt % 10), 0, 0);
        if (takt % 8 == 0) {
            TSymbolListe* text = SymbolAnfuegen(s->Symbole, Symbolart::Text, -1, 0);
            text->Daten = std::make_unique<TSymboldata>("a tempo");
            text->Daten->SetSchriftname("Times New Roman");
        }
        s->LokaleSymbole = std::make_unique<TLokalListOFSymbolList>();
        for (int stimme = 1; stimme <= Stimmzahl; ++stimme) {
            TSymbolListe* bogen = SymbolAnfuegen(*s->LokaleSymbole->Liste(stimme), Symbolart::Bogen, stimme, 0);
            bogen->Laenge = s->TaktInfo->GetTaktDauer() - Ticks::Achtel;
        }
        ++takt;
    }
}

std::unique_ptr<TKomposition> Partitur() {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(4);
    vorgabe.Takte = AnzTakte;
    auto k = ErzeugeNeueKomposition(vorgabe);
    int schritt = 0;
    for (T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger(), ++schritt) {
        for (int stimme = 1; stimme <= Stimmzahl; ++stimme) {
            auto note = std::make_unique<TNote>();
            note->Tonhoehe = static_cast<int8_t>(48 + 7 * stimme + schritt % 5);
            note->Notenwert = note->Fragmentwert = Ticks::Achtel;
            TNoteR terz;
            terz.SetTonhoehe(note->Tonhoehe + 4);
            note->AppendAkkordton(terz);
            s->SetPlatz(stimme, std::move(note));
        }
    }
    SymboleSetzen(*k);
    return k;
}

void Schreiben(benchmark::State& state) {
    const auto k = Partitur();
    for (auto _ : state) {
        int ersetzt = 0;
        benchmark::DoNotOptimize(Partiturbytes(*k, false, {}, ersetzt));
    }
}

void Lesen(benchmark::State& state) {
    int ersetzt = 0;
    const std::string bytes = Partiturbytes(*Partitur(), false, {}, ersetzt);
    const std::span<const uint8_t> daten(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    for (auto _ : state) {
        TLadeergebnis e = LadeKomposition(daten, "bench.vlm");
        if (!e) state.SkipWithError(e.Fehler.c_str());
        benchmark::DoNotOptimize(e.Komposition.get());
    }
}
} // namespace

BENCHMARK(Schreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(Lesen)->Unit(benchmark::kMillisecond);
