#include "files/Zeichensatz.h"

#include <array>
#include <cstdint>

namespace {
// Code points of the bytes 0x80..0x9F; the undefined ones keep their number.
constexpr std::array<char32_t, 32> Bereich80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void HaengeUtf8An(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// -1 when the code point has no byte. A 0 byte would end the text in the
// file, so it has none either.
int Win1252Byte(char32_t c) {
    if (c == 0) return -1;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < Bereich80.size(); ++i)
        if (Bereich80[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence at `i`; answers U+FFFF for a broken one and
// moves `i` past what was consumed.
char32_t NaechsterCodepunkt(std::string_view s, size_t& i) {
    const auto b0 = static_cast<uint8_t>(s[i++]);
    if (b0 < 0x80) return b0;
    int folge = b0 >= 0xF0 && b0 < 0xF8 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (folge < 0) return 0xFFFF;
    char32_t c = b0 & (0x3F >> folge);
    for (int k = 0; k < folge; ++k) {
        if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFF;
        c = (c << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
    }
    constexpr char32_t kleinster[] = {0, 0x80, 0x800, 0x10000};
    return c < kleinster[folge] ? 0xFFFF : c;
}
} // namespace

std::string Utf8ZuWin1252(std::string_view utf8, int& ersetzt) {
    std::string ziel;
    ziel.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const int b = Win1252Byte(NaechsterCodepunkt(utf8, i));
        if (b < 0) ++ersetzt;
        ziel += b < 0 ? '?' : static_cast<char>(b);
    }
    return ziel;
}

std::string Win1252ZuUtf8(std::string_view win1252) {
    std::string ziel;
    ziel.reserve(win1252.size());
    for (const char zeichen : win1252) {
        const auto b = static_cast<uint8_t>(zeichen);
        HaengeUtf8An(ziel, b >= 0x80 && b < 0xA0 ? Bereich80[b - 0x80] : char32_t{b});
    }
    return ziel;
}
