#pragma once
// The display names of the glyphs: the list "Glyphennamen.txt" of the language
// folder, line n naming glyph n; and the language texts the glyph table uses.
#include <filesystem>
#include <string>
#include <vector>

inline constexpr int TextUndefiniertesSymbol = 372;
inline constexpr int TextMusikschriftFehlt = 373;

// Missing file: an empty list, so that every glyph has an empty name.
std::vector<std::string> LiesGlyphennamen(const std::filesystem::path& sprachverzeichnis);
