#pragma once
// Tuplet groups of one voice in one bar, found from the note values: a run
// of triplet (quintuplet, septuplet) values closes when it fills three
// (five, seven) of its shortest value or a multiple of that, so that a
// triplet quarter and eighth make one group.
#include <cstdint>
#include <vector>

struct TTuplettgruppe {
    int Erster = 0; // index of the first member
    int Letzter = 0; // index of the last member
    int Zahl = 3;    // 3, 5 or 7
};

// Tuplet kind of a value: 3, 5 or 7, 0 for a plain value.
int Tuplettart(int32_t wert);

// `werte` are the voice's chords and rests of one bar in time order.
std::vector<TTuplettgruppe> Tuplettgruppen(const std::vector<int32_t>& werte);
