/*
 * Tests how a key is sorted into a voice's register. Tonlagenbereich picks low, middle or high
 * from the limits in TStimmInfo::Tonlage. Tonlagentext turns that into "voice name/register name",
 * or the plain text "Tonlage" for a key outside the voice's range. The tests cover default and
 * custom limits, the exact boundaries, empty register names, and overlapping limits.
 */
#include <gtest/gtest.h>

#include "model/StimmInfo.h"
#include "theory/Tonlage.h"

namespace {
TStimmInfo Sopran() {
    TStimmInfo stimme;
    stimme.Name = "Sopran";
    // Names are given high, middle, low; the expected texts show that index 0 names the high
    // register and index 2 the low one.
    stimme.Lagennamen = {"hoch", "mittel", "tief"};
    return stimme;
}
} // namespace

TEST(Tonlage, DefaultLimits) {
    // The register tests below use only Tiefster, TieflageBis, HochlageAb and Hoechster.
    TTonlagengrenzen g;
    EXPECT_EQ(g.Hoechster, 83);
    EXPECT_EQ(g.Tiefster, 47);
    EXPECT_EQ(g.HoechsterGuter, 80);
    EXPECT_EQ(g.TiefsterGuter, 54);
    EXPECT_EQ(g.HochlageAb, 72);
    EXPECT_EQ(g.TieflageBis, 60);
    TStimmInfo stimme;
    for (const std::string& name : stimme.Lagennamen)
        EXPECT_EQ(name, "");
}

TEST(Tonlage, RegisterOfEveryKeyWithTheDefaultLimits) {
    TStimmInfo stimme = Sopran();
    for (int taste = -2; taste <= 130; ++taste) {
        TTonlagenbereich erwartet = LageKeine;
        std::string text = "Tonlage";
        // With the defaults, low is 47..60, middle 61..71 and high 72..83, all inclusive. The
        // range -2..130 also covers negative values and keys above 127.
        if (taste >= 47 && taste <= 60) {
            erwartet = LageTief;
            text = "Sopran/tief";
        } else if (taste >= 61 && taste <= 71) {
            erwartet = LageMitte;
            text = "Sopran/mittel";
        } else if (taste >= 72 && taste <= 83) {
            erwartet = LageHoch;
            text = "Sopran/hoch";
        }
        EXPECT_EQ(Tonlagenbereich(stimme, taste), erwartet) << taste;
        EXPECT_EQ(Tonlagentext(stimme, taste), text) << taste;
    }
}

TEST(Tonlage, RegisterBoundaries) {
    TStimmInfo stimme = Sopran();
    EXPECT_EQ(Tonlagentext(stimme, 60), "Sopran/tief");
    EXPECT_EQ(Tonlagentext(stimme, 61), "Sopran/mittel");
    EXPECT_EQ(Tonlagentext(stimme, 71), "Sopran/mittel");
    EXPECT_EQ(Tonlagentext(stimme, 72), "Sopran/hoch");
    EXPECT_EQ(Tonlagentext(stimme, 83), "Sopran/hoch");
    EXPECT_EQ(Tonlagentext(stimme, 46), "Tonlage");
    EXPECT_EQ(Tonlagentext(stimme, 84), "Tonlage");
}

TEST(Tonlage, EmptyNamesAndOwnLimits) {
    TStimmInfo stimme;
    stimme.Name = "Bass";
    // No register names are set, so the text is the voice name, a slash and an empty name.
    EXPECT_EQ(Tonlagentext(stimme, 65), "Bass/"); // register names empty by default

    stimme.Lagennamen = {"H", "M", "T"};
    stimme.Tonlage.Tiefster = 40;
    stimme.Tonlage.TieflageBis = 52;
    stimme.Tonlage.HochlageAb = 60;
    stimme.Tonlage.Hoechster = 64;
    // With limits 40, 52, 60 and 64, key 53 lies between TieflageBis and HochlageAb, so it is
    // middle; 39 and 65 lie outside the range.
    EXPECT_EQ(Tonlagentext(stimme, 39), "Tonlage");
    EXPECT_EQ(Tonlagentext(stimme, 40), "Bass/T");
    EXPECT_EQ(Tonlagentext(stimme, 52), "Bass/T");
    EXPECT_EQ(Tonlagentext(stimme, 53), "Bass/M");
    EXPECT_EQ(Tonlagentext(stimme, 60), "Bass/H");
    EXPECT_EQ(Tonlagentext(stimme, 64), "Bass/H");
    EXPECT_EQ(Tonlagentext(stimme, 65), "Tonlage");
}

TEST(Tonlage, LaterRangeReplacesEarlierOne) {
    // Overlapping limits: the tests run low, middle, high and the last match wins.
    TStimmInfo stimme = Sopran();
    stimme.Tonlage.Tiefster = 40;
    stimme.Tonlage.TieflageBis = 70;
    stimme.Tonlage.HochlageAb = 65;
    stimme.Tonlage.Hoechster = 90;
    EXPECT_EQ(Tonlagentext(stimme, 50), "Sopran/tief");
    // 65 satisfies both ≤ 70 (low) and ≥ 65 (high), and high is the result; 50 is only low.
    EXPECT_EQ(Tonlagentext(stimme, 65), "Sopran/hoch");
    EXPECT_EQ(Tonlagentext(stimme, 70), "Sopran/hoch");
    EXPECT_EQ(Tonlagentext(stimme, 91), "Tonlage");
}
