#pragma once
// One chord or rest of one voice as the staff painter draws it: where it
// stands, what it shows, and what a click on it should find.
#include <cstdint>
#include <vector>

#include "engraving/Hals.h"

class T_PS;

struct TSatzKopf {
    int Position = 0;      // staff position (Zeilenlage.h)
    int Vorzeichen = 0;    // accidental code shown, 0 none
    int Akkordton = 0;     // 0 the note itself, k its k-th appended tone
    bool Gebunden = false; // tied to the same tone of the voice's next chord
};

struct TSatzAkkord {
    int X = 0;             // left edge of the heads on the stem's normal side
    int32_t Notenwert = 0; // displayed value (ticks)
    bool Pause = false;
    int Artikulation = 0;  // mark on the head side (Artikulation.h), 0 none
    std::vector<TSatzKopf> Koepfe; // ascending positions; empty for a rest
    TStimmrolle Rolle = TStimmrolle::Allein;
    // Beaming: the bar and the moment in it.
    int Takt = 0;
    int32_t Beginn = 0;
    // What a click finds.
    T_PS* Slice = nullptr;
    int Stimme = 0;
    int Zeile = 0;
};

// Dots a value carries: 1 for 3/2, 2 for 7/4 of its plain value.
int Augmentationspunkte(int32_t notenwert);
