/*
 * Turns a TSymbolbild into a tool-bar icon in three steps: Zeichne paints the glyphs, or the two
 * numbers of a time signature, onto a fixed square canvas. AlsTinte turns that picture into black
 * ink with alpha and measures the inked box. Bild crops to the box, scales by one common factor
 * and centres the result. Without a loaded music font the constructor builds no glyph bitmaps and
 * Bild answers a null icon.
 */
#include "app/Symbolbilder.h"

#include <QPainter>
#include <QPixmap>

#include "engraving/Glyphbezug.h"
#include "engraving/MGrafik.h"
#include "engraving/UrsprungsSymbole.h"
#include "platform/qt/FontGlyphBitmaps.h"
#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtZiele.h"

namespace {
constexpr int Linienabstand = 8;
// The canvas is 16 staff spaces square, 128 pixels, and the baseline sits at its middle, 64, so
// glyphs reaching above or below still land on the canvas.
constexpr int Flaeche = 16 * Linienabstand;
constexpr int Grundlinie = Flaeche / 2;
// Gray levels of 250 and above count as background; only darker pixels become ink.
constexpr int Weiss = 250;
constexpr double Massstab = 0.85; // icon staff space: about 7 pixels

// The ink of a white image as black with alpha, and the box around it.
QImage AlsTinte(const QImage& bild, QRect& tinte) {
    QImage ergebnis(bild.size(), QImage::Format_ARGB32);
    ergebnis.fill(Qt::transparent);
    tinte = {};
    for (int y = 0; y < bild.height(); ++y) {
        const auto* quelle = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        auto* ziel = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const int grau = qGray(quelle[x]);
            if (grau >= Weiss) continue;
            // Darker pixels become more opaque: gray 0 gives alpha 255 and gray 200 gives alpha
            // 55.
            ziel[x] = qRgba(0, 0, 0, 255 - grau);
            // The box starts empty and grows one pixel at a time, so it stays empty when nothing
            // was inked.
            tinte = tinte.united(QRect(x, y, 1, 1));
        }
    }
    return ergebnis;
}
} // namespace

TSymbolbilder::TSymbolbilder(const TUrsprungsSymbole& tabelle, const TMusikschrift* musikschrift)
    : tabelle_(tabelle), musikschrift_(musikschrift) {
    if (KannZeichnen()) bitmaps_ = std::make_unique<TFontGlyphBitmaps>(*musikschrift_);
}

TSymbolbilder::~TSymbolbilder() = default;

bool TSymbolbilder::KannZeichnen() const { return musikschrift_ && musikschrift_->IstGeladen(); }

// The digits of a number side by side, centred on x.
void TSymbolbilder::ZeichneZahl(TMGrafik& maler, int x, int y, int zahl) const {
    // A negative number is drawn as 0. Every digit advances by the width of the first digit glyph,
    // and digit glyphs are taken as consecutive from ErsteZiffer.
    const std::string ziffern = std::to_string(std::max(0, zahl));
    const int breite = maler.getBreite(TUrsprungsSymbole::ErsteZiffer);
    // With breite 10, "12" centred on x 64 starts at 54.
    int links = x - breite * static_cast<int>(ziffern.size()) / 2;
    for (char ziffer : ziffern) {
        const int glyphe = TUrsprungsSymbole::ErsteZiffer + (ziffer - '0');
        const TPixelpunkt bezug = Bezugspunkt(glyphe, maler.GetMasse(), tabelle_);
        maler.Zeichne(links - bezug.x, y - bezug.y, glyphe);
        links += breite;
    }
}

QImage TSymbolbilder::Zeichne(const TSymbolbild& symbol) const {
    TBildCanvas canvas(Flaeche, Flaeche, musikschrift_);
    TMGrafik maler(tabelle_, bitmaps_.get());
    maler.SetCanvas(&canvas);
    maler.initGroesseUndText(Linienabstand, "DejaVu Sans", 1, "DejaVu Sans");
    if (symbol.Zaehler > 0) {
        // Upper and lower number each centred on its half of a five-line staff.
        ZeichneZahl(maler, Flaeche / 2, Grundlinie - Linienabstand, symbol.Zaehler);
        ZeichneZahl(maler, Flaeche / 2, Grundlinie + Linienabstand, symbol.Nenner);
    } else {
        int x = Linienabstand * 2;
        for (int glyphe : symbol.Glyphen) {
            const TPixelpunkt bezug = Bezugspunkt(glyphe, maler.GetMasse(), tabelle_);
            maler.Zeichne(x - bezug.x, Grundlinie - bezug.y, glyphe);
            // Each glyph advances by at least one staff space plus a quarter space, so narrow
            // glyphs such as dots do not touch.
            x += std::max(maler.getBreite(glyphe), Linienabstand) + Linienabstand / 4;
        }
    }
    // A deep copy, so the returned image shares no data with the canvas, which ends with this
    // call.
    return canvas.Bild().copy();
}

// All icons share one scale, so that a staccato dot stays a dot beside a clef;
// only what would not fit is made smaller.
QIcon TSymbolbilder::Bild(const TSymbolbild& symbol) const {
    if (!KannZeichnen() || symbol.Leer()) return {};
    QRect tinte;
    const QImage bild = AlsTinte(Zeichne(symbol), tinte);
    if (tinte.isEmpty()) return {};
    // With the tool-bar factor, 40 by 30 ink pixels become 34 by 26; expandedTo keeps at least one
    // pixel.
    QSize groesse = (QSizeF(tinte.size()) * Massstab).toSize().expandedTo(QSize(1, 1));
    // Continuing the 34 by 26 example: it is too high for 22, so it is shrunk to 28 by 22 with its
    // aspect kept.
    if (groesse.width() > MaxBreite || groesse.height() > Hoehe)
        groesse = groesse.scaled(MaxBreite, Hoehe, Qt::KeepAspectRatio);
    // groesse already carries the aspect, so the crop is stretched to exactly that size.
    const QImage verkleinert = bild.copy(tinte).scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The icon is at least as wide as it is high; the ink is centred in both directions.
    QPixmap icon(std::max(Hoehe, verkleinert.width()), Hoehe);
    icon.fill(Qt::transparent);
    QPainter maler(&icon);
    maler.drawImage((icon.width() - verkleinert.width()) / 2, (Hoehe - verkleinert.height()) / 2, verkleinert);
    maler.end();
    return QIcon(icon);
}
