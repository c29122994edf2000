#pragma once
// One FluidSynth synthesiser with the General MIDI soundfont, and how MIDI
// messages drive it. Used by the live "Velmor Synth" port and by the renderer
// that writes WAV files.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <fluidsynth.h>

class TSynthklang {
  public:
    static constexpr uint32_t Abtastrate = 44100;

    // The synthesiser with the soundfont loaded; none when it cannot be made.
    // Trocken: without reverb and chorus (exact silence after the notes).
    static std::unique_ptr<TSynthklang> Erzeuge(const std::filesystem::path& soundfont,
                                                bool trocken);
    ~TSynthklang();

    // A short message (status | data1 << 8 | data2 << 16).
    void Kurz(uint32_t nachricht);
    // A system exclusive message from 0xF0 to 0xF7.
    void Sysex(const uint8_t* bytes, std::size_t anzahl);
    void Kurz(const std::vector<uint8_t>& bytes);
    void AllesAus();
    // 0..1 of the standard loudness.
    void SetzeLautstaerke(double anteil);
    // Appends frames (interleaved stereo) to samples.
    void Rendere(std::size_t frames, std::vector<int16_t>& samples);

    fluid_synth_t* Synth() { return synth_; }
    fluid_settings_t* Einstellungen() { return einstellungen_; }

  private:
    TSynthklang() = default;

    fluid_settings_t* einstellungen_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};
