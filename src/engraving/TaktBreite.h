#pragma once
// Bar measuring (`TaktBreiteMessen`): the width of one bar in layout units —
// its head (clef, key and time signature, repeat sign; stored as the bar's
// `Kopfbreite`), the room of its slices and the extra room at its end
// (`Endzugabe`). Decides whether the bar shows its number and time signature.
#include <cstdint>

class T_PS;

struct TTaktmessung {
    bool Erster = false;        // first bar of a system
    bool Einzelstimme = false;  // single-voice view
    bool KeineTonart = false;   // the voice shows no key signature in this view
    int NummerAlle = 0;         // show a bar number every N bars, 0 = none
};

// A slice that is not a bar start measures 50, no slice 0. `positionen`
// receives the number of the bar's slices.
int TaktBreiteMessen(T_PS* taktanfang, const TTaktmessung& messung, int& positionen);
