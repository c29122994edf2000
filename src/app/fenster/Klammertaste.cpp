/*
 * Handles the Y key on the entry at the cursor. A Y without Ctrl, on an entry that is in a tuplet,
 * runs one undoable edit that shows that entry's bracket (Shift) or switches it (plain Y).
 */
#include "app/fenster/Klammertaste.h"

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"
#include "model/Note.h"

namespace {
bool InTuplett(const TNotenPlatz& eintrag) {
    // An entry counts as in a tuplet when its division is nonzero or its two ratio terms differ; a
    // one-to-one ratio with no division means no bracket.
    return eintrag.GetTeilung() != 0 || eintrag.GetZaehler() != eintrag.GetNenner();
}
} // namespace

bool IstKlammertaste(const TTaste& taste) {
    return taste.Zeichen() == 'Y' && !taste.Strg;
}

bool Klammertaste(TNotenfenster& f, const TTaste& taste) {
    TNote* eintrag = IstKlammertaste(taste) ? EintragAmCursor(*f.GetKomposition()) : nullptr;
    if (!eintrag || !InTuplett(*eintrag)) return false;
    // The lambda leaves its composition argument unused and changes the entry found before the
    // edit began.
    AendereAmCursor(f, [&](TKomposition&) {
        if (taste.Shift)
            eintrag->ZeigeTriolenklammer();
        else
            eintrag->SwitchTriolenklammer();
    });
    return true;
}
