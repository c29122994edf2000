#pragma once
// Per-printed-system data of a system definition: extra space,
// forced bar count and left indent of individual printed systems
// (`TSystemdaten`, a chain sorted by system number), with per-line
// visibility and distance (`TSpezialZeilenInfo`, a chain sorted by line
// number).
//
// Chains own their successors through `next`; destroying a node frees the
// rest of its chain iteratively, and copying a node copies the rest of its
// chain iteratively, so that long chains cannot overflow the stack.
//
// Writing follows one scheme: the chain is searched for the first
// entry with a number >= the wanted one; an existing entry for the number
// takes every value that is not −1; otherwise a new entry is inserted in
// number order (negative values taken as 0), but only when the values are
// worth an entry (see the writers). An entry for a number below the first
// entry keeps the first entry object at the head: its contents move into a
// new entry linked directly after it and the head takes the new number and
// values.
#include <cstdint>
#include <memory>

// Per-line data of one printed system.
class TSpezialZeilenInfo {
  public:
    TSpezialZeilenInfo() = default;
    TSpezialZeilenInfo(const TSpezialZeilenInfo& anderer); // copies the rest of the chain
    TSpezialZeilenInfo& operator=(const TSpezialZeilenInfo& anderer);
    TSpezialZeilenInfo(TSpezialZeilenInfo&&) noexcept = default;
    TSpezialZeilenInfo& operator=(TSpezialZeilenInfo&&) noexcept = default;
    ~TSpezialZeilenInfo(); // frees the rest of the chain iteratively

    std::unique_ptr<TSpezialZeilenInfo> Kopie() const {
        return std::make_unique<TSpezialZeilenInfo>(*this);
    }

    // Queries over the chain starting at this entry: the value of the first
    // entry for the line, or 1 (visibility) and 0 (distance) without one.
    const TSpezialZeilenInfo* Finde(int zeile) const;
    int LeseVisible(int zeile) const;
    int32_t LeseAbstandZurOberen(int zeile) const;
    int GetAnzEintraege() const;

    // Writes into the chain headed by `kopf` (which may be empty). An existing
    // entry takes the values that are not −1 (visibility stored as 0/1). A
    // new entry is made only when it would answer something other than an
    // absent one, i.e. for a positive distance or visibility 0; a visibility
    // of −1 is then taken as 1. Answers the entry, or nullptr when none was
    // needed or the line number is outside 0..32767.
    static TSpezialZeilenInfo* Schreibe(std::unique_ptr<TSpezialZeilenInfo>& kopf, int zeile,
                                        int32_t abstand, int sichtbar);

    int16_t Zeile = 0;            // line number
    uint8_t Sichtbar = 1;         // 1 = shown
    int32_t AbstandZurOberen = 0; // distance to the line above
    std::unique_ptr<TSpezialZeilenInfo> next;
};

// Data of one printed system; the first entry of a chain is owned by the
// system definition and never replaced.
class TSystemdaten {
  public:
    TSystemdaten() = default;
    TSystemdaten(const TSystemdaten& anderer); // copies the rest of the chain
    TSystemdaten& operator=(const TSystemdaten& anderer);
    TSystemdaten(TSystemdaten&&) noexcept = default;
    TSystemdaten& operator=(TSystemdaten&&) noexcept = default;
    ~TSystemdaten(); // frees the rest of the chain iteratively

    std::unique_ptr<TSystemdaten> Kopie() const { return std::make_unique<TSystemdaten>(*this); }

    // Queries over the chain starting at this entry: the first entry with that
    // number, or its values; 0 (visibility 1) when no entry has the number.
    const TSystemdaten* Finde(int system) const;
    TSystemdaten* Finde(int system);
    int32_t GetZusatzplatz(int system) const;
    int GetTaktZahl(int system) const;
    int GetEinschubLinks(int system) const;
    int LeseVisible(int system, int zeile) const;
    int32_t LeseAbstandZurOberen(int system, int zeile) const;
    int GetAnzEintraege() const;

    // Called on the head of the chain. An existing entry takes the values
    // that are not −1; otherwise, when at least one value is positive, a new
    // entry is inserted in number order (negative values taken as 0).
    // Answers the entry written, or nullptr when none was made.
    TSystemdaten* SchreibeZusatzDaten(int system, int32_t zusatzplatz, int taktzahl, int einschub);
    // Called on the head of the chain: writes the per-line data of the line
    // in the entry of the system (see TSpezialZeilenInfo::Schreibe); the
    // entry of the system is created (with zero values) when the line needs
    // an entry and the system has none. Answers the per-line entry or
    // nullptr.
    TSpezialZeilenInfo* SchreibeZusatzDatenFuerZeile(int system, int zeile, int32_t abstand,
                                                     int sichtbar);

    int32_t Nummer = 0;      // printed system number
    int32_t Zusatzplatz = 0; // extra vertical space
    int16_t TaktZahl = 0;    // bars forced into this printed system
    int16_t EinschubLinks = 0;
    std::unique_ptr<TSpezialZeilenInfo> SpezialZeilenInfo;
    std::unique_ptr<TSystemdaten> next;

  private:
    // Finds or inserts (following the head-keeping scheme) the entry of the
    // system; a new entry gets the given values.
    TSystemdaten* EintragEinfuegen(int system, int32_t zusatzplatz, int16_t taktzahl,
                                   int16_t einschub);
};
