#pragma once
// The music-font layer: answers for the font names "Ruvex", "RuvexJazz",
// "Ruvex Velmor" and "Velmor Professionell" and the character codes of the
// glyph table by drawing the SMuFL glyph of the glyph's role from Bravura,
// scaled and placed so that it sits where the glyph painter expects it (see
// engraving/Glyphbezug.h). Glyph boxes and anchors come from the font's
// metadata.json.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include "engraving/Glyphmasse.h"
#include "platform/qt/Glyphbilder.h"

class TUrsprungsSymbole;

class TMusikschrift {
  public:
    // Loads bravura.otf and metadata.json from `ordner`. A missing or damaged
    // file leaves the layer without a font (IstGeladen false) and one message.
    TMusikschrift(const TUrsprungsSymbole& tabelle, const QString& ordner);

    bool IstGeladen() const { return geladen_; }
    const QString& Fehlermeldung() const { return fehlermeldung_; }
    const QString& Familie() const { return familie_; }
    const QRawFont& Schrift() const { return schrift_; }
    const TUrsprungsSymbole& Tabelle() const { return tabelle_; }

    static bool IstMusikschriftName(std::string_view name);

    // One SMuFL glyph to draw: code point, origin in staff spaces from the top
    // left of the glyph's box (y downwards), and scale.
    struct TTeil {
        char32_t codepoint;
        QPointF ursprung;
        double xFaktor = 1;
        double yFaktor = 1;
    };
    // The parts of glyph number `glyphe` at staff space m.s.
    std::vector<TTeil> Platzierung(int glyphe, const TGlyphMasse& m) const;

    // A character of one of the music fonts, drawn with its cell's top-left at
    // (x, y) and pixel height `hoehe`: the glyph number it stands for and the
    // staff space in pixels it is drawn at. Nothing for codes the font lacks.
    struct TZeichen {
        int glyphe;
        double linienabstand;
        QPointF boxEcke; // top-left of the glyph's box in device pixels
    };
    std::optional<TZeichen> Zeichen(std::string_view schrift, uint8_t code, int hoehe, QPointF zelle) const;

    // The outline of a code point at staff space `linienabstand`, origin at 0.
    QPainterPath Umriss(char32_t codepoint, double linienabstand) const;
    // Rasterised glyphs for pixel surfaces, shared by every canvas drawing
    // with this font.
    TGlyphbilder& Glyphbilder() const { return glyphbilder_; }

    struct TBox {
        double links, unten, rechts, oben; // staff spaces, y upwards
    };
    std::optional<TBox> Box(const std::string& name) const;
    std::optional<QPointF> Anker(const std::string& name, const std::string& anker) const;

  private:
    void LiesMetadaten(const QString& datei);

    const TUrsprungsSymbole& tabelle_;
    QRawFont schrift_;
    QString familie_;
    QString fehlermeldung_;
    bool geladen_ = false;
    std::map<std::string, TBox> boxen_;
    std::map<std::string, std::map<std::string, QPointF>> anker_;
    mutable TGlyphbilder glyphbilder_;
};

// The folder the font is installed in: the environment VELMOR_FONT_DIR, else
// the folder set up with the build.
QString Musikschriftordner();
