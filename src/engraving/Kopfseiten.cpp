#include "engraving/Kopfseiten.h"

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
