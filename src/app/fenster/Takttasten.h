#pragma once
// The keys of the bar record at the cursor's bar: Q steps its display mode
// through 0, 1 and 2; Shift+Q raises and Ctrl+Q lowers its offset by one and
// sets the display mode to 2; ; switches its second display flag.
#include "app/fenster/Taste.h"

class TNotenfenster;

bool IstTakttaste(const TTaste& taste);
// Carries out the key; false when the offset would leave its range.
bool Takttaste(TNotenfenster& fenster, const TTaste& taste);
