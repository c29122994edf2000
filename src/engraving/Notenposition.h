#pragma once
// The staff position of a pitch as written: the notated step follows from the
// accidental code and the key signature, the octave from the pitch without
// its alteration (B sharp 3 sounds as C 4 but sits on the B).
#include "engraving/Schluessel.h"

struct TNotenschreibung {
    int Position = 0;   // staff position (Zeilenlage.h)
    int Vorzeichen = 0; // accidental code written with the note; 0 none
    int Stufe = 0;      // step C..B as 0..6
    int Alteration = 0; // semitones from the step, -2..2
};

// A code that cannot spell the pitch (and code 0 for a pitch outside the key
// signature) is replaced by a sharp, or a flat where a sharp cannot spell it,
// so that every pitch lands on a step and shows what it needs.
TNotenschreibung Notenschreibung(int tonhoehe, int vorzeichencode, int vorzeichenzahl,
                                 TSchluesselart schluessel);
