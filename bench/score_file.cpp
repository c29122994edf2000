// Writing and reading a 2,000-bar, four-voice score of eighth-note chords.
#include <benchmark/benchmark.h>

#include <span>

#include "files/Partiturdatei.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"

namespace {
constexpr int AnzTakte = 2000;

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
