#pragma once
// The space requirement pass (`BerechnePlatzbedarf`): walks the slices of
// a stretch of bars and stores in each slice the room its shortest note
// needs before the next slice (`Zeitplatz`) and the room needed in front of
// it (`Vorraum`), in layout units.
class TKomposition;
class TUrsprungsSymbole;
class T_PS;

// From the bar before `start`'s bar over `taktzahl` bars (0 or less: 1000).
// Slices jumped over because no voice starts anything there get no room.
// `glyphen` (may be none) gives the widths of the ornament symbols.
void BerechnePlatzbedarf(TKomposition& komposition, T_PS* start, int taktzahl,
                         const TUrsprungsSymbole* glyphen = nullptr);
