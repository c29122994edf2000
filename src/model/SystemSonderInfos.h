#pragma once
// Special settings of single lines and blocks per printed system.
// `TSystemSonderInfos` is a chain sorted by line number; `TASystemSonderInfos`
// holds one chain per printed system 1..500.
//
// Line numbers: numbers up to the block count of the system definition name
// blocks, higher numbers name lines through the track of their first entry
// (see TNotenSystem::InitSystemMitSonderinfos); numbers above 100 are the
// user's way to name a block (100 + n), mapped by TNotenSystem.
//
// Attribute values: 0 = none, 1 = hide the line (and, for a block in combined
// mode, its combined line), 2 = show the block expanded, 3 = show the block
// combined.
#include <array>
#include <cstdint>
#include <memory>

class TSystemSonderInfos {
  public:
    static constexpr uint8_t AttributVerbergen = 1;
    static constexpr uint8_t AttributEinzeln = 2;
    static constexpr uint8_t AttributZusammen = 3;

    TSystemSonderInfos() = default;
    TSystemSonderInfos(const TSystemSonderInfos& anderer); // copies the rest of the chain
    TSystemSonderInfos& operator=(const TSystemSonderInfos& anderer);
    TSystemSonderInfos(TSystemSonderInfos&&) noexcept = default;
    TSystemSonderInfos& operator=(TSystemSonderInfos&&) noexcept = default;
    ~TSystemSonderInfos(); // frees the rest of the chain iteratively

    std::unique_ptr<TSystemSonderInfos> Kopie() const {
        return std::make_unique<TSystemSonderInfos>(*this);
    }

    // The first entry of the chain starting here with that line number.
    const TSystemSonderInfos* Finde(int zeile) const;
    int GetAnzEintraege() const;
    // Neither an offset nor an attribute.
    bool IstNeutral() const { return Verschiebung == 0 && Attribut == 0; }

    int16_t Zeile = 0;        // line or block number
    int32_t Verschiebung = 0; // offset
    uint8_t Attribut = 0;
    std::unique_ptr<TSystemSonderInfos> nextInfo;
};

class TASystemSonderInfos {
  public:
    static constexpr int MaxSysteme = 500;

    TASystemSonderInfos() = default;
    TASystemSonderInfos(const TASystemSonderInfos& anderer); // deep copy
    TASystemSonderInfos& operator=(const TASystemSonderInfos& anderer);
    TASystemSonderInfos(TASystemSonderInfos&&) noexcept = default;
    TASystemSonderInfos& operator=(TASystemSonderInfos&&) noexcept = default;
    ~TASystemSonderInfos() = default;

    std::unique_ptr<TASystemSonderInfos> Kopie() const {
        return std::make_unique<TASystemSonderInfos>(*this);
    }

    // The chain of printed system 1..500; none outside that range.
    TSystemSonderInfos* GetKette(int system) const;
    // The entry of the line in the chain of the system, or none.
    TSystemSonderInfos* Finde(int system, int zeile) const;

    // Write the offset / attribute of the line in the chain of the system,
    // inserting an entry in line order when needed. An entry that ends up
    // with neither offset nor attribute is removed, and none is created for
    // such a value. Systems outside 1..500 and line numbers outside
    // 0..32767 are ignored; the attribute must be 0..255. Answer whether
    // they were accepted.
    bool SetVerschiebung(int system, int zeile, int32_t verschiebung);
    bool SetAttribut(int system, int zeile, int attribut);

    // Whether no system has a chain.
    bool IstLeer() const;

    std::array<std::unique_ptr<TSystemSonderInfos>, MaxSysteme + 1> Systeme; // [1..500]

  private:
    TSystemSonderInfos* Eintrag(int system, int zeile);
    void EntferneFallsNeutral(int system, int zeile);
};
