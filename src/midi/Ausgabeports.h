#pragma once
// The sixteen output ports with their device components and the template
// component that only enumerates devices. Names, on flags and the other stored
// items live in the port store (the settings); this class keeps the components
// and the rules that tie names to devices. Port numbers 1..16 are index 0..15.
// None of the operations raises: a device that fails is skipped or the port
// falls back to no device ("?").
#include <array>
#include <memory>
#include <string>

#include "midi/MidiOutput.h"
#include "midi/Portablage.h"

class TStimmInfo;

class TAusgabeports {
  public:
    static constexpr int AnzahlPorts = TPortablage::AnzahlPorts;
    static constexpr uint16_t Startlautstaerke = 65000;

    // Creates the components; ports 1 and 2 get the volume 65000 on both
    // sides (failures ignored).
    TAusgabeports(TMidiBackend& backend, TPortablage& ablage);

    // The component of port index 0..15; none outside.
    TMidiOutput* Ausgang(int index);
    TMidiOutput& MidiOutputSchablone() { return *schablone_; }
    TPortablage& Ablage() { return ablage_; }

    // Closes the component and selects the first device (mapper first) whose
    // name is name. A device that cannot be read is skipped. False when no
    // device has that name or there is no component.
    bool SetzeMIDIOutDevice(TMidiOutput* ausgang, const std::string& name);
    // Whether one of the sixteen port names is name.
    bool InGeraeteListe(const std::string& name) const;
    // Gives ports 3..16 the devices no port uses yet, in device order.
    void HoleRestlicheOutDevices();
    // Opens every port that is on, has a device and (ports 2..16) differs from
    // the port before it; every other port is closed and switched off, and so
    // is a port whose device cannot be found or opened.
    void OeffneDevices();
    // The port index a voice plays through: its device's port when it names
    // one, else its stored port index; always 0..15.
    int VoicePort(const TStimmInfo& stimme) const;

  private:
    // The ids to walk when looking for devices: only device 0 when there are
    // more than 16.
    int WalkGrenze(int anzahlGeraete) const;
    bool OeffnePort(int index);

    TPortablage& ablage_;
    std::array<std::unique_ptr<TMidiOutput>, AnzahlPorts> ausgaenge_;
    std::unique_ptr<TMidiOutput> schablone_;
};
