// Lyrics of one verse under a staff: syllables centred on their heads,
// hyphens between the syllables of a word, extender lines over held notes,
// and a click box for each syllable.
#include <gtest/gtest.h>

#include "Linienzug.h"
#include "engraving/Liedtext.h"
#include "engraving/MGrafik.h"
#include "engraving/UrsprungsSymbole.h"

namespace {
// Staff space for the painter and for the lyric row's height.
constexpr int S = 10;
using Art = TCanvasAufruf::Art;

// Each test draws through a painter onto a recording canvas, then reads back the text calls, the
// line segments and the click boxes the hit list collected. The row's text is expected at y 300.
class LiedtextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        maler.SetCanvas(&canvas);
        maler.initGroesseUndText(S, "Arial", 1, "Arial");
    }
    // The head spans 13 units from kopfLinks, so a centred syllable is expected with its middle
    // near kopfLinks + 6.
    static TSilbe Silbe(int kopfLinks, std::string text) {
        return {nullptr, nullptr, kopfLinks, kopfLinks + 13, 0, 0, std::move(text)};
    }
    // Passing the hit list makes each drawn syllable leave a box, and the tests take text widths
    // from those boxes.
    void Zeichne(const std::vector<TSilbe>& silben) {
        ZeichneLiedzeile(maler, silben, zeile, 1, &treffer);
    }
    // Only horizontal segments of nonzero length count, so the result holds just hyphens and
    // extender lines.
    std::vector<Strecke> Waagerechte() const {
        std::vector<Strecke> linien;
        for (const auto& st : Strecken(canvas))
            if (st.Waagerecht() && st.Laenge() > 0) linien.push_back(st);
        return linien;
    }
    TUrsprungsSymbole tabelle;
    TAufzeichnungsCanvas canvas;
    TMGrafik maler{tabelle, nullptr};
    TSymbolTrefferliste treffer;
    TLiedzeile zeile{300, 900, Liedtexthoehe(S), "Times New Roman"};
};

TEST_F(LiedtextTest, VersesOfTheLyricKinds) {
    // Values outside the lyric kinds, such as 0, 5, 28 and 124, give verse 0.
    const std::vector<std::pair<uint8_t, int>> faelle = {{1, 1}, {4, 4}, {116, 5}, {123, 12},
                                                         {0, 0}, {5, 0}, {28, 0},  {124, 0}};
    for (const auto& [art, strophe] : faelle)
        EXPECT_EQ(Strophe(art), strophe) << int(art);
}

TEST_F(LiedtextTest, SyllablesAreCentredOnTheirHeadsInTheLyricsFont) {
    Zeichne({Silbe(100, "Herr"), Silbe(200, "Gott")});
    const auto texte = canvas.Aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const int breite = treffer.Alle()[i].Box.Rechts - treffer.Alle()[i].Box.Links;
        // Text x plus half the box width is the syllable's centre, and it must lie within 2 of the
        // head's middle: 106 for the first syllable, 206 for the second.
        EXPECT_NEAR(texte[i].x + breite / 2, 100 * (i + 1) + 6, 2) << i;
        EXPECT_EQ(texte[i].y, 300);
        EXPECT_EQ(treffer.Alle()[i].Box.Links, texte[i].x);
    }
    EXPECT_EQ(canvas.Aufrufe(Art::Schrift).back().text, "Times New Roman");
    EXPECT_TRUE(Waagerechte().empty()) << "whole words need no hyphen";
}

TEST_F(LiedtextTest, AHyphenJoinsTheSyllablesOfAWordMidwayAndTheMarkIsNotShown) {
    // The trailing '-' marks a word that goes on; it is dropped from the drawn text, leaving
    // "Hal".
    Zeichne({Silbe(100, "Hal-"), Silbe(300, "le")});
    const auto texte = canvas.Aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "Hal");
    const auto linien = Waagerechte();
    ASSERT_EQ(linien.size(), 1u);
    const int ende = treffer.Alle()[0].Box.Rechts, anfang = treffer.Alle()[1].Box.Links;
    EXPECT_GT(std::min(linien[0].x1, linien[0].x2), ende);
    EXPECT_LT(std::max(linien[0].x1, linien[0].x2), anfang);
    // The hyphen sits strictly between the two boxes, and its middle is within 1 of the gap's
    // middle.
    EXPECT_NEAR((linien[0].x1 + linien[0].x2) / 2, (ende + anfang) / 2, 1);
    EXPECT_GT(linien[0].y1, 300);
    EXPECT_LT(linien[0].y1, 300 + Liedtexthoehe(S));
}

TEST_F(LiedtextTest, AnExtenderRunsFromAHeldSyllableToTheLastNoteSungOnIt) {
    // Right ends of the row's heads. The extender for the syllable at 100 must stop at 313, the
    // last head before the next syllable at 400.
    zeile.KopfEnden = {113, 213, 313, 413, 513};
    Zeichne({Silbe(100, "Gnad_"), Silbe(400, "und")});
    auto linien = Waagerechte();
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(canvas.Aufrufe(Art::Text)[0].x, 100) << "a held syllable starts at its head";
    EXPECT_EQ(std::max(linien[0].x1, linien[0].x2), 313) << "the end of the melisma's last head";
    EXPECT_GT(std::min(linien[0].x1, linien[0].x2), treffer.Alle()[0].Box.Rechts);

    // The recorded calls are cleared so that the second drawing is measured on its own.
    canvas.Leeren();
    // With no syllable after it, the extender runs to the last head of the row, 513.
    Zeichne({Silbe(100, "Amen_")});
    linien = Waagerechte();
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(std::max(linien[0].x1, linien[0].x2), 513) << "at the staff's end: its last head";
}

TEST_F(LiedtextTest, CrowdedSyllablesMoveRightRatherThanOverlap) {
    // A fourteen-letter word at 100 and a syllable at 120 would overlap if both were centred on
    // their heads.
    Zeichne({Silbe(100, "Barmherzigkeit"), Silbe(120, "und")});
    ASSERT_EQ(treffer.Alle().size(), 2u);
    EXPECT_GT(treffer.Alle()[1].Box.Links, treffer.Alle()[0].Box.Rechts);
}
} // namespace
