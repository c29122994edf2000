#pragma once
// A long-message buffer: a driver header and its zero-filled data block. The
// header's user field points back at this object wherever the header is
// handed to a device, so that the object can be found when it comes back.
#include <cstdint>
#include <memory>

#include "midi/MidiHeader.h"

class TMyMidiHdr {
  public:
    // A length of 0 allocates nothing. Throws std::bad_alloc when memory runs out.
    explicit TMyMidiHdr(uint16_t laenge);

    TMidiHeader* Header() { return header_.get(); }
    uint8_t* Daten() { return daten_.get(); }
    uint16_t Laenge() const { return laenge_; }

  private:
    std::unique_ptr<TMidiHeader> header_;
    std::unique_ptr<uint8_t[]> daten_;
    uint16_t laenge_ = 0;
};
