#pragma once
// Line block: a bracketed group of staves. Slot 1 of `Zeilen` is
// the combined line, which lists every track of the block; slots 2..36 are
// the separate lines, one per track, in order ("separate line k" is slot
// k + 1). `Unterzeilen` holds one auxiliary line per track in slots 1..35.
//
// Display modes: 1 = combined (every track on the combined line), 0 =
// expanded (each track on its own separate line). Any `Modus` other than 0
// is treated as combined.
//
// The lines are kept packed: the separate lines end at the first empty slot
// and so do the auxiliary lines. Every index is range-checked; an index out
// of range answers none (nullptr) or 0, or the operation does nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/NotenZeile.h"

class TZeilenBlock {
  public:
    static constexpr int MaxZeilen = 36;       // slots of `Zeilen` (1 combined + 35 separate)
    static constexpr int MaxEinzelzeilen = 35; // separate lines
    static constexpr int MaxUnterzeilen = 35;
    static constexpr uint8_t ModusZusammen = 1;
    static constexpr uint8_t ModusEinzeln = 0;
    // Distances given to new lines (layout units).
    static constexpr int16_t AbstandNeueZeile = 30;        // FuegeNeueSpurEin, not the first line
    static constexpr int16_t AbstandEingefuegteZeile = 25; // FuegeNeueZeileEin
    static constexpr int16_t AbstandNeueUnterzeile = 35;

    // A new block: slot 1 holds a new, empty combined line; nothing else.
    TZeilenBlock();
    TZeilenBlock(const TZeilenBlock& anderer); // deep copy
    TZeilenBlock& operator=(const TZeilenBlock& anderer);
    TZeilenBlock(TZeilenBlock&&) noexcept = default;
    TZeilenBlock& operator=(TZeilenBlock&&) noexcept = default;
    ~TZeilenBlock() = default;

    std::unique_ptr<TZeilenBlock> Kopie() const { return std::make_unique<TZeilenBlock>(*this); }

    // --- Adding and removing tracks ----------------------------------------
    // Appends the track to the combined line, places a new separate line
    // listing only the track after the existing ones (distance 30 unless it
    // is the first) and a new auxiliary line in the first free slot (35
    // unless it is the first). Clears `Geladen`. Answers the new separate
    // line, or nullptr when refused (35 separate lines, a full combined line
    // or a track number outside 1..32767).
    TNotenZeile* FuegeNeueSpurEin(int spur);
    // Inserts the track at position (1-based separate line index; < 1 means
    // 1, past the end appends): into the combined line at that position and
    // as a new separate line in that slot, shifting the later ones down.
    // The new line gets distance 25 when the position is above 1; when it
    // becomes the first it gets 0 and the line after it 25. Adds an
    // auxiliary line as FuegeNeueSpurEin does; clears `Geladen`. Answers
    // the new separate line or nullptr when refused (as FuegeNeueSpurEin).
    TNotenZeile* FuegeNeueZeileEin(int spur, int position);
    // Removes separate line k (1..35): its tracks leave the combined line
    // and their auxiliary lines are removed; the later lines move up. When
    // the first line is removed, the new first line takes its distance.
    bool EntferneZeileImBlock(int k);
    // Removes the track from the block: from the combined line, from every
    // separate and auxiliary line, discarding lines left without tracks.
    // Answers whether anything changed.
    bool EntferneSpur(int spur);

    // --- Lines --------------------------------------------------------------
    // Combined mode: the combined line; expanded mode: separate line k
    // (k = 0 answers the combined line). k outside 0..35 answers none.
    TNotenZeile* GetNotenzeile(int k) const;
    // Slot k (1..36) of `Zeilen` regardless of the mode: 1 = combined line,
    // k >= 2 = separate line k - 1. Others answer none.
    TNotenZeile* GetNZeile(int k) const;
    // Auxiliary line k (1..35) or none.
    TNotenZeile* GetUnterzeile(int k) const;
    // The k-th visible line (1-based) among the lines shown in the current
    // mode, or none.
    TNotenZeile* GetNotenZeileVisible(int k) const;
    // Lines shown: 1 in combined mode (0 when the combined line is missing),
    // the number of separate lines in expanded mode.
    int GetAnzZeilen() const;
    int GetAnzZeilenVisible() const;
    // Number of separate lines (= tracks of the block).
    int GetAnzSpur() const;
    int GetAnzUnterzeilen() const;
    // Number of lines shown in the current mode that list the track.
    int GetAnzVonSpur(int spur) const;
    // The combined line (slot 1), or none.
    TNotenZeile* GetGesamtzeile() const;
    // 1-based number, within the lines shown in the current mode, of the
    // first line listing the track; 0 when none does.
    int GetZeilenNrImBlock(int spur) const;
    // Position of the track on the combined line (1-based), 0 when absent.
    int GetStimmenNrImBlock(int spur) const;
    // Whether the combined line or any separate line lists a track.
    bool HatSpuren() const;
    // Whether any line of the block lists the track.
    bool EnthaeltSpur(int spur) const;

    // --- Distances (layout units) ------------------------------------------
    // Height of the visible shown lines: from the top of the first to the
    // bottom of the last, i.e. their extents (× 5) plus the distances
    // (GesamtAbstand) of every counted line after the first.
    int32_t GetHoehe() const;
    int32_t GetAbstandZumoberenBlock() const { return AbstandZumOberenBlock; }
    // AbstandZumOberenBlock + Zusatzabstand (the distance in force).
    int32_t GesamtAbstand() const;
    void SetAbstandZumOberenBlock(int32_t wert) { AbstandZumOberenBlock = wert; }
    // Writes the block distance into the first shown line (the combined
    // line in combined mode, the first separate line in expanded mode).
    void Abstanduebertrag_AnpassungZeile();
    // Takes the block distance from the first shown line.
    void Abstanduebertrag_AnpassungBlock();

    // --- Mode and presets ---------------------------------------------------
    // Sets the mode in force (0 or 1; other values are ignored) and, unless
    // temporary, the stored mode too.
    void SetMode(int modus, bool temporaer);
    int GetMode() const { return Modus == ModusEinzeln ? ModusEinzeln : ModusZusammen; }
    bool IstZusammengefasst() const { return Modus != ModusEinzeln; }
    // Gives the combined line's tracks, in order, the roles 1, 4, 5, 6, 7,
    // then 2 for any further track and always 2 for the last. Only for two
    // or more tracks; answers whether it did.
    bool SetAufteilungPolyphon();
    void AllesDurchziehen();
    void KlammernUnterbrechen();
    void SetGesangslayout();

    // File clean-up: drops invalid tracks (above the voice count or below 1)
    // from every line, discards separate and auxiliary lines left without
    // tracks, packs the slots and normalises the modes to 0/1. Answers
    // whether the block has any line at all (a block without any line record
    // is not counted by the reader); when separate lines exist without a
    // combined line, an empty combined line is created.
    bool EntferneUngueltigeSpuren(int anzStimmen = Stimmzahl);

    // --- Fields, in declaration order ----------------------------------------
    bool TaktstricheDurch = true;
    bool Option5 = false;
    bool Gesangsoption = false;
    bool KlammerDurch1 = false;
    bool KlammerDurch2 = false;
    std::string Name = " ";
    bool Geladen = false; // set while read from a file; not stored
    uint8_t GespeicherterModus = ModusZusammen;
    uint8_t Modus = ModusZusammen;
    int32_t AbstandZumOberenBlock = 0;
    std::array<std::unique_ptr<TNotenZeile>, MaxZeilen + 1> Zeilen;           // [1..36]
    std::array<std::unique_ptr<TNotenZeile>, MaxUnterzeilen + 1> Unterzeilen; // [1..35]
    // Extra distance from the special settings of the printed system being
    // laid out (InitSystemMitSonderinfos); not stored.
    int32_t Zusatzabstand = 0;

  private:
    TNotenZeile* Einfuegen(int spur, int position, bool anhaengen);
    bool NeueUnterzeile(int spur);
    void EntferneUnterzeilenVon(int spur);
    void PackeUnterzeilen();
};
