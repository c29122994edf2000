#pragma once
// What a note head of a given form (`Kopfform`, the list "Kopfform.txt") looks
// like on the page: the glyph, its size, and whether it stands in
// parentheses. Forms without a glyph of their own, and unknown forms, show
// the normal head.
#include <cstdint>

namespace Kopfformen {
constexpr int Normal = 0, Kreuz = 1, Raute = 2, Dreieck = 3, Quadrat = 4, Schraegstrich = 5,
              KreisMitKreuz = 6, DreieckAbwaerts = 7, Halbkreis = 8, Gross = 9, Klein = 10,
              Geisternote = 11, Schlagzeug = 12; // notes of percussion staves: the normal head
} // namespace Kopfformen

struct TKopfbild {
    int Glyphe = 0;        // 0: no head is drawn
    bool Klein = false;    // drawn at cue size
    bool Klammern = false; // in parentheses
};

// The head of form `form` for a note of the displayed value `notenwert`.
TKopfbild Kopfbild(int form, int32_t notenwert);

// The width the music font gives a shaped head, in staff spaces; 0 for the
// plain heads, which fill their box. The boxes of the table are those of the
// plain heads, wider than most shapes, and a stem must touch the shape.
double Kopfformbreite(int glyphe);

// The glyph of the plain head of a value: whole, half, or black.
int NormaleKopfglyphe(int32_t notenwert);
