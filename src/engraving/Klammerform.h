#pragma once
// The shapes of a block's bracket and brace as pen strokes: each stroke a
// short segment with its own width, so that the outline swells and thins as
// an engraved bracket does.
#include <vector>

struct TStrich {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Breite = 1;
};

// A square bracket whose thick line stands at x from yOben to yUnten, with
// hooked ends bending right over the staves.
std::vector<TStrich> Eckklammer(int x, int yOben, int yUnten, int s);

// A brace whose tips touch xRechts, spanning yOben..yUnten.
std::vector<TStrich> GeschweifteKlammer(int xRechts, int yOben, int yUnten, int s);
