#include "app/fenster/Halstasten.h"

#include <algorithm>
#include <climits>

#include "app/fenster/Notenaenderung.h"
#include "app/fenster/Notenfenster.h"
#include "app/fenster/Tonbuchstaben.h"
#include "engraving/Hals.h"
#include "engraving/Notenposition.h"
#include "model/Komposition.h"
#include "model/Note.h"

namespace {
constexpr uint8_t HalsAuf = NotenhalsAuf;
constexpr uint8_t HalsAb = NotenhalsAb;
// A stem keeps at least half a space and grows to at most three lengths.
constexpr int KuerzesterHals = 1 - Halslaenge;
constexpr int LaengsterHals = 2 * Halslaenge;

// The direction the engraving gives the chord when nobody has set one.
uint8_t AutomatischeRichtung(TKomposition& k, const TNote& note) {
    const TSchluesselart schluessel = SchluesselAusCode(SchluesselAmCursor(k));
    const int vorzeichen = VorzeichenzahlAmCursor(k);
    // The lowest and highest staff positions of the chord decide the direction, as for a voice
    // standing alone.
    int unterste = INT_MAX, oberste = INT_MIN;
    note.FuerAkkord([&](const TNotenPlatz& ton) {
        const int lage =
            Notenschreibung(ton.GetTonhoehe(), ton.Vorzeichen, vorzeichen, schluessel).Position;
        unterste = std::min(unterste, lage);
        oberste = std::max(oberste, lage);
    });
    return BestimmeHalsrichtung(unterste, oberste, TStimmrolle::Allein) == THalsrichtung::Auf
               ? HalsAuf
               : HalsAb;
}

uint8_t GezeigteRichtung(TKomposition& k, const TNote& note) {
    // A set flag counts only with an explicit up or down value; any other stored value falls back
    // to the automatic direction.
    const bool gesetzt =
        note.IstVorgabe(Vorgabe::Hals) && (note.Notenhals == HalsAuf || note.Notenhals == HalsAb);
    return gesetzt ? note.Notenhals : AutomatischeRichtung(k, note);
}

bool SetzeRichtung(TNotenfenster& f, TNote& note, uint8_t richtung) {
    // A stem already set to this direction needs no edit.
    if (note.IstVorgabe(Vorgabe::Hals) && note.Notenhals == richtung) return false;
    AendereAmCursor(f, [&](TKomposition&) {
        // Every tone of the chord takes the direction, then the preset flag marks it as chosen.
        note.FuerAkkord([&](TNotenPlatz& ton) { ton.Notenhals = richtung; });
        note.SetVorgabe(Vorgabe::Hals, true);
    });
    return true;
}

bool AendereLaenge(TNotenfenster& f, TNote& note, int schritt) {
    // The offset stays between 1 − Halslaenge and 2·Halslaenge, and at either limit the key does
    // nothing.
    const int neu = std::clamp(note.HalsOffset + schritt, KuerzesterHals, LaengsterHals);
    if (neu == note.HalsOffset) return false;
    AendereAmCursor(f, [&](TKomposition&) { note.HalsOffset = static_cast<int8_t>(neu); });
    return true;
}
} // namespace

bool IstHalstaste(const TTaste& taste) {
    const char c = taste.Zeichen();
    return !taste.Strg && (c == 'I' || c == 'O' || c == 'U' || c == 'P');
}

bool Halstaste(TNotenfenster& f, const TTaste& taste) {
    TKomposition& k = *f.GetKomposition();
    TNote* note = IstHalstaste(taste) ? NoteAmCursor(k) : nullptr;
    if (!note) return false;
    switch (taste.Zeichen()) {
    case 'I':
        return SetzeRichtung(f, *note, GezeigteRichtung(k, *note) == HalsAuf ? HalsAb : HalsAuf);
    case 'O':
        return SetzeRichtung(f, *note, HalsAuf);
    case 'U':
        return SetzeRichtung(f, *note, HalsAb);
    default:
        // Only P reaches here: Shift lengthens by one step and plain P shortens.
        return AendereLaenge(f, *note, taste.Shift ? +1 : -1);
    }
}
