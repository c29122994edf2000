// Writing and reading a 2,000-bar, four-voice score of eighth-note chords,
// with a dynamic at every bar, a slur over each bar in every voice and a
// tempo text every eighth bar.
#include <benchmark/benchmark.h>

#include <span>

#include "files/Partiturdatei.h"
#include "Akkordpartitur.h"
#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"
#include "model/SymbolLokaleListen.h"

namespace {
constexpr int AnzTakte = 2000;

// Walks the slices and, at each bar start, adds a dynamic, a text on every eighth bar counted from
// 0 (bars 0, 8, 16 …) and one slur per voice. Each slur is one eighth shorter than the bar.
void SymboleSetzen(TKomposition& k) {
    int takt = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger()) {
        if (!s->IstTaktanfang()) continue;
        // The dynamic cycles through ten kinds from Pppp. For example, bar 13 gets Pppp + 3.
        SymbolAnfuegen(s->Symbole, static_cast<uint8_t>(Symbolart::Pppp + takt % 10), 0, 0);
        if (takt % 8 == 0) {
            TSymbolListe* text = SymbolAnfuegen(s->Symbole, Symbolart::Text, -1, 0);
            text->Daten = std::make_unique<TSymboldata>("a tempo");
            text->Daten->SetSchriftname("Times New Roman");
        }
        // Replaces any local list the slice had, giving each voice its own list to take the slur.
        s->LokaleSymbole = std::make_unique<TLokalListOFSymbolList>();
        for (int stimme = 1; stimme <= Stimmzahl; ++stimme) {
            TSymbolListe* bogen = SymbolAnfuegen(*s->LokaleSymbole->Liste(stimme), Symbolart::Bogen, stimme, 0);
            bogen->Laenge = s->TaktInfo->GetTaktDauer() - Ticks::Achtel;
        }
        ++takt;
    }
}

std::unique_ptr<TKomposition> Partitur() {
    auto k = Akkordpartitur(AnzTakte);
    SymboleSetzen(*k);
    return k;
}

void Schreiben(benchmark::State& state) {
    const auto k = Partitur();
    for (auto _ : state) {
        int ersetzt = 0;
        // The score is built once before the loop, so only the writing into bytes is timed.
        benchmark::DoNotOptimize(Partiturbytes(*k, false, {}, ersetzt));
    }
}

void Lesen(benchmark::State& state) {
    int ersetzt = 0;
    // The bytes are written once. Each iteration then loads the same buffer, so only reading is
    // measured.
    const std::string bytes = Partiturbytes(*Partitur(), false, {}, ersetzt);
    const std::span<const uint8_t> daten(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    for (auto _ : state) {
        TLadeergebnis e = LadeKomposition(daten, "bench.vlm");
        // A failed load marks the run as an error with the loader's message instead of reporting a
        // time.
        if (!e) state.SkipWithError(e.Fehler.c_str());
        benchmark::DoNotOptimize(e.Komposition.get());
    }
}
} // namespace

BENCHMARK(Schreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(Lesen)->Unit(benchmark::kMillisecond);
