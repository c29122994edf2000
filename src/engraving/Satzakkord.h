#pragma once
// One chord or rest of one voice as the staff painter draws it: where it
// stands, what it shows, and what a click on it should find.
#include <cstdint>
#include <optional>
#include <vector>

#include "engraving/Hals.h"

class T_PS;

struct TSatzKopf {
    int Position = 0;      // staff position (Zeilenlage.h)
    int Vorzeichen = 0;    // accidental code shown, 0 none
    int Akkordton = 0;     // 0 the note itself, k its k-th appended tone
    bool Gebunden = false; // tied to the same tone of the voice's next chord
    int Kopfform = 0;      // Kopfbild.h
    int Seitenschritt = 0; // moved by hand a head width left (−1) or right (+1)
};

// A grace note of a chord, drawn small: its heads and the room the spacing
// keeps for it.
struct TSatzVorschlag {
    int32_t Notenwert = 0;
    std::vector<TSatzKopf> Koepfe; // ascending positions; Akkordton counts its own chord
    int Raum = 8;                  // layout units (fifths of a space)
};

struct TSatzAkkord {
    int X = 0;             // left edge of the heads on the stem's normal side
    int32_t Notenwert = 0; // displayed value (ticks)
    bool Pause = false;
    int Artikulation = 0;                     // mark on the head side (Artikulation.h), 0 none
    std::vector<TSatzKopf> Koepfe;            // ascending positions; empty for a rest
    std::vector<TSatzVorschlag> Vorschlaege;  // grace notes before it, in playing order
    std::vector<TSatzVorschlag> Nachschlaege; // grace notes after it, in playing order
    TStimmrolle Rolle = TStimmrolle::Allein;
    std::optional<THalsrichtung> Halsrichtung; // fixed by the user
    int HalsVersatz = 0;                       // stem lengthened by the user, half spaces
    int Tuplettklammer = 0;                    // the user's bracket choice (Tuplettklammer.h)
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
