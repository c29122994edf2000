#pragma once
// Where the page number stands. Positions 1..3 are top left, middle and
// right, 4..6 the same at the bottom; 0 shows none. The middle positions
// write the number between two "-" signs. Double-sided layouts swap left and
// right on even pages.
#include <optional>
#include <string>

struct TSeitenzahlAngaben {
    int Position = 1;
    int Seite = 1;
    int ErsteSeitennummer = 1;
    bool AbErsterSeite = false;
    bool Beidseitig = false;
    int LinkerRand = 0;   // page pixels × zoom
    int RechterRand = 0;  // right edge of the note area × zoom
    int Seitenbreite = 0; // × zoom
    int Seitenhoehe = 0;  // × zoom
    int S = 7;
};

struct TSeitenzahlPlatz {
    std::string Text;
    int X = 0;
    int Y = 0;
};

std::optional<TSeitenzahlPlatz> Seitenzahlplatz(const TSeitenzahlAngaben& a);
