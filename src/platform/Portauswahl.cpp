/*
 * Presents the port table of a TSystemEinstellungen through the TPortablage interface, with every
 * getter and setter forwarding to the settings object it was built with. A port index outside
 * 0..AnzahlPorts-1 is ignored by the setters and answered with KeinGeraet or false by the getters.
 * GeraetenamenSichern is the one method that also persists what it forwards.
 */
#include "platform/Portauswahl.h"

#include "platform/SystemEinstellungen.h"

std::string TEinstellungsPortablage::Portname(int index) const {
    return Gueltig(index) ? einstellungen_.Ports()[index].Name : KeinGeraet;
}

void TEinstellungsPortablage::SetzePortname(int index, const std::string& name) {
    if (Gueltig(index)) einstellungen_.Ports()[index].Name = name;
}

bool TEinstellungsPortablage::PortAn(int index) const {
    return Gueltig(index) && einstellungen_.Ports()[index].An;
}

void TEinstellungsPortablage::SetzePortAn(int index, bool an) {
    if (Gueltig(index)) einstellungen_.Ports()[index].An = an;
}

bool TEinstellungsPortablage::PortGarr(int index) const {
    return Gueltig(index) && einstellungen_.Ports()[index].Garr;
}

void TEinstellungsPortablage::SetzePortGarr(int index, bool garr) {
    if (Gueltig(index)) einstellungen_.Ports()[index].Garr = garr;
}

std::string TEinstellungsPortablage::Eingabename() const {
    return einstellungen_.Eingabegeraet;
}

void TEinstellungsPortablage::SetzeEingabename(const std::string& name) {
    einstellungen_.Eingabegeraet = name;
}

int TEinstellungsPortablage::Synchronisationsverzoegerung() const {
    return einstellungen_.Optionen().Synchronisationsverzoegerung;
}

void TEinstellungsPortablage::SetzeSynchronisationsverzoegerung(int ms) {
    einstellungen_.Optionen().Synchronisationsverzoegerung = ms;
}

// Writes the device names straight into the store and saves the file at once, without a full
// settings save. DeviceOut2 is written only when port 2's name differs from port 1's.
void TEinstellungsPortablage::GeraetenamenSichern() {
    TEinstellungsspeicher& speicher = einstellungen_.Speicher();
    speicher.Schreibe("DeviceIn", einstellungen_.Eingabegeraet);
    speicher.Schreibe("DeviceOut", Portname(0));
    if (Portname(1) != Portname(0)) speicher.Schreibe("DeviceOut2", Portname(1));
    speicher.Speichern();
}
