#pragma once
// A tuplet's number, with a bracket when its notes are not beamed together,
// on the stem side of the group clear of stems and staff.
class TMGrafik;

struct TTuplettlage {
    int X1 = 0, X2 = 0; // from the first head's left to the last head's right
    int Y = 0;          // the bracket line and the number's centre
    bool Oben = true;   // above the group (hooks point down)
    int Zahl = 3;
    bool Klammer = false;
};

void ZeichneTuplett(TMGrafik& maler, const TTuplettlage& lage);
