#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>

#include "engraving/Bitmap.h"
#include "engraving/Glyphmasse.h"
#include "platform/qt/Musikschrift.h"

namespace {
QColor AlsQColor(TFarbe farbe) {
    return QColor(farbe.R, farbe.G, farbe.B);
}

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
            bitmap.SetPixel(x, y,
                            {static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                             static_cast<uint8_t>(qBlue(p))});
        }
    return bitmap;
}

TQtCanvas::TQtCanvas(QPainter& painter, const TMusikschrift* musikschrift, Glyphausgabe ausgabe,
                     bool vektorausgabe)
    : painter_(painter), musikschrift_(musikschrift), ausgabe_(ausgabe),
      vektorausgabe_(vektorausgabe) {
    if (painter_.isActive()) Vorbereiten();
}

void TQtCanvas::Vorbereiten() {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    SetzeStift(1, Schwarz);
}

QColor TQtCanvas::Stiftfarbe() const {
    return AlsQColor(stiftfarbe_);
}

// Pages switch between a handful of text fonts many times, and measuring a
// font is the costly part: each font's size and cell are measured once per
// run of the program.
const TQtCanvas::TTextschriftmasse& TQtCanvas::Textschriftmasse(const QFont& grundschrift,
                                                                int pixelhoehe, bool fett) {
    static std::map<std::tuple<QString, int, bool>, TTextschriftmasse> gemessen;
    auto [eintrag, neu] = gemessen.try_emplace({grundschrift.family(), pixelhoehe, fett});
    if (neu) {
        QFont schrift = grundschrift;
        schrift.setPixelSize(pixelhoehe);
        const int zelle = QFontMetrics(schrift).height();
        if (zelle > 0) schrift.setPixelSize(std::max(1, pixelhoehe * pixelhoehe / zelle));
        const QFontMetrics masse(schrift);
        eintrag->second = {schrift.pixelSize(), masse.ascent(), masse.height()};
    }
    return eintrag->second;
}

// The pixel height is the height of the character cell: the font is sized so
// that ascent plus descent fill it.
void TQtCanvas::SetzeSchrift(std::string_view name, int pixelhoehe, bool fett) {
    schriftname_ = std::string(name);
    schrifthoehe_ = std::max(1, pixelhoehe);
    if (TMusikschrift::IstMusikschriftName(name)) return;
    textschrift_ = QFont(QString::fromStdString(schriftname_));
    textschrift_.setBold(fett);
    textmasse_ = Textschriftmasse(textschrift_, schrifthoehe_, fett);
    textschrift_.setPixelSize(textmasse_.pixelgroesse);
}

void TQtCanvas::SetzePinselTransparent(bool transparent) {
    pinselTransparent_ = transparent;
}

void TQtCanvas::TextAus(int x, int y, std::string_view text) {
    if (TMusikschrift::IstMusikschriftName(schriftname_)) {
        for (unsigned char zeichen : text)
            ZeichenAus(x, y, zeichen);
        return;
    }
    const QString qtext = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    if (!pinselTransparent_)
        painter_.fillRect(
            QRect(x, y, QFontMetrics(textschrift_).horizontalAdvance(qtext), textmasse_.zelle),
            Qt::white);
    painter_.setFont(textschrift_);
    painter_.setPen(Stiftfarbe());
    painter_.drawText(QPoint(x, y + textmasse_.oberlaenge), qtext);
    painter_.setPen(linienstift_);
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
    const TGlyphMasse masse =
        BerechneGlyphMasse(std::max(1, static_cast<int>(std::lround(s))), 0, {});
    const bool kopieren = KopiertGlyphbilder();
    for (const auto& teil : musikschrift_->Platzierung(zeichen->glyphe, masse)) {
        const QPointF ort = zeichen->boxEcke + teil.ursprung * s;
        if (kopieren)
            KopiereGlyphbild(teil, s, ort);
        else
            ZeichneGlyphe(teil, s, ort);
    }
}

// Pixel surfaces drawn without scaling or rotation get copied glyph images;
// vector output keeps real glyphs. Under the inverting raster operation (the
// cursor) glyphs are drawn in place, and so are coloured glyphs under the
// AND operation, where a copy would not combine with the page the same way;
// black combines alike under both.
bool TQtCanvas::KopiertGlyphbilder() const {
    if (vektorausgabe_ || ausgabe_ != Glyphausgabe::Schrift || !GanzzahligVerschoben())
        return false;
    switch (painter_.compositionMode()) {
    case QPainter::CompositionMode_SourceOver:
        return true;
    case QPainter::RasterOp_SourceAndDestination:
        return stiftfarbe_ == Schwarz;
    default:
        return false;
    }
}

bool TQtCanvas::GanzzahligVerschoben() const {
    const QTransform& t = painter_.worldTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

// Raster operations draw without edge smoothing, so glyphs copied there are
// rasterised hard-edged too.
bool TQtCanvas::Kantenglaettung() const {
    return painter_.testRenderHint(QPainter::Antialiasing) &&
           painter_.compositionMode() < QPainter::RasterOp_SourceOrDestination;
}

void TQtCanvas::KopiereGlyphbild(const TMusikschrift::TTeil& teil, double s, QPointF ort) {
    const auto& bild = musikschrift_->Glyphbilder().Bild(
        teil.codepoint, s, teil.xFaktor, teil.yFaktor, Stiftfarbe().rgb(), Kantenglaettung(), ort,
        [&] { return musikschrift_->Umriss(teil.codepoint, s); });
    if (bild.bild.isNull()) return;
    const QPoint ganz(static_cast<int>(std::floor(ort.x())), static_cast<int>(std::floor(ort.y())));
    const QPainter::CompositionMode modus = painter_.compositionMode();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.drawImage(ganz + bild.versatz, bild.bild);
    painter_.setCompositionMode(modus);
}

void TQtCanvas::ZeichneGlyphe(const TMusikschrift::TTeil& teil, double s, QPointF ort) {
    painter_.save();
    painter_.translate(ort);
    painter_.scale(teil.xFaktor, teil.yFaktor);
    if (ausgabe_ == Glyphausgabe::Umriss) {
        painter_.fillPath(musikschrift_->Umriss(teil.codepoint, s), Stiftfarbe());
    } else {
        painter_.scale(s / Einheiten, s / Einheiten);
        painter_.setFont(Glyphschrift());
        painter_.setPen(Stiftfarbe());
        painter_.drawText(QPointF(0, 0), QString::fromUcs4(&teil.codepoint, 1));
    }
    painter_.restore();
}

const QFont& TQtCanvas::Glyphschrift() {
    if (!glyphschrift_) {
        glyphschrift_ = std::make_unique<QFont>(musikschrift_->Familie());
        glyphschrift_->setPixelSize(static_cast<int>(4 * Einheiten));
        glyphschrift_->setHintingPreference(QFont::PreferNoHinting);
        glyphschrift_->setStyleStrategy(QFont::NoFontMerging);
    }
    return *glyphschrift_;
}

void TQtCanvas::SetzeStift(int breite, TFarbe farbe) {
    stiftbreite_ = std::max(1, breite);
    stiftfarbe_ = farbe;
    linienstift_ = QPen(AlsQColor(farbe), stiftbreite_, Qt::SolidLine, Qt::SquareCap);
    painter_.setPen(linienstift_);
}

void TQtCanvas::BewegeZu(int x, int y) {
    position_ = QPoint(x, y);
}

// Lines run between pixel centres, so that a one-pixel line covers whole
// pixels. On pixel surfaces a level or upright line is filled as the
// rectangle of pixels its stroke covers, which is far faster than stroking.
void TQtCanvas::LinieZu(int x, int y) {
    const QPoint ziel(x, y);
    const bool achsenparallel = ziel.x() == position_.x() || ziel.y() == position_.y();
    if (vektorausgabe_ || !achsenparallel || ziel == position_ || !GanzzahligVerschoben()) {
        painter_.setPen(linienstift_);
        painter_.drawLine(QPointF(position_) + QPointF(0.5, 0.5),
                          QPointF(ziel) + QPointF(0.5, 0.5));
    } else {
        FuelleStrich(QRect(QPoint(std::min(x, position_.x()), std::min(y, position_.y())),
                           QPoint(std::max(x, position_.x()), std::max(y, position_.y()))));
    }
    position_ = ziel;
}

// The pixels a square-capped stroke of the pen covers between the centres of
// the pixels at the corners of `strecke`, as the painter's stroking covers
// them: a smoothed stroke of even width has half-covered edge pixels, and a
// one-pixel stroke under a raster operation covers the pixels after the line
// as well, without caps.
void TQtCanvas::FuelleStrich(QRect strecke) {
    const QColor farbe = linienstift_.color();
    const bool geglaettet = painter_.testRenderHint(QPainter::Antialiasing);
    const bool rasteroperation =
        painter_.compositionMode() >= QPainter::RasterOp_SourceOrDestination;
    if (geglaettet && rasteroperation && stiftbreite_ == 1) {
        const bool waagerecht = strecke.height() == 1;
        painter_.fillRect(strecke.adjusted(0, 0, waagerecht ? 0 : 1, waagerecht ? 1 : 0), farbe);
    } else if (geglaettet && stiftbreite_ % 2 == 0) {
        const double halb = stiftbreite_ / 2.0;
        painter_.fillRect(QRectF(strecke).adjusted(0.5 - halb, 0.5 - halb, halb - 0.5, halb - 0.5),
                          farbe);
    } else {
        const int vor = (stiftbreite_ - 1) / 2;
        const int nach = stiftbreite_ / 2;
        painter_.fillRect(strecke.adjusted(-vor, -vor, nach, nach), farbe);
    }
}

TFarbe TQtCanvas::GetPixel(int x, int y) const {
    const auto* bild = dynamic_cast<const QImage*>(painter_.device());
    if (!bild || !bild->valid(x, y)) return Weiss;
    const QRgb p = bild->pixel(x, y);
    return {static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
            static_cast<uint8_t>(qBlue(p))};
}

void TQtCanvas::SetPixel(int x, int y, TFarbe farbe) {
    painter_.fillRect(QRect(x, y, 1, 1), AlsQColor(farbe));
}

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
    case TRastermodus::Kopieren:
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    case TRastermodus::Und:
        painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case TRastermodus::Invertieren:
        painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    }
}

void TQtCanvas::FuelleRechteck(int x, int y, int breite, int hoehe, TFarbe farbe) {
    painter_.fillRect(QRect(x, y, breite, hoehe), AlsQColor(farbe));
}
