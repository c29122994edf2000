#pragma once
// Local displacements of a symbol (`TLokalList`): per voice, the offsets a
// global symbol has when it is shown in that voice's single-voice part, so
// that moving it in one part leaves the full score and the other parts alone.
#include <array>
#include <cstdint>
#include <optional>

#include "model/Zeit.h"

struct TLokaleVerschiebedaten {
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    int32_t ManuellX = 0;
    int32_t ManuellY = 0;
};

class TLokalList {
  public:
    // The displacement of voice v (1..4), none when the voice has none.
    TLokaleVerschiebedaten* Get(int v);
    const TLokaleVerschiebedaten* Get(int v) const;
    // The displacement of voice v, created empty when absent; none for a
    // voice outside 1..4.
    TLokaleVerschiebedaten* Hole(int v);
    bool IstLeer() const;

  private:
    std::array<std::optional<TLokaleVerschiebedaten>, Stimmzahl + 1> eintraege_; // [1..4]
};
