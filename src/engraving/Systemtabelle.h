#pragma once
// The result of the layout: the system table (systems from 1), the pages
// (from 1) with their first slices, and the page balancing state. Filled by
// the system loop (Systemschleife.h); read by the page painter and the
// command line. Both tables grow with the piece: a score gets as many
// systems and pages as its bars need.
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
#include <deque>
#include <vector>

#include "engraving/SeitenUmbruch.h"
#include "engraving/Systemzeile.h"

class T_PS;

class TSystemtabelle {
  public:
    int GetAnzSysteme() const { return Systemzahl; }
    int GetAnzSeiten() const { return Seitenzahl; }

    // System i from 1 (entry GetAnzSysteme() + 1 lies behind the last
    // system); a number the table does not hold answers an empty record.
    const Systemzeile& GetSystem(int i) const;
    // System i from 1 for writing; the table grows to hold it, and a
    // reference stays valid while the table grows.
    Systemzeile& System(int i);

    // The first slice of page p (from 1), none for a page not set.
    T_PS* GetSeitenanfang(int p) const;
    void SetSeitenanfang(int p, T_PS* s);
    // The first and last system on page p; 0 when the page has none. The
    // systems' pages rise with their numbers.
    int GetErstesSystem(int p) const;
    int GetLetztesSystem(int p) const;
    // The system a slice was placed in (its LayoutZeile), 0 when none.
    int GetSystemVon(const T_PS* s) const;

    // Page of the system holding the cursor after the last run (1 without).
    int GetCursorseite() const { return Cursorseite; }

    // --- written by the system loop ---------------------------------------
    int Systemzahl = 0;
    int Seitenzahl = 0;
    int Cursorseite = 1;
    bool SystemzahlGeaendert = false; // Systemzahl differs from the run before
    TSeitenUmbruch Seitenumbruch;

  private:
    // The first system (1..Systemzahl + 1) on a page after page p.
    int ErstesSystemNachSeite(int p) const;

    std::deque<Systemzeile> systeme_;   // [0] unused
    std::vector<T_PS*> seitenanfaenge_; // [0] unused
    Systemzeile verworfen_;             // written through a number below 1
};
