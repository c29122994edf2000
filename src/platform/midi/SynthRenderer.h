#pragma once
// Renders timed MIDI messages through the General MIDI soundfont into a WAV
// file (44.1 kHz, 16-bit stereo), without reverb and chorus, so that what is
// heard starts and ends with the notes.
#include <cstdint>
#include <filesystem>
#include <vector>

struct TZeitereignis {
    uint32_t Zeit = 0; // ms from the start
    std::vector<uint8_t> Bytes;
};

// False when the soundfont cannot be used or the file cannot be written.
// Events need not be sorted; nachlauf is rendered after the last one.
bool RendereWav(const std::filesystem::path& soundfont, std::vector<TZeitereignis> ereignisse,
                const std::filesystem::path& datei, uint32_t nachlaufMs, double lautstaerke = 1.0);
