#pragma once
// How a voice writes its notes in one bar: the pieces the regrouping makes of
// them, worked out on a copy of the voice alone, so that the answer depends on
// the voice's notes and bars and not on where other voices split the slices.
// The page draws these pieces; a piece boundary the data has besides them is
// only a slice boundary inside one written note.
#include <cstdint>
#include <vector>

#include "model/Slice.h"

struct TNotationsstueck {
    int32_t Versatz = 0;         // ticks from the bar start
    int32_t Ticks = 0;           // length in ticks
    int32_t Wert = 0;            // written value (a voice in its own time counts nominally)
    const TNote* Note = nullptr; // the note of the score it belongs to
};

// The pieces of voice v in the bar that starts at `taktanfang`, in time order.
std::vector<TNotationsstueck> Notationsstuecke(const T_PS* taktanfang, int v);
