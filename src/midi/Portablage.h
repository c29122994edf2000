#pragma once
// Where the output-port table is stored (the settings object): per port index
// 0..15 the device name ("?" = no device), the on flag and the sample-library
// naming flag, beside them the input device name and the synchronisation delay.
#include <string>

class TPortablage {
  public:
    static constexpr int AnzahlPorts = 16;
    static constexpr const char* KeinGeraet = "?";

    virtual ~TPortablage() = default;

    virtual std::string Portname(int index) const = 0;
    virtual void SetzePortname(int index, const std::string& name) = 0;
    virtual bool PortAn(int index) const = 0;
    virtual void SetzePortAn(int index, bool an) = 0;
    virtual bool PortGarr(int index) const = 0;
    virtual void SetzePortGarr(int index, bool garr) = 0;

    virtual std::string Eingabename() const = 0;
    virtual void SetzeEingabename(const std::string& name) = 0;
    virtual int Synchronisationsverzoegerung() const = 0;
    virtual void SetzeSynchronisationsverzoegerung(int ms) = 0;

    // Writes the chosen devices at once: the input name, port 1's name and,
    // when it differs from port 1's, port 2's name.
    virtual void GeraetenamenSichern() = 0;
};
