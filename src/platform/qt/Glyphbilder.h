#pragma once
// Music glyphs for pixel surfaces, rasterised once and then copied: a page
// draws the same few heads, stems' flags and rests hundreds of times, and
// filling a glyph's outline each time costs far more than copying its image.
// Images are kept per glyph, staff space, scale, colour, edge smoothing and
// quarter-pixel position, so that a copied glyph looks exactly like one drawn in place.
#include <functional>
#include <map>
#include <tuple>

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>

class TGlyphbilder {
  public:
    struct TBild {
        QImage bild;
        QPoint versatz; // of the image's top-left from the whole-pixel origin
    };

    // The image of the glyph's outline (asked of `umriss` only when the image
    // is not kept yet: at origin 0, already at its staff space) scaled by
    // (xFaktor, yFaktor) and placed at `ursprung`; the image goes at
    // floor(ursprung) + versatz.
    const TBild& Bild(char32_t codepoint, double linienabstand, double xFaktor, double yFaktor,
                      QRgb farbe, bool geglaettet, QPointF ursprung,
                      const std::function<QPainterPath()>& umriss);

  private:
    using TSchluessel = std::tuple<char32_t, long, long, long, QRgb, bool, int, int>;
    static TSchluessel Schluessel(char32_t codepoint, double linienabstand, double xFaktor,
                                  double yFaktor, QRgb farbe, bool geglaettet, QPointF ursprung);
    static TBild Rastere(const QPainterPath& umriss, double xFaktor, double yFaktor, QColor farbe,
                         bool geglaettet, QPointF bruchteil);

    std::map<TSchluessel, TBild> bilder_;
};
