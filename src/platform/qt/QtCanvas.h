#pragma once
// The canvas on a QPainter: on-screen widgets, images, PDF and SVG files.
// Characters of the music fonts are drawn by the music-font layer: as font
// text (the PDF then embeds the font) or as outlines (SVG, which cannot rely
// on the viewer having the font).
#include <string>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>

#include "engraving/Canvas.h"

class TMusikschrift;

class TQtCanvas : public TCanvas {
  public:
    enum class Glyphausgabe { Schrift, Umriss };

    // `musikschrift` may be null: the music fonts then draw nothing.
    TQtCanvas(QPainter& painter, const TMusikschrift* musikschrift, Glyphausgabe ausgabe, bool vektorausgabe);

    void SetzeSchrift(std::string_view name, int pixelhoehe, bool fett) override;
    void SetzePinselTransparent(bool transparent) override;
    void TextAus(int x, int y, std::string_view text) override;
    void ZeichenAus(int x, int y, uint8_t zeichen) override;
    void SetzeStift(int breite, TFarbe farbe) override;
    void BewegeZu(int x, int y) override;
    void LinieZu(int x, int y) override;
    TFarbe GetPixel(int x, int y) const override;
    void SetPixel(int x, int y, TFarbe farbe) override;
    void ZeichneBitmapGestreckt(int x, int y, int breite, int hoehe, const TBitmap& bitmap) override;
    void ZeichneBitmapTransparent(int x, int y, const TBitmap& bitmap) override;
    void SetzeRastermodus(TRastermodus modus) override;
    bool IstVektorausgabe() const override { return vektorausgabe_; }

    // Fills a rectangle with a colour (page backgrounds, the glyph sheet).
    void FuelleRechteck(int x, int y, int breite, int hoehe, TFarbe farbe);

  protected:
    // Render hints and pen, once the painter has begun on its device.
    void Vorbereiten();

  private:
    void ZeichneMusikzeichen(int x, int y, uint8_t zeichen);
    QColor Stiftfarbe() const;

    QPainter& painter_;
    const TMusikschrift* musikschrift_;
    Glyphausgabe ausgabe_;
    bool vektorausgabe_;
    std::string schriftname_;
    int schrifthoehe_ = 12;
    QFont textschrift_;
    bool pinselTransparent_ = true;
    QPoint position_;
    TFarbe stiftfarbe_ = Schwarz;
    int stiftbreite_ = 1;
};

// The program's bitmap as a Qt image with a transparent background.
QImage AlsQImage(const TBitmap& bitmap);
// A Qt image as the program's bitmap (transparent pixels become background).
TBitmap AlsBitmap(const QImage& bild);
