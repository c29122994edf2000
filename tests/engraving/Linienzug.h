#pragma once
// The line segments a painter drew on the recording canvas, with the pen
// width in force, so that tests can measure stems, ledger lines and beams.
#include <cstdlib>
#include <vector>

#include "engraving/AufzeichnungsCanvas.h"

struct Strecke {
    int x1, y1, x2, y2, breite;
    bool Senkrecht() const { return x1 == x2; }
    bool Waagerecht() const { return y1 == y2; }
    int Laenge() const { return std::abs(x2 - x1) + std::abs(y2 - y1); }
};

inline std::vector<Strecke> Strecken(const TAufzeichnungsCanvas& canvas) {
    std::vector<Strecke> strecken;
    int x = 0, y = 0, breite = 1;
    for (const auto& a : canvas.Aufrufe()) {
        using Art = TCanvasAufruf::Art;
        if (a.art == Art::Stift) breite = a.breite;
        if (a.art == Art::BewegeZu) x = a.x, y = a.y;
        if (a.art == Art::LinieZu) {
            strecken.push_back({x, y, a.x, a.y, breite});
            x = a.x, y = a.y;
        }
    }
    return strecken;
}
