#include "theory/Tonklassenmenge.h"

#include <bit>

#include "theory/Tonhoehe.h"

int Anzahl(TTonklassenmenge menge) {
    return std::popcount(static_cast<unsigned>(menge & VolleTonklassenmenge));
}

TTonklassenmenge Verschiebe(TTonklassenmenge menge, int n) {
    unsigned bits = menge & VolleTonklassenmenge;
    int k = Mod12(n);
    unsigned gedreht = (bits << k) | (bits >> (12 - k));
    return static_cast<TTonklassenmenge>(gedreht & VolleTonklassenmenge);
}

TTonklassenmenge VerschiebeZurueck(TTonklassenmenge menge, int n) {
    // Rotating down by n is rotating up by -n; Mod12 takes care of any n
    // without negating it (which could overflow).
    return Verschiebe(menge, 12 - Mod12(n));
}

uint16_t SetzeAlsZahl(TTonklassenmenge menge) {
    unsigned zahl = 0;
    for (int i = 0; i < 12; ++i)
        if (Enthaelt(menge, i)) zahl |= 1u << (11 - i);
    return static_cast<uint16_t>(zahl);
}

TTonklassenmenge ZahlAlsSet(uint16_t zahl) {
    unsigned menge = 0;
    for (int i = 0; i < 12; ++i)
        if ((zahl >> (11 - i)) & 1u) menge |= 1u << i;
    return static_cast<TTonklassenmenge>(menge);
}
