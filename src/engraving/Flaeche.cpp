/*
 * Builds fills from horizontal pen lines. An area is saved pixel by pixel through GetPixel and
 * restored by a stretched draw at its own size.
 */
#include "engraving/Flaeche.h"

#include <algorithm>

void FuelleFlaeche(TCanvas& canvas, int x1, int y1, int x2, int y2, TFarbe farbe) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    canvas.SetzeStift(1, farbe);
    for (int y = y1; y <= y2; ++y) {
        canvas.BewegeZu(x1, y);
        canvas.LinieZu(x2 + 1, y); // surfaces that leave out a line's end point still reach x2
    }
}

TBitmap SichereFlaeche(const TCanvas& canvas, int x, int y, int breite, int hoehe) {
    TBitmap gesichert(breite, hoehe);
    for (int zy = 0; zy < gesichert.GetHoehe(); ++zy)
        for (int zx = 0; zx < gesichert.GetBreite(); ++zx)
            gesichert.SetPixel(zx, zy, canvas.GetPixel(x + zx, y + zy));
    return gesichert;
}

void StelleFlaecheWieder(TCanvas& canvas, int x, int y, const TBitmap& gesichert) {
    if (gesichert.IstLeer()) return;
    canvas.ZeichneBitmapGestreckt(x, y, gesichert.GetBreite(), gesichert.GetHoehe(), gesichert);
}

void FuelleKreis(TCanvas& canvas, int mx, int my, int radius, TFarbe farbe) {
    canvas.SetzeStift(1, farbe);
    for (int dy = -radius; dy <= radius; ++dy) {
        int dx = 0;
        // dx is the largest offset with dx² + dy² ≤ radius², and the run ends one pixel past mx +
        // dx, as the rows of FuelleFlaeche do. For radius 2 and dy = 1, dx = 1.
        while ((dx + 1) * (dx + 1) + dy * dy <= radius * radius)
            ++dx;
        canvas.BewegeZu(mx - dx, my + dy);
        canvas.LinieZu(mx + dx + 1, my + dy);
    }
}
