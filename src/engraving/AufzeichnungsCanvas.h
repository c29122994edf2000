#pragma once
// A canvas that records every call instead of drawing, so that tests can see
// what a painter drew and where. Pixels set on it are kept and read back.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engraving/Bitmap.h"
#include "engraving/Canvas.h"

struct TCanvasAufruf {
    enum class Art {
        Schrift, Pinsel, Text, Zeichen, Stift, BewegeZu, LinieZu, Pixel, BitmapGestreckt,
        BitmapTransparent, Rastermodus
    };
    Art art;
    int x = 0;
    int y = 0;
    int breite = 0; // pen width, bitmap or rectangle width
    int hoehe = 0;  // font pixel height, rectangle height
    int zeichen = 0;
    std::string text{}; // text or font name
    TFarbe farbe{};
    bool schalter = false; // bold font, transparent brush
};

class TAufzeichnungsCanvas : public TCanvas {
  public:
    explicit TAufzeichnungsCanvas(bool vektorausgabe = false) : vektorausgabe_(vektorausgabe) {}

    void SetzeSchrift(std::string_view name, int pixelhoehe, bool fett) override;
    void SetzePinselTransparent(bool transparent) override;
    void TextAus(int x, int y, std::string_view text) override;
    void ZeichenAus(int x, int y, uint8_t zeichen) override;
    void SetzeStift(int breite, TFarbe farbe) override;
    void BewegeZu(int x, int y) override;
    void LinieZu(int x, int y) override;
    TFarbe GetPixel(int x, int y) const override;
    void SetPixel(int x, int y, TFarbe farbe) override;
    void ZeichneBitmapGestreckt(int x, int y, int breite, int hoehe, const TBitmap& bitmap) override;
    void ZeichneBitmapTransparent(int x, int y, const TBitmap& bitmap) override;
    void SetzeRastermodus(TRastermodus modus) override;
    bool IstVektorausgabe() const override { return vektorausgabe_; }

    const std::vector<TCanvasAufruf>& Aufrufe() const { return aufrufe_; }
    std::vector<TCanvasAufruf> Aufrufe(TCanvasAufruf::Art art) const;
    void Leeren() { aufrufe_.clear(); }

  private:
    std::vector<TCanvasAufruf> aufrufe_;
    std::map<std::pair<int, int>, TFarbe> pixel_;
    bool vektorausgabe_;
};
