/*
 * Big-endian primitives of score files. TSchreibpuffer appends bytes to its string and converts
 * texts to Windows-1252, counting the characters it replaces. TLesepuffer walks a byte span by
 * position, answers 0 past the end and converts texts back to UTF-8. Short, Word, Long and Text on
 * each side mirror each other.
 */
#include "files/Kodierung.h"

#include <algorithm>
#include <cstdlib>

#include "files/Zeichensatz.h"

void TSchreibpuffer::Short(int32_t wert) {
    // Clamping before std::abs keeps INT_MIN from overflowing, and the sign goes into the top bit.
    // For example, -5 gives magnitude 5 and the bytes 128, 5, which TLesepuffer::Short reads back
    // as 32768 - 256*128 - 5 = -5.
    const int32_t betrag = std::min(std::abs(std::max(wert, -32767)), 32767);
    Byte(betrag / 256 + (wert < 0 ? 128 : 0));
    Byte(betrag % 256);
}

void TSchreibpuffer::Word(uint32_t wert) {
    Byte(static_cast<int>(wert >> 8));
    Byte(static_cast<int>(wert));
}

void TSchreibpuffer::Long(int32_t wert) {
    const auto u = static_cast<uint32_t>(wert);
    for (int shift = 24; shift >= 0; shift -= 8) Byte(static_cast<int>(u >> shift));
}

void TSchreibpuffer::Text(std::string_view utf8) {
    daten_ += Utf8ZuWin1252(utf8, ersetzt_);
    Byte(0);
}

int32_t TLesepuffer::Short() {
    const int a = Byte();
    const int b = Byte();
    return a >= 128 ? 32768 - 256 * a - b : 256 * a + b;
}

uint32_t TLesepuffer::Word() {
    const uint32_t hoch = Byte();
    return (hoch << 8) | Byte();
}

int32_t TLesepuffer::Long() {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u = (u << 8) | Byte();
    return static_cast<int32_t>(u);
}

std::string TLesepuffer::Text() {
    const auto anfang = daten_.begin() + static_cast<std::ptrdiff_t>(pos_);
    const auto ende = std::find(anfang, daten_.end(), uint8_t{0});
    std::string roh(anfang, ende);
    pos_ += roh.size();
    if (!Ende()) ++pos_; // the 0 byte
    return Win1252ZuUtf8(roh);
}
