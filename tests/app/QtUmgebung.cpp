/*
 * Sets up the shared GUI test environment: Anwendung makes one QApplication on its first call and
 * returns it on every later call, TTestordner gives each test a throwaway folder, TestOrte puts
 * all settings paths below such a folder, and MitDialogantwort answers modal dialogs from a timer
 * while a test action runs.
 */
#include "app/QtUmgebung.h"

#include <atomic>
#include <random>

#include <QElapsedTimer>

QApplication& Anwendung() {
    // argc and argv are static because the QApplication keeps using them for as long as it lives.
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    // This must happen before the QApplication is constructed, since Qt picks the platform at that
    // point; a platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: a QApplication torn down among the static destructors
    // at exit may outlive Qt's own globals.
    static QApplication* anwendung = new QApplication(argc, argv);
    return *anwendung;
}

TTestordner::TTestordner() {
    std::random_device zufall;
    // The random number keeps folders of parallel runs apart.
    pfad_ = std::filesystem::temp_directory_path() / ("velmor-app-test-" + std::to_string(zufall()));
    std::filesystem::create_directories(pfad_);
}

TTestordner::~TTestordner() {
    std::error_code fehler;
    // The error_code overload means a failed removal does not throw from the destructor.
    std::filesystem::remove_all(pfad_, fehler);
}

TEinstellungsorte TestOrte(const std::filesystem::path& ordner) {
    TEinstellungsorte orte;
    orte.Konfiguration = ordner / "config" / "velmor";
    orte.XdgDaten = ordner / "data";
    orte.Dokumente = ordner / "docs";
    orte.Heim = ordner;
    orte.ProgrammTemp = ordner / "tmp";
    orte.Datenordnername = "Velmor";
    orte.Programm = ordner / "velmor";
    return orte;
}

void MitDialogantwort(const std::function<void(QWidget*)>& antwort, const std::function<void()>& aktion,
                      int grenzeMs) {
    QTimer waechter;
    QElapsedTimer uhr;
    uhr.start();
    // Runs every 20 ms, including inside a dialog's nested event loop. Each time a modal widget is
    // open it goes to antwort. Once grenzeMs has passed, the timer stops if no dialog is open, and
    // a QDialog that is still open is rejected so aktion can return.
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            antwort(dialog);
        } else if (uhr.elapsed() > grenzeMs) {
            waechter.stop();
        }
        if (uhr.elapsed() > grenzeMs)
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    waechter.start(20);
    aktion();
    waechter.stop();
}
