#pragma once
// The output-port table of the settings as the MIDI layer's port store: the
// port names, on flags and sample-library flags of TSystemEinstellungen, the
// input device name and the synchronisation delay. Saving the chosen devices
// writes "DeviceIn", "DeviceOut" and "DeviceOut2" at once.
#include "midi/Portablage.h"

class TSystemEinstellungen;

class TEinstellungsPortablage : public TPortablage {
  public:
    explicit TEinstellungsPortablage(TSystemEinstellungen& einstellungen)
        : einstellungen_(einstellungen) {}

    std::string Portname(int index) const override;
    void SetzePortname(int index, const std::string& name) override;
    bool PortAn(int index) const override;
    void SetzePortAn(int index, bool an) override;
    bool PortGarr(int index) const override;
    void SetzePortGarr(int index, bool garr) override;
    std::string Eingabename() const override;
    void SetzeEingabename(const std::string& name) override;
    int Synchronisationsverzoegerung() const override;
    void SetzeSynchronisationsverzoegerung(int ms) override;
    void GeraetenamenSichern() override;

  private:
    static bool Gueltig(int index) { return index >= 0 && index < AnzahlPorts; }

    TSystemEinstellungen& einstellungen_;
};
