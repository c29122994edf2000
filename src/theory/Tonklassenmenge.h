#pragma once
// Pitch-class sets: a 12-bit set in a 16-bit word. Bit i stands for
// pitch class i, or, in a set relative to a root, for the interval of i
// semitones above the root (bit 0 root, 3 minor third, 4 major third, 7 fifth,
// 10 minor seventh, 11 major seventh). Bits 12..15 are always 0: every
// operation here ignores them on input and never sets them.
//
// In files a set is a 16-bit integer with the bit order reversed: element 11
// has weight 1, element 10 weight 2, ..., element 0 weight 2048.
#include <cstdint>
#include <initializer_list>

using TTonklassenmenge = uint16_t;

inline constexpr TTonklassenmenge VolleTonklassenmenge = 0x0FFF;

// The set of the given members (members outside 0..11 are left out).
constexpr TTonklassenmenge Tonklassenmenge(std::initializer_list<int> elemente) {
    unsigned menge = 0;
    for (int e : elemente)
        if (e >= 0 && e < 12) menge |= 1u << e;
    return static_cast<TTonklassenmenge>(menge);
}

// Whether element i (0..11) is in the set.
constexpr bool Enthaelt(TTonklassenmenge menge, int element) {
    return element >= 0 && element < 12 && ((menge >> element) & 1u) != 0;
}

// Whether every member of teil is in menge.
constexpr bool IstTeilmenge(TTonklassenmenge teil, TTonklassenmenge menge) {
    return (teil & VolleTonklassenmenge & ~menge) == 0;
}

// Anzahl: the number of members among bits 0..11.
int Anzahl(TTonklassenmenge menge);

// Verschiebe (set, n): rotates up, element i goes to (i + n) mod 12.
TTonklassenmenge Verschiebe(TTonklassenmenge menge, int n);

// VerschiebeZurueck (set, n): rotates down, element i goes to (i - n) mod 12.
TTonklassenmenge VerschiebeZurueck(TTonklassenmenge menge, int n);

// SetzeAlsZahl: the file value of a set (reversed bit order), 0..4095.
uint16_t SetzeAlsZahl(TTonklassenmenge menge);

// ZahlAlsSet: the set of a file value; weights above 2048 (bits 12..15 of the
// 16-bit value) name no element and are ignored.
TTonklassenmenge ZahlAlsSet(uint16_t zahl);
