#pragma once
// Shell registration of the score-file type (`Registrieren`) on a
// Linux desktop: a desktop entry
//   $XDG_DATA_HOME/applications/velmor.desktop
// whose Exec line quotes the program and passes the file with %f, and a
// shared-mime-info type for "*.vlm"
//   $XDG_DATA_HOME/mime/packages/velmor.xml   (type application/x-velmor)
// Each file is written only when it is absent; nothing is ever overwritten.
#include <filesystem>
#include <string>
#include <string_view>

struct TRegistrierergebnis {
    bool DesktopGeschrieben = false;
    bool MimeGeschrieben = false;
    bool Ok = true;     // false when a missing file could not be written
    std::string Fehler; // the reason then
};

inline constexpr const char* VelmorMimeTyp = "application/x-velmor";

// The Exec value of the desktop entry: the program path quoted by the rules of
// the Desktop Entry Specification, followed by " %f". Empty when the path
// cannot be expressed (a line break in it).
std::string DesktopExecWert(const std::filesystem::path& programm);
// The whole desktop entry and the MIME package (description = text 305).
std::string DesktopEintrag(const std::filesystem::path& programm, std::string_view beschreibung);
std::string MimePaket(std::string_view beschreibung);

// Writes what is absent below xdgDaten. When something was written and
// datenbankenAktualisieren is set, runs update-mime-database and
// update-desktop-database on the user's folders if they are installed
// (failures of those tools are ignored).
TRegistrierergebnis Registrieren(const std::filesystem::path& xdgDaten,
                                 const std::filesystem::path& programm,
                                 std::string_view beschreibung, bool datenbankenAktualisieren);
