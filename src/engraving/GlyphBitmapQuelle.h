#pragma once
// Makes the bitmap of a built-in glyph at the box size the glyph painter asks
// for. The platform draws it from the music font, so the bitmap path needs no
// bitmap files.
#include <optional>

#include "engraving/Bitmap.h"
#include "engraving/Glyphmasse.h"

class TGlyphBitmapQuelle {
  public:
    virtual ~TGlyphBitmapQuelle() = default;
    // `hoehe` is the signed box height (negative: the glyph reaches upwards
    // from its anchor, and the bitmap's bottom row is the anchor row).
    // Nothing when the glyph cannot be made.
    virtual std::optional<TBitmap> Erzeuge(int glyphe, const TGlyphMasse& masse, int breite, int hoehe) const = 0;
};
