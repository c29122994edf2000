#pragma once
// A tuplet's number, with a bracket when its notes are not beamed together,
// on the stem side of the group clear of stems and staff.
#include <optional>

class TMGrafik;

struct TTuplettlage {
    int X1 = 0, X2 = 0; // from the first head's left to the last head's right
    int Y = 0;          // the bracket line and the number's centre
    bool Oben = true;   // above the group (hooks point down)
    int Zahl = 3;
    bool Klammer = false;
};

void ZeichneTuplett(TMGrafik& maler, const TTuplettlage& lage);

// The user's choice for a tuplet (`Triolenklammer` of its first entry that
// has one): 0 as the beams ask, 1 always with its bracket (Y, Shift+Y),
// 2 not marked at all (Shift+Y again). Answers whether a bracket goes with
// the number, or none when nothing is drawn.
inline constexpr int TuplettklammerAutomatisch = 0;
inline constexpr int TuplettklammerGezeigt = 1;
inline constexpr int TuplettklammerVerborgen = 2;
std::optional<bool> Tuplettklammer(int wunsch, bool einBalken);
