#pragma once
// Bar lines: single, double, final and the repeat bar lines with their dots
// in the two middle spaces. x is the right edge of the bar line group (where
// the bar ends); a start repeat begins at x.
#include "engraving/Canvas.h"
#include "engraving/Zeilenlage.h"

enum class TTaktstrichArt {
    Einfach,
    Doppelt,
    Schluss,
    WiederholungAnfang,
    WiederholungEnde,
    WiederholungBeide
};

int DickerStrich(int s);

// yUnten: the bottom of the bar line (the lowest staff of a group reaches down).
void ZeichneTaktstrich(TCanvas& canvas, TTaktstrichArt art, int x, const TZeilenlage& lage,
                       int yUnten, int stiftbreite);
