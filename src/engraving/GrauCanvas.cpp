/*
 * Draws both kinds of bitmap through a copy in which every black pixel has become grey, so bitmaps
 * fade the same way as pens and pixels.
 */
#include "engraving/GrauCanvas.h"

#include "engraving/Bitmap.h"

namespace {
TBitmap AbgeblendeteBitmap(const TBitmap& quelle) {
    // The copy leaves the caller's bitmap untouched, at the cost of one pass over every pixel on
    // each call.
    TBitmap grau = quelle;
    for (int y = 0; y < grau.GetHoehe(); ++y)
        for (int x = 0; x < grau.GetBreite(); ++x)
            grau.SetPixel(x, y, TGrauCanvas::Abgeblendet(grau.GetPixel(x, y)));
    return grau;
}
} // namespace

void TGrauCanvas::ZeichneBitmapGestreckt(int x, int y, int breite, int hoehe,
                                         const TBitmap& bitmap) {
    ziel_.ZeichneBitmapGestreckt(x, y, breite, hoehe, AbgeblendeteBitmap(bitmap));
}

void TGrauCanvas::ZeichneBitmapTransparent(int x, int y, const TBitmap& bitmap) {
    ziel_.ZeichneBitmapTransparent(x, y, AbgeblendeteBitmap(bitmap));
}
