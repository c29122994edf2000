#pragma once
// The MIDI back-end interface: device enumeration by name, output of short and
// long messages with completion, reset and volume, and callback-driven input
// with buffers for system exclusive data that the device gives back. Every
// operation answers a result code (midi/MidiErgebnis.h); device numbers run
// from 0, output −1 is the mapper (the default output).
#include <cstdint>
#include <memory>
#include <string>

#include "midi/MidiHandler.h"

struct TMidiHeader;
class TNachrichtenfenster;

struct TAusgangsfaehigkeiten {
    std::string Name;
    uint16_t Hersteller = 0;
    uint16_t Produkt = 0;
    uint32_t Treiberversion = 0;
    uint16_t Technologie = 0;
    uint16_t Stimmen = 0;
    uint16_t Noten = 0;
    uint16_t Kanalmaske = 0xFFFF;
    uint32_t Unterstuetzung = 0;
};

struct TEingangsfaehigkeiten {
    std::string Name;
    uint16_t Hersteller = 0;
    uint16_t Produkt = 0;
    uint32_t Treiberversion = 0;
};

// Technology codes of TAusgangsfaehigkeiten.
namespace Midigeraeteart {
inline constexpr uint16_t Anschluss = 1;     // a port to another device or program
inline constexpr uint16_t Synthesizer = 2;   // software synthesiser
inline constexpr uint16_t Mapper = 5;
} // namespace Midigeraeteart

// An open output device; destroying it closes it.
class TMidiAusgangsverbindung {
  public:
    virtual ~TMidiAusgangsverbindung() = default;
    virtual uint16_t SendeKurz(uint32_t nachricht) = 0;
    // Sends a prepared header's bytes; the completion message
    // (Fensternachricht::AusgabeFertig, parameter the header) goes to the window.
    virtual uint16_t SendeLang(TMidiHeader& header) = 0;
    // Stops every sounding note and gives back every pending buffer.
    virtual uint16_t Zuruecksetzen() = 0;
    virtual uint16_t Schliessen() = 0;
};

// An open input device; destroying it closes it.
class TMidiEingangsverbindung {
  public:
    virtual ~TMidiEingangsverbindung() = default;
    virtual uint16_t Starten() = 0;
    virtual uint16_t Stoppen() = 0;
    // Stops input and gives back every buffer (0 bytes recorded).
    virtual uint16_t Zuruecksetzen() = 0;
    virtual uint16_t PufferHinzufuegen(TMidiHeader& header) = 0;
    virtual uint16_t Schliessen() = 0;
};

class TMidiBackend {
  public:
    virtual ~TMidiBackend() = default;

    virtual int AnzahlAusgaenge() const = 0;
    virtual uint16_t Ausgangsfaehigkeiten(int id, TAusgangsfaehigkeiten& faehigkeiten) const = 0;
    virtual uint16_t AusgangOeffnen(int id, TNachrichtenfenster* fenster,
                                    std::unique_ptr<TMidiAusgangsverbindung>& verbindung) = 0;
    // right << 16 | left, each 0..65535.
    virtual uint16_t AusgangLautstaerke(int id, uint32_t lautstaerke) = 0;

    virtual int AnzahlEingaenge() const = 0;
    virtual uint16_t Eingangsfaehigkeiten(int id, TEingangsfaehigkeiten& faehigkeiten) const = 0;
    virtual uint16_t EingangOeffnen(int id, TMidiRueckruf rueckruf, void* instanz,
                                    std::unique_ptr<TMidiEingangsverbindung>& verbindung) = 0;
};
