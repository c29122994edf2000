/*
 * Each target canvas gets its own QPainter from the private holder base, which is built before the
 * TQtCanvas base, so the painter reference passed to that base already points at a live painter.
 * Each constructor then creates its device, starts the painter on it, and calls Vorbereiten only
 * when begin succeeds; the PDF and SVG canvases keep that outcome in bereit_ and refuse later
 * steps without it. Saving or finishing ends the painter first, and every destructor ends it if it
 * is still active.
 */
#include "platform/qt/QtZiele.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

TBildCanvas::TBildCanvas(int breite, int hoehe, const TMusikschrift* musikschrift)
    : TQtCanvas(*painter, musikschrift, Glyphausgabe::Schrift, false),
      bild_(std::make_unique<QImage>(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32)) {
    // The image is filled before painting starts, so any area that is never drawn is white in the
    // saved file.
    bild_->fill(Qt::white);
    if (painter->begin(bild_.get())) Vorbereiten();
}

TBildCanvas::~TBildCanvas() {
    if (painter->isActive()) painter->end();
}

bool TBildCanvas::Speichere(const QString& datei) {
    // Ending the painter first ensures all drawing has reached the image before it is written.
    if (painter->isActive()) painter->end();
    return bild_->save(datei);
}

// PDF: 72 dots per inch, so that a device pixel is one point.
TPdfCanvas::TPdfCanvas(const QString& datei, int breite, int hoehe, const TMusikschrift* musikschrift)
    : TQtCanvas(*painter, musikschrift, Glyphausgabe::Schrift, true),
      schreiber_(std::make_unique<QPdfWriter>(datei)) {
    schreiber_->setResolution(72);
    schreiber_->setPageSize(QPageSize(QSizeF(std::max(1, breite), std::max(1, hoehe)), QPageSize::Point));
    schreiber_->setPageMargins(QMarginsF(0, 0, 0, 0));
    schreiber_->setCreator("Velmor");
    bereit_ = painter->begin(schreiber_.get());
    if (bereit_) Vorbereiten();
}

TPdfCanvas::~TPdfCanvas() {
    if (painter->isActive()) painter->end();
}

bool TPdfCanvas::NeueSeite() {
    return bereit_ && schreiber_->newPage();
}

bool TPdfCanvas::Abschliessen() {
    if (!bereit_) return false;
    // An already ended painter counts as success; otherwise the result is whether ending it, which
    // completes the file, worked.
    return !painter->isActive() || painter->end();
}

TSvgCanvas::TSvgCanvas(const QString& datei, int breite, int hoehe, const TMusikschrift* musikschrift)
    : TQtCanvas(*painter, musikschrift, Glyphausgabe::Umriss, true),
      generator_(std::make_unique<QSvgGenerator>()) {
    generator_->setFileName(datei);
    generator_->setSize(QSize(std::max(1, breite), std::max(1, hoehe)));
    generator_->setViewBox(QRect(0, 0, std::max(1, breite), std::max(1, hoehe)));
    generator_->setTitle("Velmor");
    bereit_ = painter->begin(generator_.get());
    if (bereit_) Vorbereiten();
}

TSvgCanvas::~TSvgCanvas() {
    if (painter->isActive()) painter->end();
}

bool TSvgCanvas::Abschliessen() {
    if (!bereit_) return false;
    return !painter->isActive() || painter->end();
}
