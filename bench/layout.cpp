// Laying out a 2,000-bar, four-voice score of eighth-note chords: the whole
// layout, and the relayout after one note in the middle changed.
#include <benchmark/benchmark.h>

#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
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

T_PS* Mitte(TKomposition& k) {
    int takt = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->TaktInfo && ++takt == AnzTakte / 2) return s;
    return nullptr;
}

void Berichte(benchmark::State& state, const TSystemtabelle& t) {
    state.counters["systems"] = t.GetAnzSysteme();
    state.counters["pages"] = t.GetAnzSeiten();
}

void GanzesLayout(benchmark::State& state) {
    const auto k = Partitur();
    TSystemtabelle t;
    for (auto _ : state) BerechneLayout(*k, t);
    Berichte(state, t);
}

// One note of the middle bar changes its pitch and shows an accidental;
// the score window then relays out from that bar.
void LayoutNachAenderung(benchmark::State& state) {
    const auto k = Partitur();
    TSystemtabelle t;
    BerechneLayout(*k, t);
    T_PS* takt = Mitte(*k);
    TNote* note = takt->GetNote(1);
    for (auto _ : state) {
        note->ZeichenAnzeigen = note->ZeichenAnzeigen ? 0 : 1;
        note->Vorzeichen = 3;
        AktualisiereLayout(*k, t, takt);
    }
    Berichte(state, t);
}
} // namespace

BENCHMARK(GanzesLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(LayoutNachAenderung)->Unit(benchmark::kMillisecond);
