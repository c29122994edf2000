#pragma once
// Where the user-defined glyphs 59..98 are stored: the keys "BMPPath" + n,
// "H" + n, "W" + n and "Name" + n of the private settings file, section
// "Velmor". The settings layer implements it.
#include <string>

class TBenutzerSymbolDaten {
  public:
    virtual ~TBenutzerSymbolDaten() = default;
    virtual std::string Lies(const std::string& schluessel, const std::string& vorgabe) const = 0;
};
