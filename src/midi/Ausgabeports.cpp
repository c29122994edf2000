/*
 * Manages one MIDI output per port, plus a spare output used only to probe device names, while the
 * port store keeps each port's device name and on/off state. Names are matched against a device's
 * product name. SetzeMIDIOutDevice walks device ids until one matches, HoleRestlicheOutDevices
 * fills ports from 2 upward with names not yet in use, and OeffneDevices opens the ports that are
 * on and clears those that fail. VoicePort maps a voice to a port index by name.
 */
#include "midi/Ausgabeports.h"

#include <algorithm>

#include "model/Ausnahmen.h"
#include "model/StimmInfo.h"

TAusgabeports::TAusgabeports(TMidiBackend& backend, TPortablage& ablage) : ablage_(ablage) {
    for (auto& ausgang : ausgaenge_) ausgang = std::make_unique<TMidiOutput>(backend);
    schablone_ = std::make_unique<TMidiOutput>(backend);
    // Only ports 0 and 1 get the starting volume, and a failure there is ignored.
    for (int index : {0, 1}) {
        try {
            ausgaenge_[index]->SetVolume(Startlautstaerke, Startlautstaerke);
        } catch (const EmidioutputError&) {
        }
    }
}

TMidiOutput* TAusgabeports::Ausgang(int index) {
    if (index < 0 || index >= AnzahlPorts) return nullptr;
    return ausgaenge_[index].get();
}

bool TAusgabeports::SetzeMIDIOutDevice(TMidiOutput* ausgang, const std::string& name) {
    if (ausgang == nullptr) return false;
    try {
        ausgang->Close();
    } catch (const EmidioutputError&) {
        // Close always gives the device up; the search can go on.
    }
    // Tries id −1 first, then 0 to the device count minus one. When no name matches, the output is
    // left on the last id that could be set.
    for (int32_t id = -1; id < ausgang->GetAnzGeraete(); ++id) {
        try {
            ausgang->SetDeviceID(id);
        } catch (const EmidioutputError&) {
            continue;
        }
        if (ausgang->GetProductName() == name) return true;
    }
    return false;
}

bool TAusgabeports::InGeraeteListe(const std::string& name) const {
    for (int index = 0; index < AnzahlPorts; ++index)
        if (ablage_.Portname(index) == name) return true;
    return false;
}

int TAusgabeports::WalkGrenze(int anzahlGeraete) const {
    // With more devices than ports only device 0 is probed, since min(n, 1) is 1 for any n above
    // the port count; otherwise every device is probed.
    return anzahlGeraete > AnzahlPorts ? std::min(anzahlGeraete, 1) : anzahlGeraete;
}

void TAusgabeports::HoleRestlicheOutDevices() {
    // Ports from 2 upward are cleared first so that their old names do not count as taken during
    // the search.
    for (int index = 2; index < AnzahlPorts; ++index) ablage_.SetzePortname(index, TPortablage::KeinGeraet);
    const int grenze = WalkGrenze(ausgaenge_[0]->GetAnzGeraete());
    for (int index = 2; index < AnzahlPorts; ++index) {
        for (int id = 0; id < grenze; ++id) {
            try {
                schablone_->SetDeviceID(id);
            } catch (const EmidioutputError&) {
                continue;
            }
            if (!InGeraeteListe(schablone_->GetProductName())) {
                ablage_.SetzePortname(index, schablone_->GetProductName());
                break;
            }
        }
    }
}

void TAusgabeports::OeffneDevices() {
    for (int index = 0; index < AnzahlPorts; ++index) {
        const std::string name = ablage_.Portname(index);
        const bool oeffnen = ablage_.PortAn(index) && name != TPortablage::KeinGeraet &&
                             (index == 0 || name != ablage_.Portname(index - 1));
        if (oeffnen && OeffnePort(index)) continue;
        try {
            ausgaenge_[index]->Close();
        } catch (const EmidioutputError&) {
        }
        if (oeffnen) ablage_.SetzePortname(index, TPortablage::KeinGeraet);
        ablage_.SetzePortAn(index, false);
    }
}

bool TAusgabeports::OeffnePort(int index) {
    TMidiOutput& ausgang = *ausgaenge_[index];
    try {
        ausgang.Close();
        if (!SetzeMIDIOutDevice(&ausgang, ablage_.Portname(index))) return false;
        ausgang.Close();
        ausgang.Open();
        return true;
    } catch (const EmidioutputError&) {
        return false;
    }
}

int TAusgabeports::VoicePort(const TStimmInfo& stimme) const {
    // Without a device name, the voice's numeric output is used, capped at the last port. A name
    // that matches no port gives 0.
    if (stimme.Ausgangsname == TPortablage::KeinGeraet)
        return std::min<int>(stimme.Ausgang, AnzahlPorts - 1);
    for (int index = 0; index < AnzahlPorts; ++index)
        if (ablage_.Portname(index) == stimme.Ausgangsname) return index;
    return 0;
}
