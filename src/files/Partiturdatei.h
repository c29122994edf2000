#pragma once
// Score files (".vlm") and score templates: the heading, saving without
// losing the previous version (kept as ".vb"), and loading into a new
// composition that is checked before it is handed on.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "files/Datensatz.h"
#include "model/Komposition.h"

struct TSpeicherergebnis {
    // Characters written as "?" because Windows-1252 cannot hold them.
    int ErsetzteZeichen = 0;
    // The message to show about it; empty when nothing was replaced.
    std::string Hinweis;
};

struct TLadeergebnis {
    std::unique_ptr<TKomposition> Komposition; // none on failure
    bool DateiFehlt = false;                   // failure without a message
    std::string Fehler;                        // one line, starting with text 38
    // The file ends inside a record (a copy broken off, say): what it holds
    // was read and passed the check. `Warnung` tells the user so.
    bool Unvollstaendig = false;
    std::string Warnung;
    explicit operator bool() const { return Komposition != nullptr; }
};

// The bytes of a score file (or of a template) for the composition.
std::string Partiturbytes(const TKomposition& k, bool vorlage, const TSpeicheroptionen& optionen,
                          int& ersetzteZeichen);

// Whether the path ends in the score extension ".vlm", in any letter case.
bool HatPartiturendung(const std::filesystem::path& pfad);

// Write the file; a previous file at the path is kept as path + ".vb". A
// path ending in the score extension twice loses the second one. When
// writing fails, the previous file is still there under its own name or as
// the ".vb" copy, and ESonstigeException reports the failure; a folder at the
// path is refused the same way.
TSpeicherergebnis SpeichereKomposition(std::filesystem::path pfad, const TKomposition& k,
                                       const TSpeicheroptionen& optionen = {});
TSpeicherergebnis SpeichereVorlage(std::filesystem::path pfad, const TKomposition& k);

// Reads a score or template file into a new composition. Never throws for
// bad content: a file that cannot be read answers no composition and the
// message. A file cut short gives what it holds, marked incomplete, unless
// that fails the consistency check.
TLadeergebnis LadeKomposition(const std::filesystem::path& pfad);
TLadeergebnis LadeKomposition(std::span<const uint8_t> daten, const std::string& pfad);
