/*
 * Assigns accidental columns greedily, then turns columns into x positions. The result of
 * Vorzeichenspalten is the `spalten` input of VorzeichenX, index for index with the positions.
 */
#include "engraving/Vorzeichenspalten.h"

#include <algorithm>
#include <cstdlib>

namespace {
// top, bottom, second from top, second from bottom, ...
std::vector<int> Reihenfolge(int n) {
    std::vector<int> folge;
    // For example, n=5 gives 0,4,1,3,2; the middle index is added once.
    for (int oben = 0, unten = n - 1; oben <= unten; ++oben, --unten) {
        folge.push_back(oben);
        if (unten != oben) folge.push_back(unten);
    }
    return folge;
}
} // namespace

std::vector<int> Vorzeichenspalten(const std::vector<int>& positionen) {
    const int n = static_cast<int>(positionen.size());
    std::vector<int> spalten(positionen.size(), -1);
    for (const int i : Reihenfolge(n)) {
        // Tries columns 0, 1, 2, … until no accidental already placed in that column lies within
        // six half spaces. Unplaced entries are -1 and never block, so a column beyond all used
        // ones is always free. For example, positions 10, 8, 2 give columns 0, 1, 0.
        for (int spalte = 0;; ++spalte) {
            bool frei = true;
            for (int j = 0; j < n && frei; ++j)
                frei = spalten[j] != spalte ||
                       std::abs(positionen[j] - positionen[i]) >= VorzeichenAbstandOhneBeruehrung;
            if (!frei) continue;
            spalten[i] = spalte;
            break;
        }
    }
    return spalten;
}

std::vector<int> VorzeichenX(const std::vector<int>& spalten, const std::vector<int>& breiten,
                             int kopfLinks, int abstand) {
    const int anzahlSpalten =
        spalten.empty() ? 0 : *std::max_element(spalten.begin(), spalten.end()) + 1;
    std::vector<int> breite(anzahlSpalten, 0);
    for (size_t i = 0; i < spalten.size(); ++i)
        breite[spalten[i]] = std::max(breite[spalten[i]], breiten[i]);
    std::vector<int> rechterRand(anzahlSpalten, kopfLinks - abstand);
    // Each later column's right edge lies `abstand` left of the previous column's left edge, which
    // is set by that column's widest accidental.
    for (int k = 1; k < anzahlSpalten; ++k)
        rechterRand[k] = rechterRand[k - 1] - breite[k - 1] - abstand;
    std::vector<int> x(spalten.size());
    for (size_t i = 0; i < spalten.size(); ++i)
        x[i] = rechterRand[spalten[i]] - breiten[i];
    return x;
}
