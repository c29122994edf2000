/*
 * Checks how many flags each note value gets: a table of plain, dotted and tuplet values runs
 * through AnzahlFahnen one instance each, SchlichterNotenwert is tried on values outside the
 * table, and the flag glyphs ZeichneFahnen draws are caught on a recording canvas and checked for
 * code, count and place.
 */
#include <gtest/gtest.h>

#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/Fahnenwahl.h"
#include "engraving/MGrafik.h"
#include "engraving/UrsprungsSymbole.h"

namespace {
struct TFall {
    int32_t wert;
    int fahnen;
};

// Plain, dotted and tuplet values; the tuplets flag like the plain value they
// replace (eighth quintuplet 1344 = eighth, quarter septuplet 1920 = quarter).
const TFall Faelle[] = {
    {105, 5},  {70, 5},   {210, 4},  {140, 4},  {420, 3},  {280, 3},  {336, 3},  {240, 3},
    {630, 3},  {840, 2},  {560, 2},  {672, 2},  {480, 2},  {1260, 2}, {1470, 2}, {1680, 1},
    {1120, 1}, {1344, 1}, {960, 1},  {2520, 1}, {2940, 1}, {3360, 0}, {2240, 0}, {2688, 0},
    {1920, 0}, {5040, 0}, {6720, 0}, {13440, 0}, {26880, 0},
};

class FahnenTest : public ::testing::TestWithParam<TFall> {};

TEST_P(FahnenTest, FlagsFollowThePlainValue) {
    EXPECT_EQ(AnzahlFahnen(GetParam().wert), GetParam().fahnen) << "value " << GetParam().wert;
}

INSTANTIATE_TEST_SUITE_P(AdmissibleValues, FahnenTest, ::testing::ValuesIn(Faelle));

TEST(FahnenWahl, ValuesOutsideTheTableTakeTheLargestPlainValueBelow) {
    // 1000 is in no table and falls to 840; 1 and -5 have no plain value below and take the
    // smallest, 105; a huge value takes the largest, 26880.
    EXPECT_EQ(SchlichterNotenwert(1000), 840);
    EXPECT_EQ(SchlichterNotenwert(1), 105);
    EXPECT_EQ(SchlichterNotenwert(-5), 105);
    EXPECT_EQ(SchlichterNotenwert(1'000'000), 26880);
}

// The glyph painter draws the flag glyphs through the music font: the
// character codes of glyphs 7..10 are 70..73.
std::vector<TCanvasAufruf> FahnenZeichen(int32_t wert, int s, int x, int y) {
    TUrsprungsSymbole tabelle;
    tabelle.WaehleStartschrift(true);
    TMGrafik maler(tabelle, nullptr);
    TAufzeichnungsCanvas canvas;
    maler.SetCanvas(&canvas);
    maler.initGroesseUndText(s, "Arial", 1, "Arial");
    maler.ZeichneFahnen(wert, x, y);
    return canvas.Aufrufe(TCanvasAufruf::Art::Zeichen);
}

TEST(ZeichneFahnen, TheEighthQuintupletGetsOneFlagAtTheStemEnd) {
    const auto zeichen = FahnenZeichen(1344, 10, 100, 50);
    ASSERT_EQ(zeichen.size(), 1u);
    EXPECT_EQ(zeichen[0].zeichen, 70);
    // With s 10 at 100, 50 the glyph lands at 100 + 1 + 0 = 101 and 50 - 27 = 23.
    EXPECT_EQ(zeichen[0].x, 100 + 1 + 10 / 20);
    EXPECT_EQ(zeichen[0].y, 50 + (-27 * 10) / 10);
}

TEST(ZeichneFahnen, A128thTripletGetsTheFourFlagGlyphTwice) {
    const auto zeichen = FahnenZeichen(70, 9, 0, 60);
    ASSERT_EQ(zeichen.size(), 2u);
    EXPECT_EQ(zeichen[0].zeichen, 73);
    EXPECT_EQ(zeichen[1].zeichen, 73);
    // 70 takes 5 flags in the table and is drawn as the four-flag glyph twice, the two placed 2 *
    // 9 / 3 = 6 apart in y.
    EXPECT_EQ(zeichen[0].y - zeichen[1].y, 2 * 9 / 3);
}

TEST(ZeichneFahnen, QuarterTupletsGetNoFlag) {
    // Each of these has 0 flags in the table, and no glyph call is recorded.
    EXPECT_TRUE(FahnenZeichen(2688, 7, 0, 0).empty());
    EXPECT_TRUE(FahnenZeichen(1920, 7, 0, 0).empty());
    EXPECT_TRUE(FahnenZeichen(2240, 7, 0, 0).empty());
}
} // namespace
