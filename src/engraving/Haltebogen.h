#pragma once
// Ties and slurs: a curved band that is thin at its ends and thickest in the
// middle, bowing up or down. A tie joins two points on one height; a slur's
// ends may lie at different heights.
#include "engraving/Canvas.h"

struct THaltebogen {
    int X1 = 0, X2 = 0; // ends
    int Y = 0;          // height of the ends
    bool NachOben = false;
};

struct TBogen {
    int X1 = 0, Y1 = 0; // start
    int X2 = 0, Y2 = 0; // end
    bool NachOben = false;
    int Zusatzhoehe = 0; // added to the curve's usual height (at least a quarter space stays)
};

// Height of the curve's middle above its ends, and its thickness there.
int Bogenhoehe(const THaltebogen& bogen, int s);
int Bogenhoehe(const TBogen& bogen, int s);
int Bogendicke(int s);
// Where the curve's outer edge passes column x (X1 ≤ x ≤ X2).
int BogenY(const TBogen& bogen, int x, int s);
void ZeichneHaltebogen(TCanvas& canvas, const THaltebogen& bogen, int s);
void ZeichneBogen(TCanvas& canvas, const TBogen& bogen, int s);
