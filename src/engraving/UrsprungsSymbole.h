#pragma once
// TUrsprungsSymbole: the glyph source table. For every glyph number 1..165 it
// says which character of which music font draws the glyph, at what size and
// vertical offset, and which bitmap stands in for it; glyphs 59..98 are drawn
// by the user as bitmaps. One instance exists for the whole program.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engraving/Bitmap.h"

class TBitmapLader;
class TBenutzerSymbolDaten;

class TUrsprungsSymbole {
  public:
    static constexpr int AnzahlGlyphen = 165;
    static constexpr int ErsteBenutzerglyphe = 59;
    static constexpr int LetzteBenutzerglyphe = 98;
    static constexpr int LetzteMusikschriftglyphe = 125; // above: "Velmor Professionell"
    static constexpr int ErsteZiffer = 113;              // digits 0..9 are 113..122
    static constexpr uint8_t KeinZeichen = 32;

    static constexpr const char* SchriftKlassisch = "Ruvex";
    static constexpr const char* SchriftJazz = "RuvexJazz";
    static constexpr const char* SchriftErsatz = "Ruvex Velmor";
    static constexpr const char* SchriftProfessionell = "Velmor Professionell";
    static constexpr const char* NameOhneName = "Kein Name";

    // Builds the fixed table. `namen` are the display names by glyph number
    // (line n names glyph n; missing lines give empty names); `undefiniert` is
    // the language text for an undefined user symbol.
    explicit TUrsprungsSymbole(std::vector<std::string> namen = {}, std::string undefiniert = "");

    static bool IstGlyphe(int glyphe) { return glyphe >= 1 && glyphe <= AnzahlGlyphen; }
    static bool IstBenutzerglyphe(int glyphe) {
        return glyphe >= ErsteBenutzerglyphe && glyphe <= LetzteBenutzerglyphe;
    }

    // Out-of-range numbers answer as unset glyphs.
    uint8_t GetZeichen(int glyphe) const;
    int GetGroesse(int glyphe) const;  // fifths of a staff space; 0 = no font character
    int GetVersatz(int glyphe) const;  // tenths of a staff space
    bool HatSchriftzeichen(int glyphe) const { return GetGroesse(glyphe) > 0; }
    const std::string& GetDateiname(int glyphe) const;
    const std::string& GetName(int glyphe) const;
    // The glyph number that font character code `zeichen` draws in the music
    // font (professionell = "Velmor Professionell"), or nothing.
    std::optional<int> GlypheZuZeichen(uint8_t zeichen, bool professionell) const;

    // User glyphs: loaded bitmap (null when none) and box in tenths of a staff space.
    const TBitmap* GetBenutzerBitmap(int glyphe) const;
    int GetBenutzerBreite(int glyphe) const;
    int GetBenutzerHoehe(int glyphe) const;
    const std::string& GetBenutzerPfad(int glyphe) const;

    // Records the file name of a built-in glyph; for a user glyph it creates an
    // empty bitmap and names it "Kein Name".
    void InitBitmapp(int glyphe, const std::string& datei);
    // Loads a user glyph's bitmap from the path unless the path is the
    // undefined-symbol text; a failed load leaves the glyph without a bitmap.
    void InitBitmappByPath(int glyphe, const std::string& pfad, const TBitmapLader& lader);
    // Reads all user glyphs 59..98 from the settings.
    void LadeBenutzerglyphen(const TBenutzerSymbolDaten& daten, const TBitmapLader& lader);

    // Font choice: the current music font is "Ruvex" when a music font is
    // installed, else there is none. SetFont: 2 = jazz, otherwise classic
    // (only while a music font is installed).
    void WaehleStartschrift(bool musikschriftInstalliert);
    void SetFont(int wahl);
    const std::string& getAFontName() const { return schriftname_; }
    int GetFontWahl() const { return schriftwahl_; }

  private:
    struct TEintrag {
        uint8_t zeichen = KeinZeichen;
        int16_t groesse = 0;
        int8_t versatz = 0;
        std::string datei;
        std::string name;
    };
    struct TBenutzerglyphe {
        std::optional<TBitmap> bitmap;
        int breite = 10;
        int hoehe = 10;
        std::string pfad;
    };
    void FuelleTabelle();
    void Setze(int glyphe, const char* datei, int zeichen, int groesse, int versatz);
    TBenutzerglyphe* Benutzer(int glyphe);
    const TBenutzerglyphe* Benutzer(int glyphe) const;

    std::array<TEintrag, AnzahlGlyphen + 1> eintraege_{};
    std::array<TBenutzerglyphe, LetzteBenutzerglyphe - ErsteBenutzerglyphe + 1> benutzer_{};
    std::string undefiniert_;
    std::string schriftname_;
    int schriftwahl_ = 0;
    bool installiert_ = false;
};
