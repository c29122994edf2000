#include "engraving/Haltebogen.h"

#include <algorithm>

int Bogenhoehe(const THaltebogen& bogen, int s) {
    return std::clamp((bogen.X2 - bogen.X1) / 6, s / 2, 2 * s);
}
int Bogendicke(int s) {
    return std::max(2, s / 4 + 1);
}

// Each column from the inner to the outer parabola; both meet at the ends.
void ZeichneHaltebogen(TCanvas& canvas, const THaltebogen& bogen, int s) {
    const int breite = bogen.X2 - bogen.X1;
    if (breite <= 0) return;
    const int richtung = bogen.NachOben ? -1 : 1;
    const double aussen = Bogenhoehe(bogen, s);
    const double innen = aussen - Bogendicke(s);
    canvas.SetzeStift(1, Schwarz);
    for (int x = bogen.X1; x <= bogen.X2; ++x) {
        const double t = static_cast<double>(x - bogen.X1) / breite;
        const double form = 4 * t * (1 - t);
        const int yAussen = bogen.Y + richtung * static_cast<int>(aussen * form + 0.5);
        const int yInnen = bogen.Y + richtung * static_cast<int>(innen * form + 0.5);
        canvas.BewegeZu(x, yInnen);
        canvas.LinieZu(x, yAussen + richtung);
    }
}
