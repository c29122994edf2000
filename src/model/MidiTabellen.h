#pragma once
// The composition's MIDI mixer: program, bank, volume, pan, chorus and reverb
// per channel 1..16 of output ports 1 and 2.
#include <array>
#include <cstdint>

class TMidiTabellen {
  public:
    static constexpr int AnzKanaele = 16;
    static constexpr int AnzPorts = 2;

    TMidiTabellen(); // General MIDI presets, then the settings' default instruments

    // A program below 1 reads as 1 and is never stored.
    int GetProgramm(int kanal, int port) const;
    void SetProgramm(int kanal, int port, int programm);
    int GetBankMSB(int kanal, int port) const { return Lies(bankMSB_, kanal, port); }
    void SetBankMSB(int kanal, int port, int wert) { Setze(bankMSB_, kanal, port, wert); }
    int GetBankLSB(int kanal, int port) const { return Lies(bankLSB_, kanal, port); }
    void SetBankLSB(int kanal, int port, int wert) { Setze(bankLSB_, kanal, port, wert); }
    int GetLautstaerke(int kanal, int port) const { return Lies(lautstaerke_, kanal, port); }
    void SetLautstaerke(int kanal, int port, int wert) { Setze(lautstaerke_, kanal, port, wert); }
    int GetPan(int kanal, int port) const { return Lies(pan_, kanal, port); }
    void SetPan(int kanal, int port, int wert) { Setze(pan_, kanal, port, wert); }
    int GetChorus(int kanal, int port) const { return Lies(chorus_, kanal, port); }
    void SetChorus(int kanal, int port, int wert) { Setze(chorus_, kanal, port, wert); }
    int GetHall(int kanal, int port) const { return Lies(hall_, kanal, port); }
    void SetHall(int kanal, int port, int wert) { Setze(hall_, kanal, port, wert); }

    static bool Gueltig(int kanal, int port) {
        return kanal >= 1 && kanal <= AnzKanaele && port >= 1 && port <= AnzPorts;
    }

  private:
    // [port 1..2][channel 1..16]; slot 0 unused so that ports and channels index directly.
    using Tabelle = std::array<std::array<int32_t, AnzKanaele + 1>, AnzPorts + 1>;
    static int Lies(const Tabelle& t, int kanal, int port) {
        return Gueltig(kanal, port) ? t[port][kanal] : 0;
    }
    static void Setze(Tabelle& t, int kanal, int port, int wert) {
        if (Gueltig(kanal, port)) t[port][kanal] = wert;
    }

    Tabelle programm_{};
    Tabelle bankMSB_{};
    Tabelle bankLSB_{};
    Tabelle lautstaerke_{};
    Tabelle pan_{};
    Tabelle chorus_{};
    Tabelle hall_{};
};
