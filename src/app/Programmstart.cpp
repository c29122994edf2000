/*
 * Starts the program. The command line is read first, and usage errors, help and version are
 * answered before any Qt application exists. Then the language texts, glyph sources and settings
 * are set up, and the single-instance check decides whether this process goes on. Messages raised
 * before the main window exists are kept in a list and shown as warnings once it is up. The file
 * from the command line, or a new composition for --new, is opened last, and the event loop runs.
 */
#include "app/Programmstart.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QMessageBox>

#include "app/Einzelinstanz.h"
#include "app/Glyphquellen.h"
#include "app/Hinweisstil.h"
#include "app/Mainform.h"
#include "app/Sprachen.h"
#include "app/Textnummern.h"
#include "files/Partiturdatei.h"
#include "model/Ausnahmen.h"
#include "model/Sprachtexte.h"
#include "platform/SystemEinstellungen.h"
#include "platform/midi/SystemMidi.h"

namespace {
struct TAufruf {
    QString datei;
    bool neu = false;
    bool hilfe = false;
    bool version = false;
    QString fehler;
};

// Options may stand in any order, and the first non-option argument is the file: "--new a.vlm"
// gives neu and datei "a.vlm". A second file or an unknown option sets the error, and a later
// error replaces an earlier one. A lone "-" counts as a file name.
TAufruf LiesAufruf(int argc, char** argv) {
    TAufruf aufruf;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) aufruf.hilfe = true;
        else if (arg == QLatin1String("--version")) aufruf.version = true;
        else if (arg == QLatin1String("--new")) aufruf.neu = true;
        else if (arg.startsWith('-') && arg.size() > 1) aufruf.fehler = "unknown option '" + arg + "'";
        else if (aufruf.datei.isEmpty()) aufruf.datei = arg;
        else aufruf.fehler = "more than one file given";
    }
    return aufruf;
}

constexpr const char* Hilfe =
    "Usage: velmor [--new] [FILE]\n"
    "Opens FILE (a score .vlm, a backup .vb) in Velmor. When Velmor is already\n"
    "running, the file is handed to the running program.\n"
    "  --new      start with a new four-voice composition\n"
    "  --version  print the version\n"
    "  --help     print this help\n";

// Without a screen (offscreen platform) nobody could answer a message box.
bool MitBildschirm() {
    // Needs the QApplication to exist, so it is only called after that is built.
    const QString plattform = QGuiApplication::platformName();
    return plattform != QLatin1String("offscreen") && plattform != QLatin1String("minimal");
}

// Shown on standard error and, when a screen is there, in a message box.
void Fehlermeldung(const QString& text) {
    std::cerr << "velmor: " << text.toStdString() << "\n";
    if (MitBildschirm()) QMessageBox::critical(nullptr, QStringLiteral("Velmor"), text);
}

void Warnung(QWidget* fenster, const QString& text) {
    std::cerr << "velmor: " << text.toStdString() << "\n";
    if (MitBildschirm()) QMessageBox::warning(fenster, fenster->windowTitle(), text);
}

// Without its main list the program has no texts at all and cannot start.
bool SprachtexteBereit() {
    const TSprachtexte& texte = Sprachtexte();
    // An empty main list means the texts could not be read; the message names the folder that was
    // searched.
    if (!texte.Hauptliste().empty()) return true;
    Fehlermeldung(QStringLiteral("Der Sprachordner von Velmor fehlt oder ist unlesbar:\n%1\n"
                                 "Velmor kann ohne seine Texte nicht starten. Setzen Sie VELMOR_RESOURCES auf den "
                                 "Ordner, der \"Texte/texte.txt\" enthält.")
                      .arg(QString::fromStdString(texte.Sprachverzeichnis().string())));
    return false;
}

// VELMOR_SYSTEM_MIDI=0 leaves out the ALSA and JACK devices (a quiet start
// on machines whose sequencer must not be touched).
bool MitSystemMidi() {
    const char* wert = std::getenv("VELMOR_SYSTEM_MIDI");
    // When the variable is unset, or holds any value other than exactly "0", the system devices
    // stay in.
    return wert == nullptr || std::string(wert) != "0";
}

TLadeergebnis LiesPartitur(const std::string& pfad) {
    // A free function with the loader's signature, handed to the main window as its way of reading
    // scores.
    return LadeKomposition(pfad);
}
} // namespace

int StarteVelmor(int argc, char** argv) {
    // Usage, help and version need no screen.
    const TAufruf aufruf = LiesAufruf(argc, argv);
    // A malformed command line ends with exit code 2, and the usage text is printed after the
    // error.
    if (!aufruf.fehler.isEmpty()) {
        std::cerr << "velmor: " << aufruf.fehler.toStdString() << "\n" << Hilfe;
        return 2;
    }
    if (aufruf.hilfe || aufruf.version) {
        // With both --help and --version, the help is printed.
        std::cout << (aufruf.hilfe ? Hilfe : "velmor " VELMOR_VERSION "\n");
        return 0;
    }

    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmor"));
    QApplication::setApplicationVersion(QStringLiteral(VELMOR_VERSION));
    QApplication::setStyle(new THinweisstil); // the application owns its style
    // Ends with 1 before any window is made.
    if (!SprachtexteBereit()) return 1;
    Sprachen().Laden(Sprachtexte().Sprachverzeichnis());
    const TGlyphquellen glyphen;
    TSystemEinstellungen einstellungen;

    TEinzelinstanz instanz(einstellungen);
    // Runs before the settings are loaded. When another instance took the file, this process ends
    // with 0 and loads nothing.
    const TEinzelinstanz::TErgebnis start = instanz.Starte(aufruf.datei);
    if (start.Rolle == TEinzelinstanz::TRolle::Uebergeben) {
        std::cout << Text(Textnr::Uebergeben) << " " << aufruf.datei.toStdString() << "\n";
        return 0;
    }
    if (start.Rolle == TEinzelinstanz::TRolle::Fehler) {
        Fehlermeldung(QString::fromStdString(Text(Textnr::UebergabeFehlgeschlagen)) + " " + aufruf.datei + "\n" +
                      start.Fehler);
        return 1;
    }

    std::vector<std::string> meldungen;
    // The main window does not exist yet, so messages from loading the settings are kept until it
    // is shown.
    einstellungen.SetzeMeldung([&meldungen](const std::string& text) { meldungen.push_back(text); });
    einstellungen.SystemEinstellungenLaden();
    einstellungen.ZaehleProgrammstart();
    einstellungen.Registrieren();

    // The devices outlive the main window, which holds their components.
    const TSystemMidi midi = ErzeugeSystemMidi(StandardSoundfont(), true, MitSystemMidi());
    TMainform hauptfenster(einstellungen, &glyphen.Symbolbilder(), LiesPartitur);
    hauptfenster.StarteMidi(*midi.Geraete,
                            [&meldungen](const QString& text) { meldungen.push_back(text.toStdString()); });
    // Queued, so a file handed over by a later start is opened from the event loop rather than
    // inside the instance's own handling.
    QObject::connect(&instanz, &TEinzelinstanz::DateiUebergeben, &hauptfenster, &TMainform::DateiUebergeben,
                     Qt::QueuedConnection);
    // From here on the window exists, so settings messages go straight to a warning box.
    einstellungen.SetzeMeldung(
        [&hauptfenster](const std::string& text) { Warnung(&hauptfenster, QString::fromStdString(text)); });
    hauptfenster.show();
    // The collected messages are shown only after show(), so each box has a visible parent.
    for (const std::string& fehler : Sprachtexte().Fehler()) meldungen.push_back(fehler);
    if (const QString schrift = glyphen.Fehlermeldung(); !schrift.isEmpty()) meldungen.push_back(schrift.toStdString());
    for (const std::string& text : meldungen) Warnung(&hauptfenster, QString::fromStdString(text));
    // A file on the command line wins over --new.
    if (!aufruf.datei.isEmpty()) hauptfenster.OeffneDatei(aufruf.datei);
    else if (aufruf.neu) hauptfenster.ErzeugeMDIForm(nullptr);
    return QApplication::exec();
}
