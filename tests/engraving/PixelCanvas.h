#pragma once
// A canvas with real pixels for the tests that need to see what is on the
// page after drawing and removing things: one-pixel lines that leave out
// their end point, as some drawing surfaces do (so the tests see that the
// drawing code still reaches the last pixel), the inverting raster
// mode, and bitmaps copied pixel for pixel. Text and glyphs are ignored.
#include <cstdlib>

#include "engraving/Bitmap.h"
#include "engraving/Canvas.h"

class PixelCanvas : public TCanvas {
  public:
    PixelCanvas(int breite, int hoehe) : bild_(breite, hoehe) {}

    void SetzeSchrift(std::string_view, int, bool) override {}
    void SetzePinselTransparent(bool) override {}
    void TextAus(int, int, std::string_view) override {}
    void ZeichenAus(int, int, uint8_t) override {}
    void SetzeStift(int, TFarbe farbe) override { stift_ = farbe; }
    void BewegeZu(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void LinieZu(int x, int y) override {
        // Bresenham without the end point
        int dx = std::abs(x - x_), dy = -std::abs(y - y_);
        const int sx = x_ < x ? 1 : -1, sy = y_ < y ? 1 : -1;
        int fehler = dx + dy, px = x_, py = y_;
        while (px != x || py != y) {
            Male(px, py);
            const int f2 = 2 * fehler;
            if (f2 >= dy) {
                fehler += dy;
                px += sx;
            }
            if (f2 <= dx) {
                fehler += dx;
                py += sy;
            }
        }
        x_ = x;
        y_ = y;
    }
    TFarbe GetPixel(int x, int y) const override { return bild_.GetPixel(x, y); }
    void SetPixel(int x, int y, TFarbe farbe) override { bild_.SetPixel(x, y, farbe); }
    void ZeichneBitmapGestreckt(int x, int y, int, int, const TBitmap& b) override {
        for (int by = 0; by < b.GetHoehe(); ++by)
            for (int bx = 0; bx < b.GetBreite(); ++bx)
                bild_.SetPixel(x + bx, y + by, b.GetPixel(bx, by));
    }
    void ZeichneBitmapTransparent(int x, int y, const TBitmap& b) override {
        for (int by = 0; by < b.GetHoehe(); ++by)
            for (int bx = 0; bx < b.GetBreite(); ++bx)
                if (!b.IstHintergrund(bx, by)) bild_.SetPixel(x + bx, y + by, b.GetPixel(bx, by));
    }
    void SetzeRastermodus(TRastermodus modus) override { modus_ = modus; }
    bool IstVektorausgabe() const override { return false; }

    const TBitmap& Bild() const { return bild_; }

  private:
    void Male(int x, int y) {
        if (modus_ != TRastermodus::Invertieren) {
            bild_.SetPixel(x, y, stift_);
            return;
        }
        const TFarbe alt = bild_.GetPixel(x, y);
        bild_.SetPixel(x, y, {uint8_t(255 - alt.R), uint8_t(255 - alt.G), uint8_t(255 - alt.B)});
    }

    TBitmap bild_;
    TFarbe stift_ = Schwarz;
    TRastermodus modus_ = TRastermodus::Kopieren;
    int x_ = 0, y_ = 0;
};
