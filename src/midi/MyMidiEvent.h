#pragma once
// One MIDI event as it travels between the devices and the rest of the
// program. With system exclusive data (or status 0xF0) it is a long message,
// otherwise the short message status, data1, data2.
#include <cstdint>
#include <memory>

class TMyMidiEvent {
  public:
    static constexpr uint8_t SysexStatus = 0xF0;

    TMyMidiEvent() = default;
    TMyMidiEvent(uint8_t status_, uint8_t data1_, uint8_t data2_)
        : status(status_), data1(data1_), data2(data2_) {}
    // A long message holding a copy of the bytes.
    static TMyMidiEvent Sysex(const uint8_t* bytes, uint16_t anzahl);

    bool IstLang() const { return sysexData != nullptr || status == SysexStatus; }
    // The packed short message: status | data1 << 8 | data2 << 16.
    uint32_t Kurznachricht() const;

    uint8_t status = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint32_t timestamp = 0;
    uint16_t sysexLength = 0;
    std::unique_ptr<uint8_t[]> sysexData;
};

uint32_t PackeKurznachricht(uint8_t status, uint8_t data1, uint8_t data2);

// Bytes of a short message with this status byte, the status included
// (running status is not used).
int LaengeKurznachricht(uint8_t status);
