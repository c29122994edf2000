#pragma once
// An in-process back end for tests and for running without devices: output k
// is wired to input k (what is sent to an output arrives at the input of the
// same number when that is open and started). It keeps what each output sent,
// lets a test play into an input from any thread, and can be told to fail a
// given operation of a given device with a given result code.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "midi/MidiBackend.h"

class TEingangszustellung;

enum class TLoopbackStoerung {
    Ausgangsfaehigkeiten,
    AusgangOeffnen,
    Senden,
    Zuruecksetzen,
    Schliessen,
    Lautstaerke,
    Eingangsfaehigkeiten,
    EingangOeffnen,
    PufferHinzufuegen,
};

class TLoopbackBackend : public TMidiBackend {
  public:
    TLoopbackBackend(std::vector<std::string> ausgaenge, std::vector<std::string> eingaenge);
    ~TLoopbackBackend() override;

    int AnzahlAusgaenge() const override;
    uint16_t Ausgangsfaehigkeiten(int id, TAusgangsfaehigkeiten& faehigkeiten) const override;
    uint16_t AusgangOeffnen(int id, TNachrichtenfenster* fenster,
                            std::unique_ptr<TMidiAusgangsverbindung>& verbindung) override;
    uint16_t AusgangLautstaerke(int id, uint32_t lautstaerke) override;

    int AnzahlEingaenge() const override;
    uint16_t Eingangsfaehigkeiten(int id, TEingangsfaehigkeiten& faehigkeiten) const override;
    uint16_t EingangOeffnen(int id, TMidiRueckruf rueckruf, void* instanz,
                            std::unique_ptr<TMidiEingangsverbindung>& verbindung) override;

    // From now on the operation fails on device id with the code (0 heals it).
    void Stoere(TLoopbackStoerung art, int id, uint16_t ergebnis);
    // As if the device at input id played these bytes (any thread).
    void Spielen(int id, const std::vector<uint8_t>& bytes);
    // As if the device at input id gave back every buffer it holds, unfilled.
    void EingangZuruecksetzen(int id);

    // Everything output id sent, message by message.
    std::vector<std::vector<uint8_t>> Gesendet(int id) const;
    int Rueckgesetzt(int id) const;
    uint32_t Lautstaerke(int id) const;
    int OffeneAusgaenge(int id) const;

    // Used by the connections.
    uint16_t Stoerung(TLoopbackStoerung art, int id) const;
    void Ausgeben(int id, std::vector<uint8_t> bytes);
    void Zurueckgesetzt(int id);
    void AusgangGeschlossen(int id);
    void EingangAbmelden(int id, TEingangszustellung* zustellung);

  private:
    struct TAusgangszustand {
        std::vector<std::vector<uint8_t>> gesendet;
        int rueckgesetzt = 0;
        int offen = 0;
        uint32_t lautstaerke = 0xFFFFFFFF;
    };

    std::vector<std::string> ausgangsnamen_;
    std::vector<std::string> eingangsnamen_;
    mutable std::mutex sperre_;
    std::vector<TAusgangszustand> ausgaenge_;
    std::vector<TEingangszustellung*> eingaenge_;
    std::map<std::pair<TLoopbackStoerung, int>, uint16_t> stoerungen_;
};
