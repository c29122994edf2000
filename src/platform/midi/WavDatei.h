#pragma once
// Writes 16-bit PCM WAV files (interleaved channels, little-endian).
#include <cstdint>
#include <filesystem>
#include <vector>

bool SchreibeWav(const std::filesystem::path& datei, const std::vector<int16_t>& samples,
                 uint16_t kanaele, uint32_t abtastrate);
