// Ornaments, bowings, fermatas and texts over the notes of their slice:
// the right glyph, clear of the highest note or the staff, moved by the
// symbol's offsets, with a click box around what was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/GlyphAmBezug.h"
#include "engraving/Glyphbezug.h"
#include "engraving/MGrafik.h"
#include "engraving/Symbolzeichner.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/SymbolArten.h"
#include "model/SymbolListe.h"

namespace {
// One staff space in pixels, passed as the painter size and used by every distance check.
constexpr int S = 10;
using Art = TCanvasAufruf::Art;

class VerzierungszeichenTest : public ::testing::Test {
  protected:
    // The start font is chosen before the painter gets its canvas and size.
    void SetUp() override {
        tabelle.WaehleStartschrift(true);
        maler.SetCanvas(&canvas);
        maler.initGroesseUndText(S, "Arial", 1, "Arial");
    }
    // Where the painter put the glyph's reference point, from the character
    // cell it recorded.
    TPixelpunkt Mitte(int glyphe) {
        // Draws the glyph at (0,0) on a separate canvas. This gives the offset between the
        // reference point and the recorded character cell, which is then subtracted from the first
        // matching character on the main canvas. The main canvas is restored before it is read.
        TAufzeichnungsCanvas probe;
        maler.SetCanvas(&probe);
        ZeichneAmBezug(maler, tabelle, glyphe, 0, 0);
        maler.SetCanvas(&canvas);
        for (const auto& z : canvas.Aufrufe(Art::Zeichen))
            if (z.zeichen == tabelle.GetZeichen(glyphe)) {
                const TCanvasAufruf p = probe.Aufrufe(Art::Zeichen).at(0);
                return {z.x - p.x, z.y - p.y};
            }
        ADD_FAILURE() << "glyph " << glyphe << " not drawn";
        return {};
    }
    std::optional<TSymbolBox> Zeichne(const TSymbolListe& symbol, const TSymbolOrt& ort) {
        // The canvas is cleared first, so Mitte only finds characters drawn for this symbol.
        canvas.Leeren();
        return ZeichneSymbol(maler, tabelle, symbol, ort);
    }
    TUrsprungsSymbole tabelle;
    TAufzeichnungsCanvas canvas;
    TMGrafik maler{tabelle, nullptr};
    TZeilenlage lage{200, S};
};

TEST_F(VerzierungszeichenTest, OrnamentsShowTheirSignClearAboveTheNotesOrTheStaff) {
    // Each pair is a symbol type and the glyph number VerzierungsGlyphe must return for it.
    const std::vector<std::pair<uint8_t, int>> arten = {{Symbolart::Triller, 34},
                                                        {Symbolart::Mordent, 32},
                                                        {Symbolart::Pralltriller, 35},
                                                        {46, 33},
                                                        {124, 136},
                                                        {125, 137}};
    // notes inside the staff, then a note reaching four spaces above it
    for (const std::optional<int> notenOben : {std::optional<int>{}, std::optional<int>{160}}) {
        // With no note above the staff, the edge to clear is the staff top YOben; otherwise it is
        // the highest note at 160.
        const int kante = notenOben.value_or(lage.YOben);
        for (const auto& [art, glyphe] : arten) {
            EXPECT_EQ(VerzierungsGlyphe(art), glyphe);
            TSymbolListe symbol(art);
            const auto box = Zeichne(symbol, {100, 100, lage, notenOben, {}});
            ASSERT_TRUE(box) << int(art);
            const TPixelpunkt mitte = Mitte(glyphe);
            // The glyph's lower half-height must end at least half a space above the edge, with 1
            // unit allowed for rounding.
            EXPECT_LE(mitte.y + std::abs(maler.getHoehe(glyphe)) / 2, kante - S / 2 + 1)
                << int(art) << ": clear of the notes";
            EXPECT_GE(mitte.y, kante - 3 * S) << int(art) << ": yet close to them";
            // Horizontally the sign sits within half a space of 105, the note's x plus half a
            // space.
            EXPECT_NEAR(mitte.x, 100 + S / 2, S / 2) << int(art) << ": over the head";
            EXPECT_TRUE(box->Enthaelt(mitte.x, mitte.y)) << int(art);
            EXPECT_LE(box->Unten, kante) << int(art);
        }
    }
}

TEST_F(VerzierungszeichenTest, TheLowerVoicesOrnamentGoesUnderItsNotes) {
    TSymbolListe symbol(Symbolart::Triller);
    symbol.Platzierung = 2;
    // Placement 2 with a lowest note at 300 puts the trill below it: its upper half-height must
    // end at or below 300.
    Zeichne(symbol, {100, 100, lage, {}, 300});
    EXPECT_GE(Mitte(34).y - std::abs(maler.getHoehe(34)) / 2, 300);
}

TEST_F(VerzierungszeichenTest, OffsetsMoveTheSignByExactlyTheirAmount) {
    for (const uint8_t art : {Symbolart::Fermate, Symbolart::Triller, uint8_t{8}}) {
        TSymbolListe symbol(art);
        // The glyph number checked for each of the three symbol types.
        const int glyphe = art == Symbolart::Fermate ? 31 : art == 8 ? 128 : 34;
        Zeichne(symbol, {100, 100, lage});
        const TPixelpunkt ohne = Mitte(glyphe);
        TSymbolOrt ort{100, 100, lage};
        ort.VersatzX = 7;
        ort.VersatzY = -12;
        const auto box = Zeichne(symbol, ort);
        const TPixelpunkt mit = Mitte(glyphe);
        // The offsets move the sign by exactly (7, -12), with no rounding or rescaling.
        EXPECT_EQ(mit.x - ohne.x, 7) << int(art);
        EXPECT_EQ(mit.y - ohne.y, -12) << int(art);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->Enthaelt(mit.x, mit.y)) << int(art);
    }
}

TEST_F(VerzierungszeichenTest, FermataAndTextRiseOverANoteAboveTheStaff) {
    TSymbolListe fermate(Symbolart::Fermate);
    Zeichne(fermate, {100, 100, lage, 150, {}});
    // The fermata's lower half-height ends at or above the note at 150.
    EXPECT_LE(Mitte(31).y + std::abs(maler.getHoehe(31)) / 2, 150);
    TSymbolListe text(Symbolart::Text);
    text.Daten = std::make_unique<TSymboldata>("rit.");
    const auto box = Zeichne(text, {100, 100, lage, 150, {}});
    const auto texte = canvas.Aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 1u);
    // The text sits more than two spaces above the note, and its box covers a point just inside
    // where it was drawn.
    EXPECT_LT(texte[0].y, 150 - 2 * S);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->Enthaelt(texte[0].x + 1, texte[0].y + 1));
}

TEST_F(VerzierungszeichenTest, ALongTrillRunsItsWavyLineToTheSpansEnd) {
    TSymbolListe triller(Symbolart::LangerTriller);
    triller.Laenge = Ticks::Halbe;
    // The trill spans from x 100 to 300 over a half note's length.
    const auto box = Zeichne(triller, {100, 300, lage});
    int letzte = 0, wellen = 0;
    for (const auto& z : canvas.Aufrufe(Art::Zeichen))
        if (z.zeichen == tabelle.GetZeichen(44)) {
            ++wellen;
            letzte = std::max(letzte, z.x);
        }
    EXPECT_GT(wellen, 5);
    // The last wave starts at or before 300 and reaches past 300 minus two wave widths, so the
    // line runs almost to the span's end.
    EXPECT_GT(letzte + maler.getBreite(44), 300 - 2 * maler.getBreite(44));
    EXPECT_LE(letzte, 300);
    ASSERT_TRUE(box);
    EXPECT_GE(box->Rechts, 300 - maler.getBreite(44));
    // A long trill also reports that it waits for the end of its span.
    EXPECT_TRUE(WartetAufEnde(triller));
}
} // namespace
