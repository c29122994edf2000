#pragma once
// Note heads a second apart cannot sit side by side on one side of the stem:
// the second head of each such pair goes to the other side (right of an up
// stem, left of a down stem), counted from the end where the stem starts.
#include <vector>

#include "engraving/Hals.h"

// `positionen` ascending; answers per head whether it sits on the other side.
std::vector<bool> KoepfeAbseits(const std::vector<int>& positionen, THalsrichtung richtung);

// The head placement a tone stores (`Kopfverschiebung`): 2 in place, 4 and
// 5 moved left and right by hand; 0 and 3 also lie left, 1 and 6 right, as
// the spacing reserves room for them. Answers −1 left, +1 right, 0 in place.
int KopfSeitenschritt(int kopfverschiebung);
