#pragma once
// Tool-bar icons drawn from the music glyphs: one glyph, a row of glyphs
// (dynamics such as "ff") or a time signature of two stacked digits, drawn by
// the glyph painter into an image, cropped to the ink and centred in the icon.
#include <memory>
#include <vector>

#include <QIcon>

class TUrsprungsSymbole;
class TMusikschrift;
class TFontGlyphBitmaps;

struct TSymbolbild {
    std::vector<int> Glyphen; // side by side
    int Zaehler = 0;          // > 0: a time signature Zaehler/Nenner instead
    int Nenner = 0;
    bool Leer() const { return Glyphen.empty() && Zaehler <= 0; }
};

class TSymbolbilder {
  public:
    // `musikschrift` may be null or without its font: then no icons are drawn
    // and the buttons show their captions.
    TSymbolbilder(const TUrsprungsSymbole& tabelle, const TMusikschrift* musikschrift);
    ~TSymbolbilder();

    bool KannZeichnen() const;
    static constexpr int Hoehe = 22;
    static constexpr int MaxBreite = 44;
    // A null icon when nothing could be drawn. Icons are Hoehe pixels high and
    // up to MaxBreite wide.
    QIcon Bild(const TSymbolbild& symbol) const;

  private:
    QImage Zeichne(const TSymbolbild& symbol) const;
    void ZeichneZahl(class TMGrafik& maler, int x, int y, int zahl) const;

    const TUrsprungsSymbole& tabelle_;
    const TMusikschrift* musikschrift_;
    std::unique_ptr<TFontGlyphBitmaps> bitmaps_;
};
