#pragma once
// Y: the tuplet bracket of the entry at the cursor switches between the
// default and shown; Shift+Y toggles the shown bracket's second state.
// Only an entry that belongs to a tuplet has a bracket to switch.
#include "app/fenster/Taste.h"

class TNotenfenster;

bool IstKlammertaste(const TTaste& taste);
// Carries out the key; false when the entry at the cursor is in no tuplet.
bool Klammertaste(TNotenfenster& fenster, const TTaste& taste);
