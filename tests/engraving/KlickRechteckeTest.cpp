/*
 * Exercises the click-rectangle table on a 200 by 200 pixel canvas with staff spacing 9: setting
 * entries by number, hit tests, signed indices that count symbol and group entries apart, anchors,
 * dragging by a click vector, inverted outlines and their removal, blinking through an injected
 * wait, and clearing. SetUp gives the table its spacing and canvas before any other call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PixelCanvas.h"
#include "engraving/KlickRechtecke.h"

namespace {
// u = 9, so a rectangle set from x1..x2 reaches 3 pixels further on each side.
class KlickRechteckeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tabelle.setNotenlinienabstand(9);
        tabelle.canvas = &canvas;
    }
    TKlickRechtecke tabelle;
    PixelCanvas canvas{200, 200};
};

TEST_F(KlickRechteckeTest, SettingWidensHorizontallyAndIgnoresNumbersOutsideTheTable) {
    // Arguments as used here: x1, y1, anchor x and y, group flag, identifier, entry number, y2,
    // x2; with u 9 the x range 20..40 widens by 3 to 17..43 while y stays 30..50.
    tabelle.SetzeSymbolRechteck(20, 30, 0, 0, 0, 7, 3, 50, 40);
    const TKlickRechteck* e = tabelle.EintragNr(3);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Links, 17);
    EXPECT_EQ(e->Rechts, 43);
    EXPECT_EQ(e->Oben, 30);
    EXPECT_EQ(e->Unten, 50);
    EXPECT_EQ(tabelle.GetAnzahl(), 3) << "the count is the highest number set";

    // Numbers 13 and 0 fall outside the table and change nothing.
    tabelle.SetzeSymbolRechteck(20, 30, 0, 0, 0, 7, 13, 50, 40);
    tabelle.SetzeSymbolRechteck(20, 30, 0, 0, 0, 7, 0, 50, 40);
    EXPECT_EQ(tabelle.GetAnzahl(), 3);
}

TEST_F(KlickRechteckeTest, OnlyPointsStrictlyInsideHitAndTheHighestNumberWins) {
    tabelle.SetzeSymbolRechteck(23, 30, 0, 0, 0, 1, 1, 50, 37); // 20..40 × 30..50
    tabelle.SetzeSymbolRechteck(33, 40, 0, 0, 0, 2, 2, 60, 47); // 30..50 × 40..60
    struct Fall {
        int x, y, erwartet;
    };
    // Points on an edge miss; 35,45 lies in both rectangles and 2 wins, while 45,55 lies only in
    // the second.
    for (const Fall f : std::vector<Fall>{{20, 35, 0},
                                          {40, 35, 0},
                                          {25, 30, 0},
                                          {25, 50, 0},
                                          {21, 31, 1},
                                          {35, 45, 2},
                                          {45, 55, 2},
                                          {100, 100, 0}})
        EXPECT_EQ(tabelle.WelchesRechteck(f.x, f.y), f.erwartet) << f.x << "," << f.y;
    EXPECT_TRUE(tabelle.EintragNr(1)->Markiert) << "every hit entry is marked";
    EXPECT_TRUE(tabelle.EintragNr(2)->Markiert);
}

TEST_F(KlickRechteckeTest, SignedIndicesCountSymbolsAndGroupsSeparately) {
    // entries: 1 symbol, 2 group, 3 symbol, 4 group
    tabelle.SetzeSymbolRechteck(13, 10, 0, 0, 0, 11, 1, 20, 17);
    tabelle.SetzeSymbolRechteck(33, 10, 0, 0, 1, 22, 2, 20, 37);
    tabelle.SetzeSymbolRechteck(53, 10, 0, 0, 0, 33, 3, 20, 57);
    tabelle.SetzeSymbolRechteck(73, 10, 0, 0, 2, 44, 4, 20, 77);
    // A positive index counts symbol entries only and a negative one group entries only, so 2 is
    // entry 3 and -2 is entry 4; 3 and 0 find none.
    EXPECT_EQ(tabelle.Eintrag(2), tabelle.EintragNr(3));
    EXPECT_EQ(tabelle.Eintrag(-1), tabelle.EintragNr(2));
    EXPECT_EQ(tabelle.Eintrag(-2), tabelle.EintragNr(4));
    EXPECT_EQ(tabelle.Eintrag(3), nullptr);
    EXPECT_EQ(tabelle.Eintrag(0), nullptr);

    uint8_t kennung = 0;
    bool gruppe = false;
    // The signed index comes back as the result, the identifier and group flag through the
    // references.
    EXPECT_EQ(tabelle.IsInSymbolRechteck(55, 15, kennung, gruppe), 2);
    EXPECT_EQ(kennung, 33);
    EXPECT_FALSE(gruppe);
    EXPECT_EQ(tabelle.IsInSymbolRechteck(75, 15, kennung, gruppe), -2);
    EXPECT_EQ(kennung, 44);
    EXPECT_TRUE(gruppe);
}

TEST_F(KlickRechteckeTest, AnchorIsTakenOnlyForSymbolsAndPositiveCoordinates) {
    tabelle.SetzeSymbolRechteck(20, 30, 5, 6, 0, 0, 1, 50, 40);
    tabelle.SetzeSymbolRechteck(20, 30, 5, 6, 1, 0, 2, 50, 40);
    // A negative anchor x leaves no anchor, though AnkerY is still stored.
    tabelle.SetzeSymbolRechteck(20, 30, -5, 6, 0, 0, 3, 50, 40);
    EXPECT_TRUE(tabelle.EintragNr(1)->HatAnker());
    EXPECT_FALSE(tabelle.EintragNr(2)->HatAnker());
    EXPECT_FALSE(tabelle.EintragNr(3)->HatAnker());
    EXPECT_EQ(tabelle.EintragNr(3)->AnkerY, 6);
}

TEST_F(KlickRechteckeTest, DraggingMovesTheOutlineAndReportsTheDisplacement) {
    tabelle.SetzeSymbolRechteck(23, 30, 10, 10, 0, 5, 1, 50, 37); // 20..40 × 30..50
    uint8_t kennung = 0;
    bool gruppe = false;
    const int index = tabelle.IsInSymbolRechteck(25, 35, kennung, gruppe);
    ASSERT_EQ(index, 1);
    tabelle.SetzeAktRechteck(index);
    tabelle.SetClickVektor(25, 35, index);
    int dx = 0, dy = 0;
    // The click vector is the rectangle's top-left minus the click: 20 - 25 and 30 - 35 give -5
    // each.
    EXPECT_EQ(tabelle.GetAktSymbolRechteck(dx, dy), 1);
    EXPECT_EQ(dx, -5);
    EXPECT_EQ(dy, -5);

    // Adding the vector puts the top-left at 55, 65; the shifts are 55 - 20 and 65 - 30, both 35,
    // and the rectangle now covers 55..75 × 65..85.
    tabelle.VerschiebeSymbolRechteck(60 + dx, 70 + dy, index); // mouse moved to (60, 70)
    EXPECT_EQ(tabelle.GetXVerschiebung(index), 35);
    EXPECT_EQ(tabelle.GetYVerschiebung(index), 35);
    EXPECT_EQ(tabelle.GetY(index), 65);
    EXPECT_EQ(tabelle.EintragNr(1)->Rechts - tabelle.EintragNr(1)->Links, 20) << "the size is kept";
    EXPECT_EQ(tabelle.WelchesRechteck(25, 35), 0);
    EXPECT_EQ(tabelle.WelchesRechteck(65, 75), 1);
}

TEST_F(KlickRechteckeTest, InvertedOutlinesLeaveThePageAsItWasOnceRemoved) {
    const TBitmap leer = canvas.Bild();
    tabelle.SetzeSymbolRechteck(23, 30, 10, 10, 0, 5, 1, 50, 37);
    tabelle.SetzeSymbolRechteck(83, 30, 0, 0, 1, 6, 2, 50, 97);
    tabelle.ZeichneAlleSymbolRechtecke();
    EXPECT_EQ(canvas.GetPixel(19, 35), Schwarz) << "outline one pixel outside the rectangle";
    EXPECT_EQ(canvas.GetPixel(20, 35), Weiss);

    // Index -1 picks the first group entry, number 2, which stays shown while entry 1 is no longer
    // shown.
    tabelle.SetzeAktRechteck(-1);
    EXPECT_TRUE(tabelle.EintragNr(2)->Gezeigt);
    EXPECT_FALSE(tabelle.EintragNr(1)->Gezeigt);
    EXPECT_TRUE(tabelle.IstEinRechteckMakiert());

    std::vector<std::chrono::milliseconds> pausen;
    tabelle.SetWarten([&](std::chrono::milliseconds ms) { pausen.push_back(ms); });
    tabelle.RechteckeBlinken();
    // Blinking waits six times 35 ms through the injected wait, so the test never sleeps.
    EXPECT_EQ(pausen, std::vector<std::chrono::milliseconds>(6, std::chrono::milliseconds(35)));

    tabelle.VerschiebeSymbolRechteck(100, 100, -1);
    tabelle.InitRechteckArray();
    // Drawing an inverted outline again removes it, so after the last move and the reset the
    // canvas matches the blank snapshot.
    EXPECT_EQ(canvas.Bild(), leer);
    EXPECT_EQ(tabelle.GetAnzahl(), 0);
    EXPECT_FALSE(tabelle.IstEinRechteckMakiert());
}

TEST_F(KlickRechteckeTest, ClearingWhitensTheGrownAreaAndFreesTheEntry) {
    canvas.SetPixel(17, 27, Schwarz); // inside the area grown by u div 3
    canvas.SetPixel(16, 27, Schwarz); // outside it
    // The left edge is 17 after widening and the top 30 less 3 is 27, so 17, 27 is the corner of
    // the cleared area.
    tabelle.SetzeSymbolRechteck(23, 30, 0, 0, 0, 5, 1, 50, 37);
    tabelle.ClearSymbolRechteck(1);
    EXPECT_EQ(canvas.GetPixel(17, 27), Weiss);
    EXPECT_EQ(canvas.GetPixel(16, 27), Schwarz);
    EXPECT_FALSE(tabelle.EintragNr(1)->InGebrauch());
    // A freed entry is no longer hit, even at its middle.
    EXPECT_EQ(tabelle.WelchesRechteck(30, 40), 0);
}
} // namespace
