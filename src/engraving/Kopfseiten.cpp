/*
 * Sorts a chord's heads onto the two sides of the stem, and reads a tone's stored head placement
 * as a side step.
 */
#include "engraving/Kopfseiten.h"

// Up stems scan from the lowest head and down stems from the highest, so a cluster alternates. For
// example {0,1,2,3} gives f,t,f,t up and t,f,t,f down.
std::vector<bool> KoepfeAbseits(const std::vector<int>& positionen, THalsrichtung richtung) {
    const int n = static_cast<int>(positionen.size());
    std::vector<bool> abseits(positionen.size(), false);
    if (richtung == THalsrichtung::Auf) {
        for (int i = 1; i < n; ++i)
            abseits[i] = positionen[i] - positionen[i - 1] == 1 && !abseits[i - 1];
    } else {
        for (int i = n - 2; i >= 0; --i)
            abseits[i] = positionen[i + 1] - positionen[i] == 1 && !abseits[i + 1];
    }
    return abseits;
}

int KopfSeitenschritt(int kopfverschiebung) {
    switch (kopfverschiebung) {
    case 0:
    case 3:
    case 4:
        return -1;
    case 1:
    case 5:
    case 6:
        return 1;
    default:
        return 0;
    }
}
