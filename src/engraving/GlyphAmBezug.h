#pragma once
// Draws a glyph so that its reference point (Glyphbezug.h) lands on (x, y):
// a head's centre line on its staff position, a clef on its line.
class TMGrafik;
class TUrsprungsSymbole;

void ZeichneAmBezug(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe, int x, int y);

// Grace and cue notes: the painter's small drawing mode scales glyphs by this.
inline constexpr double KleinFaktor = 0.75;
int KleinerLinienabstand(int s);
// The width of a glyph drawn small.
int KleineBreite(const TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe);
// The same for a glyph drawn small, its reference point at the small size.
void ZeichneKleinAmBezug(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe, int x,
                         int y);
