#include "engraving/Tuplettgruppen.h"

#include <algorithm>

#include "model/Noteneingabe.h"
#include "model/Notenwerte.h"

int Tuplettart(int32_t wert) {
    if (IstTriolenwert(wert)) return 3;
    if (IstQuintolenwert(wert)) return 5;
    if (IstSeptolenwert(wert)) return 7;
    return 0;
}

// A run that never fills its span (a damaged bar) gets no group: a number
// over an incomplete group would tell the player something false.
std::vector<TTuplettgruppe> Tuplettgruppen(const std::vector<int32_t>& werte) {
    std::vector<TTuplettgruppe> gruppen;
    int anfang = -1, art = 0;
    int64_t summe = 0, kleinster = 0;
    for (int i = 0; i < static_cast<int>(werte.size()); ++i) {
        const int32_t wert = werte[static_cast<size_t>(i)];
        const int dieArt = Tuplettart(wert);
        if (dieArt == 0 || (anfang >= 0 && dieArt != art)) anfang = -1;
        if (dieArt == 0) continue;
        if (anfang < 0) {
            anfang = i, art = dieArt, summe = 0, kleinster = wert;
        }
        summe += wert;
        kleinster = std::min<int64_t>(kleinster, wert);
        if (summe % (art * kleinster) == 0) {
            gruppen.push_back({anfang, i, art});
            anfang = -1;
        }
    }
    return gruppen;
}
