#pragma once
// Reads one laid-out system of a composition into the rows the row painter
// draws: per visible staff line its place, clef, key, time signature, bar
// lines and the chords and rests of its voices at the x positions the
// spacing gave, scaled by the zoom.
#include <vector>

#include "engraving/Zeilenmaler.h"

class TKomposition;
class TSystemtabelle;

struct TSeitenmassstab {
    double Zoom = 1.0;
    int Notenlinienabstand = 7; // layout staff space at 100 % (pixels)
    int Kontext = 0;            // clef context: 0 score, 1 part, 2 working view

    // Damaged layouts may hold any value; pixels stay within ±2^30.
    int X(long long layoutpixel) const;
    int S() const;
    // Layout units (fifths of a staff space) to page pixels before zoom.
    long long Einheiten(long long einheiten) const { return einheiten * Notenlinienabstand / 5; }
};

// Rows of system `system` (1..GetAnzSysteme()); none for a system without a
// first slice or with a place or width no page can have. Slices whose layout
// row is not this system are left out; a slice placed outside its staff is
// drawn at the staff's nearer end.
std::vector<TZeilenInhalt> Systemzeilen(TKomposition& komposition, const TSystemtabelle& tabelle,
                                        int system, const TSeitenmassstab& massstab);
