#pragma once
// The bitmaps of the built-in glyphs, drawn from the music font at the box
// size the glyph painter asks for, so that the bitmap path needs no files.
#include "engraving/GlyphBitmapQuelle.h"

class TMusikschrift;

class TFontGlyphBitmaps : public TGlyphBitmapQuelle {
  public:
    explicit TFontGlyphBitmaps(const TMusikschrift& musikschrift) : musikschrift_(musikschrift) {}
    std::optional<TBitmap> Erzeuge(int glyphe, const TGlyphMasse& masse, int breite, int hoehe) const override;

  private:
    const TMusikschrift& musikschrift_;
};
