#pragma once
// Result codes of the MIDI back ends and their texts. The codes follow the
// numbering of the classic multimedia MIDI services (0 = success, 1..63
// general errors, 64.. MIDI errors) so that stored or logged codes keep their
// meaning.
#include <cstdint>
#include <string>

namespace Midiergebnis {
inline constexpr uint16_t KeinFehler = 0;
inline constexpr uint16_t Fehler = 1;
inline constexpr uint16_t UngueltigeGeraetenummer = 2;
inline constexpr uint16_t Belegt = 4;
inline constexpr uint16_t UngueltigesHandle = 5;
inline constexpr uint16_t KeinTreiber = 6;
inline constexpr uint16_t KeinSpeicher = 7;
inline constexpr uint16_t NichtUnterstuetzt = 8;
inline constexpr uint16_t UngueltigerParameter = 11;
inline constexpr uint16_t NichtVorbereitet = 64;
inline constexpr uint16_t NochInArbeit = 65;
inline constexpr uint16_t NichtBereit = 67;
} // namespace Midiergebnis

// The text for a result code (at most 127 characters); codes nobody knows give
// "Specified error number is out of range".
std::string ErrorText(uint16_t ergebnis);
