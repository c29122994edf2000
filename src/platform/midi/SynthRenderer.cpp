/*
 * Renders timed events offline into a stereo WAV file using a dry synthesiser at the requested
 * volume. Events are sorted stably by time, so messages with equal times keep their given order.
 * Audio is rendered up to each event's frame before that event is applied, and after the last
 * event nachlaufMs more is rendered before writing.
 */
#include "platform/midi/SynthRenderer.h"

#include <algorithm>

#include "platform/midi/Synthklang.h"
#include "platform/midi/WavDatei.h"

namespace {
// The value is widened to size_t before the multiply; 1500 ms gives 1500 × 44100 / 1000 = 66150
// frames.
std::size_t Frame(uint32_t ms) { return std::size_t{ms} * TSynthklang::Abtastrate / 1000; }
} // namespace

bool RendereWav(const std::filesystem::path& soundfont, std::vector<TZeitereignis> ereignisse,
                const std::filesystem::path& datei, uint32_t nachlaufMs, double lautstaerke) {
    auto klang = TSynthklang::Erzeuge(soundfont, true);
    if (!klang) return false;
    klang->SetzeLautstaerke(lautstaerke);
    std::stable_sort(ereignisse.begin(), ereignisse.end(),
                     [](const auto& a, const auto& b) { return a.Zeit < b.Zeit; });
    std::vector<int16_t> samples;
    std::size_t gerendert = 0;
    for (const auto& ereignis : ereignisse) {
        const std::size_t bis = Frame(ereignis.Zeit);
        if (bis > gerendert) klang->Rendere(bis - gerendert, samples);
        gerendert = std::max(gerendert, bis);
        klang->Kurz(ereignis.Bytes);
    }
    const uint32_t ende = ereignisse.empty() ? 0 : ereignisse.back().Zeit;
    klang->Rendere(Frame(ende + nachlaufMs) - gerendert, samples);
    return SchreibeWav(datei, samples, 2, TSynthklang::Abtastrate);
}
