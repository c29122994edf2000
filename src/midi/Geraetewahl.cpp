/*
 * Runs the choice at start in a fixed order: input, ports 1 and 2, the remaining ports, opening,
 * then matching the names. Each step relies on the ones before it. A failing output device is
 * skipped through EmidioutputError; an input error ends the input choice.
 */
#include "midi/Geraetewahl.h"

#include <algorithm>
#include <cctype>

#include "midi/Ausgabeports.h"
#include "midi/MidiInput.h"
#include "model/Ausnahmen.h"

const char* const KeineMidiAusgabe =
    "Es ist kein MIDI-Ausgabegerät vorhanden. Velmor arbeitet ohne Wiedergabe weiter.";

namespace {
constexpr int HoechsteEingabegeraete = 11;

// Compares in upper case, so a name that contains mpu in any case counts.
bool EnthaeltMpu(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name.find("MPU") != std::string::npos;
}

// Selects id on the output; false when the device cannot be read.
bool Waehle(TMidiOutput& ausgang, int id) {
    try {
        ausgang.SetDeviceID(id);
        return true;
    } catch (const EmidioutputError&) {
        return false;
    }
}

void EingangWaehlen(TMidiInput& eingang, const std::string& gespeichert, bool wiedergabeLaeuft) {
    try {
        // The loop stops on the saved name; without a match the last device stays selected and is
        // still opened.
        for (int id = 0; id < eingang.GetAnzGeraete(); ++id) {
            eingang.SetDeviceID(id);
            if (eingang.GetProductName() == gespeichert) break;
        }
        // The input is opened only when there are 1 to HoechsteEingabegeraete devices, and it is
        // started only while no playback runs.
        if (eingang.GetAnzGeraete() < 1 || eingang.GetAnzGeraete() > HoechsteEingabegeraete) return;
        eingang.Open();
        if (!wiedergabeLaeuft) eingang.Start();
    } catch (const EMidiInputError&) {
    }
}

void Ports12Waehlen(TAusgabeports& ports) {
    TPortablage& ablage = ports.Ablage();
    TMidiOutput& port1 = *ports.Ausgang(0);
    TMidiOutput& port2 = *ports.Ausgang(1);
    const bool gefunden1 = ports.SetzeMIDIOutDevice(&port1, ablage.Portname(0));
    const bool gefunden2 = ports.SetzeMIDIOutDevice(&port2, ablage.Portname(1));
    if (gefunden1 && gefunden2) return;
    const int anzahl = port1.GetAnzGeraete();
    // With more than 16 devices only id 0 is tried: 20 devices give grenze 1, 5 devices give 5.
    const int grenze = anzahl > TAusgabeports::AnzahlPorts ? std::min(anzahl, 1) : anzahl;
    bool port1Fertig = gefunden1;
    for (int id = 0; id < grenze; ++id) {
        if (!port1Fertig && Waehle(port1, id)) {
            ablage.SetzePortname(0, port1.GetProductName());
            // A device whose name contains MPU is kept only for now; a later readable device can
            // still replace it on port 1.
            port1Fertig = !EnthaeltMpu(port1.GetProductName());
        }
        // gefunden2 does not change in the loop, so port 2 is chosen again at every readable id
        // that differs from port 1's current device, and it ends on the last such id.
        if (!gefunden2 && id != port1.GetDeviceID() && Waehle(port2, id))
            ablage.SetzePortname(1, port2.GetProductName());
    }
}

// Port 2 stays on only with a device of its own. The names of open ports are
// taken from their components; port 2 without a device is "?". A port that
// could not be opened keeps the name it had (it is shown as "?" already when
// its device failed).
void NamenAbgleichen(TAusgabeports& ports) {
    TPortablage& ablage = ports.Ablage();
    if (ablage.Portname(1) == ablage.Portname(0)) ablage.SetzePortAn(1, false);
    const TMidiOutput& port1 = *ports.Ausgang(0);
    const TMidiOutput& port2 = *ports.Ausgang(1);
    if (port1.IstOffen()) ablage.SetzePortname(0, port1.GetProductName());
    if (ablage.PortAn(1) && port2.IstOffen())
        ablage.SetzePortname(1, port2.GetProductName());
    else
        ablage.SetzePortname(1, TPortablage::KeinGeraet);
}

bool IrgendeinPortOffen(TAusgabeports& ports) {
    for (int index = 0; index < TAusgabeports::AnzahlPorts; ++index)
        if (ports.Ausgang(index)->IstOffen()) return true;
    return false;
}
} // namespace

void GeraeteBeimStartWaehlen(TAusgabeports& ports, TMidiInput* eingang, bool wiedergabeLaeuft,
                             const TMeldung& meldung) {
    if (eingang != nullptr) EingangWaehlen(*eingang, ports.Ablage().Eingabename(), wiedergabeLaeuft);
    Ports12Waehlen(ports);
    ports.HoleRestlicheOutDevices();
    ports.OeffneDevices();
    NamenAbgleichen(ports);
    if (!IrgendeinPortOffen(ports) && meldung) meldung(KeineMidiAusgabe);
}

