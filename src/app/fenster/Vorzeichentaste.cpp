/*
 * Handles # and B and the removal of accidentals on the note at the cursor. MitVorzeichen works
 * out the new pitch and sign code from the written step under the key signature; Vorzeichentaste
 * applies it inside AendereAmCursor and marks the accidental as set. VorzeichenLoeschen first
 * checks whether any target tone has a sign or accidental flag, and only then clears every target
 * tone in one edit.
 */
#include "app/fenster/Vorzeichentaste.h"

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Notenfenster.h"
#include "app/fenster/Tonbuchstaben.h"
#include "model/Komposition.h"
#include "model/Note.h"

namespace {
constexpr int HoechsteTaste = 127;
// These three flags count as an accidental even when both sign fields are 0.
constexpr uint32_t Vorzeichenvorgaben =
    Vorgabe::VorzeichenGesetzt | Vorgabe::VorzeichenGezeigt | Vorgabe::Vorzeichen2;

bool HatVorzeichen(const TNotenPlatz& ton) {
    return ton.Vorzeichen != 0 || ton.Vorzeichen2 != 0 || (ton.Flags & Vorzeichenvorgaben) != 0;
}

// The tone goes back to the step it is written on, as before # or B.
void OhneVorzeichen(TNotenPlatz& ton) {
    if (TNote* note = ton.AlsNote()) {
        // Only notes have their pitch moved back to the written step; other tone records just lose
        // their sign fields and flags.
        TSchreibweise schreibweise{note->Tonhoehe, note->Vorzeichen};
        LoescheVorzeichen(schreibweise);
        note->Tonhoehe = static_cast<int8_t>(schreibweise.Tonhoehe);
    }
    ton.InitGrundeinstellung(GrundVorzeichen);
    ton.Vorzeichen = 0;
    ton.Vorzeichen2 = 0;
}
} // namespace

TSchreibweise MitVorzeichen(TSchreibweise ton, int vorzeichenzahl, int richtung) {
    const int stamm = NotierterSchritt(ton.Tonhoehe, ton.Vorzeichen, vorzeichenzahl);
    // Steps above 11 leave the tone unchanged.
    if (stamm > 11) return ton;
    // The alteration the note is written with now, -2..+2.
    const int jetzt = ((ton.Tonhoehe % 12 - stamm) + 18) % 12 - 6;
    const bool zeigtSchon = ton.Vorzeichen == (richtung > 0 ? VzKreuz : VzBe);
    // Pressing the same sign again doubles it: a note already showing a sharp aims for +2.
    const int ziel = zeigtSchon ? 2 * richtung : richtung;
    // Example: F sharp 66 on step 5 with # again: jetzt 1, ziel 2, so neu is 67, written as a
    // double sharp.
    const int neu = ton.Tonhoehe + ziel - jetzt;
    // A result outside 0..127 leaves the tone as it was.
    if (neu < 0 || neu > HoechsteTaste) return ton;
    const uint8_t code =
        richtung > 0 ? (zeigtSchon ? VzDoppelkreuz : VzKreuz) : (zeigtSchon ? VzDoppelbe : VzBe);
    return {neu, code};
}

bool Vorzeichentaste(TNotenfenster& f, const TTaste& taste) {
    // Ctrl+B is not a flat: it gives direction 0, and the key is declined below.
    const int richtung = taste.Zeichen() == '#'                  ? 1
                         : taste.Zeichen() == 'B' && !taste.Strg ? -1
                                                                 : 0;
    TKomposition& k = *f.GetKomposition();
    // Without a direction no note is looked up, so the check below returns false.
    TNote* note = richtung ? NoteAmCursor(k) : nullptr;
    if (!note) return false;
    const TSchreibweise neu =
        MitVorzeichen({note->GetTonhoehe(), note->Vorzeichen}, VorzeichenzahlAmCursor(k), richtung);
    AendereAmCursor(f, [&](TKomposition&) {
        note->SetTonhoehe(neu.Tonhoehe);
        note->Vorzeichen = neu.Vorzeichen;
        // This flag is one of those HatVorzeichen counts, so L can later remove the sign.
        note->Flags |= Vorgabe::VorzeichenGesetzt;
    });
    return true;
}

bool VorzeichenLoeschen(TNotenfenster& f) {
    TNote* note = NoteAmCursor(*f.GetKomposition());
    if (!note) return false;
    bool vorhanden = false;
    // Every target tone is scanned; one sign or accidental flag is enough to go ahead.
    FuerZieltoene(*note, [&](TNotenPlatz& ton) { vorhanden = vorhanden || HatVorzeichen(ton); });
    if (!vorhanden) return false;
    AendereAmCursor(f, [&](TKomposition&) { FuerZieltoene(*note, OhneVorzeichen); });
    return true;
}
