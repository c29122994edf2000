#pragma once
// Loads the user-defined glyph bitmaps (BMP, PNG and the other formats Qt reads).
#include "engraving/BitmapLader.h"

class TQtBitmapLader : public TBitmapLader {
  public:
    std::optional<TBitmap> Lade(const std::string& pfad) const override;
};
