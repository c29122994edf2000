/*
 * Parses key texts such as "Shift+Ctrl+C" into TTaste values. Leading modifier prefixes are
 * stripped one at a time. The rest must be a single letter, digit or listed sign, F1 to F12, or a
 * listed named key, and is then normalised. LiesTasten applies this word by word and stops at the
 * first unknown word.
 */
#include "app/fenster/Taste.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

namespace {
constexpr std::array<std::string_view, 19> BenannteTasten{
    "Left", "Right", "Up",  "Down",  "Tab", "Backtab", "Backspace", "Del",    "Ins",   "Home",
    "End",  "PgUp",  "PgDown", "Space", "Return", "Enter", "Esc",   "Delete", "Insert"};
constexpr std::string_view Zeichentasten = ".,#+-<;";

bool IstFunktionstaste(std::string_view name) {
    // F must be followed by one or two characters that are all digits and give 1 to 12: F0, F13
    // and F1a are refused, and stoi only ever sees digits.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return false;
    const std::string zahl(name.substr(1));
    if (!std::all_of(zahl.begin(), zahl.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    const int n = std::stoi(zahl);
    return n >= 1 && n <= 12;
}

// Qt writes some keys in two ways; the handler knows one.
std::string Einheitlich(std::string_view name) {
    if (name == "Delete") return "Del";
    if (name == "Insert") return "Ins";
    if (name == "Enter") return "Return";
    // Single characters are upper-cased, so "c" and "C" give the same key; signs stay as they are.
    if (name.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    return std::string(name);
}

bool IstBekannt(std::string_view name) {
    if (name.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(name[0]);
        return std::isalnum(c) || Zeichentasten.find(name[0]) != std::string_view::npos;
    }
    return IstFunktionstaste(name) ||
           std::find(BenannteTasten.begin(), BenannteTasten.end(), name) != BenannteTasten.end();
}

// Strips one leading modifier ("Shift+") and notes it; false when none leads.
bool NimmModifikator(std::string_view& text, TTaste& taste) {
    struct TModifikator {
        std::string_view Vorsatz;
        bool TTaste::*Feld;
    };
    static constexpr std::array<TModifikator, 3> Modifikatoren{
        {{"Shift+", &TTaste::Shift}, {"Ctrl+", &TTaste::Strg}, {"Alt+", &TTaste::Alt}}};
    for (const TModifikator& m : Modifikatoren) {
        // The text must be longer than the prefix, so "Ctrl+" alone is not stripped, while
        // "Ctrl++" leaves "+". Each call strips one prefix and the caller repeats.
        if (text.size() > m.Vorsatz.size() && text.starts_with(m.Vorsatz)) {
            taste.*m.Feld = true;
            text.remove_prefix(m.Vorsatz.size());
            return true;
        }
    }
    return false;
}
} // namespace

std::optional<TTaste> LiesTaste(std::string_view text) {
    TTaste taste;
    // Modifiers may come in any order: "Ctrl+Shift+Z" sets both flags.
    while (NimmModifikator(text, taste)) {
    }
    if (!IstBekannt(text)) return std::nullopt;
    taste.Name = Einheitlich(text);
    return taste;
}

std::optional<std::vector<TTaste>> LiesTasten(std::string_view text, std::string& unbekannt) {
    std::vector<TTaste> tasten;
    std::istringstream woerter{std::string(text)};
    // Words are split on whitespace; empty text gives an empty list, not none.
    for (std::string wort; woerter >> wort;) {
        const auto taste = LiesTaste(wort);
        if (!taste) {
            unbekannt = wort;
            return std::nullopt;
        }
        tasten.push_back(*taste);
    }
    return tasten;
}
