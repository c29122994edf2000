#pragma once
// The keys of the marked block. The block runs from the cursor up to, not
// including, the mark slice of the composition (TKomposition::SetMarkierung),
// which is where the copy, undo and block operations look for it:
// Shift+Right moves the mark (the block's end) one position on, Shift+Left
// one back, and without a block starts one ending at the cursor; Delete with
// a block turns every note of the block's voices into rests. Dragging the
// mouse from one note to another marks the block holding both.
#include <vector>

#include "app/fenster/Taste.h"

class TKomposition;
class TNotenfenster;
struct TNotenTreffer;

// The voices of the marked block, or the current voice without one.
std::vector<int> Blockstimmen(TKomposition& k);

// Whether the key is one of these keys in the window's present state.
bool IstBlocktaste(TNotenfenster& fenster, const TTaste& taste);
// Carries out the key; false when it did nothing.
bool Blocktaste(TNotenfenster& fenster, const TTaste& taste);
// A plain cursor move drops the block, so that a later Delete cannot hit a
// block the user no longer sees.
void BlockAufheben(TNotenfenster& fenster);
// The mouse was pressed on note `druck` and released on note `loslassen`
// (either order): the cursor goes to the earlier one in the pressed voice,
// the block reaches through the later one. A release on the pressed slice
// is a click and drops the block. False while an edit runs.
bool MarkiereGezogenenBlock(TNotenfenster& fenster, const TNotenTreffer& druck, const TNotenTreffer& loslassen);
