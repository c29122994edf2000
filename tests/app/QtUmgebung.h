#pragma once
// One QApplication for the GUI tests, on the offscreen platform unless the
// environment names another; settings and sockets in a private folder.
#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "platform/SystemEinstellungen.h"

QApplication& Anwendung();

// A fresh folder below the system's temporary folder, removed on destruction.
class TTestordner {
  public:
    TTestordner();
    ~TTestordner();
    const std::filesystem::path& Pfad() const { return pfad_; }

  private:
    std::filesystem::path pfad_;
};

// Settings stored below `ordner`.
TEinstellungsorte TestOrte(const std::filesystem::path& ordner);

// Answers the modal dialogs that open while `aktion` runs: each time one is
// open, `antwort` gets it. Gives up after `grenzeMs` so that a test cannot hang.
void MitDialogantwort(const std::function<void(QWidget*)>& antwort, const std::function<void()>& aktion,
                      int grenzeMs = 10000);
