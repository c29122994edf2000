#pragma once
// Canvases that own their target: an image saved as PNG or BMP, a PDF file
// and an SVG file, one device pixel to a PDF point or SVG unit.
#include <memory>

#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/qt/QtCanvas.h"

class QPdfWriter;
class QSvgGenerator;

namespace velmor_qt_detail {
// Keeps the device and painter alive before the canvas base is built on them.
struct TZielHalter {
    std::unique_ptr<QPainter> painter = std::make_unique<QPainter>();
};
} // namespace velmor_qt_detail

class TBildCanvas : private velmor_qt_detail::TZielHalter, public TQtCanvas {
  public:
    TBildCanvas(int breite, int hoehe, const TMusikschrift* musikschrift);
    ~TBildCanvas() override;
    const QImage& Bild() const { return *bild_; }
    // Ends drawing and writes the image in the format its name ends with
    // (".png", ".bmp"); false when it cannot be written.
    bool Speichere(const QString& datei);

  private:
    std::unique_ptr<QImage> bild_;
};

class TPdfCanvas : private velmor_qt_detail::TZielHalter, public TQtCanvas {
  public:
    TPdfCanvas(const QString& datei, int breite, int hoehe, const TMusikschrift* musikschrift);
    ~TPdfCanvas() override;
    bool IstBereit() const { return bereit_; }
    // Starts the next page of the same document, of the same size.
    bool NeueSeite();
    // Ends drawing and closes the file; false when it could not be written.
    bool Abschliessen();

  private:
    std::unique_ptr<QPdfWriter> schreiber_;
    bool bereit_ = false;
};

class TSvgCanvas : private velmor_qt_detail::TZielHalter, public TQtCanvas {
  public:
    TSvgCanvas(const QString& datei, int breite, int hoehe, const TMusikschrift* musikschrift);
    ~TSvgCanvas() override;
    bool IstBereit() const { return bereit_; }
    bool Abschliessen();

  private:
    std::unique_ptr<QSvgGenerator> generator_;
    bool bereit_ = false;
};
