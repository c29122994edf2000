#pragma once
// Bar information: carried by the first slice of every bar. Holds the time
// signature, per-voice bar status and density, optional counter time
// signatures, the system definition taking effect here and, when a part
// begins here, the part record.
#include <array>
#include <cstdint>
#include <memory>

#include "model/Taktart.h"
#include "model/TeilInfo.h"
#include "model/Zeit.h"

class TNotenSystem;

class TTaktInfo {
  public:
    TTaktInfo();
    explicit TTaktInfo(const Taktart& taktart);
    ~TTaktInfo();
    TTaktInfo(const TTaktInfo&) = delete;
    TTaktInfo& operator=(const TTaktInfo&) = delete;

    // Takes over the values the bar-compression of the score file relies on:
    // metre, groups, display, layout words, system numbers, key count, display
    // flag and texts. Not the part record, the system or counter signatures.
    void Copy(const TTaktInfo& von);

    // A full copy of the bar's own data (with part record, system and counter
    // time signatures); the links to other bars are not copied.
    std::unique_ptr<TTaktInfo> Kopie() const;

    int32_t GetTaktDauer() const { return Taktart_.GetTaktDauer(); }
    const Taktart& GetTaktart() const { return Taktart_; }
    Taktart& GetTaktart() { return Taktart_; }

    // The system definition of this bar or of the nearest earlier bar that has one.
    TNotenSystem* Get_AktSystem() const;

    // The part record in force at this bar (of this bar or of its part start).
    TTeilInfo* GetTeilInForce() const;

    int32_t Einzug = 0;
    std::unique_ptr<TTeilInfo> Teil;
    std::array<int16_t, 3> Layoutwort{0, 0, 0};
    uint8_t Layoutbyte = 0;
    uint8_t Dichteaktiv = 1;
    uint8_t Taktflag = 0;
    uint8_t Layoutflag = 0;
    uint8_t Sonderstatus = 0;
    int32_t Layoutwort32 = 0;
    TTaktInfo* Teilanfang = nullptr;  // bar information owning the part record in force
    TTaktInfo* VorigerTakt = nullptr; // bar information of the previous bar
    std::unique_ptr<TNotenSystem> System;
    std::array<std::unique_ptr<TTaktInfo>, Stimmzahl + 1> Gegentaktart; // [1..4]
    std::array<int16_t, Stimmzahl + 1> Dichte{27, 27, 27, 27, 27};   // [0] whole bar
    std::array<int8_t, Stimmzahl + 1> Status{1, 1, 1, 1, 1};         // 1 normal, -n multi-bar rest
    Taktart Taktart_;
    int8_t AnzVorzeichenReal = 0;
    uint8_t TaktartAngezeigt = 0;
    int32_t SysNr = -1;
    int32_t SysNr2 = -1;
};
