#pragma once
// Which bar line stands between two bars: a repeat close is anchored at the
// start of the bar it closes, a repeat open at the start of the bar it opens;
// without either the line keeps its plain kind.
#include "engraving/Taktstrich.h"

class T_PS;

// `vorher` and `nachher` are the starts of the bars on either side; either
// may be none (score start, score end).
TTaktstrichArt StrichZwischen(const T_PS* vorher, const T_PS* nachher, TTaktstrichArt sonst);
