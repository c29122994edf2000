#pragma once
// All MIDI devices of the machine as one back end: the devices of several back
// ends numbered one after the other in the order the back ends were added,
// and the output −1, the mapper, which stands for the first output (it is
// listed even without devices, but then cannot be opened).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "midi/MidiBackend.h"

class TGeraeteverbund : public TMidiBackend {
  public:
    static constexpr const char* MapperName = "Velmor MIDI Mapper";

    void Hinzufuegen(std::unique_ptr<TMidiBackend> backend);
    bool Leer() const { return backends_.empty(); }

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
    // The back end that holds device id and the id there; none when out of range.
    std::pair<TMidiBackend*, int> Ausgang(int id) const;
    std::pair<TMidiBackend*, int> Eingang(int id) const;

    std::vector<std::unique_ptr<TMidiBackend>> backends_;
};
