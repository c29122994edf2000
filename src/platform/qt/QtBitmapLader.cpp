#include "platform/qt/QtBitmapLader.h"

#include <QImage>
#include <QString>

#include "platform/qt/QtCanvas.h"

// White counts as background, as in the glyph bitmaps.
std::optional<TBitmap> TQtBitmapLader::Lade(const std::string& pfad) const {
    QImage bild;
    if (!bild.load(QString::fromStdString(pfad))) return std::nullopt;
    return AlsBitmap(bild.convertToFormat(QImage::Format_ARGB32));
}
