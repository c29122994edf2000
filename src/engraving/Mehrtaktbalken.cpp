#include "engraving/Mehrtaktbalken.h"

#include <algorithm>
#include <string>

#include "engraving/MGrafik.h"
#include "engraving/Zeilenmaler.h"

// The bar is a space thick and keeps a space from both ends of its bar; the
// strokes reach a space above and below the middle line. The number, in the
// time-signature digits, stands a space above the staff.
void ZeichneMehrtaktpause(TMGrafik& maler, const TZeilenlage& lage, const TMehrtaktpause& pause) {
    TCanvas* canvas = maler.GetCanvas();
    if (!canvas) return;
    const int s = lage.S;
    const int x1 = pause.X1, x2 = std::max(pause.X1 + 2 * s, pause.X2 - s);
    const int mitte = lage.Y(4);
    canvas->SetzeStift(std::max(2, s), Schwarz);
    canvas->BewegeZu(x1, mitte);
    canvas->LinieZu(x2, mitte);
    canvas->SetzeStift(std::max(1, maler.GetLinienbreite()), Schwarz);
    for (const int x : {x1, x2}) {
        canvas->BewegeZu(x, mitte - s);
        canvas->LinieZu(x, mitte + s);
    }
    const int xm = (x1 + x2) / 2;
    // the digits' reference lies a space below their top, as in a time signature
    if (pause.Takte <= 99)
        maler.ZeicheFontZahl(xm, lage.YOben - 2 * s, pause.Takte);
    else
        maler.ZeichneText(xm - s, lage.YOben - 4 * s, std::to_string(pause.Takte), true);
}
