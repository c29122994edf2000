// Bar lines of a block of staves: through the whole block when the block
// asks for it, as in piano and choir systems, else staff by staff.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LayoutHilfen.h"
#include "Linienzug.h"
#include "SeitenHilfen.h"
#include "engraving/SystemInhalt.h"
#include "model/Komposition.h"
#include "model/NotenSystem.h"
#include "model/TaktInfo.h"
#include "model/ZeilenBlock.h"

using namespace layouttest;

namespace {
// Vertical strokes right of the staff start that cross the gap below row 0.
std::vector<int> DurchDieLuecke(const TSeitenbild& bild, const std::vector<TZeilenInhalt>& zeilen) {
    const int mitte = (zeilen[0].Lage.YUnten() + zeilen[1].Lage.YOben) / 2;
    std::vector<int> xs;
    for (const Strecke& st : Strecken(bild.canvas))
        if (st.Senkrecht() && st.x1 > zeilen[0].XAnfang && std::min(st.y1, st.y2) < mitte &&
            std::max(st.y1, st.y2) > mitte)
            xs.push_back(st.x1);
    return xs;
}
} // namespace

TEST(BlockTaktstrichTest, BarLinesRunThroughABlockOnlyWhenItAsksForIt) {
    for (const bool durch : {false, true}) {
        auto k = Notenpartitur(4, Ticks::Viertel, 2);
        k->GetAktLayout().Instrumentnamen = false;
        k->GetErsterPlatz()->TaktInfo->Get_AktSystem()->GetBlock(1)->TaktstricheDurch = durch;
        TSeitenbild bild;
        ZeichneErsteSeite(*k, bild);
        const TSeitenmassstab m{1.0, k->GetAktLayout().Notenlinienabstand, 0};
        const std::vector<TZeilenInhalt> zeilen = Systemzeilen(*k, bild.systeme, 1, m);
        ASSERT_EQ(zeilen.size(), 2u);
        ASSERT_EQ(zeilen[0].Block, zeilen[1].Block) << "both staves in one block";
        const std::vector<int> xs = DurchDieLuecke(bild, zeilen);
        if (!durch) {
            EXPECT_TRUE(xs.empty()) << "each staff has its own bar lines";
            continue;
        }
        ASSERT_GE(zeilen[0].Taktstriche.size(), 2u);
        for (const TSatzTaktstrich& strich : zeilen[0].Taktstriche)
            EXPECT_NE(std::find(xs.begin(), xs.end(), strich.X), xs.end())
                << "the bar line at " << strich.X << " reaches the lower staff";
    }
}
