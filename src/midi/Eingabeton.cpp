/*
 * Turns a key of a voice into note-on and note-off messages on the output the voice plays through.
 * Fuer checks the key and the port once; An and Aus then send on the stored component, and each
 * checks again that it is open.
 */
#include "midi/Eingabeton.h"

#include <algorithm>
#include <exception>

#include "midi/Ausgabeports.h"
#include "midi/MidiOutput.h"
#include "model/StimmInfo.h"

namespace {
constexpr uint8_t NoteAn = 0x90;
constexpr uint8_t NoteAus = 0x80;
} // namespace

std::optional<TEingabeton> TEingabeton::Fuer(TAusgabeports& ports, const TStimmInfo& stimme,
                                             int taste) {
    if (taste < 0 || taste > 127) return std::nullopt;
    TMidiOutput* ausgang = ports.Ausgang(ports.VoicePort(stimme));
    if (!ausgang || !ausgang->IstOffen()) return std::nullopt;
    // Voices count their channels from 1.
    const auto kanal = static_cast<uint8_t>(std::clamp<int>(stimme.MidiKanal, 1, 16) - 1);
    return TEingabeton(*ausgang, kanal, static_cast<uint8_t>(taste));
}

void TEingabeton::An() const {
    Sende(NoteAn, Anschlag);
}

void TEingabeton::Aus() const {
    Sende(NoteAus, 0);
}

void TEingabeton::Sende(uint8_t status, uint8_t staerke) const {
    if (!ausgang_->IstOffen()) return;
    try {
        // The channel index goes into the low four bits of the status, so a note on for channel
        // index 2 has the status 0x92.
        ausgang_->SendShort(static_cast<uint8_t>(status | kanal_), taste_, staerke);
    } catch (const std::exception&) {
        // A device that fails only costs the sound of the entered tone.
    }
}
