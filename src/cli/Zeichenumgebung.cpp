/*
 * Sets up Qt for drawing without a display, then loads the glyph table, the music font and the
 * glyph bitmaps for one command. A missing font is reported on stderr but does not stop
 * construction.
 */
#include "cli/Zeichenumgebung.h"

#include <iostream>

#include "engraving/Glyphennamen.h"
#include "model/Sprachtexte.h"

namespace velmor::cli {

namespace {
// Qt's own notices (missing runtime folder and the like) would break the
// one-line error contract of the tool.
void OhneQtMeldungen(QtMsgType, const QMessageLogContext&, const QString&) {}

// QGuiApplication keeps using argc and argv after construction, so they live at namespace scope
// rather than on the constructor's stack.
int argc = 1;
char programmname[] = "velmor-cli";
char* argv[] = {programmname, nullptr};
} // namespace

TZeichenumgebung::TZeichenumgebung(const std::string& befehl, bool nurBitmaps) {
    qInstallMessageHandler(OhneQtMeldungen);
    // A platform already set in QT_QPA_PLATFORM is kept; only an unset or empty one becomes
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // An application created elsewhere is reused, and anwendung_ then stays empty.
    if (!QGuiApplication::instance()) anwendung_ = std::make_unique<QGuiApplication>(argc, argv);
    tabelle_ = std::make_unique<TUrsprungsSymbole>(
        LiesGlyphennamen(Sprachtexte().Sprachverzeichnis()), Text(TextUndefiniertesSymbol));
    // The table is built first because the font takes it, and the bitmaps come last because they
    // draw from the font.
    musikschrift_ = std::make_unique<TMusikschrift>(*tabelle_, Musikschriftordner());
    if (!musikschrift_->IstGeladen())
        std::cerr << "velmor-cli " << befehl << ": " << musikschrift_->Fehlermeldung().toStdString()
                  << "\n";
    tabelle_->WaehleStartschrift(musikschrift_->IstGeladen() && !nurBitmaps);
    bitmaps_ = std::make_unique<TFontGlyphBitmaps>(*musikschrift_);
}

} // namespace velmor::cli
