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

    int X(long long layoutpixel) const {
        return static_cast<int>(Zoom * static_cast<double>(layoutpixel));
    }
    int S() const;
    // Layout units (fifths of a staff space) to page pixels before zoom.
    long long Einheiten(long long einheiten) const { return einheiten * Notenlinienabstand / 5; }
};

// Rows of system `system` (1..GetAnzSysteme()); none for a system without a
// first slice. Slices whose layout row is not this system are left out.
std::vector<TZeilenInhalt> Systemzeilen(TKomposition& komposition, const TSystemtabelle& tabelle,
                                        int system, const TSeitenmassstab& massstab);
