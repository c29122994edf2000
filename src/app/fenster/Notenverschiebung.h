#pragma once
// Ctrl+Left and Ctrl+Right: the entry at the cursor (note, chord or rest)
// changes places with the entry of its voice before or after it in the same
// bar, each keeping its value, so the note moves by the other's length. The
// cursor stays on the moved entry; undo takes the move back whole.
class TNotenfenster;

// Answers whether the entry moved; false without an entry starting at the
// cursor or without a neighbour in the bar to change places with.
bool VerschiebeNote(TNotenfenster& fenster, int richtung);
