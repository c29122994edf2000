#pragma once
// Multi-bar rests seen bar by bar: from each bar's stored status (−n for an
// n-bar rest) every bar gets its `Mehrtaktzahl` per voice (and for the whole
// bar, index 0): n at the first bar of the rest, 0 for the n − 1 bars it
// absorbs, 1 for an ordinary bar.
class T_PS;

void BestimmeMehrtaktzahlen(T_PS* erster);
