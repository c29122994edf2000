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
constexpr int Flaeche = 16 * Linienabstand;
constexpr int Grundlinie = Flaeche / 2;
constexpr int Weiss = 250;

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
            ziel[x] = qRgba(0, 0, 0, 255 - grau);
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

QImage TSymbolbilder::Zeichne(const TSymbolbild& symbol) const {
    TBildCanvas canvas(Flaeche, Flaeche, musikschrift_);
    TMGrafik maler(tabelle_, bitmaps_.get());
    maler.SetCanvas(&canvas);
    maler.initGroesseUndText(Linienabstand, "DejaVu Sans", 1, "DejaVu Sans");
    const TGlyphMasse& masse = maler.GetMasse();
    auto zeichneAn = [&](int x, int y, int glyphe) {
        const TPixelpunkt bezug = Bezugspunkt(glyphe, masse, tabelle_);
        maler.Zeichne(x - bezug.x, y - bezug.y, glyphe);
    };
    if (symbol.Zaehler > 0) {
        // Two stacked digits, each centred on its half of a five-line staff.
        const int x = Flaeche / 3;
        zeichneAn(x, Grundlinie - Linienabstand, TUrsprungsSymbole::ErsteZiffer + symbol.Zaehler % 10);
        zeichneAn(x, Grundlinie + Linienabstand, TUrsprungsSymbole::ErsteZiffer + symbol.Nenner % 10);
    } else {
        int x = Linienabstand * 2;
        for (int glyphe : symbol.Glyphen) {
            zeichneAn(x, Grundlinie, glyphe);
            x += std::max(maler.getBreite(glyphe), Linienabstand) + Linienabstand / 4;
        }
    }
    return canvas.Bild().copy();
}

QIcon TSymbolbilder::Bild(const TSymbolbild& symbol, int kante) const {
    if (!KannZeichnen() || symbol.Leer()) return {};
    QRect tinte;
    const QImage bild = AlsTinte(Zeichne(symbol), tinte);
    if (tinte.isEmpty()) return {};
    const QImage zugeschnitten = bild.copy(tinte).scaled(kante - 2, kante - 2, Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation);
    QPixmap icon(kante, kante);
    icon.fill(Qt::transparent);
    QPainter maler(&icon);
    maler.drawImage((kante - zugeschnitten.width()) / 2, (kante - zugeschnitten.height()) / 2, zugeschnitten);
    maler.end();
    return QIcon(icon);
}
