/*
 * Computes where a beam group's main beam lies and draws the stems and beams against that line.
 * BerechneBalkenlage starts the beam three and a half spaces beyond the first reference head and
 * gives it a capped slope. It then pushes both ends outward by the largest shift any stem needs.
 * ZeichneBalken uses TBalkenlage::Y for every stem end and every beam column. Seite gives the sign
 * that every outward move is multiplied by.
 */
#include "engraving/Balken.h"

#include <algorithm>
#include <cstdlib>

// Linear interpolation between the two ends, with the product taken in 64 bits; a beam of zero
// width stays at YAnfang. For ends (100, 50) and (200, 60), x = 150 gives 50 + 10 * 50 / 100 = 55.
int TBalkenlage::Y(int x) const {
    if (XEnde == XAnfang) return YAnfang;
    return YAnfang + static_cast<int>(static_cast<int64_t>(YEnde - YAnfang) * (x - XAnfang) /
                                      (XEnde - XAnfang));
}

// Half a space, never below 2 pixels: s = 10 gives 5, s = 3 gives 2.
int Balkendicke(int s) {
    return std::max(2, s / 2);
}
// Three quarters of a space, at least 3 pixels: s = 10 gives 30 / 4 = 7.
int Balkenabstand(int s) {
    return std::max(3, 3 * s / 4);
}

namespace {
// +1 when the beam lies below the heads (stems down): y grows towards it.
int Seite(THalsrichtung r) {
    return r == THalsrichtung::Auf ? -1 : 1;
}

// Three spaces plus one beam distance for each beam after the first: s = 10 with two beams gives
// 30 + 7 = 37.
int Mindestlaenge(const TBalkenStiel& stiel, int s) {
    return 3 * s + std::max(0, stiel.Fahnen - 1) * Balkenabstand(s);
}

// Counted from the unmoved head, so Versatz cannot bring a stem below one space past its innermost
// beam: s = 10 with two beams gives 10 + 7 + 5 = 22.
int KuerzesteLaenge(const TBalkenStiel& stiel, int s) {
    return s + std::max(0, stiel.Fahnen - 1) * Balkenabstand(s) + Balkendicke(s);
}

// Where the beam measures the stem from: the nearest head, moved by the
// user's change of the stem.
int Bezugskopf(const TBalkenStiel& stiel, int seite) {
    return stiel.YKopfNah + seite * stiel.Versatz;
}

int BegrenzteSteigung(const std::vector<TBalkenStiel>& stiele, int seite, int s) {
    const TBalkenStiel& erster = stiele.front();
    const TBalkenStiel& letzter = stiele.back();
    const int gewuenscht = Bezugskopf(letzter, seite) - Bezugskopf(erster, seite);
    // For s = 10, a head difference of 14 across 40 pixels (less than 5 * s) is capped at 5.
    const int grenze = letzter.X - erster.X < 5 * s ? s / 2 : s;
    return std::clamp(gewuenscht, -grenze, grenze);
}

// How far the beam must move away from the heads so that stem `stiel` is long
// enough and reaches the middle line.
int NoetigeVerschiebung(const TBalkenlage& b, const TBalkenStiel& stiel, const TZeilenlage& lage,
                        int s) {
    const int seite = Seite(b.Richtung);
    const int y = b.Y(stiel.X);
    const int ziel = Bezugskopf(stiel, seite) + seite * Mindestlaenge(stiel, s);
    const int mitte = lage.Y(TZeilenlage::Mittellinie) + seite * stiel.Versatz;
    const int kuerzeste = stiel.YKopfNah + seite * KuerzesteLaenge(stiel, s);
    // Each target becomes a distance past the beam's current y, where a positive value means the
    // beam is still too near the heads. The largest of the three wins.
    const int fehlt = std::max({(ziel - y) * seite, (mitte - y) * seite, (kuerzeste - y) * seite});
    return std::max(0, fehlt);
}

void Balkenstueck(TCanvas& canvas, const TBalkenlage& b, int x1, int x2, int ebene, int s) {
    const int seite = Seite(b.Richtung);
    const int dicke = Balkendicke(s);
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
        // Each level sits one beam distance nearer the heads than the one before. Each column is a
        // vertical run of the beam's thickness towards the heads, so a sloped beam is drawn as
        // adjacent columns.
        const int aussen = b.Y(x) - seite * ebene * Balkenabstand(s);
        canvas.BewegeZu(x, aussen);
        canvas.LinieZu(x, aussen - seite * dicke);
    }
}

bool StummelNachLinks(const std::vector<TBalkenStiel>& stiele, size_t i) {
    // The last note's stub points left; elsewhere a stub points left only after a note with a
    // larger Notenwert, so the first note's stub points right.
    if (i + 1 == stiele.size()) return true;
    return i > 0 && stiele[i - 1].Notenwert > stiele[i].Notenwert;
}

void NebenBalken(TCanvas& canvas, const TBalkenlage& b, const std::vector<TBalkenStiel>& stiele,
                 int ebene, int s) {
    const int stummel = std::max(s, 5);
    for (size_t i = 0; i < stiele.size();) {
        if (stiele[i].Fahnen <= ebene) {
            ++i;
            continue;
        }
        // Neighbouring stems with more than `ebene` beams share one piece from the first to the
        // last of them; a lone stem gets a stub instead.
        size_t ende = i;
        while (ende + 1 < stiele.size() && stiele[ende + 1].Fahnen > ebene)
            ++ende;
        if (ende > i)
            Balkenstueck(canvas, b, stiele[i].X, stiele[ende].X, ebene, s);
        else
            Balkenstueck(canvas, b, stiele[i].X,
                         stiele[i].X + (StummelNachLinks(stiele, i) ? -stummel : stummel), ebene,
                         s);
        i = ende + 1;
    }
}
} // namespace

TBalkenlage BerechneBalkenlage(const std::vector<TBalkenStiel>& stiele, THalsrichtung richtung,
                               const TZeilenlage& lage) {
    TBalkenlage b;
    b.Richtung = richtung;
    if (stiele.empty()) return b;
    const int s = lage.S;
    const int seite = Seite(richtung);
    b.XAnfang = stiele.front().X;
    b.XEnde = stiele.back().X;
    // With stem up, reference head at y 200, s = 10 and no Versatz, this gives 200 - 35 = 165.
    b.YAnfang = Bezugskopf(stiele.front(), seite) + seite * 7 * s / 2;
    b.YEnde = b.YAnfang + BegrenzteSteigung(stiele, seite, s);
    // Both ends shift by the same amount, which keeps the slope chosen above.
    int verschiebung = 0;
    for (const auto& stiel : stiele)
        verschiebung = std::max(verschiebung, NoetigeVerschiebung(b, stiel, lage, s));
    b.YAnfang += seite * verschiebung;
    b.YEnde += seite * verschiebung;
    return b;
}

void ZeichneBalken(TCanvas& canvas, const TBalkenlage& b, const std::vector<TBalkenStiel>& stiele,
                   int s, int stiftbreite) {
    if (stiele.empty()) return;
    // Stems are drawn first at the given width, from the far head to the beam line at their own x.
    // The beams follow at width 1.
    canvas.SetzeStift(stiftbreite, Schwarz);
    for (const auto& stiel : stiele) {
        canvas.BewegeZu(stiel.X, stiel.YKopfFern);
        canvas.LinieZu(stiel.X, b.Y(stiel.X));
    }
    canvas.SetzeStift(1, Schwarz);
    Balkenstueck(canvas, b, b.XAnfang, b.XEnde, 0, s);
    int meiste = 0;
    for (const auto& stiel : stiele)
        meiste = std::max(meiste, stiel.Fahnen);
    // Level 0 spans all stems. Levels from 1 up to the largest flag count minus one reach only the
    // notes that have that many beams.
    for (int ebene = 1; ebene < meiste; ++ebene)
        NebenBalken(canvas, b, stiele, ebene, s);
}
