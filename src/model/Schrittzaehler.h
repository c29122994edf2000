#pragma once
// Guard against walks that never end: every step to a neighbouring slice is
// counted program-wide, and a walk that reaches the limit without a reset is
// taken for a chain that has become circular.
#include <cstdint>

constexpr int32_t MaxSchritte = 8088888;

// Counts one step; raises EMetasatzException "Loop" at the limit (and resets).
void ZaehleSchritt();
// Operations that start a walk over the whole chain reset the counter first.
void SchrittzaehlerZuruecksetzen();
int32_t Schrittzaehlerstand();
