/*
 * Computes the room a note position needs in front of and behind its head. The per-tone functions
 * add up accidentals, grace notes, flags, rest lengths, head displacement and manual presets, then
 * clamp the sum to a signed byte. The chord functions walk the chord with FuerAkkord and keep the
 * largest per-tone answer. A null position needs no room.
 */
#include "engraving/Notenplatzbedarf.h"

#include <algorithm>

#include "engraving/Verzierungsfolge.h"
#include "model/Note.h"
#include "model/NotenPlatz.h"
#include "model/Zeit.h"

namespace {
constexpr int Pause = -1;

// Room sums are signed bytes; they stop at the byte's limits instead of wrapping.
int AlsByte(int wert) {
    // For example, 140 becomes 127.
    return std::clamp(wert, -128, 127);
}

int VorzeichenAnzahl(const TNotenPlatz& ton) {
    return (ton.Vorzeichen != 0 ? 1 : 0) + (ton.Vorzeichen2 != 0 ? 1 : 0);
}

// Room is given only when the accidentals are shown or a preset asks for them. Each accidental
// takes 5, plus 1 of spacing for each of up to two, so two accidentals need 12; codes 2, 7 and 8
// add 2 more.
int Vorzeichenraum(const TNotenPlatz& ton) {
    if (!ton.ZeichenAnzeigen && !ton.IstVorgabe(Vorgabe::VorzeichenGezeigt)) return 0;
    const int anzahl = VorzeichenAnzahl(ton);
    int raum = 5 * anzahl + std::min(anzahl, 2);
    if (ton.Vorzeichen == 2 || ton.Vorzeichen == 7 || ton.Vorzeichen == 8) raum += 2;
    return raum;
}

// Grace notes in front of the note: up to the first one played after it.
int Vorschlagraum(const TNotenPlatz& ton) {
    const TNote* note = ton.AlsNote();
    // Fragments take no room. The walk stops at the first after-grace note, and each grace note
    // before it adds its own room plus 1: two grace notes of room 3 give 1 + 4 + 4 = 9.
    if (ton.GetFragmentart() != 0 || !note || !note->GetVerzierung()) return 0;
    int raum = 1;
    for (const TVerziehrNote* g = note->GetVerzierung(); g && !IstNachschlag(g);
         g = g->GetNaechste())
        raum += g->GetPlatzbedarf() + 1;
    return raum;
}

// Grace notes after the note: when the chain starts with one.
int Nachschlagraum(const TNotenPlatz& ton) {
    const TNote* note = ton.AlsNote();
    if (!note || !IstNachschlag(note->GetVerzierung())) return 0;
    // After-grace notes start from 10 and add each one's room plus 1 for as long as the chain
    // holds after-grace notes.
    int raum = 10;
    for (const TVerziehrNote* g = note->GetVerzierung(); IstNachschlag(g); g = g->GetNaechste())
        raum += g->GetPlatzbedarf() + 1;
    return raum;
}

// The count field of a note (0 on creation).
int Zaehlfeld(const TNotenPlatz& ton) {
    const TNote* note = ton.AlsNote();
    return note ? note->Nachschlag : 0;
}

template <class F> int GroessterImAkkord(const TNotenPlatz* platz, F&& bedarf) {
    if (!platz) return 0;
    // Starting at the byte's lower limit lets the first tone's clamped answer always replace it.
    int groesster = -128;
    platz->FuerAkkord(
        [&](const TNotenPlatz& ton) { groesster = std::max(groesster, bedarf(ton)); });
    return groesster;
}
} // namespace

int GetTonVorPlatzbedarf(const TNotenPlatz& ton) {
    int raum = ton.GetTonhoehe() == -5 ? 5 : 0;
    // A preset replaces the base room rather than adding to it; grace notes and accidentals are
    // still added afterwards.
    if (ton.IstVorgabe(Vorgabe::Vorplatz)) raum = ton.GetVorplatz();
    raum += Vorschlagraum(ton);
    if (ton.GetNotenwert() < Ticks::Achtel && ton.GetTonhoehe() == Pause) raum += 1;
    raum += Vorzeichenraum(ton);
    // These are minimums, not additions: a sum of 3 with displacement 0 becomes 6, and a sum of 12
    // stays 12.
    if (ton.Kopfverschiebung == 0 || ton.Kopfverschiebung == 4) raum = std::max(raum, 6);
    if (ton.Kopfverschiebung == 3) raum = std::max(raum, 10);
    return AlsByte(raum);
}

int GetTonHinterPlatzbedarf(const TNotenPlatz& ton) {
    int raum = ton.IstVorgabe(Vorgabe::Hinterplatz) ? ton.GetHinterplatz() : 0;
    const int32_t wert = ton.GetNotenwert();
    const bool pause = ton.GetTonhoehe() == Pause;
    // An unbeamed note or rest of an eighth or shorter gets 1; a note whose count field is above 2
    // gets 3 more, but a rest does not.
    if (ton.Balken == 0 && wert <= Ticks::Achtel) {
        raum += 1;
        if (!pause && Zaehlfeld(ton) > 2) raum += 3;
    }
    if (pause && wert >= Ticks::Halbe) raum += 5;
    // A rest of 10080 ticks or more collects both additions, 5 + 25 = 30.
    if (pause && wert >= 10080) raum += 25;
    raum += Nachschlagraum(ton);
    // The manual shift is added as it stands and may be negative; only the final clamp limits the
    // total.
    raum += ton.xShift;
    if (ton.Kopfverschiebung == 1 || ton.Kopfverschiebung == 5) raum += 10;
    if (ton.Kopfverschiebung == 6) raum += 14;
    return AlsByte(raum);
}

int GetVorPlatzbedarf(const TNotenPlatz* platz) {
    return GroessterImAkkord(platz, [](const TNotenPlatz& t) { return GetTonVorPlatzbedarf(t); });
}

int GetHinterPlatzbedarf(const TNotenPlatz* platz) {
    return GroessterImAkkord(platz,
                             [](const TNotenPlatz& t) { return GetTonHinterPlatzbedarf(t); });
}
