/*
 * Compares TQtCanvas drawing with plain QPainter drawing on white RGB32 images, counting differing
 * pixels with AbweichendePixel. TStrichfall bundles one drawing mode (antialiasing,
 * raster-operation composition and pen width), which Einstellen applies to a painter. The line
 * test runs every combination on level and upright segments drawn in both directions. The glyph
 * test draws every code both copied and in place, then compares repeatability and the box of the
 * dark pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engraving/Canvas.h"
#include "engraving/UrsprungsSymbole.h"
#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtCanvas.h"

namespace {
struct TStrichfall {
    bool geglaettet;
    bool rasteroperation;
    int breite;
};

QImage LeeresBild() {
    QImage bild(40, 40, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

void Einstellen(QPainter& maler, const TStrichfall& fall) {
    maler.setRenderHint(QPainter::Antialiasing, fall.geglaettet);
    // RasterOp_SourceAndDestination ANDs source with destination, so black drawn on white stays
    // black.
    if (fall.rasteroperation) maler.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

int AbweichendePixel(const QImage& a, const QImage& b) {
    // The comparison loops over a's size and expects b to match; both images come from LeeresBild
    // or from the same lambda.
    int anzahl = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            anzahl += a.pixel(x, y) != b.pixel(x, y);
    return anzahl;
}

// Level and upright lines are filled as rectangles for speed; they must cover
// exactly the pixels the painter's own stroke covers, in every drawing mode
// and pen width the pages use.
TEST(QtCanvas, FilledLevelAndUprightLinesCoverTheStrokesPixels) {
    // Two level and two upright segments, each given in both directions.
    const QPoint strecken[][2] = {
        {{8, 12}, {30, 12}}, {{30, 12}, {8, 12}}, {{10, 5}, {10, 33}}, {{10, 33}, {10, 5}}};
    for (bool geglaettet : {false, true})
        for (bool rasteroperation : {false, true})
            for (int breite = 1; breite <= 5; ++breite)
                for (const auto& strecke : strecken) {
                    const TStrichfall fall{geglaettet, rasteroperation, breite};
                    QImage erwartet = LeeresBild();
                    {
                        QPainter maler(&erwartet);
                        Einstellen(maler, fall);
                        // The reference stroke runs through pixel centres (+0.5) with a square
                        // cap, so a width-1 line from x 8 to 30 covers pixels 8 to 30 inclusive.
                        maler.setPen(QPen(Qt::black, breite, Qt::SolidLine, Qt::SquareCap));
                        maler.drawLine(QPointF(strecke[0]) + QPointF(0.5, 0.5),
                                       QPointF(strecke[1]) + QPointF(0.5, 0.5));
                    }
                    QImage gezeichnet = LeeresBild();
                    {
                        QPainter maler(&gezeichnet);
                        TQtCanvas canvas(maler, nullptr, TQtCanvas::Glyphausgabe::Schrift, false);
                        Einstellen(maler, fall);
                        canvas.SetzeStift(breite, Schwarz);
                        canvas.BewegeZu(strecke[0].x(), strecke[0].y());
                        canvas.LinieZu(strecke[1].x(), strecke[1].y());
                    }
                    // Zero differing pixels are required in each of the 2 × 2 × 5 × 4 = 80 cases.
                    EXPECT_EQ(AbweichendePixel(erwartet, gezeichnet), 0)
                        << "smoothed " << geglaettet << ", raster operation " << rasteroperation
                        << ", width " << breite << ", from (" << strecke[0].x() << ","
                        << strecke[0].y() << ")";
                }
}

// Glyphs on pixel surfaces are copied from images kept by the font layer; a
// copied glyph stands where the glyph drawn in place stands, and drawing the
// same glyph again gives the same pixels.
TEST(QtCanvas, CopiedGlyphsStandWhereGlyphsDrawnInPlaceStand) {
    TUrsprungsSymbole tabelle;
    const TMusikschrift schrift(tabelle, Musikschriftordner());
    ASSERT_TRUE(schrift.IstGeladen()) << schrift.Fehlermeldung().toStdString();
    tabelle.WaehleStartschrift(true);
    const auto zeichne = [&](bool kopieren) {
        QImage bild(120, 120, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing, true);
        // A scaled painter draws glyphs in place; an unscaled one copies them.
        if (!kopieren) maler.scale(1.0000001, 1.0);
        // A scale of 1.0000001 changes nothing visible but makes the painter's transform a scaled
        // one.
        TQtCanvas canvas(maler, &schrift, TQtCanvas::Glyphausgabe::Schrift, false);
        canvas.SetzeSchrift(TUrsprungsSymbole::SchriftKlassisch, 60, false);
        // Codes 1 to 254 are all drawn at one point at size 60, so each image holds their overlay.
        for (uint8_t code = 1; code < 255; ++code)
            canvas.ZeichenAus(30, 30, code);
        maler.end();
        return bild;
    };
    const QImage kopiert = zeichne(true);
    const QImage gezeichnet = zeichne(false);
    // A third copied drawing must match the first pixel for pixel.
    EXPECT_EQ(AbweichendePixel(kopiert, zeichne(true)), 0);
    const auto schwarzeFlaeche = [](const QImage& bild) {
        QRect flaeche;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 128) flaeche |= QRect(x, y, 1, 1);
        return flaeche;
    };
    const QRect a = schwarzeFlaeche(kopiert);
    const QRect b = schwarzeFlaeche(gezeichnet);
    ASSERT_FALSE(a.isEmpty());
    // The dark boxes of the copied and the in-place drawing may differ by at most one pixel on
    // each side.
    EXPECT_LE(std::abs(a.left() - b.left()), 1);
    EXPECT_LE(std::abs(a.right() - b.right()), 1);
    EXPECT_LE(std::abs(a.top() - b.top()), 1);
    EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1);
}
} // namespace
