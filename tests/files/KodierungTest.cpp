/*
 * Tests the byte encoding of score files. Each test writes through a TSchreibpuffer and reads the
 * bytes back with a TLesepuffer over a view of the same string. Shorts are stored as a sign bit
 * plus magnitude, and longs and words as big-endian two's complement. Texts are NUL-terminated
 * Windows-1252, with a count of the characters that could not be mapped. Reading past the end
 * yields zero or an empty text instead of failing.
 */
#include <gtest/gtest.h>

#include "files/Kodierung.h"
#include "files/Zeichensatz.h"

namespace {
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s += static_cast<char>(x);
    return s;
}
// A view of the string's own bytes, so the string must outlive the reader built on it.
std::span<const uint8_t> Span(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
} // namespace

TEST(Kodierung, ShortsAreSignAndMagnitudeBigEndian) {
    struct Fall {
        int32_t wert;
        std::string bytes;
        int32_t gelesen;
    };
    // 300 is 0x012C, giving 1 and 44. For −1 the high bit 128 marks the sign and the low byte
    // holds the magnitude 1. Values beyond ±32767 are clamped to it when written.
    for (const Fall& f : {Fall{-1, Bytes({128, 1}), -1}, Fall{300, Bytes({1, 44}), 300},
                          Fall{0, Bytes({0, 0}), 0}, Fall{32767, Bytes({127, 255}), 32767},
                          Fall{-32767, Bytes({255, 255}), -32767},
                          Fall{40000, Bytes({127, 255}), 32767},    // saturated
                          Fall{-40000, Bytes({255, 255}), -32767}}) {
        TSchreibpuffer aus;
        aus.Short(f.wert);
        EXPECT_EQ(aus.Daten(), f.bytes) << f.wert;
        TLesepuffer ein(Span(aus.Daten()));
        EXPECT_EQ(ein.Short(), f.gelesen) << f.wert;
    }
}

TEST(Kodierung, WordsLongsAndTheEndOfTheFile) {
    TSchreibpuffer aus;
    aus.Word(0xBEEF);
    aus.Long(-2);
    aus.Long(40320);
    // Unlike shorts, the long −2 is two's complement FF FF FF FE. 40320 is 0x00009D80.
    EXPECT_EQ(aus.Daten(), Bytes({0xBE, 0xEF, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0x9D, 0x80}));
    TLesepuffer ein(Span(aus.Daten()));
    EXPECT_EQ(ein.Word(), 0xBEEFu);
    EXPECT_EQ(ein.Long(), -2);
    EXPECT_EQ(ein.Long(), 40320);
    EXPECT_TRUE(ein.Ende());
    EXPECT_EQ(ein.Byte(), 0); // past the end: nothing, and no step outside
    EXPECT_EQ(ein.Text(), "");
}

TEST(Kodierung, TextsAreWindows1252WithQuestionMarksForTheRest) {
    TSchreibpuffer aus;
    aus.Text("Größe 5 €");
    aus.Text("漢字 ok");
    // ö, ß and € map to F6, DF and 80. Each of the two CJK characters becomes one '?', which
    // accounts for the count of 2.
    EXPECT_EQ(aus.Daten(), std::string("Gr\xF6\xDF" "e 5 \x80", 9) + '\0' + "?? ok" + '\0');
    EXPECT_EQ(aus.ErsetzteZeichen(), 2);
    TLesepuffer ein(Span(aus.Daten()));
    EXPECT_EQ(ein.Text(), "Größe 5 €");
    EXPECT_EQ(ein.Text(), "?? ok");
    // A text cut off by the end of the file ends there.
    const std::string abgeschnitten = "abc";
    TLesepuffer offen(Span(abgeschnitten));
    EXPECT_EQ(offen.Text(), "abc");
}

TEST(Zeichensatz, EveryByteSurvivesTheRoundTripAndBrokenUtf8BecomesQuestionMarks) {
    std::string alle;
    // Byte 0 is left out because it would end a text.
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    int ersetzt = 0;
    EXPECT_EQ(Utf8ZuWin1252(Win1252ZuUtf8(alle), ersetzt), alle);
    EXPECT_EQ(ersetzt, 0);
    // Broken sequences, an overlong NUL and a NUL (which would end the text).
    EXPECT_EQ(Utf8ZuWin1252(std::string("a\xC3", 2) + "\xE0\x80\x80" + std::string(1, '\0'), ersetzt),
              "a???");
    // A truncated C3 lead byte, an overlong E0 80 80 and a NUL are each replaced with '?', which
    // gives three replacements.
    EXPECT_EQ(ersetzt, 3);
}
