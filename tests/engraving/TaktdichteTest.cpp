#include <gtest/gtest.h>

#include "LayoutHilfen.h"
#include "engraving/Taktdichte.h"

using namespace layouttest;

namespace {
TEST(Taktdichte, SetsDensityAndInvisibleFlagOfTheChosenBars) {
    auto k = Notenpartitur(6, 1680);
    EXPECT_EQ(SetzeTaktdichte(*k, Takt(*k, 2)->Nachfolger(), 3, 40, true), 3);
    for (int n = 1; n <= 6; ++n) {
        const TTaktInfo& takt = *Takt(*k, n)->TaktInfo;
        const bool gewaehlt = n >= 2 && n <= 4;
        EXPECT_EQ(takt.Dichte[0], gewaehlt ? 50 : 27) << n;
        EXPECT_EQ(takt.GetUnsichtbar(), gewaehlt) << n;
    }
    EXPECT_EQ(SetzeTaktdichte(*k, Takt(*k, 6), 10, 500, false), 1); // slider clamped, bars end
    EXPECT_EQ(Takt(*k, 6)->TaktInfo->Dichte[0], 110);

    k->SetAktStimme(3);
    k->SetEinzelstimmenmodus(true);
    SetzeTaktdichte(*k, Takt(*k, 1), 1, 0, false);
    EXPECT_EQ(Takt(*k, 1)->TaktInfo->Dichte[3], 10);
    EXPECT_EQ(Takt(*k, 1)->TaktInfo->Dichte[0], 27);
}

// "Optimale Dichte": the bars then fit one system, and the system takes them.
TEST(Taktdichte, OptimalDensityFillsOneSystem) {
    for (int32_t wert : {1680, 3360, 6720}) {
        SCOPED_TRACE(wert);
        auto k = Notenpartitur(10, wert);
        const int dichte = OptimaleDichte(*k, Takt(*k, 1), 4);
        EXPECT_GE(dichte, 10);
        EXPECT_LE(dichte, 110);
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(Takt(*k, n)->TaktInfo->Dichte[0], dichte);
        TSystemtabelle t;
        BerechneLayout(*k, t);
        EXPECT_GE(t.GetSystem(1).Taktzahl, 4);
        if (dichte < 110) {
            // One step denser no longer fits: the system would take fewer.
            for (int n = 1; n <= 4; ++n)
                Takt(*k, n)->TaktInfo->Dichte[0] = static_cast<int16_t>(dichte + 3);
            BerechneLayout(*k, t);
            EXPECT_LT(t.GetSystem(1).Taktzahl, 4);
        }
    }
}

// Four bars of sixteenths in four voices do not fit one system even at the
// lowest density: the search settles there.
TEST(Taktdichte, OptimalDensityOfBarsThatNeverFitIsTheLowest) {
    auto k = Notenpartitur(6, 840);
    EXPECT_EQ(OptimaleDichte(*k, Takt(*k, 1), 4), 10);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    EXPECT_LT(t.GetSystem(1).Taktzahl, 4);
}
} // namespace
