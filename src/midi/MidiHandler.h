#pragma once
// The input callback: installed as the input device's callback function with a
// CallbackContext as instance data. It runs in the back end's thread. Each
// received short message becomes a ring entry (time stamp, packed message, no
// header), each filled system exclusive buffer an entry with that buffer's
// header; then the input-data message goes to the window. When the ring is
// full nothing is written and the overflow message goes to the window instead.
// With SysexOnly set, short messages are dropped.
#include <cstdint>

namespace Eingangsmeldung {
inline constexpr uint32_t Geoeffnet = 0x3C1;
inline constexpr uint32_t Geschlossen = 0x3C2;
inline constexpr uint32_t Daten = 0x3C3;     // param1 packed message, param2 time, ms
inline constexpr uint32_t LangeDaten = 0x3C4; // param1 TMidiHeader*, param2 time, ms
} // namespace Eingangsmeldung

void midiHandler(uint32_t meldung, void* instanz, uintptr_t parameter1, uintptr_t parameter2);

// The callback's type, as the back ends call it.
using TMidiRueckruf = void (*)(uint32_t meldung, void* instanz, uintptr_t parameter1,
                               uintptr_t parameter2);
