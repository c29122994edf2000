/*
 * Writes a whole 16-bit PCM WAV file in one pass: a RIFF header, a 16-byte fmt chunk and a data
 * chunk with the samples, every field little-endian through the two byte writers below.
 */
#include "platform/midi/WavDatei.h"

#include <fstream>

namespace {
// Emits the lowest byte first, as RIFF requires, whatever the host's byte order.
void Schreibe32(std::ofstream& aus, uint32_t wert) {
    for (int i = 0; i < 4; ++i) aus.put(static_cast<char>(wert >> (8 * i)));
}
void Schreibe16(std::ofstream& aus, uint16_t wert) {
    aus.put(static_cast<char>(wert));
    aus.put(static_cast<char>(wert >> 8));
}
} // namespace

bool SchreibeWav(const std::filesystem::path& datei, const std::vector<int16_t>& samples,
                 uint16_t kanaele, uint32_t abtastrate) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    if (!aus) return false;
    const uint32_t datenbytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const uint16_t blockgroesse = static_cast<uint16_t>(kanaele * sizeof(int16_t));
    aus.write("RIFF", 4);
    // The 36 counts the bytes after this size field up to the samples: "WAVE", the 24-byte fmt
    // chunk and the 8-byte data chunk header.
    Schreibe32(aus, 36 + datenbytes);
    aus.write("WAVEfmt ", 8);
    Schreibe32(aus, 16);
    Schreibe16(aus, 1); // PCM
    Schreibe16(aus, kanaele);
    Schreibe32(aus, abtastrate);
    Schreibe32(aus, abtastrate * blockgroesse);
    Schreibe16(aus, blockgroesse);
    Schreibe16(aus, 16);
    aus.write("data", 4);
    Schreibe32(aus, datenbytes);
    for (int16_t sample : samples) Schreibe16(aus, static_cast<uint16_t>(sample));
    // Stream error flags stay set, so a failed write of any earlier byte also makes this false.
    return static_cast<bool>(aus.flush());
}
