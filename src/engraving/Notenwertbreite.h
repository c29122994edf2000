#pragma once
// Width of a duration at a density (`Notenwertbreite`): the room in layout
// units (fifths of a staff space) that a note of `dauer` ticks takes at the
// bar density `dichte` (10..110, 35 by default).
#include <cstdint>

int Notenwertbreite(int32_t dauer, int dichte);
