/*
 * Keeps up to twelve click rectangles in slots 1..12 and draws them by inverting pixels, so
 * showing and hiding are the same call. Gezeigt records whether a rectangle is on the canvas now.
 * Every reset or move first takes the rectangle off with Wegnehmen, so no inverted trace is left
 * behind. anzahl_ is the highest slot set since the last reset, and every scan stops there. Signed
 * indices are turned into slots by counting the used entries of one kind.
 */
#include "engraving/KlickRechtecke.h"

#include <thread>

#include "engraving/Flaeche.h"

// By default the wait sleeps the calling thread; SetWarten replaces it.
TKlickRechtecke::TKlickRechtecke()
    : warten_([](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }) {}

// Drawing inverts, so taking a shown rectangle off is drawing it once more.
void TKlickRechtecke::Wegnehmen(TKlickRechteck& e) {
    if (e.Gezeigt) Umschalten(e);
}

void TKlickRechtecke::Umschalten(TKlickRechteck& e) {
    e.Gezeigt = !e.Gezeigt;
    // Without a canvas only the flag flips, so later hiding and showing still pair up.
    if (!canvas) return;
    canvas->SetzeRastermodus(TRastermodus::Invertieren);
    canvas->SetzeStift(1, Schwarz);
    // The frame runs one pixel outside the rectangle on every side.
    canvas->BewegeZu(e.Links - 1, e.Oben - 1);
    canvas->LinieZu(e.Rechts + 1, e.Oben - 1);
    canvas->LinieZu(e.Rechts + 1, e.Unten + 1);
    canvas->LinieZu(e.Links - 1, e.Unten + 1);
    canvas->LinieZu(e.Links - 1, e.Oben - 1);
    if (e.HatAnker()) {
        canvas->BewegeZu(e.AnkerX, e.AnkerY);
        canvas->LinieZu(e.Links, e.Oben);
    }
    // Switches back to copy mode, so later drawing on the shared canvas does not invert.
    canvas->SetzeRastermodus(TRastermodus::Kopieren);
}

void TKlickRechtecke::InitRechteckArray() {
    for (int n = 1; n <= AnzahlEintraege; ++n) {
        Wegnehmen(eintraege_[n]);
        eintraege_[n] = {};
    }
    anzahl_ = 0;
}

void TKlickRechtecke::SetzeSymbolRechteck(int x1, int y1, int ankerX, int ankerY, uint8_t art,
                                          uint8_t kennung, int nummer, int y2, int x2) {
    // Slot numbers outside 1..12 are ignored.
    if (nummer < 1 || nummer > AnzahlEintraege) return;
    TKlickRechteck& e = eintraege_[nummer];
    Wegnehmen(e);
    e = {};
    // The rectangle widens by a third of a staff space on each side: s = 7 adds 2 pixels left and
    // right.
    e.Links = x1 - einheit_ / 3;
    e.Rechts = x2 + einheit_ / 3;
    e.Oben = y1;
    e.Unten = y2;
    e.ErstLinks = e.Links;
    e.ErstOben = e.Oben;
    e.ErstRechts = e.Rechts;
    e.ErstUnten = e.Unten;
    e.Art = art;
    e.Kennung = kennung;
    // Only symbol entries keep an anchor. A coordinate of zero or less stays 0, and HatAnker is
    // then false.
    if (art == 0) {
        if (ankerX > 0) e.AnkerX = ankerX;
        if (ankerY > 0) e.AnkerY = ankerY;
    }
    // anzahl_ only grows here. ClearSymbolRechteck leaves it as it is, and InitRechteckArray sets
    // it back to 0.
    if (nummer > anzahl_) anzahl_ = nummer;
}

int TKlickRechtecke::WelchesRechteck(int x, int y) {
    int treffer = 0;
    // Every hit is marked, earlier marks are not cleared, and the highest hit slot is returned, so
    // the later slot wins where rectangles overlap.
    for (int n = 1; n <= anzahl_; ++n) {
        TKlickRechteck& e = eintraege_[n];
        if (!e.InGebrauch() || !e.EnthaeltEcht(x, y)) continue;
        e.Markiert = true;
        treffer = n;
    }
    return treffer;
}

int TKlickRechtecke::IsInSymbolRechteck(int x, int y, uint8_t& kennung, bool& gruppe) {
    const int nummer = WelchesRechteck(x, y);
    if (nummer == 0) return 0;
    kennung = eintraege_[nummer].Kennung;
    gruppe = eintraege_[nummer].Art != 0;
    return IndexVon(nummer);
}

// The signed index of an entry: its rank among the entries of its kind.
int TKlickRechtecke::IndexVon(int nummer) const {
    const bool gruppe = eintraege_[nummer].Art != 0;
    int rang = 0;
    for (int n = 1; n <= nummer; ++n)
        if (eintraege_[n].InGebrauch() && (eintraege_[n].Art != 0) == gruppe) ++rang;
    return gruppe ? -rang : rang;
}

int TKlickRechtecke::NummerZu(int index) const {
    if (index == 0) return 0;
    const bool gruppe = index < 0;
    const int gesucht = gruppe ? -index : index;
    int rang = 0;
    for (int n = 1; n <= anzahl_; ++n) {
        const TKlickRechteck& e = eintraege_[n];
        if (!e.InGebrauch() || (e.Art != 0) != gruppe) continue;
        // Returns 0 when fewer entries of that kind exist than the index asks for.
        if (++rang == gesucht) return n;
    }
    return 0;
}

TKlickRechteck* TKlickRechtecke::EintragZu(int index) {
    const int nummer = NummerZu(index);
    return nummer == 0 ? nullptr : &eintraege_[nummer];
}

const TKlickRechteck* TKlickRechtecke::Eintrag(int index) const {
    const int nummer = NummerZu(index);
    return nummer == 0 ? nullptr : &eintraege_[nummer];
}

const TKlickRechteck* TKlickRechtecke::EintragNr(int nummer) const {
    if (nummer < 1 || nummer > AnzahlEintraege) return nullptr;
    return &eintraege_[nummer];
}

void TKlickRechtecke::SetzeAktRechteck(int index) {
    // Each entry is hidden first. Then only the chosen one, or every entry in use under
    // SetAlleZeigen, is shown again. An index of 0 removes every mark.
    const int gewaehlt = NummerZu(index);
    for (int n = 1; n <= anzahl_; ++n) {
        TKlickRechteck& e = eintraege_[n];
        Wegnehmen(e);
        e.Markiert = (n == gewaehlt);
        if (Zeigbar(e)) Umschalten(e);
    }
}

int TKlickRechtecke::GetAktSymbolRechteck(int& x, int& y) const {
    for (int n = 1; n <= anzahl_; ++n) {
        const TKlickRechteck& e = eintraege_[n];
        if (!e.InGebrauch() || !e.Markiert) continue;
        x = e.KlickX;
        y = e.KlickY;
        return IndexVon(n);
    }
    return 0;
}

void TKlickRechtecke::SetClickVektor(int x, int y, int index) {
    if (TKlickRechteck* e = EintragZu(index)) {
        // Stores the corner minus the mouse position. Example: corner (40, 20) and mouse (45, 28)
        // store (-5, -8).
        e->KlickX = e->Links - x;
        e->KlickY = e->Oben - y;
    }
}

void TKlickRechtecke::VerschiebeSymbolRechteck(int x, int y, int index) {
    TKlickRechteck* e = EintragZu(index);
    if (!e) return;
    // The rectangle is hidden at its old place and then always shown at the new one, keeping its
    // size. The Erst fields stay unchanged, so the offsets below report the whole drag.
    Wegnehmen(*e);
    const int breite = e->Rechts - e->Links;
    const int hoehe = e->Unten - e->Oben;
    e->Links = x;
    e->Oben = y;
    e->Rechts = x + breite;
    e->Unten = y + hoehe;
    Umschalten(*e);
}

int TKlickRechtecke::GetXVerschiebung(int index) const {
    const TKlickRechteck* e = Eintrag(index);
    return e ? e->Links - e->ErstLinks : 0;
}

int TKlickRechtecke::GetYVerschiebung(int index) const {
    const TKlickRechteck* e = Eintrag(index);
    return e ? e->Oben - e->ErstOben : 0;
}

int TKlickRechtecke::GetY(int index) const {
    const TKlickRechteck* e = Eintrag(index);
    return e ? e->Oben : 0;
}

void TKlickRechtecke::ClearSymbolRechteck(int index) {
    TKlickRechteck* e = EintragZu(index);
    if (!e) return;
    if (canvas) {
        // Paints white over the rectangle and a third of a space around it, then empties the
        // entry, so InGebrauch turns false.
        const int rand = einheit_ / 3;
        FuelleFlaeche(*canvas, e->Links - rand, e->Oben - rand, e->Rechts + rand, e->Unten + rand,
                      Weiss);
    }
    *e = {};
}

bool TKlickRechtecke::IstEinRechteckMakiert() const {
    for (int n = 1; n <= anzahl_; ++n)
        if (eintraege_[n].InGebrauch() && eintraege_[n].Markiert) return true;
    return false;
}

void TKlickRechtecke::ZeichneAktRechteck() {
    for (int n = 1; n <= anzahl_; ++n) {
        TKlickRechteck& e = eintraege_[n];
        if (e.InGebrauch() && e.Markiert && !e.Gezeigt) Umschalten(e);
    }
}

void TKlickRechtecke::ZeichneAlleSymbolRechtecke() {
    for (int n = 1; n <= anzahl_; ++n) {
        TKlickRechteck& e = eintraege_[n];
        if (e.InGebrauch() && !e.Gezeigt) Umschalten(e);
    }
}

// An even number of passes leaves every rectangle as it was.
void TKlickRechtecke::RechteckeBlinken() {
    // Six passes toggle each rectangle in use three times each way, with BlinkPause after every
    // pass.
    for (int durchgang = 0; durchgang < BlinkDurchgaenge; ++durchgang) {
        for (int n = 1; n <= anzahl_; ++n)
            if (eintraege_[n].InGebrauch()) Umschalten(eintraege_[n]);
        warten_(BlinkPause);
    }
}
