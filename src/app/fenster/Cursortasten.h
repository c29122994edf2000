#pragma once
// The keys that move the cursor of a score window or change the note at the
// cursor without entering one: arrows, Tab, Home, End, page keys, plus and
// minus, Backspace.
#include "app/fenster/Taste.h"

class TNotenfenster;

// Carries out the key; false when it is none of these keys.
bool Cursortaste(TNotenfenster& fenster, const TTaste& taste);
