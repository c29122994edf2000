#pragma once
// TSprachen: the form translation. Every window and dialog takes its caption
// from line f × 100 of "names.txt" and the caption and hint of its component
// number i (in creation order) from line f × 100 + i + 1 of "names.txt" and
// "hints.txt". A line holds two texts separated by ";"; the switch picks the
// first or the second, and a line without ";" serves as both. The main window
// is form 100; every other form has a number below 100 and at most
// MaxKomponenten components, so that no form runs into the lines of the next.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class QObject;
class QWidget;

class TSprachen {
  public:
    static constexpr int Hauptfenster = 100;
    static constexpr int MaxKomponenten = 99;

    // Reads both lists from the language folder. Missing files give empty
    // lists: every form keeps its built-in texts.
    void Laden(const std::filesystem::path& sprachverzeichnis);
    // Writes "hints.txt" and "names.txt" back into the language folder;
    // false when either cannot be written.
    bool Speichere() const;

    // false: the text before ";", true: the text after it.
    void SetzeZweiterText(bool zweiter) { zweiter_ = zweiter; }
    bool ZweiterText() const { return zweiter_; }

    void Uebersetzen(int form, const std::vector<QObject*>& komponenten, QWidget* fenster) const;
    void Uebertrag(bool zweiter, int form, QObject* komponente, int i) const;
    // Opens the translation dialog for a form; on OK writes the edited pairs
    // back, translates the form again and saves both lists.
    bool Bearbeite(int form, const std::vector<QObject*>& komponenten, QWidget* fenster);

    static int Zeile(int form, int komponente) { return form * 100 + komponente + 1; }
    static int Titelzeile(int form) { return form * 100; }
    // The two texts of a line: before and after the first ";".
    static std::pair<std::string, std::string> Teile(const std::string& zeile);
    static std::string Verbinde(const std::string& erster, const std::string& zweiter);

    std::pair<std::string, std::string> Name(int zeile) const { return Teile(Zeilentext(namen_, zeile)); }
    std::pair<std::string, std::string> Hinweis(int zeile) const { return Teile(Zeilentext(hinweise_, zeile)); }
    void SetzeName(int zeile, const std::string& erster, const std::string& zweiter);
    void SetzeHinweis(int zeile, const std::string& erster, const std::string& zweiter);
    const std::filesystem::path& Verzeichnis() const { return verzeichnis_; }

  private:
    static const std::string& Zeilentext(const std::vector<std::string>& liste, int zeile);
    static void SetzeZeile(std::vector<std::string>& liste, int zeile, std::string text);
    std::string Waehle(const std::pair<std::string, std::string>& paar, bool zweiter) const;

    std::filesystem::path verzeichnis_;
    std::vector<std::string> namen_;
    std::vector<std::string> hinweise_;
    bool zweiter_ = false;
};

// The program's one translation object.
TSprachen& Sprachen();
