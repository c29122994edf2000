/*
 * Builds the device group: the ALSA or JACK back end first when mitSystemgeraeten is set, then the
 * built-in synthesiser only when its soundfont file exists.
 */
#include "platform/midi/SystemMidi.h"

#include <cstdlib>

#include "platform/midi/RtMidiBackend.h"
#include "platform/midi/VelmorSynth.h"

TSystemMidi ErzeugeSystemMidi(const std::filesystem::path& soundfont, bool mitTon,
                              bool mitSystemgeraeten) {
    TSystemMidi midi;
    midi.Geraete = std::make_unique<TGeraeteverbund>();
    if (mitSystemgeraeten) midi.Geraete->Hinzufuegen(TRtMidiBackend::Erzeuge());
    if (!soundfont.empty()) {
        auto synth = std::make_unique<TVelmorSynthBackend>(soundfont, mitTon);
        if (synth->AnzahlAusgaenge() > 0) {
            // The raw pointer is taken before the move, so it points at the back end now owned by
            // Geraete.
            midi.Synth = synth.get();
            midi.Geraete->Hinzufuegen(std::move(synth));
        }
    }
    return midi;
}

std::filesystem::path StandardSoundfont() {
    // A set but empty variable yields an empty path, which ErzeugeSystemMidi treats as no
    // soundfont.
    if (const char* gewaehlt = std::getenv("VELMOR_SOUNDFONT")) return gewaehlt;
    return TVelmorSynthBackend::StandardSoundfont;
}
