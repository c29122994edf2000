#pragma once
// Which notes of a bar share a beam. Beams follow the beat groups of the
// metre: a dotted quarter in compound metres (6/8, 9/8, 12/8), otherwise the
// beat; in 4/4 eighths are beamed by half bars. A rest, a note without flags
// or the end of a beat group ends a beam; a beam joins at least two notes.
#include <cstdint>
#include <vector>

#include "model/Taktart.h"

struct TBalkenNote {
    int32_t Beginn = 0;    // ticks from the bar start
    int32_t Notenwert = 0; // displayed value
    bool Pause = false;
};

// Groups of indices into `noten` (each group in order, at least two notes).
std::vector<std::vector<int>> Balkengruppen(const std::vector<TBalkenNote>& noten,
                                            const Taktart& taktart);

// The length of the beat groups for notes with at most `fahnen` flags.
int32_t Balkengruppenlaenge(const Taktart& taktart, int fahnen);
