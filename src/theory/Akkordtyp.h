#pragma once
// Chord patterns and chord types. A chord pattern is a pitch-class set
// relative to the root (bit i = the interval of i semitones). The chord type
// (0..38) names a pattern; it indexes the chord-type name list and the grip
// lists.
#include <cstdint>

// The chord pattern at index 50..98 of the theory table (`Mustertabelle`);
// 0 for indexes that hold no chord pattern.
uint16_t Akkordmuster(int tabellenindex);

// Akkordtyp: the chord type of a pattern. Exact matches come first, then the
// first table chord contained in the pattern; otherwise 0 (major).
int Akkordtyp(uint16_t muster);
