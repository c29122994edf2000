#pragma once
// # and B: the note at the cursor written with a sharp or a flat, its pitch
// following what the sign now says; a second # (B) makes a double sharp
// (double flat). L takes the accidentals off again: the chord tone marked
// with F3, or every tone of the chord, goes back to the step it is written
// on (a sharp removed lowers the tone, a flat raises it).
#include "app/fenster/Taste.h"
#include "theory/Vorzeichen.h"

class TNotenfenster;

// The pitch and code after # (richtung +1) or B (richtung -1) on a note
// written as `ton` under a key signature of `vorzeichenzahl`.
TSchreibweise MitVorzeichen(TSchreibweise ton, int vorzeichenzahl, int richtung);

// Carries out # or B; false for other keys or without a note at the cursor.
bool Vorzeichentaste(TNotenfenster& fenster, const TTaste& taste);

// Carries out L; false without a note at the cursor or without accidentals.
bool VorzeichenLoeschen(TNotenfenster& fenster);
