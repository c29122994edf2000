#pragma once
// Which SMuFL glyph of the music font draws each glyph number of the glyph
// table, by the role the glyph plays (note heads, flags, rests, clefs,
// accidentals, articulations, ornaments, pedal and octave signs, digits...).
#include <optional>
#include <vector>

struct TSmuflTeil {
    const char* name;       // SMuFL glyph name, the key into the font's metadata
    char32_t codepoint;
    double abstand = 0;     // horizontal offset in staff spaces (second part of a pair)
};

struct TSmuflGlyphe {
    std::vector<TSmuflTeil> teile;
    double breitenfaktor = 1; // narrower digits, so that two fit their places
    bool strecken = false;    // stretched to fill its box (the bracket)
};

std::optional<TSmuflGlyphe> SmuflFuerGlyphe(int glyphe);
