/*
 * Allocates the driver header and a data block of the given length, and points the header at the
 * block.
 */
#include "midi/MyMidiHdr.h"

TMyMidiHdr::TMyMidiHdr(uint16_t laenge) : laenge_(laenge) {
    if (laenge == 0) return;
    header_ = std::make_unique<TMidiHeader>();
    daten_ = std::make_unique<uint8_t[]>(laenge); // value-initialised: zero-filled
    header_->Daten = daten_.get();
    header_->Pufferlaenge = laenge;
}
