/*
 * Turns a note letter into a MIDI key. Halbtoene gives the letter's step above C, Grundtaste picks
 * the C from the modifier keys and the clef, and TasteFuerBuchstabe adds the alteration the key
 * signature implies. The cursor helpers read the current voice's clef, key signature and
 * transposition for the view the composition shows; Kontext chooses that view for all three.
 */
#include "app/fenster/Tonbuchstaben.h"

#include <string_view>

#include "engraving/Schluessel.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/TaktInfo.h"
#include "theory/Tonart.h"

namespace {
constexpr int MittleresC = 60;
constexpr int Oktave = 12;
constexpr int Schlagzeugschluessel1 = 253;
constexpr int Schlagzeugschluessel2 = 251;

bool IstSchlagzeug(int code) {
    // Only the low byte of the clef code is compared, so higher bits set in the code do not hide a
    // percussion clef.
    const int byte = code & 0xFF;
    return byte == Schlagzeugschluessel1 || byte == Schlagzeugschluessel2;
}

TNotationskontext Kontext(TKomposition& k) {
    // The working view takes precedence over the single-part setting.
    if (k.GetAktLayout().Arbeitsansicht) return Arbeitsmodus;
    return k.GetEinzelstimmenmodus() ? Einzelstimme : Partitur;
}
} // namespace

int Halbtoene(char buchstabe) {
    constexpr std::string_view Buchstaben = "CDEFGAH";
    constexpr int Abstaende[] = {0, 2, 4, 5, 7, 9, 11};
    const auto stelle = Buchstaben.find(buchstabe);
    // Example: 'E' is found at index 2 and gives 4; lowercase 'e' is not in the string and gives
    // -1.
    return stelle == std::string_view::npos ? -1 : Abstaende[stelle];
}

int Grundtaste(bool shift, bool strg, int schluesselcode) {
    // Percussion staves ignore Shift, Ctrl and the clef alike.
    if (IstSchlagzeug(schluesselcode)) return MittleresC;
    int taste = MittleresC;
    // Shift wins when both modifiers are held. Example: Shift on a staff without treble clef gives
    // 60 + 12 - 12 = 60.
    if (shift) taste += Oktave;
    else if (strg) taste -= Oktave;
    // Every clef other than treble lowers the base by one octave.
    if (SchluesselAusCode(schluesselcode) != TSchluesselart::Violin) taste -= Oktave;
    return taste;
}

int TasteFuerBuchstabe(char buchstabe, int grundtaste, int vorzeichenzahl) {
    const int stamm = Halbtoene(buchstabe);
    if (stamm < 0) return -1;
    // Example: F with base 60 under one sharp is 60 + 5 = 65, plus what AlterationDurchTonart
    // returns for step 5; an answer of +1 gives 66.
    return grundtaste + stamm + AlterationDurchTonart(stamm, vorzeichenzahl);
}

int SchluesselAmCursor(TKomposition& k) {
    const TStimmInfo* info = k.GetStimmInfo(k.GetAktStimme());
    // 0 when the current voice has no voice information.
    return info ? info->Schluessel[Kontext(k)] : 0;
}

int VorzeichenzahlAmCursor(TKomposition& k) {
    const T_PS* takt = GetTaktanfang(k.GetAktPlatz());
    // The key signature comes from the bar start's section in force; a missing bar start, bar info
    // or section counts as no accidentals.
    const TTeilInfo* teil = takt && takt->TaktInfo ? takt->TaktInfo->GetTeilInForce() : nullptr;
    const int klingend = teil ? teil->Vorzeichen : 0;
    const TStimmInfo* info = k.GetStimmInfo(k.GetAktStimme());
    // Without voice info the sounding key signature is returned unchanged.
    if (!info) return klingend;
    const TNotationskontext kontext = Kontext(k);
    // A voice that shows no key signature in this view answers 0 even when the bar has one.
    if (info->KeineTonart[kontext]) return 0;
    return TransponiereVorzeichenzahl(klingend, info->Transposition[kontext]);
}

int KlingendeTaste(TKomposition& k, int taste) {
    const TStimmInfo* info = k.GetStimmInfo(k.GetAktStimme());
    // Example: with transposition 2 in this view a typed 62 becomes 60; without voice info the key
    // is returned as typed.
    return info ? taste - info->Transposition[Kontext(k)] : taste;
}
