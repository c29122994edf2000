#pragma once
// The result of the layout: the system table (systems 1..499), the pages
// (1..300) with their first slices, and the page balancing state. Filled by
// the system loop (Systemschleife.h); read by the page painter and the
// command line.
//
// What a page painter reads, and where:
//  * per page p (1..GetAnzSeiten()): its systems GetErstesSystem(p) ..
//    GetLetztesSystem(p) (none when the first is 0) and its first slice
//    GetSeitenanfang(p);
//  * per system i (1..GetAnzSysteme()): GetSystem(i) — first slice
//    (ErstePosition), first bar (ErsterTakt), bar count (Taktzahl), x origin
//    of the note area (XUrsprung, pixels), top (YPos, pixels), page (Seite),
//    free space (Freiraum), the overfull flag (Ueberfuellt);
//  * per slice s of a laid-out system: s->XPos (units from the system's note
//    area, so pixel x = XUrsprung + XPos × Notenlinienabstand div 5),
//    s->Spaltenbreite (units), s->LayoutZeile (its system number), s->LayoutY
//    (the system's YPos); per bar start additionally TaktInfo->XImSystem,
//    Kopfbreite, Taktnummer and NummerZeigen.
// The slices of one system run from its ErstePosition up to (not including)
// the next system's ErstePosition.
#include <array>
#include <string>

#include "engraving/SeitenUmbruch.h"
#include "engraving/Systemzeile.h"

class T_PS;

class TSystemtabelle {
  public:
    static constexpr int MaxSysteme = 499; // systems laid out at most
    static constexpr int MaxSeiten = 300;  // pages laid out at most

    int GetAnzSysteme() const { return Systemzahl; }
    int GetAnzSeiten() const { return Seitenzahl; }

    // System i, 1..MaxSysteme + 1 (entry MaxSysteme + 1 lies behind the last
    // possible system); any other number answers an empty record.
    const Systemzeile& GetSystem(int i) const;
    Systemzeile& System(int i);

    // The first slice of page p (1..MaxSeiten), none outside.
    T_PS* GetSeitenanfang(int p) const;
    void SetSeitenanfang(int p, T_PS* s);
    // The first and last system on page p; 0 when the page has none.
    int GetErstesSystem(int p) const;
    int GetLetztesSystem(int p) const;
    // The system a slice was placed in (its LayoutZeile), 0 when none.
    int GetSystemVon(const T_PS* s) const;

    // The layout stopped at MaxSysteme systems or MaxSeiten pages; the rest of
    // the piece has no systems. Meldung says so in words (empty otherwise).
    bool IstAbgeschnitten() const { return Abgeschnitten; }
    const std::string& GetMeldung() const { return Meldung; }

    // Page of the system holding the cursor after the last run (1 without).
    int GetCursorseite() const { return Cursorseite; }

    // --- written by the system loop ---------------------------------------
    int Systemzahl = 0;
    int Seitenzahl = 0;
    int Cursorseite = 1;
    bool Abgeschnitten = false;
    std::string Meldung;
    bool SystemzahlGeaendert = false; // Systemzahl differs from the run before
    TSeitenUmbruch Seitenumbruch;

  private:
    std::array<Systemzeile, MaxSysteme + 2> systeme_{}; // [1..500]
    std::array<T_PS*, MaxSeiten + 1> seitenanfaenge_{}; // [1..300]
};
