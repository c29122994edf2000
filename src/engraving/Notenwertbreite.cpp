/*
 * Maps a duration in ticks and a bar density to a width. The duration picks a band, and the band
 * picks a factor and a power that scale the density; shorter durations shrink more. Triplet values
 * then lose a sixth, and a few listed values get fixed additions.
 */
#include "engraving/Notenwertbreite.h"

#include <algorithm>

namespace {
// The density multiplied by the base `exponent` times and truncated once.
int Gestaffelt(int dichte, double basis, int exponent) {
    // The product is truncated only once at the end: 35 × 0.72² = 18.14 gives 18.
    double breite = dichte;
    for (int i = 0; i < exponent; ++i) breite *= basis;
    return static_cast<int>(breite);
}

int Grundbreite(int32_t d, int dichte) {
    // Durations outside 1..20160 get a fixed 5, whatever the density.
    if (d <= 0 || d > 20160) return 5;
    if (d <= 420) return Gestaffelt(dichte, 0.72, 4);
    if (d <= 840) return Gestaffelt(dichte, 0.72, 3);
    if (d <= 1680) return Gestaffelt(dichte, 0.72, 2);
    if (d <= 2520) return Gestaffelt(dichte, 0.84, 3);
    if (d < 3360) return Gestaffelt(dichte, 0.84, 2);
    if (d == 3360) return Gestaffelt(dichte, 0.8, 2);
    if (d <= 5040) return Gestaffelt(dichte, 0.8, 1);
    if (d <= 6720) return Gestaffelt(dichte, 0.81, 1);
    if (d <= 10080) return dichte;
    return Gestaffelt(dichte, 1.2, 1);
}

bool IstTriolenwert(int32_t d) {
    return d == 70 || d == 140 || d == 280 || d == 560 || d == 1120 || d == 2240 || d == 4480;
}
} // namespace

int Notenwertbreite(int32_t dauer, int dichte) {
    int breite = Grundbreite(dauer, dichte);
    // At density 35, a value of 140 gives 35 × 0.72⁴ = 6.27, which truncates to 6; the triplet
    // step then gives 6 × 5 / 6 = 5.
    if (IstTriolenwert(dauer)) breite = breite * 5 / 6;
    // Values longer than 10080 are never narrower than 25.
    if (dauer > 10080) breite = std::max(breite, 25);
    if (dauer == 630 || dauer == 1470) breite += 2;
    if (dauer == 1260 || dauer == 2520 || dauer == 2940) breite += 3;
    return breite;
}
