#pragma once
// The built-in software synthesiser as an output device, "Velmor Synth":
// FluidSynth with the General MIDI soundfont. It exists when the soundfont is
// there; it sounds through the machine's sound system when one can be opened,
// and in any case remembers what it was given (with the time it arrived) so
// that the session can be written to a WAV file on demand. No input devices.
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include <fluidsynth.h>

#include "midi/MidiBackend.h"
#include "platform/midi/SynthRenderer.h"

class TSynthklang;

class TVelmorSynthBackend : public TMidiBackend {
  public:
    static constexpr const char* Geraetename = "Velmor Synth";
    static constexpr const char* StandardSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // Enough for hours of playing; beyond it the WAV record stops growing.
    static constexpr std::size_t HoechstesProtokoll = 1'000'000;

    // mitTon: open the sound system on first use.
    TVelmorSynthBackend(std::filesystem::path soundfont, bool mitTon);
    ~TVelmorSynthBackend() override;

    int AnzahlAusgaenge() const override;
    uint16_t Ausgangsfaehigkeiten(int id, TAusgangsfaehigkeiten& faehigkeiten) const override;
    uint16_t AusgangOeffnen(int id, TNachrichtenfenster* fenster,
                            std::unique_ptr<TMidiAusgangsverbindung>& verbindung) override;
    uint16_t AusgangLautstaerke(int id, uint32_t lautstaerke) override;
    int AnzahlEingaenge() const override { return 0; }
    uint16_t Eingangsfaehigkeiten(int id, TEingangsfaehigkeiten& faehigkeiten) const override;
    uint16_t EingangOeffnen(int id, TMidiRueckruf rueckruf, void* instanz,
                            std::unique_ptr<TMidiEingangsverbindung>& verbindung) override;

    // Whether the synthesiser sounds through the sound system.
    bool HatTon() const { return treiber_ != nullptr; }
    // Everything played since the synthesiser was first opened, at the times
    // it arrived, followed by nachlauf ms.
    bool WavSchreiben(const std::filesystem::path& datei, uint32_t nachlaufMs = 1000) const;

    // Used by the open device.
    void Spielen(std::vector<uint8_t> bytes);
    void AllesAus();

  private:
    uint16_t Bereitstellen();
    void TonOeffnen();

    std::filesystem::path soundfont_;
    bool mitTon_;
    mutable std::mutex sperre_;
    std::unique_ptr<TSynthklang> klang_;
    fluid_audio_driver_t* treiber_ = nullptr;
    std::vector<TZeitereignis> protokoll_;
    std::chrono::steady_clock::time_point start_{};
    double lautstaerke_ = 1.0;
};
