// Bar numbers on the page: at the start of every system but the first, and
// at every n-th bar when the composition asks for that.
#include <gtest/gtest.h>

#include <string>

#include "LayoutHilfen.h"
#include "SeitenHilfen.h"
#include "model/Komposition.h"
#include "model/TaktInfo.h"

using namespace layouttest;

namespace {
// Bar numbers drawn on the page, with the place of each.
std::vector<TCanvasAufruf> Zahltexte(const TAufzeichnungsCanvas& c) {
    // Keeps only texts made purely of digits. The empty check is needed because find_first_not_of
    // on an empty string also returns npos.
    std::vector<TCanvasAufruf> zahlen;
    for (const auto& a : c.Aufrufe(TCanvasAufruf::Art::Text))
        if (!a.text.empty() && a.text.find_first_not_of("0123456789") == std::string::npos)
            zahlen.push_back(a);
    return zahlen;
}
} // namespace

TEST(TaktnummernTest, EverySystemButTheFirstOpensWithItsBarNumberAboveTheTopStaff) {
    for (const bool zeigen : {true, false}) {
        auto k = Notenpartitur(40, Ticks::Viertel, 2);
        k->GetAktLayout().Instrumentnamen = false;
        k->GetAktLayout().TaktnummerZeilenanfang = zeigen;
        TSeitenbild bild;
        ZeichneErsteSeite(*k, bild);
        const auto zahlen = Zahltexte(bild.canvas);
        int systeme = 0;
        // Systems are scanned from the second one, and the scan stops at the first system placed
        // on a later page.
        for (int i = 2; i <= bild.systeme.GetAnzSysteme(); ++i) {
            const Systemzeile& sys = bild.systeme.GetSystem(i);
            if (sys.Seite != 1) break;
            ++systeme;
            const std::string erwartet = std::to_string(sys.ErstePosition->TaktInfo->Taktnummer);
            const auto treffer = std::count_if(zahlen.begin(), zahlen.end(), [&](const auto& a) {
                // A number counts only when drawn at exactly the system origin x, above YPos and
                // less than five staff spaces above it.
                return a.text == erwartet && a.x == sys.XUrsprung && a.y < sys.YPos &&
                       a.y > sys.YPos - 5 * k->GetAktLayout().Notenlinienabstand;
            });
            EXPECT_EQ(treffer, zeigen ? 1 : 0) << "system " << i << " (once, over the top staff)";
        }
        ASSERT_GE(systeme, 1) << "the fixture needs a second system on page 1";
        // The total must equal the number of later systems on page 1, so the first system gets no
        // number and no other digit text appears.
        EXPECT_EQ(static_cast<int>(zahlen.size()), zeigen ? systeme : 0)
            << "no number over the first system, nothing else numbered";
    }
}

TEST(TaktnummernTest, EveryNthBarShowsItsNumberAtItsBarLine) {
    auto k = Notenpartitur(8, Ticks::Viertel, 1);
    k->GetAktLayout().Instrumentnamen = false;
    k->GetAktLayout().TaktnummerZeilenanfang = false;
    // With Seitenwert1 set to 5 and only eight bars, bar 5 is the only bar numbered.
    k->Seitenwert1 = 5;
    TSeitenbild bild;
    ZeichneErsteSeite(*k, bild);
    const auto zahlen = Zahltexte(bild.canvas);
    ASSERT_EQ(zahlen.size(), 1u);
    EXPECT_EQ(zahlen[0].text, "5");
    const T_PS* fuenfter = Takt(*k, 5);
    const Systemzeile& sys = bild.systeme.GetSystem(fuenfter->LayoutZeile);
    const int s = k->GetAktLayout().Notenlinienabstand;
    // The bar's XImSystem is scaled by s/5 into page units, and the number may sit up to one staff
    // space from that bar line.
    EXPECT_NEAR(zahlen[0].x, sys.XUrsprung + fuenfter->TaktInfo->XImSystem * s / 5, s);
}
