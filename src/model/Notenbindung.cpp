/*
 * Joins a newly entered note to the preceding note of its voice. The join happens only when the
 * previous entry ends exactly at the new note's slice. Identical chords merge: the old note grows
 * by the new value, and the new note's entries become fragments of it. Differing chords leave both
 * notes and only mark the previous entry for manual ties.
 */
#include "model/Notenbindung.h"

#include <vector>

#include "model/Eintragshilfen.h"
#include "model/Navigation.h"

namespace {
constexpr size_t MaxFesteTeilungen = 30;

// The slices of a note's entries, in order.
std::vector<T_PS*> EintraegeDerNote(T_PS* s, int v) {
    std::vector<T_PS*> plaetze;
    const TNote* note = s->GetNote(v);
    for (T_PS* p = s; p;) {
        const TNotenPlatz* eintrag = p->GetPlatz(v);
        // Stops at the first slice whose entry is missing or belongs to another note, following
        // each entry's Fragmentwert to the next slice.
        if (!eintrag || NoteVon(eintrag) != note) break;
        plaetze.push_back(p);
        p = PlatzBei(p, eintrag->Fragmentwert);
    }
    return plaetze;
}

void FesteTeilungMerken(TNote& alt, int32_t altwert, const TNote& neu) {
    // The first recorded division also stores the old note's value before the join, so the list
    // starts from its original value; growth stops at 30 entries.
    if (alt.FixFragwerte.empty()) alt.FixFragwerte.push_back({altwert, alt.Teilung});
    if (alt.FixFragwerte.size() < MaxFesteTeilungen)
        alt.FixFragwerte.push_back({neu.Notenwert, neu.Teilung});
    alt.SetVorgabe(Vorgabe::OhneGruppenfragmentierung, true);
}

// The new note's entries become fragments of the old note.
void AlsFragmenteAnhaengen(const std::vector<T_PS*>& plaetze, int v, TNote& alt) {
    const TNote& neu = *plaetze.front()->GetNote(v);
    auto fragment = std::make_unique<TNotenPlatz>();
    // Every field is copied before SetPlatz, because that call frees the note that `neu` refers
    // to.
    fragment->Fragmentwert = neu.Fragmentwert;
    fragment->Zaehler = neu.Zaehler;
    fragment->Nenner = neu.Nenner;
    fragment->Teilung = neu.Teilung;
    AkkordpositionenErneuern(*fragment, alt);
    plaetze.front()->SetPlatz(v, std::move(fragment)); // frees the new note
    for (size_t i = 1; i < plaetze.size(); ++i)
        AkkordpositionenErneuern(*plaetze[i]->GetPlatz(v), alt);
}
} // namespace

T_PS* MitVorigerNoteVerbinden(T_PS* s, int v, bool manuell) {
    TNote* neu = s ? s->GetNote(v) : nullptr;
    T_PS* vorher = s ? s->Vorgaenger() : nullptr;
    if (!neu || neu->Tonhoehe < 0 || !vorher) return s;
    int32_t abstand = 0;
    T_PS* b = GetPositionsanfang(vorher, v, &abstand);
    // b is the start of the entry covering vorher, and abstand is vorher's offset from b. For
    // example, offset 240 plus Dauer 240 must equal Fragmentwert 480, so the entry ends exactly at
    // s. The sum is widened to avoid overflow.
    if (!b || int64_t{abstand} + vorher->Dauer != b->GetPlatz(v)->Fragmentwert) return s;
    TNotenPlatz* vorigerEintrag = b->GetPlatz(v);
    TNote* alt = NoteVon(vorigerEintrag);
    T_PS* a = GetNotenanfang(vorher, v);
    // The old note must begin at a, so a is the slice answered after the join.
    if (!alt || alt->Tonhoehe < 0 || !a || a->GetNote(v) != alt) return s;
    if (!alt->IstAkkordIdentischMit(neu)) {
        vorigerEintrag->SetzeManuellehalteboegen();
        return s;
    }
    if (manuell) vorigerEintrag->SetVorgabe(Vorgabe::OhneGruppenfragmentierung, true);
    // The value before the join is kept for FesteTeilungMerken, since the next line overwrites it.
    const int32_t altwert = alt->Notenwert;
    alt->Notenwert += neu->Notenwert;
    if (manuell) FesteTeilungMerken(*alt, altwert, *neu);
    AlsFragmenteAnhaengen(EintraegeDerNote(s, v), v, *alt);
    return a;
}
