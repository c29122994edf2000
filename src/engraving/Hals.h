#pragma once
// Stem direction and length of a chord, in staff positions (half spaces).
// A stem is three and a half spaces long from the outermost head in its
// direction, longer for three flags or more, and reaches at least the middle
// line, so that notes far outside the staff do not end in mid-air.
#include <cstdint>
#include <optional>
#include <vector>

enum class THalsrichtung { Auf, Ab };

// The stem direction a note stores (`Notenhals`) when the user fixed it.
inline constexpr uint8_t NotenhalsAuf = 1;
inline constexpr uint8_t NotenhalsAb = 2;
// None for any other code: the stem then takes its own direction.
std::optional<THalsrichtung> HalsrichtungAusCode(int notenhals);

// The part a voice plays on its staff: alone, or the upper or lower of two
// voices sharing the line.
enum class TStimmrolle { Allein, Oben, Unten };

inline constexpr int Halslaenge = 7; // half spaces

// Alone the head farthest from the middle line decides (down when both
// extremes are as far); shared lines give the upper voice stems up and the
// lower voice stems down.
THalsrichtung BestimmeHalsrichtung(int unterste, int oberste, TStimmrolle rolle);

// The shortest stem, from the head at its end side: one space, or room for
// the flags.
int Mindesthalslaenge(int fahnen);

// The staff position where the stem ends; `versatz` lengthens (> 0) or
// shortens it by half spaces, down to the shortest stem.
int HalsendePosition(int unterste, int oberste, THalsrichtung richtung, int fahnen,
                     int versatz = 0);
