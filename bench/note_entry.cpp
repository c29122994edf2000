// Entering notes one after another at the end of a growing score, as the
// letter keys do: the time per note must not grow with the score's length.
#include <benchmark/benchmark.h>

#include <array>

#include "model/NeueKomposition.h"
#include "model/NoteEinfuegen.h"

namespace {
// A rhythm that mixes values on and off the beat, so that every entry
// regroups and fills.
constexpr std::array<int32_t, 6> Rhythmus{3360, 1680, 1680, 5040, 1680, 6720};

std::unique_ptr<TKomposition> LeerePartitur() {
    auto k = ErzeugeNeueKomposition(StandardVorgabe(1));
    k->SetAktPlatz(k->GetErsterPlatz());
    return k;
}

void NoteAmEnde(TKomposition& k, int i) {
    TNoteR r;
    r.SetTonhoehe(60 + i % 12);
    r.SetNotenwert(Rhythmus[static_cast<size_t>(i) % Rhythmus.size()]);
    benchmark::DoNotOptimize(NoteEinfuegen(k, r, Eingabemodus::Interaktiv, true, 1));
}

// 2,000 notes into a new score; the time shown per item is per note.
void Eingabe2000(benchmark::State& state) {
    for (auto _ : state) {
        auto k = LeerePartitur();
        for (int i = 0; i < 2000; ++i)
            NoteAmEnde(*k, i);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}

// One note at the end of a score that already holds `state.range(0)` notes.
void EineNoteNach(benchmark::State& state) {
    auto k = LeerePartitur();
    int i = 0;
    for (; i < state.range(0); ++i)
        NoteAmEnde(*k, i);
    for (auto _ : state)
        NoteAmEnde(*k, i++);
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(Eingabe2000)->Unit(benchmark::kMillisecond);
BENCHMARK(EineNoteNach)->Arg(100)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
