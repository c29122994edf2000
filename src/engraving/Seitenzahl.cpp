/*
 * Turns the page-number options and page geometry into the text to draw and the point to draw it
 * at, or into no number at all.
 */
#include "engraving/Seitenzahl.h"

namespace {
int Gespiegelt(int position) {
    switch (position) {
    case 1:
        return 3;
    case 3:
        return 1;
    case 4:
        return 6;
    case 6:
        return 4;
    default:
        return position;
    }
}
} // namespace

std::optional<TSeitenzahlPlatz> Seitenzahlplatz(const TSeitenzahlAngaben& a) {
    if (a.Position < 1 || a.Position > 6) return std::nullopt;
    if (!a.AbErsterSeite && a.Seite < 2) return std::nullopt;
    // On even pages of a double-sided layout, positions 1 and 3 swap, as do 4 and 6, so position 1
    // on page 2 goes top right.
    const int position = a.Beidseitig && a.Seite % 2 == 0 ? Gespiegelt(a.Position) : a.Position;
    // Page 3 with a first number of 5 shows 7.
    const std::string nummer = std::to_string(a.Seite + a.ErsteSeitennummer - 1);
    const int y = position <= 3 ? 2 * a.S : a.Seitenhoehe - 5 * a.S;
    switch ((position - 1) % 3) {
    case 0:
        return TSeitenzahlPlatz{nummer, a.LinkerRand, y};
    case 1:
        return TSeitenzahlPlatz{"-" + nummer + "-", a.Seitenbreite / 2 - 2 * a.S, y};
    default:
        return TSeitenzahlPlatz{nummer, a.RechterRand - 2 * a.S, y};
    }
}
