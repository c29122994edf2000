#include "platform/qt/Glyphbilder.h"

#include <cmath>

#include <QPainter>

namespace {
// Positions are rounded to a quarter pixel: finer steps are not visible and
// would only multiply the images kept.
constexpr int Teilschritte = 4;
// A page uses a few hundred images; a long session with many zoom levels is
// kept from growing without bound.
constexpr size_t HoechstzahlBilder = 20000;

long Fest(double wert) {
    return std::lround(wert * 1024.0);
}

QPointF Bruchteil(QPointF ursprung, int& qx, int& qy) {
    qx = static_cast<int>(std::lround((ursprung.x() - std::floor(ursprung.x())) * Teilschritte));
    qy = static_cast<int>(std::lround((ursprung.y() - std::floor(ursprung.y())) * Teilschritte));
    return {static_cast<double>(qx) / Teilschritte, static_cast<double>(qy) / Teilschritte};
}
} // namespace

TGlyphbilder::TSchluessel TGlyphbilder::Schluessel(char32_t codepoint, double linienabstand,
                                                   double xFaktor, double yFaktor, QRgb farbe,
                                                   bool geglaettet, QPointF ursprung) {
    int qx = 0;
    int qy = 0;
    Bruchteil(ursprung, qx, qy);
    return {codepoint, Fest(linienabstand), Fest(xFaktor), Fest(yFaktor), farbe, geglaettet, qx,
            qy};
}

const TGlyphbilder::TBild& TGlyphbilder::Bild(char32_t codepoint, double linienabstand,
                                              double xFaktor, double yFaktor, QRgb farbe,
                                              bool geglaettet, QPointF ursprung,
                                              const std::function<QPainterPath()>& umriss) {
    const TSchluessel schluessel =
        Schluessel(codepoint, linienabstand, xFaktor, yFaktor, farbe, geglaettet, ursprung);
    if (const auto it = bilder_.find(schluessel); it != bilder_.end()) return it->second;
    if (bilder_.size() >= HoechstzahlBilder) bilder_.clear();
    int qx = 0;
    int qy = 0;
    const QPointF bruchteil = Bruchteil(ursprung, qx, qy);
    return bilder_
        .emplace(schluessel,
                 Rastere(umriss(), xFaktor, yFaktor, QColor::fromRgb(farbe), geglaettet, bruchteil))
        .first->second;
}

// The outline is filled (smoothed or hard-edged) into a transparent image one pixel
// larger on every side than its bounds, at the sub-pixel position it will be
// copied to.
TGlyphbilder::TBild TGlyphbilder::Rastere(const QPainterPath& umriss, double xFaktor,
                                          double yFaktor, QColor farbe, bool geglaettet,
                                          QPointF bruchteil) {
    QTransform lage;
    lage.translate(bruchteil.x(), bruchteil.y());
    lage.scale(xFaktor, yFaktor);
    const QPainterPath platziert = lage.map(umriss);
    const QRectF grenzen = platziert.boundingRect();
    if (grenzen.isEmpty()) return {};
    const QPoint links_oben(static_cast<int>(std::floor(grenzen.left())) - 1,
                            static_cast<int>(std::floor(grenzen.top())) - 1);
    const QSize groesse(static_cast<int>(std::ceil(grenzen.right())) - links_oben.x() + 2,
                        static_cast<int>(std::ceil(grenzen.bottom())) - links_oben.y() + 2);
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, geglaettet);
    maler.translate(-links_oben);
    maler.fillPath(platziert, farbe);
    maler.end();
    return {std::move(bild), links_oben};
}
