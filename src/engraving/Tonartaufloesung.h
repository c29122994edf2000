#pragma once
// Which accidentals of a key signature a change cancels with naturals: those
// the new signature no longer holds. Going to the other kind (sharps to
// flats) or to none cancels them all.
#include <algorithm>
#include <cstdlib>
#include <utility>

// Indices [first, last) into the old signature's accidentals, in order.
inline std::pair<int, int> Aufzuloesende(int vorher, int neu) {
    const int alt = std::min(7, std::abs(vorher));
    const bool gleicheArt = (vorher > 0 && neu > 0) || (vorher < 0 && neu < 0);
    return {gleicheArt ? std::min(alt, std::abs(neu)) : 0, alt};
}
