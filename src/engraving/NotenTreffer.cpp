/*
 * Resolves a click to a note head by checking every recorded box that holds the point; when
 * several overlap, the one whose centre is nearest to the click wins.
 */
#include "engraving/NotenTreffer.h"

#include <climits>

std::optional<TNotenTreffer> TNotenTrefferliste::Finde(int x, int y) const {
    std::optional<TNotenTreffer> bester;
    long long besterAbstand = LLONG_MAX;
    for (const auto& t : treffer_) {
        if (x < t.Links || x > t.Rechts || y < t.Oben || y > t.Unten) continue;
        // Doubled coordinates keep the centre exact for odd widths: for a box from 10 to 15 and x
        // 12, dx is 24 − 25 = −1.
        const long long dx = 2LL * x - t.Links - t.Rechts;
        const long long dy = 2LL * y - t.Oben - t.Unten;
        const long long abstand = dx * dx + dy * dy;
        if (abstand < besterAbstand) {
            besterAbstand = abstand;
            bester = t;
        }
    }
    return bester;
}
