#pragma once
// The clipboard keys of the score window: Ctrl+Insert copies the bars from
// the cursor's bar to the mark's bar (the cursor's bar alone without a
// block) in the block's voices, or the current voice; Shift+Insert pastes
// the clipboard at the cursor's bar start into the current voice and the
// ones after it, as one edit that undo takes back. Shift+Delete cuts: the
// bars Ctrl+Insert would copy go into the clipboard and the block's voices
// there become rests. Ctrl+Delete empties those bars in every voice without
// touching the clipboard; the bars themselves stay.
#include "app/fenster/Taste.h"

class TNotenfenster;
class TAblage;

bool IstAblagetaste(const TTaste& taste);
// Carries out the key with `ablage` as the clipboard; false when it did
// nothing (a refusal is shown as a message).
bool Ablagetaste(TNotenfenster& fenster, const TTaste& taste, TAblage& ablage);
