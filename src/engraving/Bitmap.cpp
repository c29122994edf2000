/*
 * Pixels are stored row by row in one vector, with row y starting at y * width. Reads outside the
 * bitmap return the background colour and writes there are ignored, so Skaliert needs no bounds
 * checks.
 */
#include "engraving/Bitmap.h"

#include <algorithm>

TBitmap::TBitmap(int breite, int hoehe)
    : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)),
      pixel_(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_), Hintergrundfarbe) {}

TFarbe TBitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return Hintergrundfarbe;
    return pixel_[static_cast<std::size_t>(y) * breite_ + x];
}

void TBitmap::SetPixel(int x, int y, TFarbe farbe) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
    pixel_[static_cast<std::size_t>(y) * breite_ + x] = farbe;
}

TBitmap Skaliert(const TBitmap& quelle, int breite, int hoehe) {
    TBitmap ziel(breite, hoehe);
    if (quelle.IstLeer()) return ziel;
    for (int y = 0; y < ziel.GetHoehe(); ++y) {
        // The source row is y * source height / target height, computed in 64 bits: scaling 4 rows
        // to 8 reads rows 0, 0, 1, 1, 2, 2, 3, 3.
        const int qy = static_cast<int>(static_cast<long long>(y) * quelle.GetHoehe() / ziel.GetHoehe());
        for (int x = 0; x < ziel.GetBreite(); ++x) {
            const int qx = static_cast<int>(static_cast<long long>(x) * quelle.GetBreite() / ziel.GetBreite());
            ziel.SetPixel(x, y, quelle.GetPixel(qx, qy));
        }
    }
    return ziel;
}
