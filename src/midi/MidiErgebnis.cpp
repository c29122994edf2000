/*
 * Maps each result code to its English text by a linear search over a fixed table of twelve pairs.
 * Any code outside the table gets one fallback sentence.
 */
#include "midi/MidiErgebnis.h"

#include <array>
#include <utility>

namespace {
// The texts are cut to one character less than this, so at most 127 characters.
constexpr std::size_t Textpuffer = 128;

constexpr std::array<std::pair<uint16_t, const char*>, 12> Texte{{
    {Midiergebnis::KeinFehler, "The MIDI operation completed successfully."},
    {Midiergebnis::Fehler, "An unspecified MIDI error occurred."},
    {Midiergebnis::UngueltigeGeraetenummer, "The MIDI device number is out of range."},
    {Midiergebnis::Belegt, "The MIDI device is already in use."},
    {Midiergebnis::UngueltigesHandle, "The MIDI device is not open."},
    {Midiergebnis::KeinTreiber, "No MIDI service is available for this device."},
    {Midiergebnis::KeinSpeicher, "Not enough memory for the MIDI operation."},
    {Midiergebnis::NichtUnterstuetzt, "The MIDI device does not support this function."},
    {Midiergebnis::UngueltigerParameter, "An invalid parameter was passed to the MIDI device."},
    {Midiergebnis::NichtVorbereitet, "The MIDI buffer has not been prepared."},
    {Midiergebnis::NochInArbeit, "The MIDI buffer is still in use by the device."},
    {Midiergebnis::NichtBereit, "The MIDI device is not ready."},
}};
} // namespace

std::string ErrorText(uint16_t ergebnis) {
    // The first matching pair wins. ErrorText(3), for example, finds no entry because 3 is absent
    // from the table, so it falls through to the fallback text.
    for (const auto& [code, text] : Texte)
        if (code == ergebnis) return std::string(text).substr(0, Textpuffer - 1);
    return "Specified error number is out of range";
}
