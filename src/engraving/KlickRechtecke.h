#pragma once
// TKlickRechtecke: a small table of click rectangles, recorded where selected
// symbols (kind 0) or groups (other kinds) were drawn. It answers which
// rectangle a mouse position hits, lets the user drag a symbol by its
// rectangle and flashes the rectangles. Rectangles are drawn inverting, so
// drawing one twice restores the pixels below it.
//
// Entries are numbered 1..12. Callers address them by a signed index: n is the
// n-th symbol entry, −n the n-th group entry, 0 none.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "engraving/Canvas.h"

struct TKlickRechteck {
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    // The rectangle as first set; a drag moves only the one above.
    int ErstLinks = 0, ErstOben = 0, ErstRechts = 0, ErstUnten = 0;
    int AnkerX = 0, AnkerY = 0; // drawn with a line to the corner when both are positive
    uint8_t Art = 0;            // 0 symbol, otherwise group
    uint8_t Kennung = 0;        // given back on a hit
    bool Markiert = false;
    bool Gezeigt = false;
    int KlickX = 0, KlickY = 0; // offset of the corner from the mouse when a drag starts

    bool InGebrauch() const { return Links != 0 || Oben != 0 || Rechts != 0 || Unten != 0; }
    bool EnthaeltEcht(int x, int y) const {
        return Links < x && x < Rechts && Oben < y && y < Unten;
    }
    bool HatAnker() const { return AnkerX > 0 && AnkerY > 0; }
};

class TKlickRechtecke {
  public:
    static constexpr int AnzahlEintraege = 12;
    static constexpr int BlinkDurchgaenge = 6;
    static constexpr std::chrono::milliseconds BlinkPause{35};

    // Waits between the blink passes; tests replace it.
    using TWarten = std::function<void(std::chrono::milliseconds)>;

    TKlickRechtecke();

    TCanvas* canvas = nullptr; // the surface the rectangles are drawn on

    void setNotenlinienabstand(int s) { einheit_ = s; }
    int GetEinheit() const { return einheit_; }
    int GetAnzahl() const { return anzahl_; }
    // Draw every entry in use, not only the selected ones.
    void SetAlleZeigen(bool alle) { alleZeigen_ = alle; }
    void SetWarten(TWarten warten) { warten_ = std::move(warten); }

    void InitRechteckArray();
    void EntferneSymbolRechtecke() { InitRechteckArray(); }
    void SetzeSymbolRechteck(int x1, int y1, int ankerX, int ankerY, uint8_t art, uint8_t kennung,
                             int nummer, int y2, int x2);

    int WelchesRechteck(int x, int y);
    int IsInSymbolRechteck(int x, int y, uint8_t& kennung, bool& gruppe);

    void SetzeAktRechteck(int index);
    int GetAktSymbolRechteck(int& x, int& y) const;
    void SetClickVektor(int x, int y, int index);
    void VerschiebeSymbolRechteck(int x, int y, int index);
    int GetXVerschiebung(int index) const;
    int GetYVerschiebung(int index) const;
    int GetY(int index) const;
    void ClearSymbolRechteck(int index);
    bool IstEinRechteckMakiert() const;

    void ZeichneAktRechteck();
    void ZeichneAlleSymbolRechtecke();
    void RechteckeBlinken();

    // The entry a signed index addresses, or none.
    const TKlickRechteck* Eintrag(int index) const;
    // Entry by its number 1..12, or none.
    const TKlickRechteck* EintragNr(int nummer) const;

  private:
    TKlickRechteck* EintragZu(int index);
    int NummerZu(int index) const;
    int IndexVon(int nummer) const;
    void Umschalten(TKlickRechteck& e);
    void Wegnehmen(TKlickRechteck& e);
    bool Zeigbar(const TKlickRechteck& e) const {
        return e.InGebrauch() && (alleZeigen_ || e.Markiert);
    }

    std::array<TKlickRechteck, AnzahlEintraege + 1> eintraege_{}; // [0] unused
    int anzahl_ = 0;
    int einheit_ = 7;
    bool alleZeigen_ = false;
    TWarten warten_;
};
