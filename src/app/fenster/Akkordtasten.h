#pragma once
// The chord keys: F3 marks the next tone of the chord at the cursor (the
// note, its first appended tone, the next one … and none again), so that the
// head and accidental keys act on that tone alone; in chord mode Page Up and
// Page Down move the whole chord an octave up or down.
#include "app/fenster/Taste.h"

class TNotenfenster;

// F3; false without a note at the cursor. The mark is no edit: it is not
// kept in the file and a cursor move drops it.
bool MarkiereFolgeton(TNotenfenster& fenster);
// Page Up (+1) or Page Down (−1) in chord mode; false without a note at the
// cursor or when no tone of the chord can move so far.
bool OktaviereAkkord(TNotenfenster& fenster, int richtung);
