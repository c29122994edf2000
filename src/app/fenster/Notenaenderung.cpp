/*
 * Finds the entry or the note of the current voice at the cursor slice. Changes to it run inside
 * the window's edit frame under a language text, after a range snapshot taken for undo.
 */
#include "app/fenster/Notenaenderung.h"

#include "app/fenster/Notenfenster.h"
#include "files/Rueckgaengig.h"
#include "model/Komposition.h"
#include "model/Note.h"
#include "model/Sprachtexte.h"

namespace {
constexpr int TextAenderung = 24;
} // namespace

TNote* EintragAmCursor(TKomposition& k) {
    T_PS* cursor = k.GetAktPlatz();
    return cursor ? cursor->GetNote(k.GetAktStimme()) : nullptr;
}

TNote* NoteAmCursor(TKomposition& k) {
    TNote* note = EintragAmCursor(k);
    // A negative pitch marks an entry without one, such as a rest, so only entries with a pitch
    // count as notes.
    return note && note->GetTonhoehe() >= 0 ? note : nullptr;
}

void FuerZieltoene(TNote& note, const std::function<void(TNotenPlatz&)>& tun) {
    // A marked chord tone takes precedence: only it is visited, and the other tones of the chord
    // are left alone.
    if (TNotenPlatz* markiert = note.GetMarkiertesAkkordFragment()) return tun(*markiert);
    note.FuerAkkord([&](TNotenPlatz& ton) { tun(ton); });
}

void AendereAmCursor(TNotenfenster& f, const std::function<void(TKomposition&)>& aenderung) {
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& k) {
        SichereBereich(k, false, 0);
        aenderung(k);
    });
}
