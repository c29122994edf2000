#pragma once
// The drawing surface the glyph and page painters draw on. Screen widgets,
// off-screen images, PDF and SVG files and the recording canvas of the tests
// implement it. Coordinates are device pixels, y downwards.
#include <cstdint>
#include <string_view>

struct TFarbe {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    bool operator==(const TFarbe&) const = default;
};

inline constexpr TFarbe Schwarz{0, 0, 0};
inline constexpr TFarbe Weiss{255, 255, 255};

// How drawn pixels combine with what is already there (the input cursor is
// drawn inverting so that drawing it twice removes it).
enum class TRastermodus { Kopieren, Und, Invertieren };

class TBitmap;

class TCanvas {
  public:
    virtual ~TCanvas() = default;

    // Selects a font by name and pixel height (the height of the character cell).
    virtual void SetzeSchrift(std::string_view name, int pixelhoehe, bool fett) = 0;
    // A transparent brush leaves the background of drawn text untouched.
    virtual void SetzePinselTransparent(bool transparent) = 0;
    // Text (UTF-8) with the top-left corner of its cell at (x, y).
    virtual void TextAus(int x, int y, std::string_view text) = 0;
    // One character code of the selected font; the music fonts address their
    // glyphs by 8-bit codes.
    virtual void ZeichenAus(int x, int y, uint8_t zeichen) = 0;

    // The pen draws lines and colours text.
    virtual void SetzeStift(int breite, TFarbe farbe) = 0;
    virtual void BewegeZu(int x, int y) = 0;
    virtual void LinieZu(int x, int y) = 0;

    virtual TFarbe GetPixel(int x, int y) const = 0;
    virtual void SetPixel(int x, int y, TFarbe farbe) = 0;

    // The bitmap stretched into the rectangle.
    virtual void ZeichneBitmapGestreckt(int x, int y, int breite, int hoehe, const TBitmap& bitmap) = 0;
    // The bitmap at its own size; its background colour is not painted.
    virtual void ZeichneBitmapTransparent(int x, int y, const TBitmap& bitmap) = 0;

    virtual void SetzeRastermodus(TRastermodus modus) = 0;

    // True for PDF, SVG and printers: bitmaps go out as line runs there so that
    // they stay sharp.
    virtual bool IstVektorausgabe() const = 0;
};
