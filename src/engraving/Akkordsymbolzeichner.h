#pragma once
// Chord symbols on the page: the chord the user defined at a slice, written
// over the top staff of the system (or under it), starting at the slice's x.
// The raised parts of the symbol are smaller and set higher than the main
// text.
#include <string>

#include "engraving/SymbolTreffer.h"
#include "theory/Akkordsymbol.h"

class TCanvas;

// Text height of chord symbols at staff space s.
int Akkordsymbolhoehe(int s);

// Draws the parts with the top of the main text's cell at (x, y), in the
// given font and height; answers the box the symbol covers.
TSymbolBox ZeichneAkkordsymbol(TCanvas& canvas, const TAkkordsymbolTeile& teile, int x, int y,
                               int hoehe, const std::string& schrift);
