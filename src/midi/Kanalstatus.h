#pragma once
// The status byte of a channel message. Voice channels are 1..16; a channel
// outside that range (a damaged or unset voice) is taken as the nearest valid
// one, so that the status byte always stays a channel message of its kind.
#include <algorithm>
#include <cstdint>

inline uint8_t Kanalstatus(uint8_t art, int kanal) {
    const int kanalIndex = std::clamp(kanal, 1, 16) - 1;
    return static_cast<uint8_t>((art & 0xF0) | kanalIndex);
}
