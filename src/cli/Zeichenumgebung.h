#pragma once
// What the drawing commands need from Qt: an application object on the
// offscreen platform (kept quiet, so that errors stay one line), the glyph
// table with its names, the music font and the glyph bitmaps drawn from it.
#include <memory>
#include <string>

#include <QGuiApplication>

#include "engraving/UrsprungsSymbole.h"
#include "platform/qt/FontGlyphBitmaps.h"
#include "platform/qt/Musikschrift.h"

namespace velmor::cli {

class TZeichenumgebung {
  public:
    // `befehl` names the command in the notice about a missing music font;
    // `nurBitmaps` draws every glyph by the bitmap path.
    TZeichenumgebung(const std::string& befehl, bool nurBitmaps);

    TUrsprungsSymbole& Tabelle() { return *tabelle_; }
    const TMusikschrift& Musikschrift() const { return *musikschrift_; }
    const TFontGlyphBitmaps& Bitmaps() const { return *bitmaps_; }

  private:
    std::unique_ptr<QGuiApplication> anwendung_;
    std::unique_ptr<TUrsprungsSymbole> tabelle_;
    std::unique_ptr<TMusikschrift> musikschrift_;
    std::unique_ptr<TFontGlyphBitmaps> bitmaps_;
};

} // namespace velmor::cli
