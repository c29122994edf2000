// The clipboard file form: "n" + index + track for each track entry, the
// slices as "S" + "P" records + ")", then "I" + voice record per entry.
#include <array>
#include <fstream>
#include <iterator>

#include "files/Ablage.h"
#include "files/Datensaetze.h"

namespace {
constexpr uint8_t KennungSpur = 'n';
constexpr uint8_t KennungSlices = 'S';
constexpr uint8_t KennungStimme = 'I';

bool IstSpurnummer(int n) { return n >= 1 && n <= TAblage::MaxSpuren; }

// What the reader has collected, before it replaces the content.
struct TGeleseneSpuren {
    std::array<int, TAblage::MaxSpuren + 1> Spur{};                        // [1..4], 0: none
    std::array<std::unique_ptr<TStimmInfo>, TAblage::MaxSpuren + 1> Info; // [1..4]
    int LetzterIndex = 0;
    int AnzInfos = 0;

    void LiesSpur(TLesepuffer& ein) {
        const int index = ein.Byte();
        const int spur = ein.Byte();
        if (!IstSpurnummer(index)) return;
        LetzterIndex = index;
        Spur[static_cast<size_t>(index)] = IstSpurnummer(spur) ? spur : 0;
    }
    // Voice records fill the entries in order; a fifth and later are read
    // over, since there are only four entries to hold them.
    void LiesInfo(TPartiturLeser& l) {
        std::unique_ptr<TStimmInfo> info = LiesStimme(l);
        if (AnzInfos < TAblage::MaxSpuren) Info[static_cast<size_t>(++AnzInfos)] = std::move(info);
    }
};
} // namespace

std::string TAblage::Save() const {
    if (!StartS) return {};
    TPartiturSchreiber s;
    for (size_t i = 0; i < spuren_.size(); ++i) {
        s.Aus.Kennung(KennungSpur);
        s.Aus.Byte(static_cast<int>(i) + 1);
        s.Aus.Byte(spuren_[i].Spur);
    }
    SchreibeSliceKette(s, StartS);
    // One voice record per entry up to the last one that has a descriptor
    // (an empty slot for the others), so that each stays with its track.
    size_t mitInfo = 0;
    for (size_t i = 0; i < spuren_.size(); ++i)
        if (spuren_[i].Info) mitInfo = i + 1;
    for (size_t i = 0; i < mitInfo; ++i) {
        s.Aus.Kennung(KennungStimme);
        SchreibeStimme(s, spuren_[i].Info.get());
    }
    return std::move(s.Aus.Daten());
}

void TAblage::Load(std::span<const uint8_t> daten) {
    TAblage neu;
    TGeleseneSpuren gelesen;
    TPartiturLeser l(daten);
    while (!l.Ein.Ende()) {
        switch (l.Ein.Byte()) {
        case KennungStimme: gelesen.LiesInfo(l); break;
        case KennungSlices: neu.SetzeSlices(LiesSliceKette(l)); break;
        case KennungSpur: gelesen.LiesSpur(l.Ein); break;
        default: break;
        }
    }
    for (int index = 1; index <= gelesen.LetzterIndex; ++index) {
        const auto i = static_cast<size_t>(index);
        if (gelesen.Spur[i]) neu.spuren_.push_back({gelesen.Spur[i], std::move(gelesen.Info[i])});
    }
    Tausche(neu);
}

void TAblage::Tausche(TAblage& andere) {
    std::swap(StartS, andere.StartS);
    std::swap(EndS, andere.EndS);
    std::swap(Symbol, andere.Symbol);
    std::swap(kette_, andere.kette_);
    std::swap(art_, andere.art_);
    std::swap(moduswert_, andere.moduswert_);
    std::swap(taktzahl_, andere.taktzahl_);
    std::swap(anzSpurenAngefordert_, andere.anzSpurenAngefordert_);
    std::swap(spuren_, andere.spuren_);
    std::swap(spurLeser_, andere.spurLeser_);
}

void TAblage::SaveDatei(const std::filesystem::path& pfad) const {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    const std::string bytes = Save();
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei.close();
    if (!datei) throw ESonstigeException("Ablage nicht geschrieben: " + pfad.string());
}

void TAblage::LoadDatei(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw EBriskoFormatException("Ablage nicht lesbar: " + pfad.string());
    const std::vector<uint8_t> daten((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    Load(daten);
}
