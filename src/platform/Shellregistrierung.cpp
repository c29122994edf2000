/*
 * Builds and installs the two files that register the score-file type on a freedesktop desktop.
 * DesktopExecWert and DesktopEintrag compose the desktop entry, MimePaket the shared-mime-info
 * XML, and Registrieren writes each through SchreibeNeu only when it is absent, collecting the
 * outcome in a TRegistrierergebnis. When asked, it then runs the database tools through
 * Ausfuehren, but only for the files created in that call.
 */
#include "platform/Shellregistrierung.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// posix_spawnp takes the environment explicitly; passing environ gives the child the current one.
extern char** environ;

namespace {
// A value of type "string" of a desktop entry: backslash escaped, no controls.
std::string DesktopString(std::string_view text) {
    std::string ergebnis;
    for (char c : text) {
        if (c == '\\')
            ergebnis += "\\\\";
        else if (c == '\n' || c == '\r' || c == '\t')
            ergebnis += ' ';
        else
            ergebnis += c;
    }
    return ergebnis;
}

// Escapes the characters special in XML text and double-quoted attributes; used for the comment
// element of the MIME package.
std::string XmlText(std::string_view text) {
    std::string ergebnis;
    for (char c : text) {
        switch (c) {
        case '&':
            ergebnis += "&amp;";
            break;
        case '<':
            ergebnis += "&lt;";
            break;
        case '>':
            ergebnis += "&gt;";
            break;
        case '"':
            ergebnis += "&quot;";
            break;
        default:
            ergebnis += c;
        }
    }
    return ergebnis;
}

// Outcome of SchreibeNeu; SchonDa lets Registrieren treat a file that appeared meanwhile as
// present instead of as an error.
enum class Geschrieben { Ja, SchonDa, Fehler };

Geschrieben SchreibeNeu(const fs::path& datei, const std::string& inhalt, std::string& fehler) {
    std::error_code code;
    // The error is ignored here; a directory that could not be created makes the open below fail,
    // and that failure is reported.
    fs::create_directories(datei.parent_path(), code);
    // O_EXCL: never replace a file that appeared in the meantime.
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return Geschrieben::SchonDa;
        fehler = datei.string() + ": " + std::strerror(errno);
        return Geschrieben::Fehler;
    }
    // write may store fewer bytes than asked, so the loop resumes after the bytes already written
    // and retries when interrupted by a signal.
    std::size_t geschrieben = 0;
    bool ok = true;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    // A partly written file is removed, because later runs write only absent files and would
    // otherwise keep the broken one.
    if (!ok) {
        fehler = datei.string() + ": " + std::strerror(errno);
        ::unlink(datei.c_str());
        return Geschrieben::Fehler;
    }
    return Geschrieben::Ja;
}

// Runs a tool found on PATH with one argument, output and errors sent to /dev/null, and waits for
// it to end; a tool that cannot be started or that fails is ignored.
void Ausfuehren(const char* programm, const fs::path& argument) {
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    std::string name = programm;
    std::string arg = argument.string();
    // argv needs mutable char pointers, hence the local string copies.
    std::vector<char*> argv{name.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, programm, &aktionen, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&aktionen);
}
} // namespace

// Example: "/opt/x$y" becomes "/opt/x\$y" in quotes, and the string escape doubles the backslash,
// giving "/opt/x\\$y" %f; a "%" in the path becomes "%%".
std::string DesktopExecWert(const fs::path& programm) {
    const std::string pfad = programm.string();
    if (pfad.empty()) return {};
    std::string argument = "\"";
    for (char c : pfad) {
        // Such characters cannot be expressed in an Exec value; the empty result tells
        // Registrieren not to write the entry.
        if (c == '\n' || c == '\r' || c == '\0') return {};
        if (c == '"' || c == '`' || c == '$' || c == '\\') argument += '\\';
        if (c == '%') argument += '%';
        argument += c;
    }
    argument += '"';
    // The string escape of the file format applies on top of the quoting.
    return DesktopString(argument) + " %f";
}

std::string DesktopEintrag(const fs::path& programm, std::string_view beschreibung) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Version=1.0\n"
                       "Name=Velmor\n";
    text += "Comment=" + DesktopString(beschreibung) + "\n";
    text += "Exec=" + DesktopExecWert(programm) + "\n";
    text += "Icon=audio-x-generic\n"
            "Terminal=false\n"
            "StartupNotify=true\n"
            "Categories=AudioVideo;Audio;\n";
    text += std::string("MimeType=") + VelmorMimeTyp + ";\n";
    return text;
}

std::string MimePaket(std::string_view beschreibung) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    text += std::string("  <mime-type type=\"") + VelmorMimeTyp + "\">\n";
    text += "    <comment>" + XmlText(beschreibung) + "</comment>\n";
    text += "    <generic-icon name=\"audio-x-generic\"/>\n"
            "    <glob pattern=\"*.vlm\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n";
    return text;
}

// Each file is handled on its own, so a failed desktop entry does not keep the MIME package from
// being written.
TRegistrierergebnis Registrieren(const fs::path& xdgDaten, const fs::path& programm,
                                 std::string_view beschreibung, bool datenbankenAktualisieren) {
    TRegistrierergebnis ergebnis;
    if (xdgDaten.empty()) {
        ergebnis.Ok = false;
        ergebnis.Fehler = "Kein Datenordner (HOME und XDG_DATA_HOME fehlen)";
        return ergebnis;
    }
    const fs::path desktop = xdgDaten / "applications" / "velmor.desktop";
    const fs::path mime = xdgDaten / "mime" / "packages" / "velmor.xml";
    std::error_code code;

    // With an error code exists never throws; if it cannot decide it yields false, and O_EXCL then
    // still keeps an existing file from being replaced.
    if (!fs::exists(desktop, code)) {
        if (DesktopExecWert(programm).empty()) {
            ergebnis.Ok = false;
            ergebnis.Fehler = "Programmpfad unbekannt oder nicht darstellbar";
        } else {
            switch (SchreibeNeu(desktop, DesktopEintrag(programm, beschreibung), ergebnis.Fehler)) {
            case Geschrieben::Ja:
                ergebnis.DesktopGeschrieben = true;
                break;
            case Geschrieben::SchonDa:
                break;
            case Geschrieben::Fehler:
                ergebnis.Ok = false;
                break;
            }
        }
    }
    if (!fs::exists(mime, code)) {
        std::string fehler;
        switch (SchreibeNeu(mime, MimePaket(beschreibung), fehler)) {
        case Geschrieben::Ja:
            ergebnis.MimeGeschrieben = true;
            break;
        case Geschrieben::SchonDa:
            break;
        case Geschrieben::Fehler:
            ergebnis.Ok = false;
            // The first reason is kept when the desktop entry already failed.
            if (ergebnis.Fehler.empty()) ergebnis.Fehler = fehler;
            break;
        }
    }
    // Tools run only for files written in this call, so a repeated registration leaves the
    // databases alone.
    if (datenbankenAktualisieren) {
        if (ergebnis.MimeGeschrieben) Ausfuehren("update-mime-database", xdgDaten / "mime");
        if (ergebnis.DesktopGeschrieben)
            Ausfuehren("update-desktop-database", xdgDaten / "applications");
    }
    return ergebnis;
}
