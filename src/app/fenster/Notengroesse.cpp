/*
 * Doubles or halves the value of the entry at the cursor. It enters a copy of the entry again at
 * the same slice in interactive entry, adds its chord tones back, and fills any time freed by a
 * shorter value with rests. The cursor is set back to the slice inside the same edit.
 */
#include "app/fenster/Notengroesse.h"

#include <vector>

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Noteneintrag.h"
#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/Note.h"
#include "model/Noteneingabe.h"
#include "model/Notenwerte.h"

namespace {
// The note at the cursor entered again with its value × zaehler ÷ nenner.
bool NeuerWert(TNotenfenster& f, int32_t zaehler, int32_t nenner) {
    TKomposition& k = *f.GetKomposition();
    const TNote* note = EintragAmCursor(k);
    // The value must divide evenly: halving 3 ticks is refused, for example. A result that is no
    // note value is refused next.
    if (!note || note->GetNotenwert() % nenner != 0) return false;
    TNoteR r = note->GetNoteR();
    r.SetNotenwert(note->GetNotenwert() / nenner * zaehler);
    if (!IstNotenwert(r.GetNotenwert())) return false;
    const std::vector<TNoteR> akkord = Akkordtoene(*note);
    T_PS* platz = k.GetAktPlatz();
    const int stimme = k.GetAktStimme();
    // Positive only when halving: 96 ticks become 48, leaving 48 ticks to be filled with rests
    // after the new note.
    const int32_t rest = note->GetNotenwert() - r.GetNotenwert();
    return TrageEin(f, r, Eingabemodus::Interaktiv, [&](TKomposition& komposition) {
        // The slice and the voice were read before the edit; the entry now there is the one just
        // entered.
        TNote* neu = platz->GetNote(stimme);
        if (!neu) return;
        AkkordAnhaengen(platz, stimme, akkord);
        if (rest > 0) {
            // entry leaves the old note's second half sounding; it becomes a rest
            neu->LoescheHalteboegen();
            T_PS* danach = GetNaechstePosition(platz, stimme);
            // The rests go in at the next position of this voice after the new note, over the room
            // cleared for the remaining ticks.
            FuelleMitPausen(danach, stimme, PlatzFreimachen(danach, stimme, rest), false, false);
        }
        komposition.SetAktPlatz(platz);
    });
}
} // namespace

bool VergroessereNote(TNotenfenster& f) {
    return NeuerWert(f, 2, 1);
}

bool VerkleinereNote(TNotenfenster& f) {
    return NeuerWert(f, 1, 2);
}
