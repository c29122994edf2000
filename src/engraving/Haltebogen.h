#pragma once
// A tie or a short slur between two points on one height: a curved band that
// is thin at its ends and thickest in the middle, bowing up or down.
#include "engraving/Canvas.h"

struct THaltebogen {
    int X1 = 0, X2 = 0; // ends
    int Y = 0;          // height of the ends
    bool NachOben = false;
};

// Height of the curve's middle above its ends, and its thickness there.
int Bogenhoehe(const THaltebogen& bogen, int s);
int Bogendicke(int s);

void ZeichneHaltebogen(TCanvas& canvas, const THaltebogen& bogen, int s);
