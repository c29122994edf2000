#include <gtest/gtest.h>

#include "engraving/Notenwertbreite.h"

namespace {
struct TFall {
    int32_t dauer;
    int dichte;
    int breite;
};

// Widths worked out by hand from the duration table: the base is raised to
// its power first and the product truncated once; then triplets take 5/6,
// long values at least 25, dotted values their allowance.
TEST(Notenwertbreite, FollowsTheDurationTable) {
    const TFall faelle[] = {
        {3360, 35, 22},  // 0.8² = 0.64, narrower than the values just below
        {3359, 35, 24},  // 0.84² = 0.7056
        {2520, 35, 23},  // trunc(0.592704 × 35) = 20, dotted eighth + 3
        {560, 35, 10},   // trunc(13 × 5 / 6)
        {70, 35, 7},     // trunc(0.72⁴ × 35) = 9, triplet: 9 × 5 / 6
        {420, 35, 9},
        {1680, 35, 18},  // trunc(0.5184 × 35)
        {630, 35, 15},   // 13 + 2
        {1470, 35, 20},  // 18 + 2
        {1260, 35, 21},  // 18 + 3
        {2940, 35, 27},  // trunc(0.7056 × 35) = 24, + 3
        {4480, 35, 23},  // trunc(0.8 × 35) = 28, triplet: 23
        {5040, 35, 28},
        {6720, 35, 28},  // trunc(0.81 × 35)
        {10080, 35, 35}, // the density itself
        {13440, 35, 42}, // trunc(1.2 × 35)
        {13440, 10, 25}, // above 10080 at least 25
        {20160, 10, 25},
        {0, 35, 5},
        {-1680, 35, 5},
        {20161, 35, 25}, // 5, but above 10080 at least 25
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(Notenwertbreite(f.dauer, f.dichte), f.breite) << f.dauer << " at " << f.dichte;
}

TEST(Notenwertbreite, GrowsWithTheDensity) {
    for (int32_t dauer : {420, 1680, 3360, 6720, 13440})
        EXPECT_LE(Notenwertbreite(dauer, 20), Notenwertbreite(dauer, 110)) << dauer;
}
} // namespace
