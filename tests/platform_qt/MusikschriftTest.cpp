/*
 * Checks the SMuFL music font layer against its metadata and against drawing. The fixture loads
 * TMusikschrift from Musikschriftordner with a TUrsprungsSymbole table. Gezeichnet draws one glyph
 * through TMGrafik on a TBildCanvas, and DunkleFlaeche returns the box around the dark pixels. The
 * tests compare outlines with metadata boxes and check that glyphs with a font character map to
 * SMuFL. They also measure heads, the clef and the flag against staff positions, and show how a
 * missing or damaged font is reported.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "engraving/Glyphbezug.h"
#include "engraving/MGrafik.h"
#include "engraving/UrsprungsSymbole.h"
#include "platform/qt/FontGlyphBitmaps.h"
#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtZiele.h"
#include "platform/qt/SmuflGlyphen.h"

namespace {
class MusikschriftTest : public ::testing::Test {
  protected:
    // Members are built first, so tabelle gets WaehleStartschrift(true) only after schrift has
    // been made from it.
    MusikschriftTest() { tabelle.WaehleStartschrift(true); }
    TUrsprungsSymbole tabelle;
    TMusikschrift schrift{tabelle, Musikschriftordner()};
};

// A wrong code point shows as a glyph whose outline does not match the
// metadata box of the name it was meant to draw.
TEST_F(MusikschriftTest, EveryMappedCodePointDrawsTheNamedGlyph) {
    ASSERT_TRUE(schrift.IstGeladen()) << schrift.Fehlermeldung().toStdString();
    for (int g = 1; g <= TUrsprungsSymbole::AnzahlGlyphen; ++g) {
        const auto smufl = SmuflFuerGlyphe(g);
        // Glyphs without a SMuFL mapping are skipped; a mapped glyph may have several parts, and
        // each part is checked.
        if (!smufl) continue;
        for (const auto& teil : smufl->teile) {
            const auto box = schrift.Box(teil.name);
            ASSERT_TRUE(box) << teil.name;
            // Qt's y axis points down, so bottom and top are negated to compare with the metadata
            // box; each edge must agree within 0.05.
            const QRectF umriss = schrift.Umriss(teil.codepoint, 1.0).boundingRect();
            ASSERT_FALSE(umriss.isEmpty()) << "glyph " << g << " " << teil.name;
            EXPECT_NEAR(umriss.left(), box->links, 0.05) << teil.name;
            EXPECT_NEAR(umriss.right(), box->rechts, 0.05) << teil.name;
            EXPECT_NEAR(-umriss.bottom(), box->unten, 0.05) << teil.name;
            EXPECT_NEAR(-umriss.top(), box->oben, 0.05) << teil.name;
        }
    }
}

TEST_F(MusikschriftTest, EveryGlyphWithAFontCharacterHasASmuflGlyph) {
    for (int g = 1; g <= TUrsprungsSymbole::AnzahlGlyphen; ++g) {
        // Only glyphs drawn from a font character or a file name need a SMuFL glyph, and user
        // glyphs are exempt.
        if (tabelle.HatSchriftzeichen(g) || !tabelle.GetDateiname(g).empty()) {
            EXPECT_TRUE(SmuflFuerGlyphe(g).has_value() || TUrsprungsSymbole::IstBenutzerglyphe(g)) << "glyph " << g;
        }
    }
}

// Rows and columns of the dark pixels of an image.
QRect DunkleFlaeche(const QImage& bild) {
    // Each dark pixel (gray below 128) is united into the rectangle; an image with none gives an
    // empty QRect.
    QRect flaeche;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) flaeche |= QRect(x, y, 1, 1);
    return flaeche;
}

QRect Gezeichnet(const TMusikschrift& schrift, const TUrsprungsSymbole& tabelle, const TGlyphBitmapQuelle* bitmaps,
                 int s, int g, int zielY) {
    // The canvas is 20 s by 20 s pixels.
    TBildCanvas canvas(20 * s, 20 * s, &schrift);
    TMGrafik maler(tabelle, bitmaps);
    maler.SetCanvas(&canvas);
    maler.initGroesseUndText(s, "DejaVu Sans", 1, "DejaVu Sans");
    // Subtracting the glyph's reference point puts that point at x = 5 s and y = zielY; at s 10
    // that is x 50.
    const TPixelpunkt bezug = Bezugspunkt(g, maler.GetMasse(), tabelle);
    maler.Zeichne(5 * s - bezug.x, zielY - bezug.y, g);
    QTemporaryDir ordner;
    canvas.Speichere(ordner.filePath("x.png"));
    return DunkleFlaeche(canvas.Bild());
}

// A note head drawn for a line is centred on it, from the font and from its
// bitmap alike, at every size.
TEST_F(MusikschriftTest, HeadsAreCentredOnTheirLine) {
    ASSERT_TRUE(schrift.IstGeladen());
    const TFontGlyphBitmaps bitmaps(schrift);
    TUrsprungsSymbole ohneSchrift;
    ohneSchrift.WaehleStartschrift(false);
    // Each size is drawn twice: once with the table that starts with the font and once with one
    // that starts without it, both given the bitmaps.
    for (int s : {5, 7, 10, 14, 20}) {
        const int linie = 10 * s;
        for (const auto* t : {&tabelle, &ohneSchrift}) {
            const QRect kopf = Gezeichnet(schrift, *t, &bitmaps, s, 3, linie);
            ASSERT_FALSE(kopf.isEmpty()) << "s " << s;
            // The line is at 10 s, the canvas middle; at s 7 the head must centre on y 70 within
            // 1.5 and be 7 ± 2.5 pixels high.
            EXPECT_NEAR(kopf.center().y(), linie, 1.5) << "s " << s;
            EXPECT_NEAR(kopf.height(), s, 2.5) << "s " << s;
        }
    }
}

TEST_F(MusikschriftTest, TrebleClefCurlsRoundItsLine) {
    ASSERT_TRUE(schrift.IstGeladen());
    const int s = 10;
    const QRect schluessel = Gezeichnet(schrift, tabelle, nullptr, s, 22, 100);
    // Bravura's G clef reaches 4.39 spaces above its line and 2.63 below.
    EXPECT_NEAR(schluessel.top(), 100 - 4.39 * s, 2.5);
    EXPECT_NEAR(schluessel.bottom(), 100 + 2.63 * s, 2.5);
}

TEST_F(MusikschriftTest, UpFlagStartsAtTheStemEnd) {
    ASSERT_TRUE(schrift.IstGeladen());
    const int s = 10;
    const QRect fahne = Gezeichnet(schrift, tabelle, nullptr, s, 7, 50);
    // The reference point sits at (50, 50), and the flag's dark area must start there within 1.5
    // pixels.
    EXPECT_NEAR(fahne.top(), 50, 1.5);
    EXPECT_NEAR(fahne.left(), 5 * s, 1.5);
}

TEST(MusikschriftOhneDatei, AMissingFontGivesOneMessageAndDrawsOnlyTheGlyphsMadeOfLines) {
    TUrsprungsSymbole tabelle;
    QTemporaryDir leer;
    // The empty temporary folder gives a font folder with no font file in it.
    const TMusikschrift schrift(tabelle, leer.path());
    EXPECT_FALSE(schrift.IstGeladen());
    EXPECT_FALSE(schrift.Fehlermeldung().isEmpty());
    // Without the font, both Zeichen and the bitmap source return nothing.
    EXPECT_FALSE(schrift.Zeichen("Ruvex", 139, 50, {}).has_value());
    const TFontGlyphBitmaps bitmaps(schrift);
    EXPECT_FALSE(bitmaps.Erzeuge(3, BerechneGlyphMasse(7, 0, {}), 10, 8).has_value());

    // IstGeladen is false here, so the table starts without the font.
    tabelle.WaehleStartschrift(schrift.IstGeladen());
    TMGrafik maler(tabelle, &bitmaps);
    maler.initGroesseUndText(7, "DejaVu Sans", 1, "DejaVu Sans");
    std::vector<int> sichtbar;
    for (int g = 1; g <= TUrsprungsSymbole::AnzahlGlyphen; ++g) {
        TBildCanvas canvas(100, 100, &schrift);
        maler.SetCanvas(&canvas);
        maler.Zeichne(50, 50, g);
        ASSERT_TRUE(canvas.Speichere(leer.filePath("x.png")));
        QImage weiss(canvas.Bild().size(), canvas.Bild().format());
        weiss.fill(Qt::white);
        // A glyph counts as visible when its saved image differs from an all-white image of the
        // same size and format.
        if (canvas.Bild() != weiss) sichtbar.push_back(g);
    }
    // The natural (at small staff spaces) and the small cross are drawn with lines.
    EXPECT_EQ(sichtbar, (std::vector<int>{6, 158}));
}

TEST(MusikschriftOhneDatei, DamagedMetadataIsReportedNotThrown) {
    TUrsprungsSymbole tabelle;
    QTemporaryDir ordner;
    // The real font is copied next to a metadata.json whose bBoxSW is a single number where SMuFL
    // expects a coordinate pair.
    QFile::copy(Musikschriftordner() + "/bravura.otf", ordner.filePath("bravura.otf"));
    QFile kaputt(ordner.filePath("metadata.json"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("{\"glyphBBoxes\": {\"x\": {\"bBoxSW\": 3}}}");
    kaputt.close();
    const TMusikschrift schrift(tabelle, ordner.path());
    EXPECT_FALSE(schrift.IstGeladen());
    EXPECT_FALSE(schrift.Fehlermeldung().isEmpty());
}
} // namespace
