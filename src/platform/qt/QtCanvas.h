#pragma once
// The canvas on a QPainter: on-screen widgets, images, PDF and SVG files.
// Characters of the music fonts are drawn by the music-font layer: as font
// text (the PDF then embeds the font) or as outlines (SVG, which cannot rely
// on the viewer having the font).
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>

#include "engraving/Canvas.h"
#include "platform/qt/Musikschrift.h"

class TQtCanvas : public TCanvas {
  public:
    enum class Glyphausgabe { Schrift, Umriss };

    // `musikschrift` may be null: the music fonts then draw nothing.
    TQtCanvas(QPainter& painter, const TMusikschrift* musikschrift, Glyphausgabe ausgabe,
              bool vektorausgabe);

    void SetzeSchrift(std::string_view name, int pixelhoehe, bool fett) override;
    void SetzePinselTransparent(bool transparent) override;
    void TextAus(int x, int y, std::string_view text) override;
    void ZeichenAus(int x, int y, uint8_t zeichen) override;
    void SetzeStift(int breite, TFarbe farbe) override;
    void BewegeZu(int x, int y) override;
    void LinieZu(int x, int y) override;
    TFarbe GetPixel(int x, int y) const override;
    void SetPixel(int x, int y, TFarbe farbe) override;
    void ZeichneBitmapGestreckt(int x, int y, int breite, int hoehe,
                                const TBitmap& bitmap) override;
    void ZeichneBitmapTransparent(int x, int y, const TBitmap& bitmap) override;
    void SetzeRastermodus(TRastermodus modus) override;
    bool IstVektorausgabe() const override { return vektorausgabe_; }

    // Fills a rectangle with a colour (page backgrounds, the glyph sheet).
    void FuelleRechteck(int x, int y, int breite, int hoehe, TFarbe farbe);

  protected:
    // Render hints and pen, once the painter has begun on its device.
    void Vorbereiten();

  private:
    // A text font's pixel size and the ascent and height of its cell.
    struct TTextschriftmasse {
        int pixelgroesse = 12;
        int oberlaenge = 10;
        int zelle = 12;
    };

    void ZeichneMusikzeichen(int x, int y, uint8_t zeichen);
    bool KopiertGlyphbilder() const;
    bool GanzzahligVerschoben() const;
    bool Kantenglaettung() const;
    void FuelleStrich(QRect strecke);
    void KopiereGlyphbild(const TMusikschrift::TTeil& teil, double s, QPointF ort);
    void ZeichneGlyphe(const TMusikschrift::TTeil& teil, double s, QPointF ort);
    const QFont& Glyphschrift();
    static const TTextschriftmasse& Textschriftmasse(const QFont& grundschrift, int pixelhoehe,
                                                     bool fett);
    QColor Stiftfarbe() const;

    QPainter& painter_;
    const TMusikschrift* musikschrift_;
    Glyphausgabe ausgabe_;
    bool vektorausgabe_;
    std::string schriftname_;
    int schrifthoehe_ = 12;
    QFont textschrift_;
    TTextschriftmasse textmasse_;
    bool pinselTransparent_ = true;
    QPoint position_;
    TFarbe stiftfarbe_ = Schwarz;
    int stiftbreite_ = 1;
    QPen linienstift_;
    std::unique_ptr<QFont> glyphschrift_;
};

// The program's bitmap as a Qt image with a transparent background.
QImage AlsQImage(const TBitmap& bitmap);
// A Qt image as the program's bitmap (transparent pixels become background).
TBitmap AlsBitmap(const QImage& bild);
