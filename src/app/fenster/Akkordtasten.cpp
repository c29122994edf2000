/*
 * Both keys start from the note at the cursor. The octave move checks the chord's tones against
 * 0..127 before anything changes, and only then transposes the note through AendereAmCursor.
 */
#include "app/fenster/Akkordtasten.h"

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"
#include "model/Note.h"

namespace {
constexpr int Oktave = 12;
constexpr int HoechsteTaste = 127;
} // namespace

bool MarkiereFolgeton(TNotenfenster& f) {
    TNote* note = NoteAmCursor(*f.GetKomposition());
    if (!note) return false;
    note->Markiere_Folge_ATon();
    f.GetAnzeige().CursorNeuZeichnen();
    return true;
}

bool OktaviereAkkord(TNotenfenster& f, int richtung) {
    TNote* note = NoteAmCursor(*f.GetKomposition());
    if (!note) return false;
    const int schritt = richtung * Oktave;
    bool beweglich = false;
    note->FuerAkkord([&](const TNotenPlatz& ton) {
        const int neu = ton.GetTonhoehe() + schritt;
        // One tone that stays in range is enough. For example, tones 120 and 60 moving up become
        // 132 and 72, and 72 lets the chord move.
        beweglich = beweglich || (neu >= 0 && neu <= HoechsteTaste);
    });
    if (!beweglich) return false;
    AendereAmCursor(f, [&](TKomposition&) { note->Transponiere(schritt); });
    return true;
}
