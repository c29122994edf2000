#include "app/fenster/Vorzeichentaste.h"

#include "app/fenster/Notenfenster.h"
#include "app/fenster/Tonbuchstaben.h"
#include "files/Rueckgaengig.h"
#include "model/Komposition.h"
#include "model/Note.h"
#include "model/Sprachtexte.h"

namespace {
constexpr int TextAenderung = 24;
constexpr int HoechsteTaste = 127;
} // namespace

TSchreibweise MitVorzeichen(TSchreibweise ton, int vorzeichenzahl, int richtung) {
    const int stamm = NotierterSchritt(ton.Tonhoehe, ton.Vorzeichen, vorzeichenzahl);
    if (stamm > 11) return ton;
    // The alteration the note is written with now, -2..+2.
    const int jetzt = ((ton.Tonhoehe % 12 - stamm) + 18) % 12 - 6;
    const bool zeigtSchon = ton.Vorzeichen == (richtung > 0 ? VzKreuz : VzBe);
    const int ziel = zeigtSchon ? 2 * richtung : richtung;
    const int neu = ton.Tonhoehe + ziel - jetzt;
    if (neu < 0 || neu > HoechsteTaste) return ton;
    const uint8_t code = richtung > 0 ? (zeigtSchon ? VzDoppelkreuz : VzKreuz) : (zeigtSchon ? VzDoppelbe : VzBe);
    return {neu, code};
}

bool Vorzeichentaste(TNotenfenster& f, const TTaste& taste) {
    const int richtung = taste.Zeichen() == '#' ? 1 : taste.Zeichen() == 'B' && !taste.Strg ? -1 : 0;
    TKomposition& k = *f.GetKomposition();
    TNote* note = richtung ? k.GetAktPlatz()->GetNote(k.GetAktStimme()) : nullptr;
    if (!note || note->GetTonhoehe() < 0) return false;
    const TSchreibweise neu =
        MitVorzeichen({note->GetTonhoehe(), note->Vorzeichen}, VorzeichenzahlAmCursor(k), richtung);
    f.Bearbeite({Text(TextAenderung)}, [&](TKomposition& komposition) {
        SichereBereich(komposition, false, 0);
        note->SetTonhoehe(neu.Tonhoehe);
        note->Vorzeichen = neu.Vorzeichen;
        note->Flags |= Vorgabe::VorzeichenGesetzt;
    });
    return true;
}
