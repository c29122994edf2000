#pragma once
// The pitch a letter key stands for at the cursor: the C the letters start
// from (the base note, by shift state and the staff's clef) and the key
// signature in force there, so that F typed in G major gives F sharp.
class TKomposition;

// Semitones of the note letter above C (C 0, D 2, E 4, F 5, G 7, A 9, H 11);
// -1 for any other character.
int Halbtoene(char buchstabe);

// The MIDI key of the C reached by the letter keys: 60, 72 with Shift, 48
// with Ctrl; an octave lower on a staff without treble clef; always 60 on the
// percussion staves.
int Grundtaste(bool shift, bool strg, int schluesselcode);

// The letter's key from the base note, raised or lowered by a semitone when
// the key signature (count of sharps, negative for flats) alters that letter.
int TasteFuerBuchstabe(char buchstabe, int grundtaste, int vorzeichenzahl);

// The clef code of the current voice in the view the window shows.
int SchluesselAmCursor(TKomposition& k);
// The key signature in force at the cursor's bar as the current voice
// writes it: moved by the voice's transposition, 0 when the voice shows no
// key signature in this view.
int VorzeichenzahlAmCursor(TKomposition& k);
// The key a typed key sounds as in the current voice: lower by the voice's
// transposition in the view shown, as note entry stores it.
int KlingendeTaste(TKomposition& k, int taste);
