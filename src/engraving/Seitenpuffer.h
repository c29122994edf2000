#pragma once
// The page painter's back buffer on screen: an off-screen surface the page is
// drawn into on a full redraw and copied from on plain repaints. The platform
// provides it; the page painter draws straight onto its target without one.
#include "engraving/Canvas.h"

class TSeitenpuffer {
  public:
    virtual ~TSeitenpuffer() = default;
    // A surface of at least the size, cleared to white; none when it cannot
    // be made.
    virtual TCanvas* Bereite(int breite, int hoehe) = 0;
    // Copies what was drawn onto the target.
    virtual void KopiereAuf(TCanvas& ziel) = 0;
};
