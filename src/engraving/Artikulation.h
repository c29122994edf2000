#pragma once
// Articulation marks on the head side of a chord (opposite the stem): the
// note's articulation byte holds the glyph number of the mark as it stands
// above the note — 25 staccatissimo, 26 accent, 27 staccato, 28 tenuto,
// 29 marcato; below the note its lower form is drawn where one exists.
class TMGrafik;
class TUrsprungsSymbole;

// The glyph for the mark on the chosen side; 0 for a byte that names no mark.
int ArtikulationsGlyphe(int artikulation, bool oben);

// x is the middle of the heads; yKopf the centre of the head nearest the mark.
// Answers the mark's outer edge (0 when nothing was drawn).
int ZeichneArtikulation(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int artikulation,
                        bool oben, int x, int yKopf);
