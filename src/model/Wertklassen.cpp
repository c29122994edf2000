// The value classes note entry distinguishes besides the admissible values.
#include <algorithm>
#include <array>

#include "model/Noteneingabe.h"

namespace {
constexpr std::array<int32_t, 7> Triolenwerte{70, 140, 280, 560, 1120, 2240, 4480};
constexpr std::array<int32_t, 5> PunktierteWerte{630, 1260, 2520, 5040, 10080};
} // namespace

bool IstTriolenwert(int32_t wert) {
    return std::find(Triolenwerte.begin(), Triolenwerte.end(), wert) != Triolenwerte.end();
}

bool IstPunktierterWert(int32_t wert) {
    return std::find(PunktierteWerte.begin(), PunktierteWerte.end(), wert) != PunktierteWerte.end();
}
