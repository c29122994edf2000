// Splitting at a slice: a fragment for the covering entry, and the split of
// a sounding note into two notes.
#include "model/Eintragshilfen.h"
#include "model/Navigation.h"
#include "model/Noteneingabe.h"

TNotenPlatz* FragmentAnlegen(T_PS* s, int v) {
    if (!s) return nullptr;
    if (TNotenPlatz* eintrag = s->GetPlatz(v)) return eintrag;
    int32_t abstand = 0;
    T_PS* anfang = GetPositionsanfang(s, v, &abstand);
    if (!anfang || abstand <= 0) return nullptr;
    TNotenPlatz* deckend = anfang->GetPlatz(v);
    const int32_t rest = deckend->Fragmentwert - abstand;
    if (rest <= 0) return nullptr;
    auto fragment = Fortsetzung(*deckend, rest);
    deckend->FuerAkkord([abstand](TNotenPlatz& ton) { ton.Fragmentwert = abstand; });
    TNotenPlatz* neu = fragment.get();
    s->SetPlatz(v, std::move(fragment));
    return neu;
}

namespace {
// The second half of a split note: same pitch, chord, head shape and string,
// with the time values of the fragment it replaces.
std::unique_ptr<TNote> ZweiteHaelfte(const TNote& alt, const TNotenPlatz& fragment, int32_t wert) {
    TNoteR r = alt.GetNoteR();
    r.SetNotenwert(wert);
    auto neu = std::make_unique<TNote>(r);
    neu->Flags = fragment.Flags;
    for (const TNotenPlatz* ton = alt.GetAkkordton(); ton; ton = ton->GetAkkordton()) {
        TNoteR tonR = r;
        tonR.SetTonhoehe(ton->GetTonhoehe());
        neu->AppendAkkordton(tonR);
    }
    neu->Kopfform = alt.Kopfform;
    neu->Saite = alt.Saite;
    neu->Zaehler = fragment.Zaehler;
    neu->Nenner = fragment.Nenner;
    neu->Teilung = fragment.Teilung;
    const int32_t fragmentwert = fragment.Fragmentwert;
    neu->FuerAkkord([&](TNotenPlatz& ton) {
        ton.Fragmentwert = fragmentwert;
        ton.Zaehler = fragment.Zaehler;
        ton.Nenner = fragment.Nenner;
    });
    return neu;
}

// A division of 2 only suits a triplet value, 1 only a dotted one.
void TeilungAnpassen(TNote& note) {
    if (note.Teilung == 2 && !IstTriolenwert(note.Notenwert)) note.Teilung = 0;
    if (note.Teilung == 1 && !IstPunktierterWert(note.Notenwert)) note.Teilung = 0;
}
} // namespace

void NoteTeilen(T_PS* s, int v) {
    TNotenPlatz* eintrag = FragmentAnlegen(s, v);
    if (!eintrag || eintrag->IstNote()) return;
    TNote* alt = eintrag->GetNotenVerweis();
    T_PS* anfang = GetNotenanfang(s, v);
    if (!alt || !anfang || anfang->GetNote(v) != alt) return;
    const auto vorne = Abstand(anfang, s);
    if (!vorne || *vorne <= 0 || *vorne >= alt->Notenwert) return;

    const int32_t hinten = alt->Notenwert - static_cast<int32_t>(*vorne);
    auto neu = ZweiteHaelfte(*alt, *eintrag, hinten);
    TNote* zweite = neu.get();
    alt->Notenwert = static_cast<int32_t>(*vorne);
    TeilungAnpassen(*alt);
    TeilungAnpassen(*zweite);
    int64_t rest = hinten - eintrag->Fragmentwert;
    T_PS* p = Vorruecken(s, eintrag->Fragmentwert);
    s->SetPlatz(v, std::move(neu));
    // The later fragments of the old note now continue the new one.
    while (p && rest > 0) {
        TNotenPlatz* folge = p->GetPlatz(v);
        if (!folge || folge->IstNote() || folge->GetNotenVerweis() != alt) break;
        AkkordpositionenErneuern(*folge, *zweite);
        rest -= folge->Fragmentwert;
        p = Vorruecken(p, folge->Fragmentwert);
    }
}
