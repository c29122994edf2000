/*
 * Maps a path to a file kind by its lower-cased extension, looked up in a fixed table. A non-empty
 * path without extension first gets ".vlm" and so counts as a score, while an empty path is
 * unknown.
 */
#include "app/Dateiart.h"

#include <algorithm>
#include <filesystem>

namespace {
std::string Kleinbuchstaben(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char zeichen) { return static_cast<char>(std::tolower(zeichen)); });
    return text;
}

constexpr std::pair<const char*, TDateiart> Endungen[] = {
    {".vlm", TDateiart::Partitur}, {".vb", TDateiart::Sicherung},       {".mid", TDateiart::Midi},
    {".xml", TDateiart::MusicXml}, {".bsk", TDateiart::AltePartitur},
};
} // namespace

std::string MitPartiturendung(const std::string& pfad) {
    // An empty path comes back unchanged, so it never becomes a bare ".vlm".
    if (pfad.empty() || std::filesystem::path(pfad).has_extension()) return pfad;
    return pfad + ".vlm";
}

TDateiart DateiartVon(const std::string& pfad) {
    if (pfad.empty()) return TDateiart::Unbekannt;
    const std::string endung = Kleinbuchstaben(std::filesystem::path(MitPartiturendung(pfad)).extension().string());
    for (const auto& [text, art] : Endungen)
        if (endung == text) return art;
    return TDateiart::Unbekannt;
}
