// Writing and reading a 2,000-bar, four-voice score of eighth-note chords.
#include <benchmark/benchmark.h>

#include <span>

#include "files/Partiturdatei.h"
#include "Akkordpartitur.h"

namespace {
constexpr int AnzTakte = 2000;

std::unique_ptr<TKomposition> Partitur() { return Akkordpartitur(AnzTakte); }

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
