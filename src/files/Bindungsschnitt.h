#pragma once
// Notes tied across the edges of copied bars: the copy keeps what sounds
// inside the bars, as an engraver cuts a tie at the edge of an excerpt.
class T_PS;

// `kopie` is a copy of the run of slices from `quelle` on (slice by slice,
// as KopiereLauf makes it). A note tied in from before the run begins in
// the copy with its first piece there, keeping its pitch, chord and
// settings; a note tied on beyond the run ends with the run. Afterwards
// every note of the copy is as long as its pieces in the copy.
void SchneideGebundeneNoten(const T_PS* quelle, T_PS* kopie);
