// A multi-bar rest on the page: one bar with the thick bar and its number,
// and no bar lines or rests for the bars it absorbs.
#include <gtest/gtest.h>

#include <algorithm>

#include "LayoutHilfen.h"
#include "Linienzug.h"
#include "SeitenHilfen.h"
#include "model/TaktInfo.h"

using namespace layouttest;

// Bars 2 to 4 are marked as one rest, and the test expects the page to draw them as a single bar
// with the thick bar on the middle line and the digit 3 above it.
TEST(MehrtaktpauseTest, AThreeBarRestIsOneBarWithTheHBarAndItsNumber) {
    auto k = LeerePartitur(6, 1);
    k->GetAktLayout().Instrumentnamen = false;
    T_PS* rest = Takt(*k, 2);
    // Bar 2 carries the status -3 and bars 2 to 4 are all flagged with Sonderstatus 1, which is
    // what makes the page treat bar 2 as the drawn bar and leave out bars 3 and 4.
    rest->TaktInfo->Status[0] = -3;
    for (int n = 2; n <= 4; ++n)
        Takt(*k, n)->TaktInfo->Sonderstatus = 1;
    navtest::LegeLangeNote(rest, 1, -1, 13440);
    TSeitenbild bild;
    ZeichneErsteSeite(*k, bild);
    const Systemzeile& sys = bild.systeme.GetSystem(1);
    ASSERT_EQ(bild.systeme.GetAnzSysteme(), 1);
    const int s = k->GetAktLayout().Notenlinienabstand;
    const int mitte = sys.YPos + 2 * s;

    std::vector<int> taktstriche;
    const Strecke* balken = nullptr;
    const auto strecken = Strecken(bild.canvas);
    for (const Strecke& st : strecken) {
        // A bar line is a vertical stroke that starts at the system top, spans at least the four
        // spaces of the staff (one pixel of slack), and lies right of XUrsprung, which excludes
        // the line at the system's start.
        if (st.Senkrecht() && st.y1 == sys.YPos && st.Laenge() >= 4 * s - 1 &&
            st.x1 > sys.XUrsprung)
            taktstriche.push_back(st.x1);
        // The thick bar is a horizontal stroke on the middle line (YPos plus two spaces) that is
        // at least one space wide; if several match, the last one wins.
        if (st.Waagerecht() && st.y1 == mitte && st.breite >= s) balken = &st;
    }
    std::sort(taktstriche.begin(), taktstriche.end());
    // the final bar line's thin and thick strokes count once
    taktstriche.erase(std::unique(taktstriche.begin(), taktstriche.end(),
                                  [&](int a, int b) { return b - a < s; }),
                      taktstriche.end());
    EXPECT_EQ(taktstriche.size(), 4u) << "bars 1 | 2-4 | 5 | 6, and the final bar line";
    ASSERT_NE(balken, nullptr) << "the thick bar on the middle line";
    ASSERT_GE(taktstriche.size(), 2u);
    // The bar must lie between bar 1's closing line and the line that ends the rest bar.
    EXPECT_GT(balken->x1, taktstriche[0]);
    EXPECT_LT(balken->x2, taktstriche[1]);

    TUrsprungsSymbole tabelle;
    tabelle.WaehleStartschrift(true);
    const auto ziffern = bild.canvas.Aufrufe(TCanvasAufruf::Art::Zeichen);
    // The digit 3 is the start-font glyph ErsteZiffer + 3, and it counts only if its x falls
    // within the bar's ends.
    const bool dreiDarueber = std::any_of(ziffern.begin(), ziffern.end(), [&](const auto& a) {
        return a.zeichen == tabelle.GetZeichen(TUrsprungsSymbole::ErsteZiffer + 3) &&
               a.x > balken->x1 && a.x < balken->x2;
    });
    EXPECT_TRUE(dreiDarueber) << "the number 3 over the bar";
}
