/*
 * Tests the glyph painter against a recording canvas and a corner-pixel bitmap source, and tests
 * the pure size and anchor helpers. They cover font characters scaled and offset by staff space,
 * bitmap fallbacks when no music font is chosen or at small sizes, and bitmaps turned into line
 * runs for vector output. They also cover drawing modes, digits and time signatures. Each fixture
 * test must call Einrichten first: it picks the table's start font, builds a fresh canvas and
 * painter, attaches the canvas, and only then sets the size, so that state never carries over
 * between tests.
 */
#include <gtest/gtest.h>

#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/GlyphBitmapQuelle.h"
#include "engraving/Glyphbezug.h"
#include "engraving/MGrafik.h"
#include "engraving/UrsprungsSymbole.h"

namespace {
using Art = TCanvasAufruf::Art;

// Makes a box-sized bitmap with one glyph pixel in each corner.
class TEckenBitmaps : public TGlyphBitmapQuelle {
  public:
    // The height may arrive negative, so its absolute value sizes the bitmap. Setting only the
    // top-left and bottom-right pixels lets the vector test count exactly two one-pixel runs at
    // known places.
    std::optional<TBitmap> Erzeuge(int, const TGlyphMasse&, int breite, int hoehe) const override {
        TBitmap b(breite, std::abs(hoehe));
        b.SetPixel(0, 0, Schwarz);
        b.SetPixel(breite - 1, std::abs(hoehe) - 1, Schwarz);
        return b;
    }
};

class MGrafikTest : public ::testing::Test {
  protected:
    void Einrichten(int s, bool musikschrift = true, bool vektor = false) {
        tabelle.WaehleStartschrift(musikschrift);
        canvas = std::make_unique<TAufzeichnungsCanvas>(vektor);
        maler = std::make_unique<TMGrafik>(tabelle, &bitmaps);
        maler->SetCanvas(canvas.get());
        maler->initGroesseUndText(s, "Arial", 1, "Arial");
    }
    TUrsprungsSymbole tabelle;
    TEckenBitmaps bitmaps;
    std::unique_ptr<TAufzeichnungsCanvas> canvas;
    std::unique_ptr<TMGrafik> maler;
};

struct TMassFall {
    int s, modus, w1, w2, w3, halslaenge;
};
TEST(GlyphMasse, DerivedSizesPerModeAndStaffSpace) {
    // Worked for s 7: w1 = 21/2 - 2 = 8, w2 = 7/3 + 8 = 10, w3 = 8 + 7 = 15. For s 21: w1 = 31 -
    // 21/7 = 26 and w2 = 7 + 29 - 3 = 33, while w3 = 29 + 21 = 50 keeps the value before the
    // reduction.
    const TMassFall faelle[] = {
        {7, 0, 8, 10, 15, 7},   // 3s/2-2, s/3+w1, w1+s
        {5, 0, 5, 7, 10, 5},    // s = 5: w2 one more
        {21, 0, 26, 33, 50, 21}, // s > 14: w1, w2 less s/7, w3 keeps its value
        {12, 1, 10, 14, 22, 8},  // small notes
    };
    for (const auto& f : faelle) {
        const TGlyphMasse m = BerechneGlyphMasse(f.s, f.modus, {});
        EXPECT_EQ(m.w1, f.w1) << "s " << f.s;
        EXPECT_EQ(m.w2, f.w2) << "s " << f.s;
        EXPECT_EQ(m.w3, f.w3) << "s " << f.s;
        EXPECT_EQ(m.halslaenge, f.halslaenge) << "s " << f.s;
    }
    const TGlyphMasse vorher = BerechneGlyphMasse(9, 0, {});
    // With mode 5 and the earlier masses passed in, w1 stays as it was.
    const TGlyphMasse danach = BerechneGlyphMasse(9, 5, vorher);
    EXPECT_EQ(danach.w1, vorher.w1);
}

TEST_F(MGrafikTest, FontCharacterAtItsSizeAndOffset) {
    Einrichten(7);
    maler->Zeichne(100, 200, 22); // treble clef: size 45, offset -49
    const auto schrift = canvas->Aufrufe(Art::Schrift);
    ASSERT_EQ(schrift.size(), 1u);
    EXPECT_EQ(schrift[0].text, "Ruvex");
    // Height (45·7+1)/5 = 63. The y offset is -49·7/10, which truncates to -34, so y = 166.
    EXPECT_EQ(schrift[0].hoehe, (45 * 7 + 1) / 5);
    const auto zeichen = canvas->Aufrufe(Art::Zeichen);
    ASSERT_EQ(zeichen.size(), 1u);
    EXPECT_EQ(zeichen[0].zeichen, 65);
    EXPECT_EQ(zeichen[0].x, 100);
    EXPECT_EQ(zeichen[0].y, 200 + (-49 * 7) / 10);
}

TEST_F(MGrafikTest, QuarterHeadCorrectionAndThickening) {
    Einrichten(12);
    maler->Zeichne(10, 20, 3);
    // (68·12+1)/5 = 163, less the quarter-head correction of 2, gives 161. The y offset -1212/10
    // truncates to -121, then +2.
    EXPECT_EQ(canvas->Aufrufe(Art::Schrift)[0].hoehe, (68 * 12 + 1) / 5 - 2);
    const auto zeichen = canvas->Aufrufe(Art::Zeichen);
    // The head is drawn twice, one pixel apart, at 11 and 12: both are shifted one pixel right of
    // the requested x 10.
    ASSERT_EQ(zeichen.size(), 2u); // thickened by one pixel
    EXPECT_EQ(zeichen[0].x, 11);
    EXPECT_EQ(zeichen[1].x, 12);
    EXPECT_EQ(zeichen[0].y, 20 + (-101 * 12) / 10 + 2);
}

TEST_F(MGrafikTest, GlyphsAboveTheMusicFontUseTheProfessionalFont) {
    Einrichten(7);
    // Glyph 140 lies beyond the music font's characters, so the font switches.
    maler->Zeichne(0, 0, 140);
    EXPECT_EQ(canvas->Aufrufe(Art::Schrift)[0].text, "Velmor Professionell");
}

TEST_F(MGrafikTest, HalfHeadAtStaffSpaceFiveComesFromItsBitmap) {
    Einrichten(5);
    maler->Zeichne(30, 40, 2);
    // At this staff space glyph 2 gives no character call, only one transparent bitmap as wide as
    // the painter reports the glyph.
    EXPECT_TRUE(canvas->Aufrufe(Art::Zeichen).empty());
    const auto bitmaps = canvas->Aufrufe(Art::BitmapTransparent);
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].x, 30);
    EXPECT_EQ(bitmaps[0].breite, maler->getBreite(2));
}

TEST_F(MGrafikTest, ModeThreeDrawsNothing) {
    Einrichten(7);
    // Mode 3 suppresses every glyph and the font digits too, so the canvas stays empty.
    maler->SetZeichenMode(3);
    for (int g = 1; g <= TUrsprungsSymbole::AnzahlGlyphen; ++g) maler->Zeichne(0, 0, g);
    maler->ZeicheFontZahl(0, 0, 12);
    EXPECT_TRUE(canvas->Aufrufe().empty());
}

TEST_F(MGrafikTest, NumberTwelveFromTheDigitGlyphs) {
    Einrichten(8);
    maler->ZeicheFontZahl(100, 50, 12);
    const auto zeichen = canvas->Aufrufe(Art::Zeichen);
    ASSERT_EQ(zeichen.size(), 2u);
    EXPECT_EQ(zeichen[0].zeichen, tabelle.GetZeichen(114));
    // Two digits sit around x: the first s to the left (92), the second s/3 to the right (100 + 2
    // = 102). Both 100 and -1 draw nothing.
    EXPECT_EQ(zeichen[0].x, 100 - 8);
    EXPECT_EQ(zeichen[1].zeichen, tabelle.GetZeichen(115));
    EXPECT_EQ(zeichen[1].x, 100 + 8 / 3);
    canvas->Leeren();
    maler->ZeicheFontZahl(100, 50, 100);
    maler->ZeicheFontZahl(100, 50, -1);
    EXPECT_TRUE(canvas->Aufrufe().empty());
}

TEST_F(MGrafikTest, WithoutMusicFontBuiltInGlyphsUseBitmapsAndHigherGlyphsNothing) {
    bool schalter = true;
    tabelle.WaehleStartschrift(false);
    TAufzeichnungsCanvas leinwand;
    TMGrafik ohne(tabelle, &bitmaps);
    ohne.SetMusikschriftSchalter(&schalter);
    ohne.SetCanvas(&leinwand);
    ohne.initGroesseUndText(7, "Arial", 0, "Arial");
    // Without the music font, setting the size clears the switch passed in by pointer.
    EXPECT_FALSE(schalter); // the settings flag is cleared
    ohne.Zeichne(0, 0, 22);
    ohne.Zeichne(0, 0, 140);
    EXPECT_TRUE(leinwand.Aufrufe(Art::Zeichen).empty());
    // Glyph 22 falls back to one bitmap; glyph 140 has no fallback and draws nothing.
    EXPECT_EQ(leinwand.Aufrufe(Art::BitmapTransparent).size(), 1u);
}

TEST_F(MGrafikTest, VectorOutputDrawsBitmapsAsLineRuns) {
    Einrichten(7, false, true);
    // On a vector canvas the bitmap becomes line runs: one at its top-left corner and one at (x +
    // width - 1, y + height - 1). The pen is then reset to the painter's line width.
    maler->Zeichne(10, 20, 17); // two corner pixels: two one-pixel runs
    EXPECT_TRUE(canvas->Aufrufe(Art::BitmapTransparent).empty());
    const auto linien = canvas->Aufrufe(Art::LinieZu);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].x, 10);
    EXPECT_EQ(linien[0].y, 20);
    EXPECT_EQ(linien[1].x, 10 + maler->getBreite(17) - 1);
    EXPECT_EQ(linien[1].y, 20 + maler->getHoehe(17) - 1);
    const auto stifte = canvas->Aufrufe(Art::Stift);
    EXPECT_EQ(stifte.back().breite, maler->GetLinienbreite()); // restored
}

TEST_F(MGrafikTest, DownFlagBitmapReachesUpFromItsAnchor) {
    Einrichten(7, false);
    maler->Zeichne(10, 100, 11);
    const auto bitmaps = canvas->Aufrufe(Art::BitmapTransparent);
    ASSERT_EQ(bitmaps.size(), 1u);
    // The down flag's bitmap starts 3s + 1 = 22 above its anchor, at y 78.
    EXPECT_EQ(bitmaps[0].y, 100 - (3 * 7 + 1));
}

TEST_F(MGrafikTest, SmallNotesAreThreeQuartersHigh) {
    Einrichten(8, false);
    maler->SetZeichenMode(1);
    maler->Zeichne(0, 0, 17);
    const auto bitmaps = canvas->Aufrufe(Art::BitmapTransparent);
    ASSERT_EQ(bitmaps.size(), 1u);
    // In mode 1 the bitmap is drawn at three quarters of the glyph's reported height.
    EXPECT_EQ(bitmaps[0].hoehe, 3 * maler->getHoehe(17) / 4);
}

TEST_F(MGrafikTest, OutOfRangeGlyphNumbersDrawNothing) {
    Einrichten(7);
    // Negative, zero and too-large glyph numbers, an unknown bitmap number and a negative squeeze
    // each return without any canvas call.
    for (int g : {-1, 0, 166, 1000}) maler->Zeichne(0, 0, g);
    maler->DrawBitmap(0, 0, 500);
    maler->ZeichneGestaucht(0, 0, 10, -4);
    EXPECT_TRUE(canvas->Aufrufe().empty());
}

TEST_F(MGrafikTest, TimeSignatureDigitsOrSymbol) {
    Einrichten(10);
    maler->ZeichneTaktart(100, 50, 1, MacheTaktart(3, 4));
    const auto zeichen = canvas->Aufrufe(Art::Zeichen);
    ASSERT_EQ(zeichen.size(), 2u);
    EXPECT_EQ(zeichen[0].zeichen, '3');
    // At s 10 the numerator digit starts at 100 - 5 - 5 = 90. Its y is one space below 50 plus its
    // offset, 60 - 108 = -48. The denominator is two spaces lower, 80 - 104 = -24.
    EXPECT_EQ(zeichen[0].x, 100 - 5 - 5);
    EXPECT_EQ(zeichen[0].y, 50 + 10 + (-108 * 10) / 10);
    EXPECT_EQ(zeichen[1].zeichen, '4');
    EXPECT_EQ(zeichen[1].y, 50 + 30 + (-104 * 10) / 10);

    canvas->Leeren();
    Taktart c = MacheTaktart(4, 4);
    // OptionS 1 turns 4/4 into a single symbol from table entry 43 instead of two digits.
    c.OptionS = 1;
    maler->ZeichneTaktart(100, 50, 1, c);
    ASSERT_EQ(canvas->Aufrufe(Art::Zeichen).size(), 1u);
    EXPECT_EQ(canvas->Aufrufe(Art::Zeichen)[0].zeichen, tabelle.GetZeichen(43));
}

TEST(Glyphbezug, HeadsSitOnTheirLineAndCentredSignsInTheirBox) {
    const TUrsprungsSymbole tabelle;
    const TGlyphMasse m = BerechneGlyphMasse(10, 0, {});
    // At s 10: head 3 anchors half a space down (0, 5), and glyph 22 at (0, 45). Glyph 31 is
    // centred horizontally at half its width and sits one space down.
    EXPECT_EQ(Bezugspunkt(3, m, tabelle), (TPixelpunkt{0, 5}));
    EXPECT_EQ(Bezugspunkt(22, m, tabelle), (TPixelpunkt{0, 45}));
    EXPECT_EQ(Bezugspunkt(31, m, tabelle), (TPixelpunkt{GlyphBreite(31, m, tabelle) / 2, 10}));
}
} // namespace
