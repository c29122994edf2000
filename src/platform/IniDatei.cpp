/*
 * Parses an INI text into a list of lines that keeps every original line's text, so saving writes
 * untouched lines back byte for byte and rebuilds only lines marked changed. Lookups scan the
 * lines in order and track the current section by case-insensitive name. Schreibe edits a line or
 * inserts one, and Entferne erases lines. Speichern writes the whole text to a temporary file
 * beside the target and renames it over the target.
 */
#include "platform/IniDatei.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Line feed and CR are not counted: AusText uses them to split lines before any trimming.
bool IstLeerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Trims both ends, e.g. " \tKey " becomes "Key".
std::string_view Beschnitten(std::string_view text) {
    while (!text.empty() && IstLeerzeichen(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IstLeerzeichen(text.back()))
        text.remove_suffix(1);
    return text;
}

// ASCII only and independent of locale; bytes of multibyte UTF-8 sequences compare unchanged.
char Klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Klein(a[i]) != Klein(b[i])) return false;
    return true;
}

// Quotes only when reading back unquoted would change the value: AusText trims outer blanks and
// strips one outer pair of quotes, so " a" is written as name=" a" and "x" in quotes as
// name=""x"", which reads back with its quotes.
bool BrauchtAnfuehrung(std::string_view wert) {
    if (wert.empty()) return false;
    if (IstLeerzeichen(wert.front()) || IstLeerzeichen(wert.back())) return true;
    return wert.size() >= 2 && wert.front() == '"' && wert.back() == '"';
}

std::string Fehlertext(const std::string& was, const std::filesystem::path& datei, int nummer) {
    return was + " " + datei.string() + ": " + std::strerror(nummer);
}
} // namespace

// Refuses names that would not read back as given: padding is trimmed, a leading ; or # makes a
// comment, '=' splits the key, and brackets break section headers.
bool TIniDatei::GueltigerName(std::string_view name) {
    if (name.empty() || Beschnitten(name) != name) return false;
    if (name.front() == ';' || name.front() == '#') return false;
    for (char c : name)
        if (c == '\n' || c == '\r' || c == '\0' || c == '=' || c == '[' || c == ']') return false;
    return true;
}

bool TIniDatei::SpeicherbarerWert(std::string_view wert) {
    for (char c : wert)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

// Clears first, so every failure, including a missing file, leaves an empty image and answers
// false.
bool TIniDatei::Laden(const std::filesystem::path& datei) {
    zeilen_.clear();
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return false;
    const auto groesse = std::filesystem::file_size(datei, fehler);
    // A file above HoechstGroesse is not read at all.
    if (fehler || groesse > HoechstGroesse) return false;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return false;
    std::string text;
    text.resize(static_cast<std::size_t>(groesse));
    ein.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Keeps only the bytes actually read, in case the file shrank after its size was taken.
    text.resize(static_cast<std::size_t>(ein.gcount()));
    if (ein.bad()) return false;
    AusText(text);
    return true;
}

void TIniDatei::AusText(std::string_view text) {
    zeilen_.clear();
    // A leading UTF-8 byte order mark is dropped so it does not become part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view roh = text.substr(0, ende);
        // A last line without '\n' is still read, and a final '\n' adds no extra empty line.
        text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + 1);
        // Stripping CRs here means changed and unchanged lines alike are saved with bare '\n'
        // endings.
        while (!roh.empty() && roh.back() == '\r')
            roh.remove_suffix(1);

        Zeile zeile;
        zeile.roh = std::string(roh);
        const std::string_view inhalt = Beschnitten(roh);
        // A '[' without ']' stays an ordinary line written back unchanged; text after ']' is
        // ignored.
        if (!inhalt.empty() && inhalt.front() == '[') {
            const std::size_t zu = inhalt.find(']');
            if (zu != std::string_view::npos) {
                zeile.art = Art::Sektion;
                zeile.name = std::string(Beschnitten(inhalt.substr(1, zu - 1)));
            }
        } else if (!inhalt.empty() && inhalt.front() != ';' && inhalt.front() != '#') {
            const std::size_t gleich = inhalt.find('=');
            // The content is trimmed, so '=' at position 0 means an empty key; such a line is not
            // an entry.
            if (gleich != std::string_view::npos && gleich > 0) {
                zeile.art = Art::Eintrag;
                zeile.name = std::string(Beschnitten(inhalt.substr(0, gleich)));
                std::string_view wert = Beschnitten(inhalt.substr(gleich + 1));
                // One outer pair of quotes is removed, e.g. key = "  a " gives the value "  a ".
                if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"')
                    wert = wert.substr(1, wert.size() - 2);
                zeile.wert = std::string(wert);
            }
        }
        zeilen_.push_back(std::move(zeile));
    }
}

std::string TIniDatei::ZeilenText(const Zeile& zeile) {
    // Unchanged lines are echoed, keeping their spacing, quoting and case as read.
    if (!zeile.geaendert) return zeile.roh;
    switch (zeile.art) {
    case Art::Sektion:
        return "[" + zeile.name + "]";
    case Art::Eintrag:
        if (BrauchtAnfuehrung(zeile.wert)) return zeile.name + "=\"" + zeile.wert + "\"";
        return zeile.name + "=" + zeile.wert;
    case Art::Sonstige:
        break;
    }
    return zeile.roh;
}

// Every line, the last included, ends in '\n'.
std::string TIniDatei::AlsText() const {
    std::string text;
    for (const Zeile& zeile : zeilen_) {
        text += ZeilenText(zeile);
        text += '\n';
    }
    return text;
}

bool TIniDatei::Speichern(const std::filesystem::path& datei, std::string* fehler) const {
    const std::string text = AlsText();
    // The temporary file sits in the target's own directory so rename stays on one file system and
    // replaces the target in a single step.
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    std::string muster = (ordner / (datei.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        if (fehler) *fehler = Fehlertext("Kann nicht schreiben:", datei, errno);
        return false;
    }
    // errno is saved before close and unlink can overwrite it.
    auto abbrechen = [&](const char* was) {
        const int nummer = errno;
        ::close(fd);
        ::unlink(muster.c_str());
        if (fehler) *fehler = Fehlertext(was, datei, nummer);
        return false;
    };
    std::size_t geschrieben = 0;
    // write may write only part of the rest, so this loops until everything is written, retrying
    // after EINTR.
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abbrechen("Schreibfehler:");
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    // Keep the permissions of a file that is replaced; new files are private.
    struct stat alt {};
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type
    // bits.
    const mode_t modus = ::stat(datei.c_str(), &alt) == 0 ? (alt.st_mode & 07777) : 0600;
    if (::fchmod(fd, modus) != 0) return abbrechen("Schreibfehler:");
    // fsync before rename, so the new content is on disk before it replaces the old file.
    if (::fsync(fd) != 0) return abbrechen("Schreibfehler:");
    if (::close(fd) != 0) {
        const int nummer = errno;
        ::unlink(muster.c_str());
        if (fehler) *fehler = Fehlertext("Schreibfehler:", datei, nummer);
        return false;
    }
    // On failure the temporary file is removed and the old file remains as it was.
    if (::rename(muster.c_str(), datei.c_str()) != 0) {
        const int nummer = errno;
        ::unlink(muster.c_str());
        if (fehler) *fehler = Fehlertext("Kann nicht ersetzen:", datei, nummer);
        return false;
    }
    return true;
}

// Sections may repeat; inSektion switches at every header, so entries in a later section of the
// same name are found too, and the first match in file order wins.
std::optional<std::size_t> TIniDatei::FindeEintrag(std::string_view sektion,
                                                   std::string_view schluessel) const {
    bool inSektion = false;
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const Zeile& zeile = zeilen_[i];
        if (zeile.art == Art::Sektion)
            inSektion = GleichOhneGross(zeile.name, sektion);
        else if (inSektion && zeile.art == Art::Eintrag && GleichOhneGross(zeile.name, schluessel))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> TIniDatei::Lies(std::string_view sektion,
                                           std::string_view schluessel) const {
    if (!GueltigerName(sektion) || !GueltigerName(schluessel)) return std::nullopt;
    if (auto i = FindeEintrag(sektion, schluessel)) return zeilen_[*i].wert;
    return std::nullopt;
}

bool TIniDatei::Schreibe(std::string_view sektion, std::string_view schluessel,
                         std::string_view wert) {
    if (!GueltigerName(sektion) || !GueltigerName(schluessel) || !SpeicherbarerWert(wert))
        return false;
    if (auto i = FindeEintrag(sektion, schluessel)) {
        // Writing the same value leaves the line unmarked, so its original text and quoting
        // survive.
        if (zeilen_[*i].wert != wert) {
            zeilen_[*i].wert = std::string(wert);
            zeilen_[*i].geaendert = true;
        }
        return true;
    }
    Zeile eintrag;
    eintrag.art = Art::Eintrag;
    eintrag.name = std::string(schluessel);
    eintrag.wert = std::string(wert);
    eintrag.geaendert = true;

    // Append behind the last entry of the first section of that name.
    std::size_t kopf = keine;
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].art == Art::Sektion && GleichOhneGross(zeilen_[i].name, sektion)) {
            kopf = i;
            break;
        }
    if (kopf != keine) {
        // The new entry goes right after the section's last entry, or right after the header when
        // the section has none, so trailing comments and blank lines stay below it.
        std::size_t hinter = kopf + 1;
        for (std::size_t i = kopf + 1; i < zeilen_.size() && zeilen_[i].art != Art::Sektion; ++i)
            if (zeilen_[i].art == Art::Eintrag) hinter = i + 1;
        zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(hinter), std::move(eintrag));
        return true;
    }
    // A new section at the end, set off by an empty line.
    if (!zeilen_.empty() && !Beschnitten(zeilen_.back().roh).empty()) zeilen_.push_back(Zeile{});
    Zeile kopfzeile;
    kopfzeile.art = Art::Sektion;
    kopfzeile.name = std::string(sektion);
    kopfzeile.geaendert = true;
    zeilen_.push_back(std::move(kopfzeile));
    zeilen_.push_back(std::move(eintrag));
    return true;
}

bool TIniDatei::Entferne(std::string_view sektion, std::string_view schluessel) {
    if (!GueltigerName(sektion) || !GueltigerName(schluessel)) return false;
    bool entfernt = false;
    // Each pass rescans from the start and erases one match, so duplicates in repeated sections go
    // too.
    while (auto i = FindeEintrag(sektion, schluessel)) {
        zeilen_.erase(zeilen_.begin() + static_cast<std::ptrdiff_t>(*i));
        entfernt = true;
    }
    return entfernt;
}

// Names come from every section of that name, in file order, keeping the first spelling of names
// that differ only in case.
std::vector<std::string> TIniDatei::Schluessel(std::string_view sektion) const {
    std::vector<std::string> namen;
    bool inSektion = false;
    for (const Zeile& zeile : zeilen_) {
        if (zeile.art == Art::Sektion) {
            inSektion = GleichOhneGross(zeile.name, sektion);
        } else if (inSektion && zeile.art == Art::Eintrag) {
            bool schonDa = false;
            for (const std::string& name : namen)
                if (GleichOhneGross(name, zeile.name)) schonDa = true;
            if (!schonDa) namen.push_back(zeile.name);
        }
    }
    return namen;
}
