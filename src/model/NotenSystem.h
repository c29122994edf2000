#pragma once
// System definition: how the tracks of a composition are shown —
// an ordered list of line blocks (brackets of staves), each holding staff
// lines that list the tracks drawn on them — with per-printed-system data
// (extra space, forced bar count, left indent, per-line visibility and
// distance) and special settings per printed system 1..500.
//
// Numbering used by the queries:
//  * blocks are numbered 1..GetAnzBloecke() from top to bottom;
//  * "line numbers" count the lines shown (each block's GetNotenzeile
//    1..GetAnzZeilen in its current mode) over all blocks in display order,
//    from 1;
//  * tracks are voice numbers (1..Stimmzahl).
// Every index is range-checked: a bad index answers none (nullptr) or 0 or
// leaves things unchanged. A system without blocks answers none/0 to every
// lookup.
//
// Distances are in layout units (fifths of a staff space). The vertical
// geometry used by the distance queries: lines are stacked in display order;
// the first counted line of a block is placed the block's distance
// (AbstandZumOberenBlock + Zusatzabstand; for block 1 only its Zusatzabstand)
// plus the line's Zusatzabstand below the previous line's bottom; every other
// line its GesamtAbstand below it; each line is 5 × GetAusdehnung() high.
//
// The queries are const but answer non-const pointers to the owned blocks and
// lines, which callers may edit.
#include <array>
#include <cstdint>
#include <memory>

#include "model/NotenZeile.h"
#include "model/SystemSonderInfos.h"
#include "model/Systemdaten.h"
#include "model/ZeilenBlock.h"

class TNotenSystem {
  public:
    static constexpr int MaxBloecke = 50;
    static constexpr int MaxSysteme = TASystemSonderInfos::MaxSysteme;
    static constexpr int MaxZuordnung = TNotenZeile::MaxSpuren; // Zeilenzuordnung[1..35]
    static constexpr int32_t AbstandNeuerBlock = 40;
    // Special-settings line numbers above this name blocks (100 + n = block n).
    static constexpr int BlockNummernBasis = 100;

    // No blocks, distances 55/60, one empty per-printed-system entry (number 0).
    TNotenSystem() = default;
    TNotenSystem(const TNotenSystem& anderes); // deep copy
    TNotenSystem& operator=(const TNotenSystem& anderes);
    TNotenSystem(TNotenSystem&&) noexcept = default;
    TNotenSystem& operator=(TNotenSystem&&) noexcept = default;
    ~TNotenSystem() = default;

    // Deep copy: blocks with all their lines, the per-printed-system chain and
    // the special settings (bars, templates and layouts copy systems).
    std::unique_ptr<TNotenSystem> Kopie() const { return std::make_unique<TNotenSystem>(*this); }

    // --- Blocks -------------------------------------------------------------
    // Inserts a new block at position k (0 or 1 insert at the top), shifting
    // the blocks from k down. A block that lands below the first starts with
    // AbstandZumOberenBlock 40, a block at the top with 0. Answers the new
    // block, or nullptr when refused (50 blocks exist, k < 0 or k more than
    // one past the end).
    TZeilenBlock* FuegeBlockEin(int k);
    bool EntferneBlock(int k);
    // Moves block `von` to position `nach` (both 1..GetAnzBloecke()).
    bool VerschiebeBloeck(int von, int nach);
    // Removes the blocks that list no track; answers how many.
    int EntferneLeereBloecke();
    // Sets every block to expanded mode (stored too).
    void ExpandBloecke();
    TZeilenBlock* GetBlock(int k) const; // 1..GetAnzBloecke(), else none
    int GetAnzBloecke() const;

    // --- Lines ----------------------------------------------------------------
    // The line showing the track and its line number: the first block (from
    // the top) that shows the track gives its line; nummer = the lines of
    // the blocks above + the line's number in the block. When no block shows
    // the track: the first line of block 1 and number 1. Without blocks (or
    // without any line in block 1): nullptr and number 0.
    TNotenZeile* GetAktzeile(int spur, int& nummer) const;
    TNotenZeile* GetAktzeile(int spur) const;
    // As GetAktzeile, but none when that line is hidden (nummer still set).
    TNotenZeile* GetAktzeileFallsSichtbar(int spur, int& nummer) const;
    // The combined line of the first block listing the track on it, and the
    // track's position there; none and 0 when no combined line lists it.
    TNotenZeile* GetHauptZeile(int spur, int& position) const;
    // The block / block number of GetAktzeile's line; none/0 when no block
    // shows the track (no fallback to block 1).
    TZeilenBlock* GetAktBlock(int spur) const;
    int GetAktBlockNr(int spur) const;
    // The line with that line number, or none. GetZeile is the same query.
    TNotenZeile* WelcheZeile(int nummer) const;
    TNotenZeile* GetZeile(int nummer) const { return WelcheZeile(nummer); }
    int GetAnzZeilen() const;
    int GetAnzZeilenVisible() const;
    // The n-th visible line shown (1-based), or none.
    TNotenZeile* GetZeileVisible(int n) const;
    // First track of the first visible line shown that lists a track; 0 none.
    int GetErsteSichtbareSpur() const;
    // The last line shown, or none.
    TNotenZeile* getletzteZeile() const;
    // Whether the line is the combined or the first separate line of block 1.
    bool isErsteZeile(const TNotenZeile* zeile) const;

    // --- Tracks -------------------------------------------------------------
    // Sum of GetAnzSpur over the blocks. Side effect: applies the special
    // settings of AktSysnr (InitSystemMitSonderinfos) when there are any
    // and AktSysnr is 1..500, and clears them (LoescheSonderinfos) otherwise.
    int GetAnzSpurenGesamt();
    // Whether any line of any block lists the track.
    bool SpurExistiert(int spur) const;
    // Whether the track is listed on two (or more) of the lines shown.
    bool SpurExist2Mal(int spur) const;
    // Removes the track from every block (lines left empty are discarded,
    // blocks are kept). Answers whether anything changed.
    bool EntferneStimme(int spur);
    // The first track of the next / previous line shown (in display order)
    // after / before the line of the track; 0 when there is none or no block
    // shows the track.
    int GetNextEigenstaendigSpur(int spur) const;
    int GetVorEigenstaendigSpur(int spur) const;

    // --- Distances (layout units) --------------------------------------------
    // Offset of the top of the track's line (GetAktzeile) from the top of the
    // system: all lines shown, with the special-settings extras.
    int32_t GetAbstandZurSpur(int spur) const;
    // The same with the stored distances only (without Zusatzabstand extras).
    int32_t GetAbstandZurStimmeX(int spur) const;
    // The same counting only visible lines (with the extras).
    int32_t GetAbstandZurStimme_NurSichtbare(int spur) const;
    // Sets AbstandZurOberen of the line with that line number; for the first
    // line shown of a block the block distance follows it
    // (Abstanduebertrag_AnpassungBlock). Answers whether the line exists.
    bool SetAbstandZumSystem(int nummer, int32_t wert);
    // Height of the system: the bottom of its last visible line.
    int32_t GetSystembreite() const;
    int32_t GetAbstandZumUnteren() const { return AbstandZumUnteren; }
    void SetAbstandZumUnteren(int32_t wert) { AbstandZumUnteren = wert; }
    int32_t GetMindestAbstandZumUnteren() const { return MindestAbstandZumUnteren; }
    void SetMindestAbstandZumUnteren(int32_t wert) { MindestAbstandZumUnteren = wert; }

    // --- Per printed system --------------------------------------------------
    int32_t GetZusatzplatzvonSystem(int system) const;
    int GetTaktzahlvonSystem(int system) const;
    int GetEinschubLinksvonSystem(int system) const;
    // Call SchreibeZusatzDaten with −1 for the values they do not set.
    void SetZusatzplatzvonSystem(int system, int32_t wert);
    void SetTaktzahlvonSystem(int system, int wert);
    void SetEinschubLinksvonSystem(int system, int wert);
    // See TSystemdaten: values −1 are left as they are; a new entry is made
    // only for a positive value.
    TSystemdaten* SchreibeZusatzDaten(int system, int32_t zusatzplatz, int taktzahl, int einschub);
    TSpezialZeilenInfo* SchreibeZusatzDatenFuerZeile(int system, int zeile, int32_t abstand,
                                                     int sichtbar);
    int LeseVisible(int system, int zeile) const;
    int32_t LeseAbstandZurOberen(int system, int zeile) const;

    // --- Special settings ------------------------------------------------------
    // Selects the printed system being laid out or drawn. When the number
    // changes, every block is reset to its stored mode and the special
    // settings of the new system are applied.
    void SetAktSysnr(int n);
    int GetAktSysnr() const { return AktSysnr; }
    // Offset of a line (or block: 100 + n) in printed system 1..500 (others
    // ignored). For 100 + n with block n in combined mode the setting is
    // stored under n. Re-applies the settings when `system` is AktSysnr.
    void SetSonderverschiebung(int system, int zeile, int32_t verschiebung);
    // Offset of the line (mapped as above) in the current printed system; 0
    // without an entry.
    int32_t getSonderverschiebung(int zeile) const;
    // Sets the attribute of a line (or block, mapped as above) in every
    // printed system 1..500 (alleSysteme) or in the current one (ignored when
    // AktSysnr is outside 1..500). Sets Attributflag and re-applies.
    void SetAttribut(int zeile, int attribut, bool alleSysteme);
    // Applies the special settings of AktSysnr: every combined and separate
    // line visible without extra distance, every block without extra
    // distance; then block entries (number = block index 1..GetAnzBloecke())
    // set the block's extra distance, hide its combined line (attribute 1, in
    // combined mode) and switch it to combined (3) or expanded (2)
    // temporarily; Zeilenzuordnung[track] is filled with the separate line
    // whose first track it is; entries numbered beyond the blocks address
    // Zeilenzuordnung[number]: attribute 1 hides the line, Verschiebung
    // becomes its extra distance. Entries whose number is outside 1..35 or
    // whose slot is empty are skipped.
    void InitSystemMitSonderinfos();
    // All combined and separate lines visible with no extra distance, blocks
    // without extra distance. This (and so
    // InitSystemMitSonderinfos and GetAnzSpurenGesamt) overwrites the lines'
    // `Sichtbar`; the special settings decide visibility. Modes are left as
    // they are. The stored settings themselves are kept.
    void LoescheSonderinfos();

    // --- File clean-up -------------------------------------------------------------
    // Drops invalid tracks (above the voice count or below 1) in every block,
    // discards separate lines left without tracks and blocks without any
    // line, and packs the blocks (AnzBloecke = blocks kept, at most 50).
    // Answers the number of blocks kept.
    int EntferneUngueltigeSpuren(int anzStimmen = Stimmzahl);

    // --- Fields, in declaration order ----------------------------------------
    std::unique_ptr<TASystemSonderInfos> Sonderinfos; // may be empty
    int32_t AktSysnr = 0;                             // not stored
    int16_t AnzBloecke = 0;                           // at most 50
    int32_t MindestAbstandZumUnteren = 55;
    int32_t AbstandZumUnteren = 60;
    std::array<std::unique_ptr<TZeilenBlock>, MaxBloecke + 1> Bloecke; // [1..50]
    // Per track [1..35], the separate line that shows it, filled by
    // InitSystemMitSonderinfos and only read there; cleared by the
    // structural operations of the system. Editing a block's lines directly
    // can leave stale entries: read it only right after
    // InitSystemMitSonderinfos. Not stored; a copy maps the entries onto its
    // own lines.
    std::array<TNotenZeile*, MaxZuordnung + 1> Zeilenzuordnung{};
    uint8_t Attributflag = 0;
    TSystemdaten Systemdaten; // head of the chain (number 0), never replaced

  private:
    int Anz() const;
    // Calls f(block number, block, number in block, line) for every line
    // shown, in display order, until f answers true.
    template <class F> void JedeAngezeigteZeile(F&& f) const;
    // Top of `ziel` (0 when not found) or, for ziel == nullptr, the bottom of
    // the last counted line.
    int32_t Vermesse(const TNotenZeile* ziel, bool nurSichtbare, bool mitZusatz) const;
    int SonderSchluessel(int zeile) const;
    void ModiZuruecksetzen();
    void LeereZuordnung() { Zeilenzuordnung.fill(nullptr); }
};
