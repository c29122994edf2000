/*
 * Works out where the program keeps its files on a Linux desktop, reading the environment only
 * through a TUmgebung: the home directory, the XDG config and data bases, the documents folder
 * from user-dirs.dirs and a per-user temporary directory. TEinstellungsorte::AusUmgebung gathers
 * these into one struct. TVerzeichnisse::Bestimmen derives the data folder and the temporary
 * directory from that struct, and Anlegen creates the folders and then calls Bestimmen again.
 * ersatzTemp_ outlives these calls, so once a replacement temporary directory exists it keeps
 * being chosen.
 */
#include "platform/Verzeichnisse.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Sprachtexte.h"

namespace fs = std::filesystem;

namespace {
// An empty value counts as unset, so HOME="" acts like a missing HOME; without a hook nothing is
// ever found.
std::optional<std::string> Wert(const TUmgebung& umgebung, std::string_view name) {
    if (!umgebung) return std::nullopt;
    auto wert = umgebung(name);
    if (wert && wert->empty()) return std::nullopt;
    return wert;
}

// Relative values are dropped: XDG_CONFIG_HOME=foo gives an empty path, and the callers fall back
// to their defaults.
fs::path AbsoluterWert(const TUmgebung& umgebung, std::string_view name) {
    auto wert = Wert(umgebung, name);
    if (!wert) return {};
    fs::path pfad(*wert);
    return pfad.is_absolute() ? pfad : fs::path{};
}

// The value of one line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Dokumente".
std::optional<fs::path> UserDirsWert(const std::string& zeile, std::string_view schluessel,
                                     const fs::path& heim) {
    // Accepts KEY = "value" with blanks or tabs around the key and the '='. A comment line
    // beginning with '#' fails the key comparison and is skipped. A backslash takes the next
    // character literally, and a value whose quote never closes rejects the line.
    std::string_view rest(zeile);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (rest.substr(0, schluessel.size()) != schluessel) return std::nullopt;
    rest.remove_prefix(schluessel.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    rest.remove_prefix(1);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '"') return std::nullopt;
    rest.remove_prefix(1);
    std::string wert;
    bool geschlossen = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '\\' && i + 1 < rest.size()) {
            wert += rest[++i];
        } else if (c == '"') {
            geschlossen = true;
            break;
        } else {
            wert += c;
        }
    }
    if (!geschlossen) return std::nullopt;
    // "$HOME" counts only as a whole first component: "$HOME/Dokumente" gives heim/Dokumente,
    // while "$HOMEX" is not absolute and gives nothing. The leading slashes are stripped because
    // heim / "/x" would replace heim.
    if (wert.rfind("$HOME", 0) == 0 && (wert.size() == 5 || wert[5] == '/')) {
        if (heim.empty()) return std::nullopt;
        std::string unter = wert.substr(5);
        while (!unter.empty() && unter.front() == '/')
            unter.erase(0, 1);
        return unter.empty() ? heim : heim / unter;
    }
    if (!wert.empty() && wert.front() == '/') return fs::path(wert);
    return std::nullopt;
}

bool IstHeim(const fs::path& pfad, const fs::path& heim) {
    // Appending "" adds a trailing separator, so "/home/a" and "/home/a/" compare equal.
    return pfad.lexically_normal() / "" == heim.lexically_normal() / "";
}
} // namespace

TUmgebung ProzessUmgebung() {
    return [](std::string_view name) -> std::optional<std::string> {
        const std::string schluessel(name);
        if (const char* wert = std::getenv(schluessel.c_str()); wert && *wert)
            return std::string(wert);
        if (schluessel != "HOME") return std::nullopt;
        // Without $HOME, the home directory of the password database.
        std::string puffer(16384, '\0');
        passwd eintrag{};
        passwd* ergebnis = nullptr;
        if (::getpwuid_r(::getuid(), &eintrag, puffer.data(), puffer.size(), &ergebnis) == 0 &&
            ergebnis && ergebnis->pw_dir && ergebnis->pw_dir[0] == '/')
            return std::string(ergebnis->pw_dir);
        return std::nullopt;
    };
}

fs::path HeimVerzeichnis(const TUmgebung& umgebung) {
    return AbsoluterWert(umgebung, "HOME");
}

fs::path XdgKonfigurationsBasis(const TUmgebung& umgebung) {
    if (auto basis = AbsoluterWert(umgebung, "XDG_CONFIG_HOME"); !basis.empty()) return basis;
    const fs::path heim = HeimVerzeichnis(umgebung);
    return heim.empty() ? fs::path{} : heim / ".config";
}

fs::path XdgDatenBasis(const TUmgebung& umgebung) {
    if (auto basis = AbsoluterWert(umgebung, "XDG_DATA_HOME"); !basis.empty()) return basis;
    const fs::path heim = HeimVerzeichnis(umgebung);
    return heim.empty() ? fs::path{} : heim / ".local" / "share";
}

fs::path DokumentenVerzeichnis(const TUmgebung& umgebung) {
    const fs::path heim = HeimVerzeichnis(umgebung);
    if (heim.empty()) return {};
    const fs::path konfiguration = XdgKonfigurationsBasis(umgebung);
    std::optional<fs::path> gefunden;
    if (!konfiguration.empty()) {
        std::ifstream ein(konfiguration / "user-dirs.dirs");
        std::string zeile;
        // The last assignment wins, as when the shell reads the file.
        while (ein && std::getline(ein, zeile))
            if (auto wert = UserDirsWert(zeile, "XDG_DOCUMENTS_DIR", heim)) gefunden = wert;
    }
    // A setting that names the home directory itself is the XDG way of disabling the folder and
    // gives ~/Documents instead.
    if (gefunden && !IstHeim(*gefunden, heim)) return gefunden->lexically_normal();
    return heim / "Documents";
}

fs::path ProgrammTempVerzeichnis(const TUmgebung& umgebung) {
    fs::path basis = AbsoluterWert(umgebung, "TMPDIR");
    if (basis.empty()) basis = "/tmp";
    // Example: uid 1000 and no TMPDIR give /tmp/velmor-1000.
    return basis / ("velmor-" + std::to_string(::getuid()));
}

std::string Hole_EigeneDaten_Dir(const TUmgebung& umgebung) {
    const fs::path dokumente = DokumentenVerzeichnis(umgebung);
    if (dokumente.empty()) return {};
    std::string text = dokumente.string();
    // text is never empty here because dokumente is non-empty.
    if (text.back() != '/') text += '/';
    return text;
}

std::string Hole_gemeinsammeDaten_Dir(const TUmgebung& umgebung) {
    return Hole_EigeneDaten_Dir(umgebung);
}

TEinstellungsorte TEinstellungsorte::AusUmgebung(const TUmgebung& umgebung) {
    TEinstellungsorte orte;
    const fs::path konfiguration = XdgKonfigurationsBasis(umgebung);
    if (!konfiguration.empty()) orte.Konfiguration = konfiguration / "velmor";
    orte.XdgDaten = XdgDatenBasis(umgebung);
    orte.Dokumente = DokumentenVerzeichnis(umgebung);
    orte.Heim = HeimVerzeichnis(umgebung);
    orte.ProgrammTemp = ProgrammTempVerzeichnis(umgebung);
    orte.Datenordnername = Text(304);
    std::error_code fehler;
    // When the link cannot be read, Programm stays empty and the error is ignored.
    orte.Programm = fs::read_symlink("/proc/self/exe", fehler);
    return orte;
}

void TVerzeichnisse::Bestimmen(const TEinstellungsorte& orte) {
    dokumente_ = orte.Dokumente;
    std::string name = orte.Datenordnername;
    // A name that would leave the parent folder is not a folder name.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        name = "Velmor";
    // The temporary directory is chosen in this order: the data folder's existing Temp, then the
    // replacement made by Anlegen, then the per-user temporary directory.
    const fs::path basis = !orte.Dokumente.empty() ? orte.Dokumente : orte.Heim;
    daten_ = basis.empty() ? fs::path{} : basis / name;
    std::error_code fehler;
    if (!daten_.empty() && fs::is_directory(daten_ / "Temp", fehler))
        temp_ = daten_ / "Temp";
    else if (!ersatzTemp_.empty())
        temp_ = ersatzTemp_;
    else
        temp_ = orte.ProgrammTemp;
}

namespace {
// The program's temporary directory must be a directory of this user: a name
// in a shared /tmp could have been taken by someone else first.
bool EigenesVerzeichnis(const fs::path& pfad) {
    struct stat info {};
    // lstat does not follow symlinks, so a symlink at this name is refused even when it points to
    // a directory of this user.
    return ::lstat(pfad.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}
} // namespace

bool TVerzeichnisse::Anlegen(const TEinstellungsorte& orte) {
    Bestimmen(orte);
    bool alles = true;
    std::error_code fehler;
    if (!daten_.empty()) {
        for (const char* name : Unterordner) {
            fs::create_directories(daten_ / name, fehler);
            // fehler is reused, but each create_directories call resets it, so only that call's
            // failure is counted.
            if (fehler) alles = false;
        }
    } else {
        alles = false;
    }
    // The result of mkdir is not checked, because an existing directory is acceptable when the
    // ownership check passes. Otherwise mkdtemp makes a unique 0700 directory beside it, with the
    // XXXXXX replaced, and later calls skip this block.
    if (!orte.ProgrammTemp.empty() && ersatzTemp_.empty()) {
        fs::create_directories(orte.ProgrammTemp.parent_path(), fehler);
        ::mkdir(orte.ProgrammTemp.c_str(), 0700);
        if (!EigenesVerzeichnis(orte.ProgrammTemp)) {
            std::string muster = orte.ProgrammTemp.string() + "-XXXXXX";
            if (::mkdtemp(muster.data()))
                ersatzTemp_ = muster;
            else
                alles = false;
        }
    }
    // Determining again lets temp_ pick up a newly created Temp subfolder or the replacement
    // directory.
    Bestimmen(orte);
    return alles;
}
