#pragma once
// The devices of the ALSA sequencer (where it exists) or of the JACK server,
// through RtMidi. Device names are the system's port names ("client:port").
// The ports of Velmor's own clients are not offered, so that the program never
// plays into its own input. Each open device is a client of its own; input
// arrives on the back end's thread and goes to the input callback.
#include <memory>
#include <string>
#include <vector>

#include "midi/MidiBackend.h"

class RtMidiIn;
class RtMidiOut;

class TRtMidiBackend : public TMidiBackend {
  public:
    static constexpr const char* Clientname = "Velmor";

    enum class TSchnittstelle { Alsa, Jack };

    // The ALSA sequencer when it can be opened, else JACK; none when RtMidi
    // was built without either.
    static std::unique_ptr<TRtMidiBackend> Erzeuge();
    explicit TRtMidiBackend(TSchnittstelle schnittstelle);
    ~TRtMidiBackend() override;

    TSchnittstelle Schnittstelle() const { return schnittstelle_; }

    int AnzahlAusgaenge() const override;
    uint16_t Ausgangsfaehigkeiten(int id, TAusgangsfaehigkeiten& faehigkeiten) const override;
    uint16_t AusgangOeffnen(int id, TNachrichtenfenster* fenster,
                            std::unique_ptr<TMidiAusgangsverbindung>& verbindung) override;
    uint16_t AusgangLautstaerke(int id, uint32_t lautstaerke) override;

    int AnzahlEingaenge() const override;
    uint16_t Eingangsfaehigkeiten(int id, TEingangsfaehigkeiten& faehigkeiten) const override;
    uint16_t EingangOeffnen(int id, TMidiRueckruf rueckruf, void* instanz,
                            std::unique_ptr<TMidiEingangsverbindung>& verbindung) override;

  private:
    std::vector<std::string> Ausgaenge() const;
    std::vector<std::string> Eingaenge() const;

    TSchnittstelle schnittstelle_;
    std::unique_ptr<RtMidiOut> ausgangsliste_;
    std::unique_ptr<RtMidiIn> eingangsliste_;
};
