/*
 * Checks whether a tick value is in one of the note-value tables, by binary search. The
 * static_asserts check at compile time that each table is ascending, which std::binary_search
 * needs. The strict IstNotenwert first refuses values above Groesster and, when asked, the
 * double-dotted values, then falls back to the plain test.
 */
#include "model/Notenwerte.h"

#include <algorithm>

static_assert(std::is_sorted(Notenwerte::Zulaessig.begin(), Notenwerte::Zulaessig.end()));
static_assert(std::is_sorted(Notenwerte::Doppelpunktiert.begin(),
                             Notenwerte::Doppelpunktiert.end()));
static_assert(std::is_sorted(Notenwerte::Quintolen.begin(), Notenwerte::Quintolen.end()));
static_assert(std::is_sorted(Notenwerte::Septolen.begin(), Notenwerte::Septolen.end()));

namespace {
// Works for any table length N; a sorted table of 35 entries needs at most six comparisons.
template <std::size_t N> bool Enthaelt(const std::array<int32_t, N>& liste, int32_t wert) {
    return std::binary_search(liste.begin(), liste.end(), wert);
}
} // namespace

bool IstNotenwert(int32_t wert) {
    return Enthaelt(Notenwerte::Zulaessig, wert);
}

bool IstNotenwert(int32_t wert, bool ohneDoppelpunkt) {
    if (wert > Notenwerte::Groesster) return false;
    if (ohneDoppelpunkt && Enthaelt(Notenwerte::Doppelpunktiert, wert)) return false;
    return IstNotenwert(wert);
}

bool IstQuintolenwert(int32_t wert) {
    return Enthaelt(Notenwerte::Quintolen, wert);
}

bool IstSeptolenwert(int32_t wert) {
    return Enthaelt(Notenwerte::Septolen, wert);
}
