#pragma once
// Staff line: one row of a line block, listing the tracks drawn on
// it. Tracks are the note streams of the voices (track n = voice n).
//
// Arrays are indexed from 1, like the tracks they hold: Spuren[k] and Rolle[k] for
// k = 1..MaxSpuren are the entries; index 0 is unused. Every operation checks
// its indices and treats `AnzSpuren` outside 0..MaxSpuren as clamped, so that
// a damaged line read from a file can never make an operation step outside
// the arrays.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/Zeit.h"

class TNotenZeile {
  public:
    static constexpr int MaxSpuren = 35;
    static constexpr uint8_t RolleNormal = 3; // ordinary role; as filter it selects all
    // Layout units (fifths of a staff space) per staff space, used to turn the
    // staff kind's extent into the units of the distances.
    static constexpr int EinheitenProLinienabstand = 5;

    TNotenZeile();

    // Deep copy (a staff line owns nothing, so this is a plain copy).
    std::unique_ptr<TNotenZeile> Kopie() const { return std::make_unique<TNotenZeile>(*this); }

    // --- Tracks and roles --------------------------------------------------
    // The track of the k-th entry among those whose role equals the filter
    // (with filter 3 simply entry k). k <= 0 answers 1; when no entry is
    // selected (empty line) −1; k beyond the count answers the last selected
    // track. Callers must check for −1.
    int SpurAnStelle(int k) const;
    // The same on a possibly absent line: an absent line answers 1.
    static int SpurAnStelle(const TNotenZeile* zeile, int k);

    // Number of entries whose role equals the filter (all with filter 3).
    int AnzSpurenGefiltert() const;
    // An absent line answers 0.
    static int AnzSpurenGefiltert(const TNotenZeile* zeile);

    // Sets the role filter; answers whether any entry matches it.
    bool SetRollenfilter(int rolle);
    // On an absent line raises ESonstigeException "Ungültiger Aufruf".
    static bool SetRollenfilter(TNotenZeile* zeile, int rolle);

    // Sets entry k (1..35) to the track; k = AnzSpuren + 1 appends (role 3).
    // Other k are ignored. Answers whether the entry was set.
    bool SetzeSpur(int k, int spur);
    // Inserts the track at position k, shifting later entries (role of the
    // new entry 3); k past the end appends, k < 1 inserts at the front.
    // Refused (false) when 35 entries exist or the track is not a valid
    // track number (1..32767).
    bool FuegeSpurEin(int k, int spur);
    // Removes the first entry with that track number, closing the gap.
    bool EntferneSpur(int spur);

    // Role of the first entry of that track (0..255); ignored when absent.
    void SetRolle(int spur, int rolle);
    // Role of the first entry of that track; 3 when the track is not here.
    int GetRolle(int spur) const;
    bool HatSpur(int spur) const;
    // 1-based position of the first entry of that track, 0 when absent.
    int PositionVon(int spur) const;
    // Number of used entries, clamped to 0..35.
    int GetAnzSpuren() const;

    // AbstandZurOberen + Zusatzabstand.
    int32_t GesamtAbstand() const;
    // Two used entries whose roles differ.
    bool IstMehrstimmigOhneRollen() const;
    // Vertical extent of the staff in staff spaces, from `Linienart`:
    // 2 → 10, 3 → 6, 4 → 8, 5 → 2, any other → 4.
    int GetAusdehnung() const;

    // File clean-up: drops every track numbered above the voice count or
    // below 1 (with its role), clamps `AnzSpuren` to 0..35, and answers
    // whether the line still lists a track (a separate line that does not is
    // discarded by its block).
    bool EntferneUngueltigeSpuren(int anzStimmen = Stimmzahl);

    // --- Fields, in declaration order ----------------------------------------
    std::array<int16_t, MaxSpuren + 1> Spuren{}; // [1..35] tracks on this line, in order
    int16_t AnzSpuren = 0;                       // used entries of Spuren
    int32_t Abstand = -5;                        // stored distance value
    int32_t Abstand2 = -5;                       // second stored distance value
    std::string Name;                            // line label
    std::string Kurzname;                        // short line label
    bool Klammer = false;                        // stored option
    int16_t AbstandZurOberen = 0;                // distance to the line above (layout units)
    uint8_t Linienart = 0;                       // staff kind
    uint8_t Sichtbar = 1;                        // 1 = drawn
    int32_t Zusatzabstand = 0;                   // from special settings; not stored
    std::array<uint8_t, MaxSpuren + 1> Rolle;    // [1..35] role of each entry, default 3
    uint8_t Rollenfilter = RolleNormal;          // role selected by counting/indexing

  private:
    // Index (1-based) of the k-th selected entry, 0 when there is none.
    int GefilterterIndex(int k) const;
    bool Ausgewaehlt(int index) const;
};
