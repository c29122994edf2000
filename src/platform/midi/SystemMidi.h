#pragma once
// The MIDI devices of this machine: the ALSA sequencer's or JACK's ports
// first, then the built-in synthesiser "Velmor Synth" (so that it is the
// default output only when no other output exists).
#include <filesystem>
#include <memory>

#include "midi/Geraeteverbund.h"

class TVelmorSynthBackend;

struct TSystemMidi {
    std::unique_ptr<TGeraeteverbund> Geraete;
    TVelmorSynthBackend* Synth = nullptr; // inside Geraete; none without soundfont
};

// soundfont: the General MIDI soundfont ("" = none); mitTon: let the
// synthesiser sound through the sound system.
TSystemMidi ErzeugeSystemMidi(const std::filesystem::path& soundfont, bool mitTon,
                              bool mitSystemgeraeten = true);
// The soundfont from VELMOR_SOUNDFONT, else the installed General MIDI one.
std::filesystem::path StandardSoundfont();
