#pragma once
// Helpers of the navigation, cursor and consistency tests: building note
// data in a chain, and a chain made circular on purpose.
#include <algorithm>
#include <memory>
#include <vector>

#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/Note.h"

namespace navtest {

// The slice `zeit` ticks after s (split as needed).
inline T_PS* Bei(T_PS* s, int32_t zeit) {
    return Vorruecken(s, zeit);
}

// A fragment continuing `note` with `wert` ticks, with one chord position per
// chord tone of the note.
inline std::unique_ptr<TNotenPlatz> Fragment(TNote* note, int32_t wert) {
    auto fragment = std::make_unique<TNotenPlatz>();
    fragment->Fragmentwert = wert;
    for (int i = 0; note && i < note->getAnzAkkordToene(); ++i) {
        auto ton = std::make_unique<TNotenPlatz>();
        ton->Fragmentwert = wert;
        fragment->appendAkkordtonVerweis(std::move(ton));
    }
    fragment->SetNotenVerweis(note);
    return fragment;
}

// Puts a note (rest: pitch -1) of voice v at s lasting `wert` ticks, as note
// entry leaves it: the note at s and a fragment in every further slice it
// covers. The end is made a slice boundary first; the slices covered must
// be free in voice v.
inline TNote* LegeNote(T_PS* s, int v, int tonhoehe, int32_t wert, std::vector<int> akkord = {}) {
    Vorruecken(s, wert);
    auto note = std::make_unique<TNote>();
    note->Tonhoehe = static_cast<int8_t>(tonhoehe);
    note->Notenwert = wert;
    note->Fragmentwert = std::min(wert, s->Dauer);
    for (int ton : akkord) {
        TNoteR r;
        r.SetTonhoehe(ton);
        note->AppendAkkordton(r);
    }
    TNote* n = note.get();
    s->SetPlatz(v, std::move(note));
    int32_t rest = wert - n->Fragmentwert;
    for (T_PS* p = s->Nachfolger(); p && rest > 0; p = p->Nachfolger()) {
        const int32_t teil = std::min(rest, p->Dauer);
        p->SetPlatz(v, Fragment(n, teil));
        rest -= teil;
    }
    return n;
}

// Puts a note whose single entry covers all of its value, over slices in
// which the voice has no entry of its own (as an entry may span slices).
inline TNote* LegeLangeNote(T_PS* s, int v, int tonhoehe, int32_t wert) {
    Vorruecken(s, wert);
    auto note = std::make_unique<TNote>();
    note->Tonhoehe = static_cast<int8_t>(tonhoehe);
    note->Notenwert = wert;
    note->Fragmentwert = wert;
    TNote* n = note.get();
    s->SetPlatz(v, std::move(note));
    return n;
}

// Durations of the slices from s up to (not including) `bis`.
inline std::vector<int32_t> Dauern(const T_PS* s, const T_PS* bis = nullptr) {
    std::vector<int32_t> d;
    for (; s && s != bis; s = s->Nachfolger())
        d.push_back(s->Dauer);
    return d;
}

// Makes the chain of k run in a circle through the raw links: the last
// slice takes the head as its successor (without owning it for real) and
// the head the last slice as its predecessor. The destructor undoes it, so
// nothing is freed twice or leaked.
class TKreis {
  public:
    explicit TKreis(TKomposition& k) : letzter_(k.GetLetzterPlatz()) {
        letzter_->HaengeAn(std::unique_ptr<T_PS>(k.GetErsterPlatz()));
    }
    ~TKreis() { (void)letzter_->TrenneNachfolger().release(); }
    TKreis(const TKreis&) = delete;
    TKreis& operator=(const TKreis&) = delete;

  private:
    T_PS* letzter_;
};

} // namespace navtest
