/*
 * Implements TPortablage on plain public arrays, so tests can set stored port names and flags
 * directly and read back what the dialog wrote. GeraetenamenSichern writes nothing to disk. It
 * counts its calls and copies the input name and the first two port names into fields the tests
 * compare.
 */
#pragma once
// A port store held in memory, as the settings hold it.
#include <array>
#include <string>

#include "midi/Portablage.h"

class TPortspeicher : public TPortablage {
  public:
    // Ports 1 and 2 start switched on, the rest off.
    TPortspeicher() {
        an[0] = true;
        an[1] = true;
    }
    // Indices go unchecked into std::array, so i must lie in 0 to AnzahlPorts - 1.
    std::string Portname(int i) const override { return namen[i]; }
    void SetzePortname(int i, const std::string& name) override { namen[i] = name; }
    bool PortAn(int i) const override { return an[i]; }
    void SetzePortAn(int i, bool wert) override { an[i] = wert; }
    bool PortGarr(int i) const override { return garr[i]; }
    void SetzePortGarr(int i, bool wert) override { garr[i] = wert; }
    std::string Eingabename() const override { return eingabe; }
    void SetzeEingabename(const std::string& name) override { eingabe = name; }
    int Synchronisationsverzoegerung() const override { return verzoegerung; }
    void SetzeSynchronisationsverzoegerung(int ms) override { verzoegerung = ms; }
    // The second saved name is empty when it equals the first, so a device chosen for both ports
    // is saved once.
    void GeraetenamenSichern() override {
        ++gesichert;
        gesichertEin = eingabe;
        gesichertAus1 = namen[0];
        gesichertAus2 = namen[1] != namen[0] ? namen[1] : "";
    }

    std::array<std::string, AnzahlPorts> namen{"?", "?", "?", "?", "?", "?", "?", "?",
                                              "?", "?", "?", "?", "?", "?", "?", "?"};
    std::array<bool, AnzahlPorts> an{};
    std::array<bool, AnzahlPorts> garr{};
    std::string eingabe = "?";
    int verzoegerung = 0;
    int gesichert = 0;
    std::string gesichertEin, gesichertAus1, gesichertAus2;
};
