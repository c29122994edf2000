/*
 * Enters a note record at the cursor through the composition's note entry, as one window edit.
 * Before the edit, the window's hook is told how many bars past the cursor's bar the note may
 * reach. Chord tones can be collected from an entry and added back, so that a caller that enters a
 * note again keeps its chord.
 */
#include "app/fenster/Noteneintrag.h"

#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/Note.h"
#include "model/NoteEinfuegen.h"
#include "model/Noteneingabe.h"
#include "model/Sprachtexte.h"
#include "model/TaktInfo.h"

namespace {
constexpr int TextAenderung = 24;

// Bars after the cursor's bar that a note of this value may reach into.
int ZusatzTakte(const T_PS* taktanfang, int32_t wert) {
    // Without a bar start or time information the bar length is 0, and one extra bar is allowed.
    // Otherwise a value twice the bar length gives 2 / 1 + 1 = 3 bars.
    const int32_t takt =
        taktanfang && taktanfang->TaktInfo ? taktanfang->TaktInfo->GetTaktDauer() : 0;
    return takt > 0 ? wert / takt + 1 : 1;
}
} // namespace

bool TrageEin(TNotenfenster& f, const TNoteR& r, int modus,
              const std::function<void(TKomposition&)>& danach) {
    TKomposition& k = *f.GetKomposition();
    f.GetHaken().SetZusatzTakte(ZusatzTakte(GetTaktanfang(k.GetAktPlatz()), r.GetNotenwert()));
    TEingabeUmgebung& umgebung = f.GetEingabeUmgebung();
    umgebung.Schalter.Stimmumfangpruefung = f.GetOptionen().Stimmumfangpruefung;
    int ergebnis = Eingabeergebnis::Fertig;
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& komposition) {
        ergebnis = NoteEinfuegen(komposition, r, modus, true, 1, umgebung);
        // danach runs only when the entry is made, and it runs inside the same edit, so one undo
        // takes both back.
        if (ergebnis == Eingabeergebnis::Fertig && danach) danach(komposition);
    });
    // An exception from the edit is passed on, not turned into false.
    return ergebnis == Eingabeergebnis::Fertig;
}

std::vector<TNoteR> Akkordtoene(const TNotenPlatz& note) {
    std::vector<TNoteR> toene;
    for (const TNotenPlatz* ton = note.GetAkkordton(); ton; ton = ton->GetAkkordton())
        toene.push_back(ton->GetNoteR());
    return toene;
}

void AkkordAnhaengen(T_PS* platz, int stimme, const std::vector<TNoteR>& toene) {
    const TNote* note = platz ? platz->GetNote(stimme) : nullptr;
    if (!note) return;
    for (TNoteR ton : toene) {
        // Each added tone takes the value of the note now at the slice, not the value it was
        // recorded with.
        ton.SetNotenwert(note->GetNotenwert());
        NoteAmPlatzEinfuegen(platz, stimme, ton, Eingabemodus::Akkordton);
    }
}
