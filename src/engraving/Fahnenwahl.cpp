#include "engraving/Fahnenwahl.h"

#include "model/Zeit.h"

namespace {
constexpr int32_t Achtundzwanzigstel = 105;
constexpr int32_t DoppelteGanze = 26880;

struct TVerhaeltnis {
    int32_t zaehler;
    int32_t nenner;
};
// value = plain value × zaehler / nenner: plain, dotted, double-dotted,
// triplet, quintuplet, septuplet and the dotted tuplets.
constexpr TVerhaeltnis Verhaeltnisse[] = {{1, 1}, {3, 2}, {7, 4}, {2, 3}, {4, 5}, {4, 7}, {6, 5}, {6, 7}};
} // namespace

int32_t SchlichterNotenwert(int32_t wert) {
    for (const TVerhaeltnis& v : Verhaeltnisse)
        for (int32_t schlicht = Achtundzwanzigstel; schlicht <= DoppelteGanze; schlicht *= 2)
            if (static_cast<int64_t>(wert) * v.nenner == static_cast<int64_t>(schlicht) * v.zaehler)
                return schlicht;
    // Not a notated value: the largest plain value that fits into it.
    int32_t schlicht = Achtundzwanzigstel;
    while (schlicht * 2 <= wert && schlicht < DoppelteGanze) schlicht *= 2;
    return schlicht;
}

int AnzahlFahnen(int32_t wert) {
    const int32_t schlicht = SchlichterNotenwert(wert);
    int fahnen = 0;
    for (int32_t w = schlicht; w < Ticks::Viertel; w *= 2) ++fahnen;
    return fahnen;
}
