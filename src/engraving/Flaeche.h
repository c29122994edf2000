#pragma once
// Filling and saving rectangular areas through the canvas interface, which
// has lines and pixels but no rectangle operation of its own.
#include "engraving/Bitmap.h"
#include "engraving/Canvas.h"

// Fills the rectangle (x1, y1)..(x2, y2), both corners included, row by row
// with one-pixel lines; the pen is left at width 1 in `farbe`.
void FuelleFlaeche(TCanvas& canvas, int x1, int y1, int x2, int y2, TFarbe farbe);

// The pixels of the area with its top-left corner at (x, y).
TBitmap SichereFlaeche(const TCanvas& canvas, int x, int y, int breite, int hoehe);

// Puts saved pixels back unchanged (white included), top-left at (x, y).
void StelleFlaecheWieder(TCanvas& canvas, int x, int y, const TBitmap& gesichert);

// A filled disc (dots, repeat dots) from horizontal runs.
void FuelleKreis(TCanvas& canvas, int mx, int my, int radius, TFarbe farbe);
