/*
 * Wraps one FluidSynth settings and synth pair. Erzeuge sets the sample rate and the effects
 * switches before creating the synth, then loads the soundfont. Kurz decodes packed or byte-vector
 * messages into FluidSynth calls, Sysex strips the framing bytes, and Rendere pulls interleaved
 * 16-bit stereo in blocks.
 */
#include "platform/midi/Synthklang.h"

#include <algorithm>

namespace {
constexpr double Grundlautstaerke = 0.2; // FluidSynth's own default gain

// FluidSynth reports through its log; the program tells the user itself.
void LogStill() {
    // A static local is initialised once, even under concurrent first calls. A null function for
    // each level turns that level's logging off.
    static const bool einmal = [] {
        for (int stufe : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(stufe, nullptr, nullptr);
        return true;
    }();
    (void)einmal;
}
} // namespace

// Settings must be in place before new_fluid_synth, which reads them at creation. On any nullptr
// return, the partly built object's destructor frees whatever was already created.
std::unique_ptr<TSynthklang> TSynthklang::Erzeuge(const std::filesystem::path& soundfont,
                                                  bool trocken) {
    LogStill();
    std::error_code fehler;
    // The error_code overload makes an unreadable or missing path give false instead of throwing.
    if (!std::filesystem::is_regular_file(soundfont, fehler)) return nullptr;
    std::unique_ptr<TSynthklang> klang(new TSynthklang);
    klang->einstellungen_ = new_fluid_settings();
    if (klang->einstellungen_ == nullptr) return nullptr;
    fluid_settings_setnum(klang->einstellungen_, "synth.sample-rate", Abtastrate);
    fluid_settings_setint(klang->einstellungen_, "synth.reverb.active", trocken ? 0 : 1);
    fluid_settings_setint(klang->einstellungen_, "synth.chorus.active", trocken ? 0 : 1);
    klang->synth_ = new_fluid_synth(klang->einstellungen_);
    if (klang->synth_ == nullptr) return nullptr;
    if (fluid_synth_sfload(klang->synth_, soundfont.string().c_str(), 1) == FLUID_FAILED)
        return nullptr;
    return klang;
}

// The synth is deleted before the settings it was built from.
TSynthklang::~TSynthklang() {
    if (synth_ != nullptr) delete_fluid_synth(synth_);
    if (einstellungen_ != nullptr) delete_fluid_settings(einstellungen_);
}

void TSynthklang::Kurz(uint32_t nachricht) {
    const auto status = static_cast<uint8_t>(nachricht);
    const int kanal = status & 0x0F;
    const int daten1 = (nachricht >> 8) & 0x7F;
    const int daten2 = (nachricht >> 16) & 0x7F;
    switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth_, kanal, daten1); break;
    case 0x90: fluid_synth_noteon(synth_, kanal, daten1, daten2); break;
    case 0xA0: fluid_synth_key_pressure(synth_, kanal, daten1, daten2); break;
    case 0xB0: fluid_synth_cc(synth_, kanal, daten1, daten2); break;
    case 0xC0: fluid_synth_program_change(synth_, kanal, daten1); break;
    case 0xD0: fluid_synth_channel_pressure(synth_, kanal, daten1); break;
    // Pitch bend joins two 7-bit values into 14 bits. For example, E0 00 40 gives 0 | 64 << 7 =
    // 8192, the centre.
    case 0xE0: fluid_synth_pitch_bend(synth_, kanal, daten1 | daten2 << 7); break;
    case 0xF0:
        // Of the system messages, only 0xFF (reset) has an effect; the rest are ignored.
        if (status == 0xFF) fluid_synth_system_reset(synth_);
        break;
    default: break;
    }
}

void TSynthklang::Kurz(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return;
    if (bytes[0] == 0xF0) {
        Sysex(bytes.data(), bytes.size());
        return;
    }
    uint32_t nachricht = 0;
    // At most three bytes are packed, low byte first. Extra bytes are ignored, and missing ones
    // stay zero.
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 3); ++i)
        nachricht |= uint32_t{bytes[i]} << (8 * i);
    Kurz(nachricht);
}

void TSynthklang::Sysex(const uint8_t* bytes, std::size_t anzahl) {
    // FluidSynth wants the bytes between 0xF0 and 0xF7.
    if (bytes == nullptr || anzahl < 2 || bytes[0] != 0xF0) return;
    std::size_t ende = anzahl;
    if (bytes[ende - 1] == 0xF7) --ende;
    // For example, F0 41 10 F7 passes the two bytes 41 10. When nothing lies between the framing
    // bytes, nothing is sent.
    if (ende <= 1) return;
    fluid_synth_sysex(synth_, reinterpret_cast<const char*>(bytes + 1), static_cast<int>(ende - 1),
                      nullptr, nullptr, nullptr, 0);
}

void TSynthklang::AllesAus() {
    fluid_synth_all_notes_off(synth_, -1);
    fluid_synth_all_sounds_off(synth_, -1);
}

void TSynthklang::SetzeLautstaerke(double anteil) {
    // The share is clamped to 0..1 and scaled by 0.2, so 0.5 gives a gain of 0.1.
    fluid_synth_set_gain(synth_, static_cast<float>(Grundlautstaerke * std::clamp(anteil, 0.0, 1.0)));
}

void TSynthklang::Rendere(std::size_t frames, std::vector<int16_t>& samples) {
    constexpr std::size_t Block = 512;
    std::vector<int16_t> puffer(2 * Block);
    while (frames > 0) {
        const std::size_t stueck = std::min(frames, Block);
        // Left samples go to offset 0 and right samples to offset 1, both with stride 2, in one
        // buffer, which interleaves L R. Only 2 × stueck samples are appended, so a short last
        // block adds no stale data.
        fluid_synth_write_s16(synth_, static_cast<int>(stueck), puffer.data(), 0, 2, puffer.data(),
                              1, 2);
        samples.insert(samples.end(), puffer.begin(), puffer.begin() + 2 * stueck);
        frames -= stueck;
    }
}
