#pragma once
// Ctrl+1 to Ctrl+5: a tremolo of that many strokes on the note at the cursor;
// Ctrl+0 removes it.
class TNotenfenster;

// Carries out the key for `striche` 0..5; false without a note at the
// cursor or when the note already has that tremolo.
bool Tremolotaste(TNotenfenster& fenster, int striche);
