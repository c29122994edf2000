#pragma once
// The program's two settings stores, both in the configuration
// directory ($XDG_CONFIG_HOME/velmor/):
//   registry.ini  stands for the registry; section [velmor] holds the values
//                 of the key \Software\velmor\, section [vlmfile] the value
//                 Param1 of the single-instance hand-over;
//   voda.ini      the initialisation file, section [Velmor].
// Reading asks registry.ini first and falls back to voda.ini only when the
// value is missing or empty there. Writing puts each value into
// both. Changes are collected and applied by Speichern to fresh copies of the
// files read just before, so that keys written by other parts of the program
// (or by another instance) in the meantime are kept.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/IniDatei.h"

class TEinstellungsspeicher {
  public:
    static constexpr const char* RegistryName = "registry.ini";
    static constexpr const char* VodaName = "voda.ini";
    static constexpr const char* RegistrySektion = "velmor";
    static constexpr const char* VodaSektion = "Velmor";
    static constexpr const char* UebergabeSektion = "vlmfile";
    static constexpr const char* UebergabeSchluessel = "Param1";

    explicit TEinstellungsspeicher(std::filesystem::path ordner) : ordner_(std::move(ordner)) {}

    // Reads both files. A missing, unreadable or damaged file reads as empty.
    void Laden();
    // Registry first, then the file; a missing or empty value counts as absent.
    std::optional<std::string> Lies(std::string_view schluessel) const;
    // Puts a value into both stores (kept in memory until Speichern). A key or
    // value that cannot be stored (line breaks, NUL, malformed key) is refused.
    bool Schreibe(std::string_view schluessel, std::string_view wert);
    void Entferne(std::string_view schluessel);
    bool HatAenderungen() const { return !aenderungen_.empty(); }

    // Applies the collected changes to both files. False, with the reason in
    // fehler, when the directory or a file cannot be written; the changes are
    // then kept for a later attempt.
    bool Speichern(std::string* fehler = nullptr);
    // Whether the configuration directory exists or can be made and a file
    // can be created in it (the test file is removed again).
    bool Beschreibbar(std::string* fehler = nullptr) const;

    // Single-instance hand-over: the path under vlmfile/Param1 of registry.ini,
    // written and read directly on disk. A failed write returns false.
    bool SchreibeUebergabe(std::string_view pfad, std::string* fehler = nullptr);
    std::string LiesUebergabe() const;

    const std::filesystem::path& Ordner() const { return ordner_; }
    std::filesystem::path RegistryPfad() const { return ordner_ / RegistryName; }
    std::filesystem::path VodaPfad() const { return ordner_ / VodaName; }

  private:
    bool VerzeichnisBereit(std::string* fehler) const;
    void Merke(std::string_view schluessel, std::optional<std::string> wert);

    std::filesystem::path ordner_;
    TIniDatei registry_;
    TIniDatei voda_;
    // Pending changes in order: key and new value (nothing = remove).
    std::vector<std::pair<std::string, std::optional<std::string>>> aenderungen_;
};
