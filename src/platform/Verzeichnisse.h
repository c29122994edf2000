#pragma once
// Where Velmor keeps things on a Linux desktop: the
// configuration directory $XDG_CONFIG_HOME/velmor/ (default ~/.config/velmor/)
// with the two settings stores, the XDG data directory for the shell
// registration, the user's documents folder (XDG_DOCUMENTS_DIR from
// user-dirs.dirs, else ~/Documents) and below it the program's data folder
// with its working subdirectories.
//
// Every function reads the environment through a TUmgebung, so that tests can
// run against temporary HOME and XDG_* directories without touching the real
// home.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reads one environment variable; nothing when unset.
using TUmgebung = std::function<std::optional<std::string>(std::string_view name)>;
// The process environment (getenv).
TUmgebung ProzessUmgebung();

// $HOME (the process environment falls back to the password database); empty
// when unknown.
std::filesystem::path HeimVerzeichnis(const TUmgebung& umgebung);
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; empty without home.
std::filesystem::path XdgKonfigurationsBasis(const TUmgebung& umgebung);
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty without home.
std::filesystem::path XdgDatenBasis(const TUmgebung& umgebung);
// The user's documents folder: XDG_DOCUMENTS_DIR from <config>/user-dirs.dirs
// ("$HOME/..." or an absolute path), else ~/Documents.
// A setting that names the home directory itself (the XDG way of disabling a
// folder) also falls back to ~/Documents. Empty without a home directory.
std::filesystem::path DokumentenVerzeichnis(const TUmgebung& umgebung);
// The program's own temporary directory: <system temp>/velmor-<user id>
// (TMPDIR, else /tmp).
std::filesystem::path ProgrammTempVerzeichnis(const TUmgebung& umgebung);

// `Hole_EigeneDaten_Dir` and `Hole_gemeinsammeDaten_Dir`: the user's
// documents directory, always ending in a separator, or empty when unknown.
std::string Hole_EigeneDaten_Dir(const TUmgebung& umgebung = ProzessUmgebung());
std::string Hole_gemeinsammeDaten_Dir(const TUmgebung& umgebung = ProzessUmgebung());

// The places the settings object works with. AusUmgebung derives them from the
// environment; tests fill them with temporary directories.
struct TEinstellungsorte {
    std::filesystem::path Konfiguration; // $XDG_CONFIG_HOME/velmor
    std::filesystem::path XdgDaten;      // $XDG_DATA_HOME (desktop entry, MIME type)
    std::filesystem::path Dokumente;     // documents folder; may be empty
    std::filesystem::path Heim;          // home directory; may be empty
    std::filesystem::path ProgrammTemp;  // the program's own temporary directory
    std::string Datenordnername;         // name of the data folder (language text 304)
    std::filesystem::path Programm;      // the program file, for the shell registration

    static TEinstellungsorte AusUmgebung(const TUmgebung& umgebung = ProzessUmgebung());
};

// The program's working directories.
class TVerzeichnisse {
  public:
    // Names of the subdirectories of the data folder.
    static constexpr const char* Unterordner[] = {"Temp",    "Titel",    "Muster",
                                                  "Stimmen", "Vorlagen", "Rules"};

    // Derives the directories without creating anything: the data folder is
    // <documents>/<name> (<home>/<name> when there is no documents folder);
    // the temporary directory is its "Temp" when that exists, else the
    // program's own temporary directory.
    void Bestimmen(const TEinstellungsorte& orte);
    // Creates the data folder with its subdirectories and the program's
    // temporary directory (mode 0700) where they are missing; then determines
    // the directories again. Returns false when something could not be made.
    bool Anlegen(const TEinstellungsorte& orte);

    const std::filesystem::path& Dokumente() const { return dokumente_; }
    const std::filesystem::path& Daten() const { return daten_; }
    const std::filesystem::path& Temp() const { return temp_; }
    std::filesystem::path Titel() const { return Unter("Titel"); }
    std::filesystem::path Muster() const { return Unter("Muster"); }
    std::filesystem::path Stimmen() const { return Unter("Stimmen"); }
    std::filesystem::path Vorlagen() const { return Unter("Vorlagen"); }
    std::filesystem::path Rules() const { return Unter("Rules"); }

  private:
    std::filesystem::path Unter(const char* name) const {
        return daten_.empty() ? std::filesystem::path{} : daten_ / name;
    }
    std::filesystem::path dokumente_;
    std::filesystem::path daten_;
    std::filesystem::path temp_;
    std::filesystem::path ersatzTemp_; // used when the usual name belongs to someone else
};
