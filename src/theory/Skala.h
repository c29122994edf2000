#pragma once
// Scale steps: the next pitch one scale step above or below a key,
// used for ornament playback.
#include "theory/Tonklassenmenge.h"

// Schrittweite (n, pattern): the semitone size that the pattern (a scale seen
// from the current key, bit 0 = the key itself) offers for a requested size n
// (0..12, see the table in Skala.cpp; any other n gives 2).
int Schrittweite(int n, TTonklassenmenge muster);

// Skalenschritt (key, from, to, scale, tonic): the pitch one scale step from
// key in the direction and of the size that the written reference keys from
// and to ask for. scale is a pitch-class set relative to tonic.
//  - from = -1 (no step), a negative key or to, or tonic 12 (no key) give key.
//  - from < to: key + Schrittweite((to - from) mod 12, pattern);
//    otherwise: key - (12 - Schrittweite(12 - (from - to) mod 12, pattern)),
//    where pattern is the scale seen from key.
//  - A result outside 0..127 is not a pitch: the key is returned unchanged.
int Skalenschritt(int tonhoehe, int von, int nach, TTonklassenmenge skala, int tonika);
