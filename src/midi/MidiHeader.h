#pragma once
// The driver's header of a long (system exclusive) message buffer: what a back
// end fills or sends. The owner prepares it before handing it to a device and
// unprepares it when the device has given it back.
#include <atomic>
#include <cstdint>

struct TMidiHeader {
    static constexpr uint32_t Vorbereitet = 1;     // prepared
    static constexpr uint32_t Fertig = 2;          // given back by the device
    static constexpr uint32_t InWarteschlange = 4; // held by the device

    uint8_t* Daten = nullptr;
    uint32_t Pufferlaenge = 0;
    // Bytes the device wrote (input). Written by the device before it gives the
    // header back; read by the owner only afterwards.
    uint32_t AufgezeichneteBytes = 0;
    void* Benutzer = nullptr; // the owning TMyMidiHdr
    std::atomic<uint32_t> Flags{0};

    bool Hat(uint32_t flag) const { return (Flags.load(std::memory_order_acquire) & flag) != 0; }
    void Setze(uint32_t flag) { Flags.fetch_or(flag, std::memory_order_acq_rel); }
    void Loesche(uint32_t flag) { Flags.fetch_and(~flag, std::memory_order_acq_rel); }
};

// Marks the header as prepared; a header without a buffer cannot be prepared.
uint16_t HeaderVorbereiten(TMidiHeader& header);
// Takes the prepared mark away; refused while a device still holds the header.
uint16_t HeaderFreigeben(TMidiHeader& header);
