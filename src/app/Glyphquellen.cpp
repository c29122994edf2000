/*
 * Builds the glyph table from the language's glyph names, then the music font over that table,
 * then the icons from both. Members are initialised in declaration order, so the table must stay
 * declared first. The start font is chosen once loading was tried.
 */
#include "app/Glyphquellen.h"

#include "app/Symbolbilder.h"
#include "engraving/Glyphennamen.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/Sprachtexte.h"
#include "platform/qt/Musikschrift.h"

TGlyphquellen::TGlyphquellen()
    : tabelle_(std::make_unique<TUrsprungsSymbole>(LiesGlyphennamen(Sprachtexte().Sprachverzeichnis()),
                                                   Text(TextUndefiniertesSymbol))),
      musikschrift_(std::make_unique<TMusikschrift>(*tabelle_, Musikschriftordner())),
      symbolbilder_(std::make_unique<TSymbolbilder>(*tabelle_, musikschrift_.get())) {
    tabelle_->WaehleStartschrift(musikschrift_->IstGeladen());
}

TGlyphquellen::~TGlyphquellen() = default;

QString TGlyphquellen::Fehlermeldung() const {
    if (musikschrift_->IstGeladen()) return {};
    return QString::fromStdString(Text(TextMusikschriftFehlt)) + "\n" + musikschrift_->Fehlermeldung();
}
