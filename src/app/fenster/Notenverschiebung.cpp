/*
 * Swaps the entry at the cursor with its neighbour in the same voice: the next one for a positive
 * richtung, the previous one otherwise. Both entries must exist and start in the same bar. The
 * later entry is entered at the earlier slice, the earlier entry right after it, and then both
 * chords are added back, all in one undoable edit.
 */
#include "app/fenster/Notenverschiebung.h"

#include <vector>

#include "app/fenster/Noteneintrag.h"
#include "app/fenster/Notenfenster.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/Note.h"
#include "model/NoteEinfuegen.h"
#include "model/Noteneingabe.h"

namespace {
// An entry with its chord, as note entry takes it back.
struct TEintrag {
    TNoteR Note;
    std::vector<TNoteR> Akkord;
};

TEintrag Lies(const TNote& note) {
    return {note.GetNoteR(), Akkordtoene(note)};
}

const TNote* NoteAn(T_PS* platz, int stimme) {
    return platz ? platz->GetNote(stimme) : nullptr;
}
} // namespace

bool VerschiebeNote(TNotenfenster& f, int richtung) {
    TKomposition& k = *f.GetKomposition();
    const int v = k.GetAktStimme();
    T_PS* cursor = k.GetAktPlatz();
    // The previous entry is found from the slice before the cursor, taken back to where this
    // voice's entry there starts.
    T_PS* vorher =
        cursor && cursor->Vorgaenger() ? GetPositionsanfang(cursor->Vorgaenger(), v) : nullptr;
    T_PS* erster = richtung > 0 ? cursor : vorher;
    T_PS* zweiter = richtung > 0 ? GetNaechstePosition(cursor, v) : cursor;
    const TNote* a = NoteAn(erster, v);
    const TNote* b = NoteAn(zweiter, v);
    if (!a || !b || GetTaktanfang(erster) != GetTaktanfang(zweiter)) return false;
    // Both entries are read before any change, because entering overwrites their slices.
    const TEintrag ea = Lies(*a), eb = Lies(*b);
    k.SetAktPlatz(erster);
    // The second entry goes in without a snapshot of its own: the first one's
    // covers the bar, so one undo takes back both.
    TEingabeUmgebung ohneSicherung;
    ohneSicherung.Schalter = f.GetEingabeUmgebung().Schalter;
    const bool getauscht =
        TrageEin(f, eb.Note, Eingabemodus::Interaktiv, [&](TKomposition& komposition) {
            // The cursor after the first entry marks where the second one goes.
            T_PS* mitte = komposition.GetAktPlatz();
            if (NoteEinfuegen(komposition, ea.Note, Eingabemodus::Interaktiv, false, 1,
                              ohneSicherung) != Eingabeergebnis::Fertig)
                throw EMetasatzException("Die Noten konnten nicht getauscht werden");
            AkkordAnhaengen(erster, v, eb.Akkord);
            AkkordAnhaengen(mitte, v, ea.Akkord);
            komposition.SetAktPlatz(richtung > 0 ? mitte : erster);
        });
    // On a refused entry the cursor, already moved to the first slice, is set back to where it
    // was.
    if (!getauscht) k.SetAktPlatz(cursor);
    return getauscht;
}
