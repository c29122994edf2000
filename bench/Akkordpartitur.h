/*
 * Builds a score of the requested number of bars and fills every slice in voices 1 to Stimmzahl
 * with an eighth note carrying one chord tone four semitones above it, so the benchmarks that
 * include this header share one dense score.
 */
#pragma once
// The benchmark score: bars of eighth-note chords (a third) in all four voices.
#include <memory>

#include "model/NeueKomposition.h"
#include "model/Note.h"

inline std::unique_ptr<TKomposition> Akkordpartitur(int takte) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(4);
    vorgabe.Takte = takte;
    auto k = ErzeugeNeueKomposition(vorgabe);
    int schritt = 0;
    for (T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger(), ++schritt) {
        for (int stimme = 1; stimme <= Stimmzahl; ++stimme) {
            auto note = std::make_unique<TNote>();
            // Pitch rises by 7 per voice and cycles through five steps along the slices: voice 1
            // at slice 0 gets 55, while voice 4 at slice 7 gets 48 + 28 + 2 = 78.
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
