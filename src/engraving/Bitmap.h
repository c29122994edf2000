#pragma once
// A small RGB bitmap of the program's own, so that the glyph painter can keep
// and scale glyph bitmaps without a platform library. White is the background
// colour, which transparent drawing leaves out.
#include <vector>

#include "engraving/Canvas.h"

class TBitmap {
  public:
    TBitmap() = default;
    // A bitmap of the given size filled with the background colour; negative
    // sizes count as 0.
    TBitmap(int breite, int hoehe);

    int GetBreite() const { return breite_; }
    int GetHoehe() const { return hoehe_; }
    bool IstLeer() const { return breite_ == 0 || hoehe_ == 0; }

    // Pixels outside the bitmap read as background and are not written.
    TFarbe GetPixel(int x, int y) const;
    void SetPixel(int x, int y, TFarbe farbe);
    bool IstHintergrund(int x, int y) const { return GetPixel(x, y) == Hintergrundfarbe; }

    static constexpr TFarbe Hintergrundfarbe = Weiss;

    bool operator==(const TBitmap&) const = default;

  private:
    int breite_ = 0;
    int hoehe_ = 0;
    std::vector<TFarbe> pixel_;
};

// The bitmap resampled to the given size (nearest pixel).
TBitmap Skaliert(const TBitmap& quelle, int breite, int hoehe);
