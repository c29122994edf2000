/*
 * Implements the note record's default contents and its bounds-checked access. 32-bit fields are
 * read and written least significant byte first. Out-of-range reads give 0 and out-of-range writes
 * are dropped. AusBytes rebuilds a record from a raw 52-byte image.
 */
#include "model/NoteR.h"

TNoteR::TNoteR() {
    SetTonhoehe(-1);
    SetNotenwert(1680);
    SetLautstaerke(100);
    SetMidiKuerzung(5);
    SetBalken(2);
    SetNotenhals(3);
    SetByte(OffByte38, 255);
}

uint8_t TNoteR::GetByte(std::size_t offset) const {
    return offset < Groesse ? daten_[offset] : 0;
}

void TNoteR::SetByte(std::size_t offset, uint8_t wert) {
    if (offset < Groesse) daten_[offset] = wert;
}

int32_t TNoteR::GetLong(std::size_t offset) const {
    // Groesse − 4 is 48, the last offset where four bytes still fit; offset 49 would reach past
    // byte 51.
    if (offset > Groesse - 4) return 0;
    uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i)
        w |= uint32_t{daten_[offset + i]} << (8 * i);
    return static_cast<int32_t>(w);
}

void TNoteR::SetLong(std::size_t offset, int32_t wert) {
    if (offset > Groesse - 4) return;
    const auto w = static_cast<uint32_t>(wert);
    for (std::size_t i = 0; i < 4; ++i)
        daten_[offset + i] = static_cast<uint8_t>(w >> (8 * i));
}

TNoteR TNoteR::AusBytes(const std::array<uint8_t, Groesse>& bytes) {
    TNoteR r;
    r.daten_ = bytes;
    return r;
}
