#pragma once
// The start of a system left of its staves: the line joining the staves, the
// bracket of every block of several staves (a brace for a block marked as a
// keyboard block), the staff labels before them and the bar numbers over
// the top staff.
#include <vector>

#include "engraving/Zeilenmaler.h"

class TMGrafik;

// Width left of the staves the brackets need (0 without a bracket).
int Klammerplatz(const std::vector<TZeilenInhalt>& zeilen);

void ZeichneSystemanfang(TMGrafik& maler, const std::vector<TZeilenInhalt>& zeilen);

// The bar numbers of a system, over its top staff.
void ZeichneTaktnummern(TMGrafik& maler, const TZeilenInhalt& zeile);
