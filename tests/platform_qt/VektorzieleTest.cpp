/*
 * Checks the Qt vector targets by drawing two symbols through TMGrafik onto a PDF or SVG canvas
 * and reading back the finished file as bytes. The shared template loads the music font, lets the
 * symbol table pick its start font from whether that load worked, and binds the canvas before
 * drawing. The PDF must embed the font, and the SVG must use outlines with no font name or text
 * elements. A missing folder must be reported as a failure.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engraving/MGrafik.h"
#include "engraving/UrsprungsSymbole.h"
#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtZiele.h"

namespace {
// The open result is not checked: a file that cannot be opened yields an empty array, so the
// content checks fail instead of the test crashing.
QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

template <class TZiel>
QByteArray ZeichneKopfUndSchluessel(const QString& datei) {
    TUrsprungsSymbole tabelle;
    const TMusikschrift schrift(tabelle, Musikschriftordner());
    // Must run after the font load and before drawing, since the start font depends on whether the
    // music font is present.
    tabelle.WaehleStartschrift(schrift.IstGeladen());
    TZiel canvas(datei, 200, 200, &schrift);
    EXPECT_TRUE(canvas.IstBereit());
    TMGrafik maler(tabelle, nullptr);
    maler.SetCanvas(&canvas);
    maler.initGroesseUndText(10, "DejaVu Sans", 1, "DejaVu Sans");
    maler.Zeichne(20, 20, 22);
    maler.Zeichne(100, 100, 3);
    // The file is read only after Abschliessen has returned true.
    EXPECT_TRUE(canvas.Abschliessen());
    return Inhalt(datei);
}

// The PDF carries the music font itself, so that it shows on machines without it.
TEST(Vektorziele, PdfEmbedsTheMusicFont) {
    QTemporaryDir ordner;
    const QByteArray pdf = ZeichneKopfUndSchluessel<TPdfCanvas>(ordner.filePath("g.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("Bravura"));
    EXPECT_TRUE(pdf.contains("/FontFile"));
}

// The SVG draws glyphs as outlines, not as text in a font the viewer may lack.
TEST(Vektorziele, SvgDrawsGlyphOutlines) {
    QTemporaryDir ordner;
    const QByteArray svg = ZeichneKopfUndSchluessel<TSvgCanvas>(ordner.filePath("g.svg"));
    EXPECT_TRUE(svg.contains("<path"));
    EXPECT_FALSE(svg.contains("Bravura"));
    EXPECT_FALSE(svg.contains("<text"));
}

TEST(Vektorziele, AnUnwritableFileIsReported) {
    TUrsprungsSymbole tabelle;
    TPdfCanvas pdf("/nonexistent-dir/x.pdf", 10, 10, nullptr);
    // Short-circuit: Abschliessen runs only if IstBereit is true, so the test passes whichever of
    // the two reports the failure.
    EXPECT_FALSE(pdf.IstBereit() && pdf.Abschliessen());
    TBildCanvas bild(10, 10, nullptr);
    EXPECT_FALSE(bild.Speichere("/nonexistent-dir/x.png"));
}
} // namespace
