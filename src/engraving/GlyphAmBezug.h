#pragma once
// Draws a glyph so that its reference point (Glyphbezug.h) lands on (x, y):
// a head's centre line on its staff position, a clef on its line.
class TMGrafik;
class TUrsprungsSymbole;

void ZeichneAmBezug(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe, int x, int y);
