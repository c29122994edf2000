#pragma once
// A small reader and writer of initialisation files ("[Sektion]" headers and
// "Schluessel=Wert" lines), the format of both settings stores
// (Einstellungsspeicher.h). It is tolerant of damaged input: lines it does not understand,
// binary junk, a byte-order mark or a missing final line end are kept as they
// are and never make a lookup fail. Writing keeps every line it did not change
// (comments, other sections, unknown keys), so that several parts of the
// program can share one file.
//
// Lookups of sections and keys ignore ASCII letter case, so that files
// edited by hand or written with other spellings still match. When a key occurs twice, the
// first occurrence counts. A value written with surrounding blanks or quotes
// is quoted ("...") and read back unchanged.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniDatei {
  public:
    // Files larger than this are treated as damaged and read as empty.
    static constexpr std::size_t HoechstGroesse = 8u * 1024u * 1024u;

    // Reads a file. Returns false when the file does not exist, cannot be read
    // or is too large; the object is then empty. Damaged content never fails.
    bool Laden(const std::filesystem::path& datei);
    // Parses text held in memory (what Laden does after reading).
    void AusText(std::string_view text);
    // Writes the file atomically (a temporary file in the same directory that
    // replaces the old one), so that a failed write never leaves a half file.
    // Returns false, with a reason in fehler when given, on any failure.
    bool Speichern(const std::filesystem::path& datei, std::string* fehler = nullptr) const;
    std::string AlsText() const;

    // The value of a key, or nothing when the key (or its section) is absent.
    std::optional<std::string> Lies(std::string_view sektion, std::string_view schluessel) const;
    // Sets a key, creating the section at the end when needed. Returns false
    // (and changes nothing) when the section, key or value cannot be stored:
    // empty or malformed names, line breaks or NUL characters.
    bool Schreibe(std::string_view sektion, std::string_view schluessel, std::string_view wert);
    // Removes every occurrence of a key in the section; true when one existed.
    bool Entferne(std::string_view sektion, std::string_view schluessel);
    // Keys of a section in file order (first occurrence of each).
    std::vector<std::string> Schluessel(std::string_view sektion) const;
    void Leeren() { zeilen_.clear(); }
    bool Leer() const { return zeilen_.empty(); }

    static bool GueltigerName(std::string_view name);
    static bool SpeicherbarerWert(std::string_view wert);

  private:
    enum class Art { Sonstige, Sektion, Eintrag };
    struct Zeile {
        Art art = Art::Sonstige;
        std::string roh;        // the line as read (kept for Sonstige)
        std::string name;       // section name or key
        std::string wert;       // value (Eintrag)
        bool geaendert = false; // written anew: formatted from name and value
    };
    static constexpr std::size_t keine = static_cast<std::size_t>(-1);

    std::optional<std::size_t> FindeEintrag(std::string_view sektion,
                                            std::string_view schluessel) const;
    static std::string ZeilenText(const Zeile& zeile);

    std::vector<Zeile> zeilen_;
};
