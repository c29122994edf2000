#pragma once
// The undo command (Ctrl+Z, tool-bar button) without its window: it decides
// between range undo and file undo and tells the window what to do.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "files/Dateiring.h"
#include "files/Rueckgaengig.h"

class TKomposition;

struct TRueckgaengigUmgebung {
    bool AutomatischeSicherung = false;        // the settings' automatic backup
    std::filesystem::path Sicherungsverzeichnis; // where the ring's files are
    std::function<void()> WiedergabeStoppen;
    TNeuberechnung Neuberechnung;
};

enum class TRueckgaengigArt {
    Ignoriert,          // an undo was already running
    Bereich,            // a range snapshot was put back
    Modus,              // a mode record: the main window acts on `Moduswert`
    Datei,              // the previous snapshot file replaces the composition
    NichtsRueckgaengig, // nothing to undo: the window tells the user
    FremdeKomposition,  // the snapshot file belongs to another composition; discarded
    NichtLesbar,        // the snapshot file could not be read; nothing changed
};

struct TRueckgaengigErgebnis {
    TRueckgaengigArt Art = TRueckgaengigArt::NichtsRueckgaengig;
    int Moduswert = 0;
    bool Geaendert = false;               // mark the composition modified
    std::unique_ptr<TKomposition> Ersatz; // Datei: takes the open composition's place
    std::string Meldung;                  // what to tell the user, when anything
};

class TRueckgaengigBefehl {
  public:
    // Raises EZelmMainException "No File" without a composition; a failing
    // range undo raises its exception (the guard is cleared either way).
    TRueckgaengigErgebnis Ausfuehren(TKomposition* k, TFileStack& ring, const TRueckgaengigUmgebung& umgebung);

  private:
    TRueckgaengigErgebnis Bereichsundo(TKomposition& k, TFileStack& ring, const TRueckgaengigUmgebung& umgebung);
    TRueckgaengigErgebnis Dateiundo(TKomposition& k, TFileStack& ring, const TRueckgaengigUmgebung& umgebung);

    bool laeuft_ = false;
};
