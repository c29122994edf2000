#pragma once
// Dynamic marks (pppp … ffff, fp, ffp) as a row of the music font's dynamic
// letters, centred under the note they belong to.
#include <cstdint>
#include <vector>

class TMGrafik;
class TUrsprungsSymbole;

// The letters of a dynamic kind as glyph numbers, left to right; none for a
// kind that is no dynamic mark.
std::vector<int> DynamikGlyphen(uint8_t art);

// Draws the letters with their middle at x and their centre line at y.
void ZeichneDynamik(TMGrafik& maler, const TUrsprungsSymbole& tabelle, uint8_t art, int x, int y);
