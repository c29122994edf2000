#include "platform/qt/FontGlyphBitmaps.h"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/SmuflGlyphen.h"

namespace {
// Pixels darker than this become glyph pixels: the bitmaps are two-coloured,
// so that transparency and line runs see a clear edge.
constexpr int Schwelle = 128;
} // namespace

std::optional<TBitmap> TFontGlyphBitmaps::Erzeuge(int glyphe, const TGlyphMasse& masse, int breite, int hoehe) const {
    if (!musikschrift_.IstGeladen() || breite <= 0 || hoehe == 0 || masse.s <= 0) return std::nullopt;
    const auto smufl = SmuflFuerGlyphe(glyphe);
    if (!smufl) return std::nullopt;
    const int b = breite;
    const int h = std::abs(hoehe);
    // A box that reaches upwards has its anchor at the bottom row.
    const QPointF anker(0, hoehe < 0 ? h : 0);

    QPainterPath umriss;
    for (const auto& teil : musikschrift_.Platzierung(glyphe, masse)) {
        QTransform lage;
        lage.translate(anker.x() + teil.ursprung.x() * masse.s, anker.y() + teil.ursprung.y() * masse.s);
        lage.scale(teil.xFaktor, teil.yFaktor);
        umriss.addPath(lage.map(musikschrift_.Umriss(teil.codepoint, masse.s)));
    }
    if (umriss.isEmpty()) return std::nullopt;

    // A glyph larger than its box is shrunk into it (stretched to fill it for
    // the bracket), so that the bitmap shows all of it.
    const QRectF grenzen = umriss.boundingRect();
    const QRectF box(0, 0, b, h);
    QTransform einpassen;
    if (smufl->strecken) {
        einpassen.translate(box.left(), box.top());
        einpassen.scale(box.width() / grenzen.width(), box.height() / grenzen.height());
        einpassen.translate(-grenzen.left(), -grenzen.top());
    } else if (!box.contains(grenzen)) {
        const double faktor = std::min({1.0, box.width() / grenzen.width(), box.height() / grenzen.height()});
        const QPointF mitte = grenzen.center();
        const QPointF ziel(std::clamp(mitte.x(), faktor * grenzen.width() / 2, b - faktor * grenzen.width() / 2),
                           std::clamp(mitte.y(), faktor * grenzen.height() / 2, h - faktor * grenzen.height() / 2));
        einpassen.translate(ziel.x(), ziel.y());
        einpassen.scale(faktor, faktor);
        einpassen.translate(-mitte.x(), -mitte.y());
    }

    QImage bild(b, h, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.fillPath(einpassen.map(umriss), Qt::black);
    maler.end();

    TBitmap bitmap(b, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x)
            if (qGray(bild.pixel(x, y)) < Schwelle) bitmap.SetPixel(x, y, Schwarz);
    return bitmap;
}
