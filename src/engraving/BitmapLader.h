#pragma once
// Loads a bitmap file (the user-defined glyphs) through the platform.
#include <optional>
#include <string>

#include "engraving/Bitmap.h"

class TBitmapLader {
  public:
    virtual ~TBitmapLader() = default;
    // The bitmap, or nothing when the file is missing or cannot be read.
    virtual std::optional<TBitmap> Lade(const std::string& pfad) const = 0;
};
