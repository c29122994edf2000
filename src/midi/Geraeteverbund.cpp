/*
 * Finds the back end that holds a device by subtracting each back end's count in turn, then
 * forwards every query and open call to that back end with its own id. The counts are summed anew
 * on each call. Only outputs know the mapper id, and it maps to output 0.
 */
#include "midi/Geraeteverbund.h"

#include "midi/MidiErgebnis.h"

namespace {
constexpr int Mapper = -1;
} // namespace

void TGeraeteverbund::Hinzufuegen(std::unique_ptr<TMidiBackend> backend) {
    // A null back end is never stored, so the loops below call every entry without checking it.
    if (backend) backends_.push_back(std::move(backend));
}

std::pair<TMidiBackend*, int> TGeraeteverbund::Ausgang(int id) const {
    // Example: back ends with 2 and 3 outputs. Id 3 passes the first (3-2=1) and gives the second
    // back end with id 1; id 5 runs past both and gives none; the mapper gives output 0 of the
    // first back end that has outputs.
    if (id == Mapper) id = 0;
    for (const auto& backend : backends_) {
        if (id < 0) break;
        if (id < backend->AnzahlAusgaenge()) return {backend.get(), id};
        id -= backend->AnzahlAusgaenge();
    }
    return {nullptr, 0};
}

std::pair<TMidiBackend*, int> TGeraeteverbund::Eingang(int id) const {
    for (const auto& backend : backends_) {
        // Inputs have no mapper, so -1, like any negative id, gives none.
        if (id < 0) break;
        if (id < backend->AnzahlEingaenge()) return {backend.get(), id};
        id -= backend->AnzahlEingaenge();
    }
    return {nullptr, 0};
}

int TGeraeteverbund::AnzahlAusgaenge() const {
    int anzahl = 0;
    for (const auto& backend : backends_) anzahl += backend->AnzahlAusgaenge();
    return anzahl;
}

int TGeraeteverbund::AnzahlEingaenge() const {
    int anzahl = 0;
    for (const auto& backend : backends_) anzahl += backend->AnzahlEingaenge();
    return anzahl;
}

uint16_t TGeraeteverbund::Ausgangsfaehigkeiten(int id, TAusgangsfaehigkeiten& faehigkeiten) const {
    if (id == Mapper && AnzahlAusgaenge() == 0) {
        // The mapper is always there; with no device behind it, it cannot open.
        faehigkeiten = TAusgangsfaehigkeiten{};
        faehigkeiten.Name = MapperName;
        faehigkeiten.Technologie = Midigeraeteart::Mapper;
        return Midiergebnis::KeinFehler;
    }
    auto [backend, eigene] = Ausgang(id);
    if (backend == nullptr) return Midiergebnis::UngueltigeGeraetenummer;
    if (auto fehler = backend->Ausgangsfaehigkeiten(eigene, faehigkeiten)) return fehler;
    // With devices present, the mapper reports the capabilities of that output 0 under the mapper
    // name and kind.
    if (id == Mapper) {
        faehigkeiten.Name = MapperName;
        faehigkeiten.Technologie = Midigeraeteart::Mapper;
    }
    return Midiergebnis::KeinFehler;
}

uint16_t TGeraeteverbund::AusgangOeffnen(int id, TNachrichtenfenster* fenster,
                                         std::unique_ptr<TMidiAusgangsverbindung>& verbindung) {
    // Opening the mapper opens output 0 of the first back end that has any outputs.
    auto [backend, eigene] = Ausgang(id);
    if (backend == nullptr) return Midiergebnis::UngueltigeGeraetenummer;
    return backend->AusgangOeffnen(eigene, fenster, verbindung);
}

uint16_t TGeraeteverbund::AusgangLautstaerke(int id, uint32_t lautstaerke) {
    auto [backend, eigene] = Ausgang(id);
    if (backend == nullptr) return Midiergebnis::UngueltigeGeraetenummer;
    return backend->AusgangLautstaerke(eigene, lautstaerke);
}

uint16_t TGeraeteverbund::Eingangsfaehigkeiten(int id, TEingangsfaehigkeiten& faehigkeiten) const {
    auto [backend, eigene] = Eingang(id);
    if (backend == nullptr) return Midiergebnis::UngueltigeGeraetenummer;
    return backend->Eingangsfaehigkeiten(eigene, faehigkeiten);
}

uint16_t TGeraeteverbund::EingangOeffnen(int id, TMidiRueckruf rueckruf, void* instanz,
                                         std::unique_ptr<TMidiEingangsverbindung>& verbindung) {
    auto [backend, eigene] = Eingang(id);
    if (backend == nullptr) return Midiergebnis::UngueltigeGeraetenummer;
    return backend->EingangOeffnen(eigene, rueckruf, instanz, verbindung);
}
