#pragma once
// The stem keys of the note at the cursor: I turns the stem to the other
// side of the heads, O and U fix it up or down, P shortens and Shift+P
// lengthens it by one half space. A direction set here counts as set by the
// user (the automatic stem pass leaves it alone) and holds for the chord.
#include "app/fenster/Taste.h"

class TNotenfenster;

bool IstHalstaste(const TTaste& taste);
// Carries out the key; false without a note at the cursor or when the stem
// is already so.
bool Halstaste(TNotenfenster& fenster, const TTaste& taste);
