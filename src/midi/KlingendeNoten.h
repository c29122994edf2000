#pragma once
// Which notes an output has switched on and not yet off, per channel, so that
// a reset can switch exactly those off on devices that ignore "all notes off".
#include <bitset>
#include <cstdint>
#include <vector>

class TKlingendeNoten {
  public:
    // Follows a short message (note on with velocity 0 counts as note off).
    void Verfolge(uint32_t nachricht);
    // The note-off messages for every sounding note, then "all sound off" and
    // "all notes off" on every channel; forgets what was sounding.
    std::vector<uint32_t> Ausschalten();

  private:
    std::bitset<16 * 128> an_;
};
