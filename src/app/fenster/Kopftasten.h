#pragma once
// The head keys of the note at the cursor, acting on the chord tone marked
// with F3 or else on every tone of the chord: J moves the heads left by hand,
// K right (each takes a move the other way back first); M steps the head
// form on through its 13 forms, N puts back the normal head.
#include "app/fenster/Taste.h"

class TNotenfenster;

bool IstKopftaste(const TTaste& taste);
// Carries out the key; false without a note at the cursor or when the heads
// are already so.
bool Kopftaste(TNotenfenster& fenster, const TTaste& taste);
