#pragma once
// The language lists: the main list "texte.txt", whose lines are addressed by
// number everywhere in the program, and the named vocabulary lists. Lines are
// counted from 0. A line that does not exist reads as "" so that an incomplete
// language folder never makes a lookup fail.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TSprachtexte {
  public:
    // Reads the main list from <programmVerzeichnis>/Texte/texte.txt, derives
    // the directories from lines 192..197 and reads every named list from the
    // language directory. Lists that cannot be read stay empty; each failure is
    // recorded in Fehler() and the remaining lists are still read.
    void Laden(const std::filesystem::path& programmVerzeichnis);

    const std::string& Text(int nr) const;
    const std::vector<std::string>& Liste(std::string_view name) const;
    const std::vector<std::string>& Hauptliste() const { return hauptliste_; }

    // Directories named by lines 192..197, resolved against the program directory.
    const std::filesystem::path& Programmverzeichnis() const { return programmverzeichnis_; }
    const std::filesystem::path& Sprachverzeichnis() const { return sprachverzeichnis_; }
    std::filesystem::path Arbeitsverzeichnis(int zeile) const; // zeile 192..197

    // Messages of failed reads ("Dateifehler bei Zugriff auf <dir>"), in order.
    const std::vector<std::string>& Fehler() const { return fehler_; }
    bool Geladen() const { return geladen_; }
    const std::string& StandardErweiterung() const { return standardErweiterung_; }

    static const std::vector<std::string_view>& NamenDerListen();

  private:
    struct BenannteListe {
        std::string name;
        std::vector<std::string> zeilen;
    };
    bool LiesListe(const std::filesystem::path& datei, std::vector<std::string>& ziel);

    std::filesystem::path programmverzeichnis_;
    std::filesystem::path sprachverzeichnis_;
    std::vector<std::string> hauptliste_;
    std::vector<BenannteListe> listen_;
    std::vector<std::string> fehler_;
    std::string standardErweiterung_;
    bool geladen_ = false;
};

// The program-wide language lists. On first use they are read from the
// resource folder (environment VELMOR_RESOURCES, else the folder next to the
// installed program, else the source tree's resources) unless the program has
// loaded them explicitly.
TSprachtexte& Sprachtexte();
const std::string& Text(int nr);
std::filesystem::path Ressourcenverzeichnis();
