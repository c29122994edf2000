/*
 * Collects the ledger lines that the heads of one chord need and draws each distinct line once,
 * spanning every head that reaches it, with a third of a space of overhang on each side.
 */
#include "engraving/Hilfslinien.h"

#include <algorithm>
#include <climits>
#include <set>

std::vector<int> Hilfslinienpositionen(int position) {
    std::vector<int> linien;
    // Steps outward from the staff by 2, one line per space, and stops once it has passed the
    // head's position.
    for (int p = TZeilenlage::UntersteLinie - 2; p >= position; p -= 2)
        linien.push_back(p);
    for (int p = TZeilenlage::ObersteLinie + 2; p <= position; p += 2)
        linien.push_back(p);
    return linien;
}

namespace {
bool Reicht(int kopf, int linie) {
    // A negative line position counts as below the staff, so it takes the heads at or below it.
    // Any other position takes the heads at or above it.
    return linie < 0 ? kopf <= linie : kopf >= linie;
}
} // namespace

void ZeichneHilfslinien(TCanvas& canvas, const TZeilenlage& lage,
                        const std::vector<THilfslinienKopf>& koepfe, int stiftbreite) {
    // The set drops lines that several heads share and keeps them in order.
    std::set<int> linien;
    for (const auto& kopf : koepfe)
        for (const int p : Hilfslinienpositionen(kopf.Position))
            linien.insert(p);
    if (linien.empty()) return;
    canvas.SetzeStift(stiftbreite, Schwarz);
    const int ueberstand = lage.S / 3;
    for (const int linie : linien) {
        int links = INT_MAX, rechts = INT_MIN;
        for (const auto& kopf : koepfe) {
            if (!Reicht(kopf.Position, linie)) continue;
            links = std::min(links, kopf.Links);
            rechts = std::max(rechts, kopf.Rechts);
        }
        canvas.BewegeZu(links - ueberstand, lage.Y(linie));
        canvas.LinieZu(rechts + ueberstand, lage.Y(linie));
    }
}
