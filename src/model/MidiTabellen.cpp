/*
 * Fills the mixer tables with start values and guards the program field. The constructor takes
 * each channel's program from a preset list for its port. A positive default instrument from the
 * settings overrides that preset, and volume, pan, chorus and reverb get fixed values. GetProgramm
 * and SetProgramm keep the program at 1 or above.
 */
#include "model/MidiTabellen.h"

#include "model/Vorgaben.h"

namespace {
// General MIDI programs (numbered from 1) that a new composition starts with.
constexpr std::array<int32_t, 16> ProgrammePort1{1,  57, 58, 59, 61, 69, 72, 71,
                                                  74, 17, 49, 25, 36, 68, 67, 66};
constexpr std::array<int32_t, 16> ProgrammePort2{17, 33, 27, 22, 53, 60, 47, 45,
                                                  46, 12, 13, 21, 20, 29, 48, 37};
} // namespace

TMidiTabellen::TMidiTabellen() {
    for (int port = 1; port <= AnzPorts; ++port) {
        const auto& voreinstellung = port == 1 ? ProgrammePort1 : ProgrammePort2;
        for (int kanal = 1; kanal <= AnzKanaele; ++kanal) {
            // kanal − 1 maps channels 1..16 onto preset indices 0..15; port 1 reads
            // ProgrammePort1, port 2 ProgrammePort2.
            programm_[port][kanal] = voreinstellung[kanal - 1];
            const int32_t standard = Vorgaben().Standardinstrument[port][kanal];
            if (standard > 0) programm_[port][kanal] = standard;
            lautstaerke_[port][kanal] = 90;
            pan_[port][kanal] = 63;
            chorus_[port][kanal] = 0;
            hall_[port][kanal] = 63;
        }
    }
}

int TMidiTabellen::GetProgramm(int kanal, int port) const {
    const int wert = Lies(programm_, kanal, port);
    // Lies answers 0 for a channel or port out of range, so GetProgramm(0, 1) answers 1.
    return wert < 1 ? 1 : wert;
}

void TMidiTabellen::SetProgramm(int kanal, int port, int programm) {
    // A program below 1 is dropped and the old value stays.
    if (programm >= 1) Setze(programm_, kanal, port, programm);
}
