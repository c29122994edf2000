#pragma once
// The clefs a staff can carry: which glyph draws them, the line they sit on,
// which pitch the bottom line stands for, and where the accidentals of a key
// signature go under them.
#include <array>

// Violin8: the treble clef with an 8 below, sounding an octave lower (the
// tenor voice's clef).
enum class TSchluesselart { Violin, Bass, Alt, Tenor, Violin8 };

// The stored clef code: 1 bass, 2 alto, 3 tenor, 7 treble an octave lower;
// every other code (0, the percussion clefs) is read with the treble clef's
// positions.
TSchluesselart SchluesselAusCode(int code);

int SchluesselGlyphe(TSchluesselart art);
// -1 when the clef carries an 8 below it, else 0.
int SchluesselOktave(TSchluesselart art);
// The staff position of the line the clef names (G, F or C line).
int SchluesselPosition(TSchluesselart art);
// Diatonic number (octave × 7 + step, C = 0) of the bottom line's note.
int DiatonischeUntersteLinie(TSchluesselart art);
// Staff positions of the accidentals of a key signature, in the order they
// are written: sharps F C G D A E B, flats B E A D G C F.
const std::array<int, 7>& Tonartpositionen(TSchluesselart art, bool kreuze);
