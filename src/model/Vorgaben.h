#pragma once
// Program settings that the score model reads when it creates things. The
// settings object fills them when it loads; the model never reads the
// settings stores itself.
#include <array>
#include <cstdint>

struct TVorgaben {
    // Counter of program starts; part of the default document name and of the
    // document identity.
    int32_t Programmstartzaehler = 1;
    // "Layoutautomatik voreingestellt": default of a new layout's page automatic.
    bool LayoutautomatikVoreingestellt = true;
    // "Pausenautomatik voreingestellt": whether the voices of a new
    // composition have their rests filled automatically during entry.
    bool PausenautomatikVoreingestellt = true;
    // Default instrument per MIDI channel 1..16 for output ports 1 and 2;
    // a positive entry replaces the built-in program of a new composition.
    std::array<std::array<int32_t, 17>, 3> Standardinstrument{};
};

TVorgaben& Vorgaben();
