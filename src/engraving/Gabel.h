#pragma once
// Hairpins: the crescendo wedge opens from a point to the right, the
// diminuendo wedge closes to a point; the open end is one staff space high.
#include "engraving/Canvas.h"

struct TGabel {
    int X1 = 0, X2 = 0; // ends
    int Y = 0;          // centre line
    bool Oeffnend = true;
};

void ZeichneGabel(TCanvas& canvas, const TGabel& gabel, int s);
