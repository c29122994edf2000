/*
 * Schreibe and Entferne change both in-memory images at once and record each change in
 * aenderungen_ through Merke. Speichern replays that record onto copies freshly loaded from disk,
 * writes voda.ini and then registry.ini, and only after both succeed swaps the copies in and
 * clears the record. The hand-over path goes to disk directly and never enters the record.
 */
#include "platform/Einstellungsspeicher.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// ASCII letters only, compared case-insensitively as the INI lookups do, so "Farbe" and "FARBE"
// share one pending change; all other bytes must match exactly.
bool GleicherSchluessel(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (klein(a[i]) != klein(b[i])) return false;
    }
    return true;
}
} // namespace

// One record per key whatever its case: a later write or removal replaces the earlier value in
// place, keeping the record's position and first spelling, so Schreibe("x", "1") then
// Entferne("X") leaves a single removal under "x".
void TEinstellungsspeicher::Merke(std::string_view schluessel, std::optional<std::string> wert) {
    for (auto& [name, alt] : aenderungen_)
        if (GleicherSchluessel(name, schluessel)) {
            alt = std::move(wert);
            return;
        }
    aenderungen_.emplace_back(std::string(schluessel), std::move(wert));
}

void TEinstellungsspeicher::Laden() {
    // Without a directory both images are emptied rather than left holding earlier content.
    if (ordner_.empty()) {
        registry_.Leeren();
        voda_.Leeren();
        return;
    }
    // TIniDatei::Laden clears its image first, so a failed load leaves that store empty; pending
    // changes in aenderungen_ stay recorded and are still applied by Speichern, though the
    // reloaded images no longer show them.
    registry_.Laden(RegistryPfad());
    voda_.Laden(VodaPfad());
}

std::optional<std::string> TEinstellungsspeicher::Lies(std::string_view schluessel) const {
    // An empty registry value counts as missing: with registry "" and voda "x" the answer is "x".
    if (auto wert = registry_.Lies(RegistrySektion, schluessel); wert && !wert->empty())
        return wert;
    if (auto wert = voda_.Lies(VodaSektion, schluessel); wert && !wert->empty()) return wert;
    return std::nullopt;
}

bool TEinstellungsspeicher::Schreibe(std::string_view schluessel, std::string_view wert) {
    // Checked up front, so on refusal neither image nor the record is touched.
    if (!TIniDatei::GueltigerName(schluessel) || !TIniDatei::SpeicherbarerWert(wert)) return false;
    registry_.Schreibe(RegistrySektion, schluessel, wert);
    voda_.Schreibe(VodaSektion, schluessel, wert);
    Merke(schluessel, std::string(wert));
    return true;
}

void TEinstellungsspeicher::Entferne(std::string_view schluessel) {
    // An invalid key is ignored without a result. A valid removal is recorded even when neither
    // image held the key, so HatAenderungen becomes true.
    if (!TIniDatei::GueltigerName(schluessel)) return;
    registry_.Entferne(RegistrySektion, schluessel);
    voda_.Entferne(VodaSektion, schluessel);
    Merke(schluessel, std::nullopt);
}

bool TEinstellungsspeicher::VerzeichnisBereit(std::string* fehler) const {
    if (ordner_.empty()) {
        if (fehler) *fehler = "Kein Einstellungsordner (HOME und XDG_CONFIG_HOME fehlen)";
        return false;
    }
    std::error_code code;
    fs::create_directories(ordner_, code);
    // The is_directory test rejects a path that exists but is not a directory.
    if (code || !fs::is_directory(ordner_, code)) {
        if (fehler) *fehler = "Kann den Ordner nicht anlegen: " + ordner_.string();
        return false;
    }
    return true;
}

bool TEinstellungsspeicher::Beschreibbar(std::string* fehler) const {
    if (!VerzeichnisBereit(fehler)) return false;
    // mkstemp replaces the six X with a unique name and creates the file exclusively, so the probe
    // never overwrites an existing file.
    std::string muster = (ordner_ / ".schreibprobe.XXXXXX").string();
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        if (fehler) *fehler = ordner_.string() + ": " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(muster.c_str());
    return true;
}

bool TEinstellungsspeicher::Speichern(std::string* fehler) {
    if (!VerzeichnisBereit(fehler)) return false;
    // Fresh copies, so that what others wrote since Laden is kept.
    TIniDatei registry;
    TIniDatei voda;
    registry.Laden(RegistryPfad());
    voda.Laden(VodaPfad());
    for (const auto& [schluessel, wert] : aenderungen_) {
        if (wert) {
            registry.Schreibe(RegistrySektion, schluessel, *wert);
            voda.Schreibe(VodaSektion, schluessel, *wert);
        } else {
            registry.Entferne(RegistrySektion, schluessel);
            voda.Entferne(VodaSektion, schluessel);
        }
    }
    // If registry.ini then fails, voda.ini already holds the changes, but the record and images
    // stay unchanged, so a later attempt rewrites both.
    if (!voda.Speichern(VodaPfad(), fehler)) return false;
    if (!registry.Speichern(RegistryPfad(), fehler)) return false;
    // The images are replaced only now, so Lies also sees keys other writers added since Laden.
    registry_ = std::move(registry);
    voda_ = std::move(voda);
    aenderungen_.clear();
    return true;
}

bool TEinstellungsspeicher::SchreibeUebergabe(std::string_view pfad, std::string* fehler) {
    // Checked before the directory is made, so a refused path creates nothing; CR and NUL are
    // refused as well as line feeds.
    if (!TIniDatei::SpeicherbarerWert(pfad)) {
        if (fehler) *fehler = "Der Dateiname enthält einen Zeilenumbruch";
        return false;
    }
    if (!VerzeichnisBereit(fehler)) return false;
    TIniDatei registry;
    // Bypasses the change record; a later Speichern reloads registry.ini from disk and so keeps
    // this value.
    registry.Laden(RegistryPfad());
    registry.Schreibe(UebergabeSektion, UebergabeSchluessel, pfad);
    if (!registry.Speichern(RegistryPfad(), fehler)) return false;
    // Mirrors the written value in memory so registry_ matches the file without reloading.
    registry_.Schreibe(UebergabeSektion, UebergabeSchluessel, pfad);
    return true;
}

std::string TEinstellungsspeicher::LiesUebergabe() const {
    // Reads the file each time rather than registry_, so a path written by another instance since
    // Laden is seen; with no directory the answer is empty.
    if (ordner_.empty()) return {};
    TIniDatei registry;
    registry.Laden(RegistryPfad());
    return registry.Lies(UebergabeSektion, UebergabeSchluessel).value_or("");
}
