#pragma once
// Stem direction and length of a chord, in staff positions (half spaces).
// A stem is three and a half spaces long from the outermost head in its
// direction, longer for three flags or more, and reaches at least the middle
// line, so that notes far outside the staff do not end in mid-air.
#include <vector>

enum class THalsrichtung { Auf, Ab };

// The part a voice plays on its staff: alone, or the upper or lower of two
// voices sharing the line.
enum class TStimmrolle { Allein, Oben, Unten };

inline constexpr int Halslaenge = 7; // half spaces

// Alone the head farthest from the middle line decides (down when both
// extremes are as far); shared lines give the upper voice stems up and the
// lower voice stems down.
THalsrichtung BestimmeHalsrichtung(int unterste, int oberste, TStimmrolle rolle);

// The staff position where the stem ends.
int HalsendePosition(int unterste, int oberste, THalsrichtung richtung, int fahnen);
