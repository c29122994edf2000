/*
 * Packs short messages into one word and builds long messages that own a copy of their bytes.
 */
#include "midi/MyMidiEvent.h"

#include <algorithm>

uint32_t PackeKurznachricht(uint8_t status, uint8_t data1, uint8_t data2) {
    // For example, 0x90, 70, 127 packs to 0x007F4690.
    return uint32_t{status} | uint32_t{data1} << 8 | uint32_t{data2} << 16;
}

TMyMidiEvent TMyMidiEvent::Sysex(const uint8_t* bytes, uint16_t anzahl) {
    TMyMidiEvent ereignis(SysexStatus, 0, 0);
    ereignis.sysexLength = anzahl;
    // A null pointer or a zero count gives a message with no data and length 0. It still counts as
    // long because of its status.
    if (anzahl > 0 && bytes != nullptr) {
        ereignis.sysexData = std::make_unique<uint8_t[]>(anzahl);
        std::copy_n(bytes, anzahl, ereignis.sysexData.get());
    } else {
        ereignis.sysexLength = 0;
    }
    return ereignis;
}

uint32_t TMyMidiEvent::Kurznachricht() const { return PackeKurznachricht(status, data1, data2); }

// For example, 0xC5 gives 2, 0xF2 gives 3 and 0xF8 gives 1.
int LaengeKurznachricht(uint8_t status) {
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 2;
    case 0xF0: return status == 0xF2 ? 3 : (status == 0xF1 || status == 0xF3) ? 2 : 1;
    default: return 3;
    }
}
