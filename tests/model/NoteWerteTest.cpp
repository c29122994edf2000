/*
 * Pins exactly which durations IstNotenwert accepts, and what its second argument changes. With
 * that argument, three listed values are excluded and anything above 26880 is refused. Two further
 * checks list which values count as quintuplet and septuplet durations.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/Notenwerte.h"

TEST(NoteWerte, TheThirtyFiveAdmissibleValuesAreAccepted) {
    const std::set<int32_t> erwartet{70,   105,  140,  210,   240,   280,   336,   420,  480,
                                     560,  630,  672,  840,   960,   1120,  1260,  1344, 1470,
                                     1680, 1920, 2240, 2520,  2688,  2940,  3360,  4480, 5040,
                                     5880, 6720, 8960, 10080, 11760, 13440, 20160, 26880};
    EXPECT_EQ(erwartet.size(), 35u);
    for (int32_t w : erwartet)
        EXPECT_TRUE(IstNotenwert(w)) << w;
    int angenommen = 0;
    // Scanning every value from -30000 to 60000 makes sure that nothing outside the 35 listed
    // values is accepted.
    for (int32_t w = -30000; w <= 60000; ++w)
        if (IstNotenwert(w)) {
            ++angenommen;
            EXPECT_TRUE(erwartet.count(w)) << w;
        }
    EXPECT_EQ(angenommen, 35);
}

TEST(NoteWerte, OthersAreRefused) {
    // The refused values include zero, a negative, 1681 next to an accepted value, and 40320 and
    // 53760 above the largest.
    for (int32_t w : {0, -1680, 1, 315, 735, 23520, 40320, 1000, 1681, 53760})
        EXPECT_FALSE(IstNotenwert(w)) << w;
}

TEST(NoteWerte, VariantExcludesDoubleDotsOnlyWhenAsked) {
    // Passing true drops only 1470, 2940 and 5880; other values such as 11760 and 26880 stay
    // accepted.
    for (int32_t w : {1470, 2940, 5880}) {
        EXPECT_TRUE(IstNotenwert(w, false)) << w;
        EXPECT_FALSE(IstNotenwert(w, true)) << w;
    }
    EXPECT_TRUE(IstNotenwert(11760, true));
    EXPECT_TRUE(IstNotenwert(5040, true));
    EXPECT_TRUE(IstNotenwert(26880, true));
}

TEST(NoteWerte, VariantRejectsEverythingAboveTheDoubleWhole) {
    for (bool ohne : {false, true}) {
        EXPECT_FALSE(IstNotenwert(26881, ohne));
        EXPECT_FALSE(IstNotenwert(40320, ohne));
        EXPECT_FALSE(IstNotenwert(53760, ohne));
    }
}

TEST(NoteWerte, TupletClasses) {
    // Each class is checked only on its four listed values plus one value outside it.
    for (int32_t w : {336, 672, 1344, 2688})
        EXPECT_TRUE(IstQuintolenwert(w));
    for (int32_t w : {240, 480, 960, 1920})
        EXPECT_TRUE(IstSeptolenwert(w));
    EXPECT_FALSE(IstQuintolenwert(1680));
    EXPECT_FALSE(IstSeptolenwert(2240));
}

TEST(NoteWerte, WertObjektDefaults) {
    TWertObjekt w;
    EXPECT_EQ(w.Wert, 0);
    EXPECT_EQ(w.Art, 0);
    // TWertObjekt compares equal field by field after aggregate initialisation.
    EXPECT_EQ((TWertObjekt{1680, 2}), (TWertObjekt{1680, 2}));
}
