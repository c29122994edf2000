#pragma once
// Where a glyph sits relative to the point it is drawn at. Zeichne (x, y, g)
// puts the top-left corner of the glyph's box at (x, y); the glyph's reference
// point lies inside the box:
//   Linie     the staff line or space the glyph belongs to (the centre line of
//             a note head, the line of a clef, the middle line of a rest, the
//             line of an accidental), or the stem end a flag joins;
//   Mitte     the glyph's centre, at a fixed point (time-signature digits);
//   Boxmitte  the glyph's centre at the centre of its box (articulations,
//             ornaments and the other signs that are centred on a note).
// The page painter computes (x, y) from the reference point; the font layer
// and the bitmaps place the glyph by it.
#include "engraving/Glyphmasse.h"

class TUrsprungsSymbole;

struct TGlyphBezug {
    enum class Art { Linie, Mitte, Boxmitte };
    Art art = Art::Boxmitte;
    double x = 0; // staff spaces from the box's left edge (Linie, Mitte)
    double y = 0; // staff spaces below the box's top edge (Linie, Mitte)
};

TGlyphBezug GlyphBezug(int glyphe);

struct TPixelpunkt {
    int x = 0;
    int y = 0;
    bool operator==(const TPixelpunkt&) const = default;
};

// The reference point in pixels from (x, y) at the sizes of `m`.
TPixelpunkt Bezugspunkt(int glyphe, const TGlyphMasse& m, const TUrsprungsSymbole& tabelle);
// The same in staff spaces, for drawing at fractional scales.
void BezugInLinienabstaenden(int glyphe, const TGlyphMasse& m, const TUrsprungsSymbole& tabelle,
                             double& x, double& y);
