#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>

#include "engraving/Bitmap.h"
#include "engraving/Glyphmasse.h"
#include "platform/qt/Musikschrift.h"

namespace {
QColor AlsQColor(TFarbe farbe) { return QColor(farbe.R, farbe.G, farbe.B); }

// The font size of the music font in the painter's scaled space: one staff
// space is this many units, four to the em.
constexpr double Einheiten = 100.0;
} // namespace

QImage AlsQImage(const TBitmap& bitmap) {
    QImage bild(bitmap.GetBreite(), bitmap.GetHoehe(), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    for (int y = 0; y < bitmap.GetHoehe(); ++y)
        for (int x = 0; x < bitmap.GetBreite(); ++x)
            if (!bitmap.IstHintergrund(x, y)) {
                const TFarbe f = bitmap.GetPixel(x, y);
                bild.setPixel(x, y, qRgb(f.R, f.G, f.B));
            }
    return bild;
}

TBitmap AlsBitmap(const QImage& bild) {
    TBitmap bitmap(bild.width(), bild.height());
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qAlpha(p) < 128) continue;
            bitmap.SetPixel(x, y, {static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                                   static_cast<uint8_t>(qBlue(p))});
        }
    return bitmap;
}

TQtCanvas::TQtCanvas(QPainter& painter, const TMusikschrift* musikschrift, Glyphausgabe ausgabe, bool vektorausgabe)
    : painter_(painter), musikschrift_(musikschrift), ausgabe_(ausgabe), vektorausgabe_(vektorausgabe) {
    if (painter_.isActive()) Vorbereiten();
}

void TQtCanvas::Vorbereiten() {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    SetzeStift(1, Schwarz);
}

QColor TQtCanvas::Stiftfarbe() const { return AlsQColor(stiftfarbe_); }

// The pixel height is the height of the character cell: the font is sized so
// that ascent plus descent fill it.
void TQtCanvas::SetzeSchrift(std::string_view name, int pixelhoehe, bool fett) {
    schriftname_ = std::string(name);
    schrifthoehe_ = std::max(1, pixelhoehe);
    if (TMusikschrift::IstMusikschriftName(name)) return;
    textschrift_ = QFont(QString::fromStdString(schriftname_));
    textschrift_.setBold(fett);
    textschrift_.setPixelSize(schrifthoehe_);
    const int zelle = QFontMetrics(textschrift_).height();
    if (zelle > 0) textschrift_.setPixelSize(std::max(1, schrifthoehe_ * schrifthoehe_ / zelle));
}

void TQtCanvas::SetzePinselTransparent(bool transparent) { pinselTransparent_ = transparent; }

void TQtCanvas::TextAus(int x, int y, std::string_view text) {
    if (TMusikschrift::IstMusikschriftName(schriftname_)) {
        for (unsigned char zeichen : text) ZeichenAus(x, y, zeichen);
        return;
    }
    const QString qtext = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    const QFontMetrics masse(textschrift_);
    if (!pinselTransparent_) painter_.fillRect(QRect(x, y, masse.horizontalAdvance(qtext), masse.height()), Qt::white);
    painter_.setFont(textschrift_);
    painter_.setPen(Stiftfarbe());
    painter_.drawText(QPoint(x, y + masse.ascent()), qtext);
    painter_.setPen(QPen(Stiftfarbe(), stiftbreite_));
}

void TQtCanvas::ZeichenAus(int x, int y, uint8_t zeichen) {
    if (TMusikschrift::IstMusikschriftName(schriftname_)) {
        ZeichneMusikzeichen(x, y, zeichen);
        return;
    }
    const char text[2] = {static_cast<char>(zeichen), 0};
    TextAus(x, y, text);
}

void TQtCanvas::ZeichneMusikzeichen(int x, int y, uint8_t code) {
    if (!musikschrift_) return;
    const auto zeichen = musikschrift_->Zeichen(schriftname_, code, schrifthoehe_, QPointF(x, y));
    if (!zeichen) return;
    const double s = zeichen->linienabstand;
    const TGlyphMasse masse = BerechneGlyphMasse(std::max(1, static_cast<int>(std::lround(s))), 0, {});
    for (const auto& teil : musikschrift_->Platzierung(zeichen->glyphe, masse)) {
        const QPointF ort = zeichen->boxEcke + teil.ursprung * s;
        painter_.save();
        painter_.translate(ort);
        painter_.scale(teil.xFaktor, teil.yFaktor);
        if (ausgabe_ == Glyphausgabe::Umriss) {
            painter_.fillPath(musikschrift_->Umriss(teil.codepoint, s), Stiftfarbe());
        } else {
            QFont schrift(musikschrift_->Familie());
            schrift.setPixelSize(static_cast<int>(4 * Einheiten));
            schrift.setHintingPreference(QFont::PreferNoHinting);
            schrift.setStyleStrategy(QFont::NoFontMerging);
            painter_.scale(s / Einheiten, s / Einheiten);
            painter_.setFont(schrift);
            painter_.setPen(Stiftfarbe());
            painter_.drawText(QPointF(0, 0), QString::fromUcs4(&teil.codepoint, 1));
        }
        painter_.restore();
    }
}

void TQtCanvas::SetzeStift(int breite, TFarbe farbe) {
    stiftbreite_ = std::max(1, breite);
    stiftfarbe_ = farbe;
    QPen stift(AlsQColor(farbe), stiftbreite_);
    stift.setCapStyle(Qt::FlatCap);
    painter_.setPen(stift);
}

void TQtCanvas::BewegeZu(int x, int y) { position_ = QPoint(x, y); }

// Lines run between pixel centres, so that a one-pixel line covers whole pixels.
void TQtCanvas::LinieZu(int x, int y) {
    const QPointF versatz(0.5, 0.5);
    painter_.setPen(QPen(Stiftfarbe(), stiftbreite_, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(QPointF(position_) + versatz, QPointF(x, y) + versatz);
    position_ = QPoint(x, y);
}

TFarbe TQtCanvas::GetPixel(int x, int y) const {
    const auto* bild = dynamic_cast<const QImage*>(painter_.device());
    if (!bild || !bild->valid(x, y)) return Weiss;
    const QRgb p = bild->pixel(x, y);
    return {static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)), static_cast<uint8_t>(qBlue(p))};
}

void TQtCanvas::SetPixel(int x, int y, TFarbe farbe) { painter_.fillRect(QRect(x, y, 1, 1), AlsQColor(farbe)); }

void TQtCanvas::ZeichneBitmapGestreckt(int x, int y, int breite, int hoehe, const TBitmap& bitmap) {
    if (bitmap.IstLeer() || breite <= 0 || hoehe <= 0) return;
    painter_.drawImage(QRect(x, y, breite, hoehe), AlsQImage(bitmap));
}

void TQtCanvas::ZeichneBitmapTransparent(int x, int y, const TBitmap& bitmap) {
    if (bitmap.IstLeer()) return;
    painter_.drawImage(QPoint(x, y), AlsQImage(bitmap));
}

// Raster operations exist only on pixel surfaces; elsewhere drawing copies.
void TQtCanvas::SetzeRastermodus(TRastermodus modus) {
    const QPaintEngine* maschine = painter_.paintEngine();
    if (!maschine || !maschine->hasFeature(QPaintEngine::RasterOpModes)) return;
    switch (modus) {
    case TRastermodus::Kopieren: painter_.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    case TRastermodus::Und: painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case TRastermodus::Invertieren: painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    }
}

void TQtCanvas::FuelleRechteck(int x, int y, int breite, int hoehe, TFarbe farbe) {
    painter_.fillRect(QRect(x, y, breite, hoehe), AlsQColor(farbe));
}
