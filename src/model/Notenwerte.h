#pragma once
// Note values: the admissible durations in ticks and their tests,
// and the value object of a fixed split (`TWertObjekt`).
#include <array>
#include <cstdint>

namespace Notenwerte {

// The 35 admissible note values, ascending: the plain values from the 128th
// (105) to the double whole (26880), their single and double dots, triplets,
// quintuplets and septuplets.
inline constexpr std::array<int32_t, 35> Zulaessig{
    70,   105,  140,  210,  240,  280,  336,   420,   480,   560,   630,  672,
    840,  960,  1120, 1260, 1344, 1470, 1680,  1920,  2240,  2520,  2688, 2940,
    3360, 4480, 5040, 5880, 6720, 8960, 10080, 11760, 13440, 20160, 26880};

// The double-dotted values the strict variant of the test refuses.
inline constexpr std::array<int32_t, 3> Doppelpunktiert{1470, 2940, 5880};

// The quintuplet and the septuplet values.
inline constexpr std::array<int32_t, 4> Quintolen{336, 672, 1344, 2688};
inline constexpr std::array<int32_t, 4> Septolen{240, 480, 960, 1920};

// The largest admissible value (the double whole).
inline constexpr int32_t Groesster = 26880;

} // namespace Notenwerte

// True when the value is one of the 35 admissible note values.
bool IstNotenwert(int32_t wert);

// The variant of the test: with ohneDoppelpunkt set the double-dotted values
// 1470, 2940 and 5880 are refused too; anything above 26880 is always refused.
bool IstNotenwert(int32_t wert, bool ohneDoppelpunkt);

bool IstQuintolenwert(int32_t wert); // 336, 672, 1344, 2688
bool IstSeptolenwert(int32_t wert);  // 240, 480, 960, 1920

// A fixed split piece of a position (`FixFragwerte`): a value in ticks and the
// kind of the piece (the division the piece is notated with).
struct TWertObjekt {
    int32_t Wert = 0;
    uint8_t Art = 0;

    bool operator==(const TWertObjekt&) const = default;
};
