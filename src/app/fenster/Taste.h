#pragma once
// One key press as the score window's key handler sees it: the key's name as
// Qt's QKeySequence writes it ("C", "8", ".", "#", "Left", "F4", "Space",
// "Backspace") and the modifier keys held.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TTaste {
    std::string Name;
    bool Shift = false;
    bool Strg = false;
    bool Alt = false;

    bool operator==(const TTaste&) const = default;
    // A single character key (letter, digit or sign); 0 for named keys.
    char Zeichen() const { return Name.size() == 1 ? Name[0] : '\0'; }
};

// Reads "Shift+C", "Ctrl+Z", "Ctrl++" and the like; letters are taken in
// either case. None for a name the handler does not know.
std::optional<TTaste> LiesTaste(std::string_view text);
// A space-separated list of keys; none when any of them is unknown, and
// `unbekannt` receives the first unknown name.
std::optional<std::vector<TTaste>> LiesTasten(std::string_view text, std::string& unbekannt);
