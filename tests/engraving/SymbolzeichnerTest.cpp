// Dynamics, hairpins, fermatas and texts drawn onto the recording canvas:
// the right letters in order, on the right side of the staff.
#include <gtest/gtest.h>

#include <algorithm>

#include "Linienzug.h"
#include "engraving/Dynamik.h"
#include "engraving/Gabel.h"
#include "engraving/GlyphAmBezug.h"
#include "engraving/MGrafik.h"
#include "engraving/Symbolzeichner.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/SymbolArten.h"
#include "model/SymbolListe.h"

namespace {
// The staff space is passed both to the painter's size and to the line position, so distances in
// the tests are multiples of S.
constexpr int S = 10;
using Art = TCanvasAufruf::Art;

class SymbolzeichnerTest : public ::testing::Test {
  protected:
    // The font must be chosen and the canvas set before any drawing, so that glyphs arrive as
    // character calls on canvas.
    void SetUp() override {
        tabelle.WaehleStartschrift(true);
        maler.SetCanvas(&canvas);
        maler.initGroesseUndText(S, "Arial", 1, "Arial");
    }
    // Draws a symbol of the given kind from x 100 to xEnde. The default xEnde of 100 gives a
    // symbol of zero length.
    void Zeichne(uint8_t art, int xEnde = 100) {
        TSymbolListe symbol(art);
        ZeichneSymbol(maler, tabelle, symbol, {100, xEnde, lage});
    }
    // Where the centre of a glyph lies that was recorded at y: the painter
    // writes a character cell, whose top is not the glyph's.
    int MitteY(int glyphe, int y) {
        TAufzeichnungsCanvas probe;
        maler.SetCanvas(&probe);
        ZeichneAmBezug(maler, tabelle, glyphe, 0, 0);
        maler.SetCanvas(&canvas);
        return y - probe.Aufrufe(Art::Zeichen).at(0).y;
    }
    // The letters drawn, as 'p', 'm', 'f', left to right.
    std::string Buchstaben() const {
        std::vector<TCanvasAufruf> zeichen = canvas.Aufrufe(Art::Zeichen);
        std::sort(zeichen.begin(), zeichen.end(),
                  [](const auto& a, const auto& b) { return a.x < b.x; });
        std::string text;
        for (const auto& z : zeichen) {
            // Glyphs 128, 129 and 130 are read as 'p', 'f' and 'm'. Any other glyph becomes '?' so
            // that it fails the comparison.
            if (z.zeichen == tabelle.GetZeichen(128)) text += 'p';
            else if (z.zeichen == tabelle.GetZeichen(129)) text += 'f';
            else if (z.zeichen == tabelle.GetZeichen(130)) text += 'm';
            else text += '?';
        }
        return text;
    }
    TUrsprungsSymbole tabelle;
    TAufzeichnungsCanvas canvas;
    // Members are built in declaration order, so tabelle exists before maler is given it.
    TMGrafik maler{tabelle, nullptr};
    // The staff line position starts at y 200 with a space of S.
    TZeilenlage lage{200, S};
};

TEST_F(SymbolzeichnerTest, DynamicsAreTheirLettersInOrderUnderTheStaffAroundTheHead) {
    const std::vector<std::pair<uint8_t, std::string>> faelle = {
        {Symbolart::Pppp, "pppp"}, {8, "p"},  {9, "mp"},          {10, "mf"},
        {11, "f"},                 {12, "ff"}, {Symbolart::Ffff, "ffff"}, {Symbolart::Fp, "fp"},
        {135, "ffp"}};
    for (const auto& [art, text] : faelle) {
        canvas.Leeren();
        Zeichne(art);
        EXPECT_EQ(Buchstaben(), text) << int(art);
        for (const auto& z : canvas.Aufrufe(Art::Zeichen))
            EXPECT_GE(MitteY(129, z.y), lage.YUnten() + S) << int(art) << ": under the bottom line";
        const auto zeichen = canvas.Aufrufe(Art::Zeichen);
        const int links = std::min_element(zeichen.begin(), zeichen.end(), [](auto& a, auto& b) {
                              return a.x < b.x;
                          })->x;
        EXPECT_LT(links, 100 + S) << int(art) << ": starts at or before the head's middle";
        const int rechts = std::max_element(zeichen.begin(), zeichen.end(), [](auto& a, auto& b) {
                               return a.x < b.x;
                           })->x;
        // The rightmost letter's x plus the width of glyph 128 must pass x 100 + S / 2.
        EXPECT_GT(rechts + maler.getBreite(128), 100 + S / 2)
            << int(art) << ": reaches past the head's middle";
    }
}

TEST_F(SymbolzeichnerTest, KindsThatAreNoDynamicMarkHaveNoLetters) {
    // Each of these kinds, given as named constants or raw numbers, yields no dynamic glyphs.
    for (const uint8_t art : {uint8_t{4}, Symbolart::Crescendo, Symbolart::Bogen, uint8_t{134}})
        EXPECT_TRUE(DynamikGlyphen(art).empty()) << int(art);
}

TEST_F(SymbolzeichnerTest, HairpinsOpenTowardsTheLouderEnd) {
    struct Fall {
        uint8_t art;
        int spitze, offen;
    };
    for (const Fall f : {Fall{Symbolart::Crescendo, 100, 180}, Fall{Symbolart::Decrescendo, 180, 100}}) {
        canvas.Leeren();
        Zeichne(f.art, 180);
        const auto strecken = Strecken(canvas);
        ASSERT_EQ(strecken.size(), 2u) << int(f.art);
        // The first stroke runs from the open end to the point and the second ends at the open
        // end. A crescendo drawn from 100 to 180 therefore has its point at 100.
        EXPECT_EQ(strecken[0].x1, f.offen);
        EXPECT_EQ(strecken[0].x2, f.spitze);
        EXPECT_EQ(strecken[1].x2, f.offen);
        EXPECT_EQ(strecken[0].y2, strecken[1].y1) << "both sides meet in the point";
        // The two outer ends lie S apart, one staff space.
        EXPECT_EQ(strecken[1].y2 - strecken[0].y1, S) << "one space wide at the open end";
        EXPECT_GT(strecken[0].y1, lage.YUnten()) << "under the staff";
    }
    canvas.Leeren();
    Zeichne(Symbolart::Crescendo, 100);
    // An end equal to the start of 100 records no canvas calls at all.
    EXPECT_TRUE(canvas.Aufrufe().empty()) << "a hairpin without length draws nothing";
}

TEST_F(SymbolzeichnerTest, FermataStandsAboveTheStaffOverTheHead) {
    Zeichne(Symbolart::Fermate);
    const auto zeichen = canvas.Aufrufe(Art::Zeichen);
    ASSERT_EQ(zeichen.size(), 1u);
    EXPECT_EQ(zeichen[0].zeichen, tabelle.GetZeichen(31));
    // The glyph's centre plus half its height must not pass below the top line.
    EXPECT_LE(MitteY(31, zeichen[0].y) + maler.getHoehe(31) / 2, lage.YOben) << "clear of the top line";
    // The fermata's left x and its right edge, x plus width, enclose x 100 + S / 2.
    EXPECT_LE(zeichen[0].x, 100 + S / 2);
    EXPECT_GE(zeichen[0].x + maler.getBreite(31), 100 + S / 2);
}

TEST_F(SymbolzeichnerTest, TextSymbolsShowTheirTextAboveTheStaffAndOtherKindsNothing) {
    TSymbolListe text(Symbolart::Text);
    text.Daten = std::make_unique<TSymboldata>("dolce");
    ZeichneSymbol(maler, tabelle, text, {100, 100, lage});
    const auto texte = canvas.Aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, "dolce");
    EXPECT_LT(texte[0].y, lage.YOben);

    canvas.Leeren();
    // A text symbol without Daten and the Haus symbol drawn after it must record neither text nor
    // glyph calls.
    TSymbolListe leer(Symbolart::Text);
    ZeichneSymbol(maler, tabelle, leer, {100, 100, lage});
    Zeichne(Symbolart::Haus);
    EXPECT_TRUE(canvas.Aufrufe(Art::Text).empty());
    EXPECT_TRUE(canvas.Aufrufe(Art::Zeichen).empty());
}
} // namespace
