#pragma once
// The beams of one beam group: where the main beam lies, and drawing it with
// the secondary beams and the stems that reach it. The beam follows the
// direction of the notes but never slopes more than a space (half a space
// for close groups); it is then moved away from the heads until every stem
// is long enough and reaches the middle line. A stem the user lengthened or
// shortened counts as if its heads lay that much farther from or nearer to
// the beam, so that the beam follows its end; no stem gets shorter than a
// space beyond its beams.
#include <cstdint>
#include <vector>

#include "engraving/Canvas.h"
#include "engraving/Hals.h"
#include "engraving/Zeilenlage.h"

struct TBalkenStiel {
    int X = 0;         // stem x
    int YKopfFern = 0; // y of the head where the stem starts (farthest from the beam)
    int YKopfNah = 0;  // y of the head nearest the beam
    int Fahnen = 1;    // beams this note has
    int32_t Notenwert = 0;
    int Versatz = 0; // pixels the user lengthened (> 0) or shortened the stem by
};

struct TBalkenlage {
    THalsrichtung Richtung = THalsrichtung::Auf;
    int XAnfang = 0, YAnfang = 0; // the stem end of the first note: the outer edge of the main beam
    int XEnde = 0, YEnde = 0;
    int Y(int x) const;
};

int Balkendicke(int s);
int Balkenabstand(int s); // from one beam level to the next

TBalkenlage BerechneBalkenlage(const std::vector<TBalkenStiel>& stiele, THalsrichtung richtung,
                               const TZeilenlage& lage);

// Stems from their heads to the beam, the main beam and the secondary beams
// (a lone note's extra beams as stubs, pointing back after a longer note or
// at the end of the group, forward otherwise).
void ZeichneBalken(TCanvas& canvas, const TBalkenlage& lage,
                   const std::vector<TBalkenStiel>& stiele, int s, int stiftbreite);
