/*
 * Draws ties and slurs as a parabola bulging away from the straight chord between their ends. A
 * tie is drawn as a slur whose two ends lie at one height. The curve's height grows with the span,
 * and the band is filled column by column between an outer curve and an inner one a thickness
 * lower.
 */
#include "engraving/Haltebogen.h"

#include <algorithm>

int Bogenhoehe(const THaltebogen& bogen, int s) {
    // A sixth of the span, kept between half a space and two spaces. At s = 7 a span of 60 gives
    // 10, inside the range 3..14.
    return std::clamp((bogen.X2 - bogen.X1) / 6, s / 2, 2 * s);
}
int Bogenhoehe(const TBogen& bogen, int s) {
    return std::max(s / 4, Bogenhoehe(THaltebogen{bogen.X1, bogen.X2}, s) + bogen.Zusatzhoehe);
}
int Bogendicke(int s) {
    return std::max(2, s / 4 + 1);
}

namespace {
double Form(const TBogen& bogen, int x) {
    const double t = static_cast<double>(x - bogen.X1) / (bogen.X2 - bogen.X1);
    // 4t(1 - t) is 0 at both ends and 1 at the centre, so the full height applies only in the
    // middle and the two curves meet at the ends.
    return 4 * t * (1 - t);
}

int Sehne(const TBogen& bogen, int x) {
    // The product is taken in long long so that it cannot overflow before the division.
    return bogen.Y1 + static_cast<int>(static_cast<long long>(bogen.Y2 - bogen.Y1) *
                                       (x - bogen.X1) / (bogen.X2 - bogen.X1));
}
} // namespace

int BogenY(const TBogen& bogen, int x, int s) {
    // A zero or reversed span would divide by zero in Form and Sehne, so the start height is
    // returned instead.
    if (bogen.X2 <= bogen.X1) return bogen.Y1;
    const int richtung = bogen.NachOben ? -1 : 1;
    return Sehne(bogen, x) +
           richtung * static_cast<int>(Bogenhoehe(bogen, s) * Form(bogen, x) + 0.5);
}

// Each column from the inner to the outer parabola; both meet at the ends.
void ZeichneBogen(TCanvas& canvas, const TBogen& bogen, int s) {
    // Nothing is drawn for a zero or reversed span, for the same division reason as in BogenY.
    if (bogen.X2 <= bogen.X1) return;
    const int richtung = bogen.NachOben ? -1 : 1;
    const double aussen = Bogenhoehe(bogen, s);
    const double innen = aussen - Bogendicke(s);
    canvas.SetzeStift(1, Schwarz);
    for (int x = bogen.X1; x <= bogen.X2; ++x) {
        const double form = Form(bogen, x);
        const int sehne = Sehne(bogen, x);
        const int yAussen = sehne + richtung * static_cast<int>(aussen * form + 0.5);
        const int yInnen = sehne + richtung * static_cast<int>(innen * form + 0.5);
        canvas.BewegeZu(x, yInnen);
        canvas.LinieZu(x, yAussen + richtung);
    }
}

void ZeichneHaltebogen(TCanvas& canvas, const THaltebogen& bogen, int s) {
    ZeichneBogen(canvas, {bogen.X1, bogen.Y, bogen.X2, bogen.Y, bogen.NachOben}, s);
}
