/*
 * Implements the shared entry steps over the slice chain. Time lookups (Abstand, PlatzBei,
 * VersatzBei) walk slices by their Dauer with GetNachfolger and GetVorgaenger and never split
 * anything. SchreibeNoteAb and NachDerNote step through a note's fragments with Vorruecken.
 * NoteVon ties any fragment back to its note, which is how NachDerNote tells where one note ends.
 * TPlatzSperre wraps Sperren and Entsperren around one slice for the life of a scope.
 */
#include "model/Eintragshilfen.h"

#include <algorithm>

#include "model/Navigation.h"

TNote* NoteVon(const TNotenPlatz* eintrag) {
    if (!eintrag) return nullptr;
    // A note entry is its own note; any other entry answers whatever its note reference holds.
    if (const TNote* note = eintrag->AlsNote()) return const_cast<TNote*>(note);
    return eintrag->GetNotenVerweis();
}

// Sums the durations of the slices passed before bis, so von == bis gives 0. Example: slices of
// 420 and 840, then bis, gives 1260. When bis lies before von, the walk runs to the chain's end
// and answers none.
std::optional<int64_t> Abstand(const T_PS* von, const T_PS* bis) {
    int64_t zeit = 0;
    for (const T_PS* p = von; p; p = GetNachfolger(p)) {
        if (p == bis) return zeit;
        zeit += p->Dauer;
    }
    return std::nullopt;
}

// Walks forward subtracting durations while t is positive, then backward adding them while t is
// negative; a slice is answered only when t lands exactly on 0. Example: over slices of 840 and
// 420, t=840 answers the second slice, while t=500 ends on a nonzero remainder and answers none.
T_PS* PlatzBei(const T_PS* s, int64_t t) {
    const T_PS* p = s;
    while (p && t > 0) {
        t -= p->Dauer;
        p = GetNachfolger(p);
    }
    while (p && t < 0) {
        p = GetVorgaenger(p);
        if (p) t += p->Dauer;
    }
    return t == 0 ? const_cast<T_PS*>(p) : nullptr;
}

std::optional<int32_t> VersatzBei(const T_PS* s, int64_t t) {
    if (!s) return std::nullopt;
    const T_PS* p = s;
    // First backs up until innen is not negative, then steps forward while innen lies past p.
    // Example: t=-100 with a previous slice of 420 gives p=previous and innen=320, so the answer
    // is that slice's bar offset plus 320.
    int64_t innen = t; // ticks from p's start
    while (innen < 0) {
        p = GetVorgaenger(p);
        if (!p) return std::nullopt;
        innen += p->Dauer;
    }
    while (innen >= p->Dauer) {
        const T_PS* n = GetNachfolger(p);
        if (!n) {
            // Only on the last slice may innen equal its Dauer: this is the offset just after the
            // chain's end.
            if (innen == p->Dauer) break; // the end of the chain
            return std::nullopt;
        }
        innen -= p->Dauer;
        p = n;
    }
    return static_cast<int32_t>(GetZeitImTakt(p) + innen);
}

bool TaktanfangBei(const T_PS* s, int64_t t) {
    // True only when a slice starts exactly at t and that slice begins a bar; a moment inside a
    // slice answers false.
    const T_PS* p = PlatzBei(s, t);
    return p && p->IstTaktanfang();
}

void EntferneEintrag(T_PS* s, int v) {
    if (!s || !s->Data) return;
    s->Data->LoeschePlatz(v);
    // The note data is released once it holds no entry, so no empty container stays on the slice.
    if (s->Data->IstLeer()) s->Data.reset();
}

void AkkordpositionenErneuern(TNotenPlatz& fragment, TNote& note) {
    // Old positions are dropped first. Each new position copies the fragment's Fragmentwert,
    // Zaehler, Nenner and Teilung, and the loop stops early when an append is refused.
    fragment.LoescheAkkordtoene();
    for (const TNotenPlatz* ton = note.GetAkkordton(); ton; ton = ton->GetAkkordton()) {
        auto position = std::make_unique<TNotenPlatz>();
        position->Fragmentwert = fragment.Fragmentwert;
        position->Zaehler = fragment.Zaehler;
        position->Nenner = fragment.Nenner;
        position->Teilung = fragment.Teilung;
        if (!fragment.appendAkkordtonVerweis(std::move(position))) break;
    }
    fragment.SetNotenVerweis(&note);
}

namespace {
// Ticks from s to the next bar start (to the end of the chain in the last bar).
int64_t BisTaktende(const T_PS* s) {
    int64_t zeit = 0;
    for (const T_PS* p = s; p; p = GetNachfolger(p)) {
        // s itself is always counted, even when it starts a bar; the walk stops at the next bar
        // start.
        if (p != s && p->IstTaktanfang()) break;
        zeit += p->Dauer;
    }
    return zeit;
}

void SetzeFragmentwert(TNotenPlatz& eintrag, int32_t wert) {
    eintrag.FuerAkkord([wert](TNotenPlatz& ton) { ton.Fragmentwert = wert; });
}
} // namespace

TNote* SchreibeNoteAb(T_PS* s, int v, std::unique_ptr<TNote> neu, int32_t ticks) {
    // The raw pointer is taken before ownership moves into s, so the caller can still reach the
    // note.
    TNote* note = neu.get();
    // The first entry holds min(ticks, rest of the bar). Example: 3360 ticks from 840 before the
    // bar line puts 840 at s and the remaining 2520 as Fortsetzung fragments, cut again at each
    // further bar line.
    const int32_t erster = static_cast<int32_t>(std::min<int64_t>(ticks, BisTaktende(s)));
    SetzeFragmentwert(*note, erster);
    s->SetPlatz(v, std::move(neu));
    int64_t rest = ticks - erster;
    int32_t stueck = erster;
    T_PS* p = s;
    while (rest > 0) {
        p = Vorruecken(p, stueck);
        // When Vorruecken answers none, the remainder is left unwritten.
        if (!p) break;
        stueck = static_cast<int32_t>(std::min<int64_t>(rest, BisTaktende(p)));
        p->SetPlatz(v, Fortsetzung(*note, stueck));
        rest -= stueck;
    }
    return note;
}

T_PS* NachDerNote(T_PS* s, int v) {
    const TNotenPlatz* eintrag = s ? s->GetPlatz(v) : nullptr;
    const TNote* note = NoteVon(eintrag);
    if (!note) return nullptr;
    T_PS* p = s;
    // Steps on by each fragment's Fragmentwert while the entry found still belongs to the same
    // note; the first slice with another note or no entry is the answer.
    while (eintrag && NoteVon(eintrag) == note) {
        p = Vorruecken(p, eintrag->Fragmentwert);
        if (!p) return nullptr;
        eintrag = p->GetPlatz(v);
    }
    return p;
}

// Only a slice whose count is below 255 is locked. A full count or no slice leaves platz_ empty,
// and none is then passed to Sperren and Entsperren.
TPlatzSperre::TPlatzSperre(T_PS* s) : platz_(s && s->Sperre < 255 ? s : nullptr) {
    Sperren(platz_);
}

TPlatzSperre::~TPlatzSperre() {
    Entsperren(platz_);
}
