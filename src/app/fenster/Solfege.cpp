/*
 * Maps solfège syllable keys to note letters, and recognises the solfège language folder by
 * comparing the last folder name without regard to case.
 */
#include "app/fenster/Solfege.h"

#include <algorithm>
#include <cctype>
#include <string>

TTaste SolfegeTaste(const TTaste& taste) {
    static constexpr std::pair<char, char> Silben[] = {{'D', 'C'}, {'R', 'D'}, {'M', 'E'},
                                                       {'S', 'G'}, {'L', 'A'}, {'I', 'H'}};
    if (taste.Strg || taste.Alt) return taste; // Ctrl and Alt keys are commands, not notes
    TTaste uebersetzt = taste;
    // Only the name changes, so other modifiers carry over: Shift+D gives Shift+C. Named keys have
    // Zeichen 0 and match no syllable.
    for (const auto& [silbe, buchstabe] : Silben)
        if (taste.Zeichen() == silbe) uebersetzt.Name = std::string(1, buchstabe);
    return uebersetzt;
}

bool IstSolfegeSprache(const std::filesystem::path& sprachverzeichnis) {
    std::filesystem::path ordner = sprachverzeichnis;
    // A path ending in a separator has an empty filename, so its parent gives the folder:
    // "lang/DO3/" is read as DO3 and matches.
    if (!ordner.has_filename()) ordner = ordner.parent_path();
    std::string name = ordner.filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return name == "do3";
}
