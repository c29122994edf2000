#pragma once
// Accidentals of a chord stand left of its heads in columns. Two accidentals
// less than a seventh apart would touch, so they go into different columns;
// the outermost accidentals are placed first (top, bottom, second from top,
// ...), each into the column nearest the heads where it fits.
#include <vector>

inline constexpr int VorzeichenAbstandOhneBeruehrung = 6; // half spaces

// `positionen` descending (top first); answers the column of each, 0 nearest
// the heads.
std::vector<int> Vorzeichenspalten(const std::vector<int>& positionen);

// The left x of each accidental: column 0 ends `abstand` left of `kopfLinks`,
// each further column left of the widest accidental of the one before.
std::vector<int> VorzeichenX(const std::vector<int>& spalten, const std::vector<int>& breiten,
                             int kopfLinks, int abstand);
