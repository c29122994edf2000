/*
 * Places a slur between two chords: it picks the side, sets each end near a head or a stem end,
 * then clears the chords between. Fehlt measures against the curve's inner edge at each chord's
 * head middle. Bogenlage first spends up to a space on extra curve height, and only then moves
 * both ends out.
 */
#include "engraving/Bogenlage.h"

#include <algorithm>

namespace {
bool HalsAuf(const TGezeichneterAkkord& a) {
    return a.HatHals && a.Richtung == THalsrichtung::Auf;
}
bool HalsAb(const TGezeichneterAkkord& a) {
    return a.HatHals && a.Richtung == THalsrichtung::Ab;
}

int KopfMitte(const TGezeichneterAkkord& a) {
    return (a.KopfLinks + a.KopfRechts) / 2;
}

// The highest and lowest head of a chord.
int ObersterKopf(const TGezeichneterAkkord& a) {
    return a.Richtung == THalsrichtung::Auf ? a.YKopfNah : a.YKopfFern;
}
int UntersterKopf(const TGezeichneterAkkord& a) {
    return a.Richtung == THalsrichtung::Auf ? a.YKopfFern : a.YKopfNah;
}

struct TEnde {
    int X, Y;
};

TEnde Ende(const TGezeichneterAkkord& a, bool oben, int s) {
    // The end sits a third of a space past a stem pointing to the slur's side; otherwise it sits
    // three quarters of a space past the outer head, at the heads' middle.
    if (oben && HalsAuf(a)) return {a.HalsX, a.YOben - s / 3};
    if (!oben && HalsAb(a)) return {a.HalsX, a.YUnten + s / 3};
    return {KopfMitte(a), oben ? ObersterKopf(a) - 3 * s / 4 : UntersterKopf(a) + 3 * s / 4};
}

// How far the curve's inside must move out to clear the notes between.
int Fehlt(const TBogen& bogen, const std::vector<TGezeichneterAkkord>& dazwischen, int s) {
    int fehlt = 0;
    for (const TGezeichneterAkkord& a : dazwischen) {
        // Clamping to the span measures a chord outside it against the nearer end.
        const int x = std::clamp(KopfMitte(a), bogen.X1, bogen.X2);
        const int innen = BogenY(bogen, x, s) + (bogen.NachOben ? Bogendicke(s) : -Bogendicke(s));
        fehlt = std::max(fehlt,
                         bogen.NachOben ? innen - (a.YOben - s / 3) : (a.YUnten + s / 3) - innen);
    }
    return fehlt;
}
} // namespace

TBogen Bogenlage(const TGezeichneterAkkord& erste, const TGezeichneterAkkord& letzte,
                 const std::vector<TGezeichneterAkkord>& dazwischen, TStimmrolle rolle, int s) {
    bool oben = !(HalsAuf(erste) && HalsAuf(letzte));
    if (rolle == TStimmrolle::Oben) oben = true;
    if (rolle == TStimmrolle::Unten) oben = false;
    const TEnde a = Ende(erste, oben, s), b = Ende(letzte, oben, s);
    // X2 is at least a space right of X1, so two chords at the same x still get a curve s wide.
    TBogen bogen{a.X, a.Y, std::max(b.X, a.X + s), b.Y, oben};
    // a deeper curve first, up to a space more; then both ends move out
    const int mehr = std::min(Fehlt(bogen, dazwischen, s), s);
    if (mehr > 0) bogen.Zusatzhoehe = mehr;
    // Measured again with the added height, so only what is still missing moves the ends.
    const int rest = Fehlt(bogen, dazwischen, s);
    if (rest > 0) {
        bogen.Y1 += oben ? -rest : rest;
        bogen.Y2 += oben ? -rest : rest;
    }
    return bogen;
}
