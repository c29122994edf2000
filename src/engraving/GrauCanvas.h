#pragma once
// A canvas that passes every call on to another and turns black into grey:
// the working view draws the staves of the voices not being edited through
// it, so that the voice being edited stands out.
#include "engraving/Canvas.h"

inline constexpr TFarbe Grau{192, 192, 192};

class TGrauCanvas : public TCanvas {
  public:
    explicit TGrauCanvas(TCanvas& ziel) : ziel_(ziel) {}

    void SetzeSchrift(std::string_view name, int pixelhoehe, bool fett) override {
        ziel_.SetzeSchrift(name, pixelhoehe, fett);
    }
    void SetzePinselTransparent(bool transparent) override {
        ziel_.SetzePinselTransparent(transparent);
    }
    void TextAus(int x, int y, std::string_view text) override { ziel_.TextAus(x, y, text); }
    void ZeichenAus(int x, int y, uint8_t zeichen) override { ziel_.ZeichenAus(x, y, zeichen); }
    void SetzeStift(int breite, TFarbe farbe) override {
        ziel_.SetzeStift(breite, Abgeblendet(farbe));
    }
    void BewegeZu(int x, int y) override { ziel_.BewegeZu(x, y); }
    void LinieZu(int x, int y) override { ziel_.LinieZu(x, y); }
    TFarbe GetPixel(int x, int y) const override { return ziel_.GetPixel(x, y); }
    void SetPixel(int x, int y, TFarbe farbe) override { ziel_.SetPixel(x, y, Abgeblendet(farbe)); }
    void ZeichneBitmapGestreckt(int x, int y, int breite, int hoehe,
                                const TBitmap& bitmap) override;
    void ZeichneBitmapTransparent(int x, int y, const TBitmap& bitmap) override;
    void SetzeRastermodus(TRastermodus modus) override { ziel_.SetzeRastermodus(modus); }
    bool IstVektorausgabe() const override { return ziel_.IstVektorausgabe(); }

    static TFarbe Abgeblendet(TFarbe farbe) { return farbe == Schwarz ? Grau : farbe; }

  private:
    TCanvas& ziel_;
};
