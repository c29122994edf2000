#include "engraving/TaktBreite.h"

#include <algorithm>
#include <cstdlib>

#include "engraving/Tonartaufloesung.h"
#include "model/Slice.h"
#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"

namespace {
constexpr int NichtTaktanfangBreite = 50;

int16_t AlsShort(int wert) {
    return static_cast<int16_t>(std::clamp(wert, -32768, 32767));
}

// Signed: > 0 sharps, < 0 flats.
int Tonart(const TTaktInfo& takt, const TTaktmessung& m) {
    const TTeilInfo* teil = takt.GetTeilInForce();
    return (m.KeineTonart || !teil) ? 0 : std::clamp<int>(teil->Vorzeichen, -7, 7);
}

int Vorzeichenzahl(const TTaktInfo& takt, const TTaktmessung& m) {
    return std::abs(Tonart(takt, m));
}

// Room for the naturals a key change inside a row draws before the new
// signature: a space and a fifth each.
int Aufloesungsbreite(const TTaktInfo& takt, const TTaktmessung& m) {
    if (!takt.VorigerTakt) return 0;
    const auto [erste, letzte] = Aufzuloesende(Tonart(*takt.VorigerTakt, m), Tonart(takt, m));
    return 6 * (letzte - erste);
}

// The widest key a staff writes at a system's start: a transposed staff may
// write more accidentals than the part's own key has.
int VorzeichenzahlAmZeilenanfang(const TTaktInfo& takt, const TTaktmessung& m) {
    const TTeilInfo* teil = takt.GetTeilInForce();
    if (m.KeineTonart || !teil) return 0;
    return std::max(Vorzeichenzahl(takt, m), teil->GetMaxVorz(true));
}

int KopfErsterTakt(const T_PS& s, const TTaktInfo& takt, const TTaktmessung& m) {
    int kopf = 5 * (VorzeichenzahlAmZeilenanfang(takt, m) + 6);
    // The piece's opening time signature gets its room from Taktartbreite
    // like every other shown one; counted here as well it pushed the first
    // notes three spaces off the signature.
    if (!s.Vorgaenger()) kopf += takt.GetUeberbreite();
    if (HatSymbol(s.Symbole.get(), Symbolart::WiederholungAuf)) kopf += 20;
    if (HatSymbol(s.Symbole.get(), Symbolart::Segno1)) kopf += 25;
    return kopf;
}

// Without bar lines the head keeps the width it has with them.
int KopfFolgetakt(const T_PS& s, const TTaktInfo& takt, const TTaktmessung& m) {
    const bool wiederholung = HatSymbol(s.Symbole.get(), Symbolart::WiederholungAuf);
    const bool segno = HatSymbol(s.Symbole.get(), Symbolart::Segno1);
    int kopf = 15;
    if (wiederholung || segno) kopf = (wiederholung ? 20 : 0) + (segno ? 25 : 0);
    if (takt.Teil) {
        const int n = Vorzeichenzahl(takt, m);
        if (m.Einzelstimme)
            kopf += 5 * n + 10 - (n == 0 ? 5 : 0);
        else
            kopf += 5 * (n + 4) - (n == 0 ? 15 : 0);
        kopf += Aufloesungsbreite(takt, m);
    }
    return kopf;
}

bool TaktartGeaendert(const Taktart& a, const Taktart& b) {
    return a.Zaehler != b.Zaehler || a.Nenner != b.Nenner || a.Text[1] != b.Text[1] ||
           a.Text[2] != b.Text[2] || a.Anzeige != b.Anzeige;
}

// Room for the time signatures that change at this bar; marks them shown.
int Taktartbreite(TTaktInfo& takt, int kopf) {
    const TTaktInfo* vorher = takt.VorigerTakt;
    const Taktart& eigene = takt.GetTaktart();
    const bool zeigen = !vorher || TaktartGeaendert(eigene, vorher->GetTaktart());
    takt.TaktartAnzeigen(zeigen, 0);
    if (zeigen) kopf += 15 + (eigene.Text[1].empty() ? 0 : 5) + (eigene.Text[2].empty() ? 0 : 5);
    for (int v = 1; v <= Stimmzahl; ++v) {
        if (!takt.Gegentaktart[static_cast<size_t>(v)]) continue;
        const Taktart stimme = takt.getTaktArt(v);
        const bool anders = !vorher || TaktartGeaendert(stimme, vorher->getTaktArt(v));
        takt.TaktartAnzeigen(anders, v);
        if (anders) kopf += (stimme.Text[1].empty() && stimme.Text[2].empty()) ? 15 : 5;
    }
    return kopf;
}

void UebernimmVorzeichen(TTaktInfo& takt) {
    if (takt.Teil)
        takt.SetAnzVorzeichenReal(takt.Teil->Vorzeichen);
    else if (takt.VorigerTakt)
        takt.SetAnzVorzeichenReal(takt.VorigerTakt->GetAnzVorzeichenReal());
}
} // namespace

int TaktBreiteMessen(T_PS* taktanfang, const TTaktmessung& m, int& positionen) {
    positionen = 0;
    if (!taktanfang) return 0;
    if (!taktanfang->TaktInfo) return NichtTaktanfangBreite;
    TTaktInfo& takt = *taktanfang->TaktInfo;
    takt.NummerZeigen = (m.NummerAlle > 0 && takt.Taktnummer % m.NummerAlle == 0) ? 1 : 0;
    UebernimmVorzeichen(takt);
    int kopf =
        m.Erster ? KopfErsterTakt(*taktanfang, takt, m) : KopfFolgetakt(*taktanfang, takt, m);
    kopf = Taktartbreite(takt, kopf);
    takt.Kopfbreite = AlsShort(kopf);
    int summe = 1;
    const T_PS* s = taktanfang;
    do {
        ++positionen;
        summe += s->GetZeitplatz() + s->GetVorraum();
        s = s->Nachfolger();
    } while (s && !s->TaktInfo);
    takt.Positionen = positionen;
    takt.Endzugabe = HatSymbol(taktanfang->Symbole.get(), Symbolart::WiederholungZu) ? 5 : 0;
    return takt.Kopfbreite + summe + takt.Endzugabe;
}
