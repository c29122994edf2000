#pragma once
// Narrowing that saturates instead of wrapping: values computed in 64 bits
// are stored into the model's 16- and 32-bit fields.
#include <algorithm>
#include <cstdint>
#include <limits>

template <typename Ziel> Ziel Begrenze(int64_t wert) {
    return static_cast<Ziel>(std::clamp<int64_t>(wert, std::numeric_limits<Ziel>::min(),
                                                 std::numeric_limits<Ziel>::max()));
}
inline int32_t Begrenze32(int64_t wert) { return Begrenze<int32_t>(wert); }
inline int16_t Begrenze16(int64_t wert) { return Begrenze<int16_t>(wert); }
