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
    explicit operator bool() const { return Komposition != nullptr; }
};

// The bytes of a score file (or of a template) for the composition.
std::string Partiturbytes(const TKomposition& k, bool vorlage, const TSpeicheroptionen& optionen,
                          int& ersetzteZeichen);

// Write the file; a previous file at the path is kept as path + ".vb". A
// path ending in the score extension twice loses the second one. When
// writing fails, the previous file is still there under its own name or as
// the ".vb" copy, and ESonstigeException reports the failure.
TSpeicherergebnis SpeichereKomposition(std::filesystem::path pfad, const TKomposition& k,
                                       const TSpeicheroptionen& optionen = {});
TSpeicherergebnis SpeichereVorlage(std::filesystem::path pfad, const TKomposition& k);

// Reads a score or template file into a new composition. Never throws for
// bad content: a file that cannot be read answers no composition and the
// message.
TLadeergebnis LadeKomposition(const std::filesystem::path& pfad);
TLadeergebnis LadeKomposition(std::span<const uint8_t> daten, const std::string& pfad);
