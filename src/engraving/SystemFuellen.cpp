/*
 * Fills one system with a fresh TSystemfueller. Fuelle numbers and measures the first bar, then
 * offers each following bar start to NimmAuf until one is refused or none is left. NimmAuf either
 * accepts a bar, lowering the free staff spaces and raising the counters, or restores the
 * numbering state and refuses it. Fuelle then derives the free and rest room, and Verteile turns
 * that room into slice positions. The counters are shared members, so Verteile must run after the
 * loop.
 */
#include "engraving/SystemFuellen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engraving/Layoutsicht.h"
#include "engraving/SystemEinpassen.h"
#include "engraving/Systemzeile.h"
#include "engraving/TaktBreite.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/SymbolListenOperationen.h"

namespace {
constexpr int Zeilenumbruchsperre = 161; // keeps the system open up to two bars ahead
constexpr double Mindestrest = 5.0;      // staff spaces a system keeps free at least
constexpr int KurzeLetzteZeile = 50;     // free staff spaces that make the last system short

// Skips the slice itself and answers the next slice carrying TaktInfo; null at the chain's end or
// for a null slice.
T_PS* NaechsterTaktanfang(const T_PS* s) {
    T_PS* n = s ? s->Nachfolger() : nullptr;
    while (n && !n->TaktInfo)
        n = n->Nachfolger();
    return n;
}

// Staff spaces kept free at a system's end, given the next system's first bar start, which must
// carry TaktInfo. The answer is 0 at the piece's end or when that bar's Ist_TeilAllesneu holds.
int Zeilenendplatz(const T_PS* naechsterSystemanfang) {
    if (!naechsterSystemanfang) return 0;
    const TTaktInfo& takt = *naechsterSystemanfang->TaktInfo;
    return takt.Ist_TeilAllesneu() ? 0 : takt.GetZeilenendPlatz_fallsZeilenwechsel();
}

// Looks only within one bar, stopping at the next bar start, for the guard kind in the voice's
// local symbols; a null bar start finds nothing.
bool HatUmbruchsperre(const T_PS* taktanfang, int stimme) {
    for (const T_PS* s = taktanfang; s; s = s->Nachfolger()) {
        if (s != taktanfang && s->TaktInfo) return false;
        if (s->LokaleSymbole && FindeArt(s->LokaleSymbole->GetListe(stimme), Zeilenumbruchsperre))
            return true;
    }
    return false;
}

class TSystemfueller {
  public:
    TSystemfueller(TKomposition& k, Systemzeile& z, const TSystemfuellung& f)
        : k_(k), z_(z), f_(f), sicht_(TLayoutsicht::Von(k)),
          cursortakt_(GetTaktanfang(k.GetCursorPlatz())) {
        messung_.Einzelstimme = sicht_.Einzelstimme;
        messung_.NummerAlle = sicht_.NummerAlle;
        const TStimmInfo* info = k.GetStimmInfo(sicht_.Stimme);
        // Index 2 for the working view, 1 for a single part, 0 otherwise.
        const size_t kontext = sicht_.Arbeitsansicht ? 2 : (sicht_.Einzelstimme ? 1 : 0);
        messung_.KeineTonart = info && info->KeineTonart[kontext] != 0;
    }

    bool Fuelle(bool& cursorsystem, T_PS*& platz);

  private:
    int FesteTaktzahl(const T_PS* erster) const;
    bool ZaehlungBehalten() const;
    void Nummeriere(TTaktInfo& takt);
    double Miss(T_PS* takt, bool erster);
    bool NimmAuf(T_PS* kandidat, T_PS* uebernaechster);
    void Verteile(T_PS* erster);
    int Schritt(T_PS* erster, int rest) const;
    bool StimmeZaehltMit(const T_PS* s) const;

    TKomposition& k_;
    Systemzeile& z_;
    const TSystemfuellung& f_;
    TLayoutsicht sicht_;
    TTaktmessung messung_;
    T_PS* cursortakt_;
    int feste_ = 0;      // bars per system, 0 = as many as fit
    int gezaehlt_ = 0;   // counted bars taken
    int aufgesogen_ = 0; // bars absorbed into multi-bar rests
    int unsichtbar_ = 0;
    int positionen_ = 0;    // slices taken
    int32_t zaehler_ = 0;   // running bar count
    double verfuegbar_ = 0; // staff spaces still free
    bool letzterGewoehnlich_ = true;
};

// Keeps the count only while the cursor is inside a bar (not on its start), no redraw is pending,
// and the cursor is not on a quarter grid point with an entry of value 840 or less.
bool TSystemfueller::ZaehlungBehalten() const {
    T_PS* cursor = k_.GetCursorPlatz();
    if (!cursor || cursor->TaktInfo || k_.Neuzeichnen) return false;
    const TNotenPlatz* eingabe = cursor->GetPlatz(sicht_.Stimme);
    return !(AufRaster(cursor, Ticks::Viertel, sicht_.Stimme) && eingabe &&
             eingabe->GetNotenwert() <= 840);
}

// Checked in order: HalteB, then HalteA when this system starts right after the cursor's bar, then
// the working view's own rule, then the system's wished count, then the layout's.
int TSystemfueller::FesteTaktzahl(const T_PS* erster) const {
    const int vorher = z_.Taktzahl;
    if (f_.HalteB && vorher >= 1) return vorher;
    if (f_.HalteA && vorher >= 1 && erster == NaechsterTaktanfang(cursortakt_)) return vorher;
    if (sicht_.Arbeitsansicht) return (vorher >= 1 && ZaehlungBehalten()) ? vorher : 0;
    if (z_.Wunschtaktzahl >= 1) return z_.Wunschtaktzahl;
    return k_.GetAktLayout().TaktAnzahl;
}

// An invisible bar takes its number back, so the next bar carries on. In NimmAuf, a count of 11
// becomes 12 and then falls back to 11 when the bar is invisible.
void TSystemfueller::Nummeriere(TTaktInfo& takt) {
    if (takt.Teil && takt.Teil->TaktnummerNeu) {
        z_.Nummernbasis = 0;
        zaehler_ = takt.Teil->Taktnummer;
    }
    zaehler_ += takt.GetNummerZusatz();
    if (takt.GetUnsichtbar()) {
        --zaehler_;
        ++unsichtbar_;
    }
    takt.Taktnummer = z_.Nummernbasis + zaehler_;
}

// The measured width comes in fifths of a staff space, so dividing by 5 gives staff spaces.
double TSystemfueller::Miss(T_PS* takt, bool erster) {
    messung_.Erster = erster;
    int positionen = 0;
    const int breite = TaktBreiteMessen(takt, messung_, positionen);
    return breite / 5.0;
}

// Takes the candidate bar into the system when it fits (always when it is
// absorbed into a multi-bar rest or a line-break guard two bars ahead asks
// to keep the system open).
bool TSystemfueller::NimmAuf(T_PS* kandidat, T_PS* uebernaechster) {
    TTaktInfo& takt = *kandidat->TaktInfo;
    // The bar is numbered before it is measured, which decides whether the
    // number shows; a bar that does not fit gives its number back.
    const int32_t zaehlerVorher = zaehler_, basisVorher = z_.Nummernbasis;
    const int unsichtbarVorher = unsichtbar_;
    ++zaehler_;
    Nummeriere(takt);
    double breite = Miss(kandidat, false);
    const bool absorbiert = sicht_.IstAufgesogen(takt);
    if (sicht_.Arbeitsansicht) {
        const bool bearbeitet =
            kandidat == cursortakt_ || NaechsterTaktanfang(kandidat) == cursortakt_;
        // When the cursor's bar, or the bar just before it, does not fit by its stored working
        // width, the bar is measured at least that wide. The stored width is capped to the int16
        // range.
        if (bearbeitet && verfuegbar_ - takt.Arbeitsbreite < 0)
            breite = std::max<double>(breite, takt.Arbeitsbreite);
        takt.Arbeitsbreite = static_cast<int16_t>(std::min(breite, 32767.0));
    }
    if (absorbiert) {
        // An absorbed bar gives up its slices' time room and counts only its end allowance.
        for (T_PS* s = kandidat; s && s != uebernaechster; s = s->Nachfolger())
            s->Zeitplatz = 0;
        breite = takt.Endzugabe / 5.0;
    } else {
        // The guard is looked for two bars after the candidate, in the view's first listed voice,
        // or else in its own voice.
        const T_PS* sperrtakt = NaechsterTaktanfang(uebernaechster);
        const bool sperre = HatUmbruchsperre(
            sperrtakt, sicht_.Stimmen.empty() ? sicht_.Stimme : sicht_.Stimmen.front());
        // For example, 20 free, a width of 14 and an end room of 2 leave 4, which is below 5, so
        // the bar is refused unless a guard holds. Absorbed bars are never refused.
        const bool voll = feste_ > 0
                              ? gezaehlt_ >= feste_
                              : verfuegbar_ - breite - Zeilenendplatz(uebernaechster) < Mindestrest;
        if (voll && !sperre) {
            zaehler_ = zaehlerVorher;
            z_.Nummernbasis = basisVorher;
            unsichtbar_ = unsichtbarVorher;
            return false;
        }
        ++gezaehlt_;
    }
    if (absorbiert) ++aufgesogen_;
    letzterGewoehnlich_ = !absorbiert && takt.GetMehrtaktzahl(sicht_.Stimmindex()) == 1;
    // The bars that follow are marked with the negated system number; Fuelle marks the first bar
    // with it positive.
    takt.SetSysNr(-f_.Systemnummer, sicht_.Einzelstimme);
    positionen_ += takt.Positionen;
    verfuegbar_ -= breite;
    return true;
}

bool TSystemfueller::Fuelle(bool& cursorsystem, T_PS*& platz) {
    T_PS* erster = platz;
    TTaktInfo& ersterTakt = *erster->TaktInfo;
    ersterTakt.SetSysNr(f_.Systemnummer, sicht_.Einzelstimme);
    feste_ = FesteTaktzahl(erster);
    const int s = f_.Notenlinienabstand;
    // Converts pixels to staff spaces; EinschubLinks counts fifths of a staff space. Breite 700,
    // EinschubLinks 50 and s 7 give (700 - 70) / 7 = 90.
    verfuegbar_ = (f_.Breite - z_.EinschubLinks * s / 5) / static_cast<double>(s);
    zaehler_ = z_.Zaehlerstand;
    Nummeriere(ersterTakt);
    double breite = Miss(erster, true);
    // In a single-voice view, an absorbed first bar takes no width and does not count toward the
    // fixed count.
    if (sicht_.IstAufgesogen(ersterTakt) && sicht_.Einzelstimme) {
        breite = 0;
        ++aufgesogen_;
    } else {
        ++gezaehlt_;
    }
    letzterGewoehnlich_ = ersterTakt.GetMehrtaktzahl(sicht_.Stimmindex()) == 1;
    positionen_ = ersterTakt.Positionen;
    verfuegbar_ -= breite;
    T_PS* letzter = erster;
    T_PS* kandidat = NaechsterTaktanfang(erster);
    while (kandidat) {
        // Linked to the last bar taken even when it ends up refused.
        kandidat->TaktInfo->VorigerTakt = letzter->TaktInfo.get();
        T_PS* uebernaechster = NaechsterTaktanfang(kandidat);
        if (!NimmAuf(kandidat, uebernaechster)) break;
        letzter = kandidat;
        kandidat = uebernaechster;
    }
    z_.ZaehlerstandEnde = zaehler_;
    // The flag is only ever set to true here, never cleared.
    for (T_PS* t = erster; t && t != kandidat; t = NaechsterTaktanfang(t))
        if (t == cursortakt_) cursorsystem = true;
    const bool ende = kandidat == nullptr;
    z_.Zeilenendplatz = Zeilenendplatz(kandidat);
    verfuegbar_ = std::max(0.0, verfuegbar_ - z_.Zeilenendplatz);
    z_.HatZeilenendplatz = z_.Zeilenendplatz > 0 ? 1 : 0;
    // Rounds half up, so 12.5 gives 13.
    z_.Freiraum = static_cast<int32_t>(std::floor(verfuegbar_ + 0.5));
    const bool festErreicht = feste_ > 0 && gezaehlt_ >= feste_ && sicht_.Druckansicht();
    z_.Restraum = 0;
    // With more than 50 free staff spaces, the last system becomes short. For example, Freiraum 60
    // gives Restraum 49, and Freiraum becomes 10.
    if (ende && z_.Freiraum > KurzeLetzteZeile && letzterGewoehnlich_ && !festErreicht) {
        z_.Restraum = z_.Freiraum - 11;
        z_.Freiraum = 10;
    }
    z_.Zaehlkorrektur = static_cast<int16_t>(aufgesogen_ - unsichtbar_);
    // Reads Freiraum, Restraum and Zeilenendplatz, so it must follow them.
    Verteile(erster);
    z_.Taktzahl = static_cast<int16_t>(gezaehlt_);
    z_.Positionszahl = positionen_;
    // Leaves platz at the refused bar, which opens the next system, or at null.
    platz = kandidat;
    return ende;
}

// In a single-voice view, only slices where the voice has an entry of at least an eighth, or one
// whose sign is hidden, receive extra steps.
bool TSystemfueller::StimmeZaehltMit(const T_PS* s) const {
    if (!sicht_.Einzelstimme) return true;
    const TNotenPlatz* platz = s->GetPlatz(sicht_.Stimme);
    return platz && (platz->GetNotenwert() >= Ticks::Achtel || !platz->ZeichenAnzeigen);
}

// Divides the leftover over the slices that count, with a minimum of 1: a rest of 7 over 3 slices
// gives 2.
int TSystemfueller::Schritt(T_PS* erster, int rest) const {
    if (!sicht_.Einzelstimme) return 1;
    int noten = 0;
    T_PS* s = erster;
    for (int i = 0; s && i < positionen_; ++i, s = s->Nachfolger())
        if (StimmeZaehltMit(s)) ++noten;
    return std::max(1,
                    static_cast<int>(std::lround(rest / static_cast<double>(std::max(1, noten)))));
}

// Shares the free width in equal parts over the slices; of the remainder,
// one step goes to each slice from the left while more than a step is left.
void TSystemfueller::Verteile(T_PS* erster) {
    // Leading slices with Platzflag take no room and are left out of the division.
    int ohnePlatz = 0;
    for (T_PS* s = erster; s && s->Platzflag && ohnePlatz < positionen_; s = s->Nachfolger())
        ++ohnePlatz;
    const int n = std::max(1, positionen_ - ohnePlatz);
    // Freiraum 13 gives 65 units; over 6 slices that is 10 each, with 5 left over.
    const int frei = z_.Freiraum * 5;
    const int anteil = frei / n;
    int rest = frei % n;
    const int schritt = Schritt(erster, rest);
    int x = 0, fest = 0, endzugabe = 0;
    bool uebersprungen = false;
    T_PS* s = erster;
    for (int i = 0; s && i < positionen_; ++i, s = s->Nachfolger()) {
        if (s->TaktInfo) {
            TTaktInfo& takt = *s->TaktInfo;
            uebersprungen = sicht_.IstAufgesogen(takt);
            if (uebersprungen) {
                takt.XImSystem = x;
            } else {
                // Only the head width beyond 5 units is fixed for squeezing. The previous bar's
                // end allowance comes before this bar.
                fest += takt.Kopfbreite - 5;
                x += endzugabe;
                takt.XImSystem = x;
                x += takt.Kopfbreite;
                endzugabe = takt.Endzugabe;
            }
        }
        int extra = 0;
        // Steps go out while more than one step is left. A rest of 5 with a step of 1 gives 4
        // slices one each and leaves 1, which then triggers the rescaling.
        if (!s->Platzflag && rest > schritt && StimmeZaehltMit(s)) {
            extra = schritt;
            rest -= schritt;
        }
        // Zero for slices with Platzflag and for slices inside an absorbed bar.
        const int breite =
            (s->Platzflag || uebersprungen) ? 0 : s->Zeitplatz + s->Vorraum + anteil + extra;
        s->XPos = x + 2;
        s->Spaltenbreite = breite;
        x += breite;
    }
    // A system holding a single bar that is absorbed or a multi-bar rest is left unscaled.
    const bool alleinAufgesogen =
        positionen_ > 0 && gezaehlt_ + aufgesogen_ == 1 &&
        (aufgesogen_ == 1 || erster->TaktInfo->GetMehrtaktzahl(sicht_.Stimmindex()) > 1);
    if (alleinAufgesogen) return;
    const int verfuegbar =
        (f_.Breite - z_.EinschubLinks * f_.Notenlinienabstand / 5) / f_.Notenlinienabstand -
        z_.Zeilenendplatz;
    // (x + 5) / 5 turns units into staff spaces, so 452 units give 91.
    const int inhalt = (x + 5) / 5 + z_.Restraum;
    // Ueberfuellt changes only here, after SystemFuellen has cleared it.
    if (rest > 0 || inhalt > verfuegbar)
        z_.Ueberfuellt =
            SystemEinpassen(erster, verfuegbar, inhalt, fest / 5, positionen_, sicht_) ? 1 : 0;
}
} // namespace

bool SystemFuellen(TKomposition& komposition, Systemzeile& zeile, const TSystemfuellung& f,
                   bool& cursorsystem, T_PS*& platz) {
    if (!platz || f.Notenlinienabstand <= 0) return true;
    // A slice that is not a bar start is replaced by GetTaktanfang's answer; a null answer ends as
    // if there were no slice.
    if (!platz->TaktInfo) platz = GetTaktanfang(platz);
    if (!platz) return true;
    zeile.Ueberfuellt = 0;
    return TSystemfueller(komposition, zeile, f).Fuelle(cursorsystem, platz);
}
