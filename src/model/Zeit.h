#pragma once
// The time unit: 13440 ticks to a whole note, divisible by 3, 5 and 7 so that
// tuplets down to the 128th are exact.
#include <cstdint>

namespace Ticks {
constexpr int32_t Ganze = 13440;
constexpr int32_t Halbe = 6720;
constexpr int32_t Viertel = 3360;
constexpr int32_t Achtel = 1680;
constexpr int32_t Sechzehntel = 840;
constexpr int32_t Zweiunddreissigstel = 420;
constexpr int32_t Vierundsechzigstel = 210;
} // namespace Ticks

// Voices are numbered 1..Stimmzahl; per-voice arrays are indexed 1..Stimmzahl.
constexpr int Stimmzahl = 4;
