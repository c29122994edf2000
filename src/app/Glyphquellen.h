#pragma once
// The glyph sources of the program: the glyph table, the music font and the
// tool-bar icons drawn from it. Without the font the icons are left out and the
// buttons show their captions.
#include <memory>

#include <QString>

class TUrsprungsSymbole;
class TMusikschrift;
class TSymbolbilder;

class TGlyphquellen {
  public:
    TGlyphquellen();
    ~TGlyphquellen();
    const TSymbolbilder& Symbolbilder() const { return *symbolbilder_; }
    // Empty when the music font could be loaded.
    QString Fehlermeldung() const;

  private:
    std::unique_ptr<TUrsprungsSymbole> tabelle_;
    std::unique_ptr<TMusikschrift> musikschrift_;
    std::unique_ptr<TSymbolbilder> symbolbilder_;
};
