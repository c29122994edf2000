#include "engraving/Klammerform.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int Schritte = 24; // segments per curve

struct TPunkt {
    double x, y;
};

TPunkt Bezier(const TPunkt (&p)[4], double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
            a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

// Strokes along a curve whose width runs from `von` to `bis` and, with
// `bauchig`, swells to `bis` in the middle and back to `von`.
void Kurve(std::vector<TStrich>& striche, const TPunkt (&p)[4], double von, double bis,
           bool bauchig) {
    TPunkt vorher = p[0];
    for (int i = 1; i <= Schritte; ++i) {
        const double t = static_cast<double>(i) / Schritte;
        const TPunkt jetzt = Bezier(p, t);
        const double anteil = bauchig ? 4 * t * (1 - t) : t;
        const int breite = std::max(1, static_cast<int>(std::lround(von + (bis - von) * anteil)));
        striche.push_back({static_cast<int>(std::lround(vorher.x)),
                           static_cast<int>(std::lround(vorher.y)),
                           static_cast<int>(std::lround(jetzt.x)),
                           static_cast<int>(std::lround(jetzt.y)), breite});
        vorher = jetzt;
    }
}
} // namespace

// The thick line is half a space wide; each hook thins from the line's width
// to a point a space and a half to the right, rising a space above the end.
std::vector<TStrich> Eckklammer(int x, int yOben, int yUnten, int s) {
    const double dick = std::max(2.0, s / 2.0);
    std::vector<TStrich> striche{{x, yOben, x, yUnten, static_cast<int>(dick)}};
    const double xl = x, o = yOben, u = yUnten, r = s;
    const double x0 = xl - dick / 2, hakenX = xl + 1.5 * r;
    const TPunkt oben[4] = {
        {x0, o + dick / 2}, {xl + 0.6 * r, o}, {xl + r, o - 0.3 * r}, {hakenX, o - r}};
    const TPunkt unten[4] = {
        {x0, u - dick / 2}, {xl + 0.6 * r, u}, {xl + r, u + 0.3 * r}, {hakenX, u + r}};
    Kurve(striche, oben, dick, 1, false);
    Kurve(striche, unten, dick, 1, false);
    return striche;
}

// Each half runs from its tip in an S to the point in the middle; the curve
// swells to nearly half a space between its thin ends.
std::vector<TStrich> GeschweifteKlammer(int xRechts, int yOben, int yUnten, int s) {
    const double hoehe = std::max(1, yUnten - yOben);
    const double breite = std::clamp(hoehe / 12, 0.8 * s, 1.6 * s);
    const double mitte = yOben + hoehe / 2, x = xRechts;
    const double dick = std::max(2.0, 0.45 * s);
    std::vector<TStrich> striche;
    const TPunkt oben[4] = {{x, static_cast<double>(yOben)},
                            {x - 0.9 * breite, yOben + 0.12 * hoehe},
                            {x - 0.1 * breite, mitte - 0.12 * hoehe},
                            {x - breite, mitte}};
    const TPunkt unten[4] = {{x, static_cast<double>(yUnten)},
                             {x - 0.9 * breite, yUnten - 0.12 * hoehe},
                             {x - 0.1 * breite, mitte + 0.12 * hoehe},
                             {x - breite, mitte}};
    Kurve(striche, oben, 1, dick, true);
    Kurve(striche, unten, 1, dick, true);
    return striche;
}
