#pragma once
// The harmony record of a slice (`THarmonie`): the chords the analysis found
// there (segment, global, bar) and the chord the user defined (chord symbol).
#include <array>
#include <cstdint>
#include <memory>

#include "model/Akkord.h"

class THarmonie {
  public:
    THarmonie() = default;
    THarmonie(const THarmonie&) = delete;
    THarmonie& operator=(const THarmonie&) = delete;

    std::unique_ptr<TAkkord> SegmentAkkord;
    std::unique_ptr<TAkkord> GlobalerAkkord;
    std::unique_ptr<TAkkord> TaktAkkord;
    std::unique_ptr<TAkkord> DefinierterAkkord;
    // Three small values of the analysis, kept with the record.
    std::array<uint8_t, 3> Zusatzwerte{0, 0, 2};
};
