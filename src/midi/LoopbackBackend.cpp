/*
 * An in-memory back end for devices given by name. Whatever an output sends is recorded per output
 * and passed on to the open input with the same id, and Spielen feeds an input directly. Stoere
 * sets a result that a chosen operation on a chosen id returns instead of working. The connections
 * hold a reference to the back end and report opening, sending, resetting and their destruction to
 * it. All shared counters, records, input slots and faults change only under sperre_.
 */
#include "midi/LoopbackBackend.h"

#include "midi/Eingangszustellung.h"
#include "midi/LangeAusgabe.h"
#include "midi/MidiErgebnis.h"
#include "midi/MidiHeader.h"
#include "midi/MyMidiEvent.h"

namespace {
// Negative ids and ids at or past the count are invalid.
bool Gueltig(int id, std::size_t anzahl) {
    return id >= 0 && static_cast<std::size_t>(id) < anzahl;
}

class TLoopbackAusgang : public TMidiAusgangsverbindung {
  public:
    TLoopbackAusgang(TLoopbackBackend& backend, int id, TNachrichtenfenster* fenster)
        : backend_(backend), id_(id), fenster_(fenster) {}
    // The open count drops here, when the connection is destroyed, and not in Schliessen.
    ~TLoopbackAusgang() override { backend_.AusgangGeschlossen(id_); }

    uint16_t SendeKurz(uint32_t nachricht) override {
        if (auto fehler = backend_.Stoerung(TLoopbackStoerung::Senden, id_)) return fehler;
        const auto status = static_cast<uint8_t>(nachricht);
        std::vector<uint8_t> bytes{status};
        // The message is unpacked lowest byte first and cut to the length that LaengeKurznachricht
        // gives for the status byte.
        if (LaengeKurznachricht(status) > 1) bytes.push_back(static_cast<uint8_t>(nachricht >> 8));
        if (LaengeKurznachricht(status) > 2) bytes.push_back(static_cast<uint8_t>(nachricht >> 16));
        backend_.Ausgeben(id_, std::move(bytes));
        return Midiergebnis::KeinFehler;
    }
    uint16_t SendeLang(TMidiHeader& header) override {
        // The header check comes before the injected fault, so an unprepared header is refused
        // even when sending is set to fail.
        if (auto fehler = LangeAusgabePruefen(header)) return fehler;
        if (auto fehler = backend_.Stoerung(TLoopbackStoerung::Senden, id_)) return fehler;
        // The header is queued and finished in the same call: the whole buffer of Pufferlaenge
        // bytes goes out and is recorded before LangeAusgabeFertig marks it done.
        header.Setze(TMidiHeader::InWarteschlange);
        backend_.Ausgeben(id_, std::vector<uint8_t>(header.Daten, header.Daten + header.Pufferlaenge));
        LangeAusgabeFertig(fenster_, header);
        return Midiergebnis::KeinFehler;
    }
    uint16_t Zuruecksetzen() override {
        if (auto fehler = backend_.Stoerung(TLoopbackStoerung::Zuruecksetzen, id_)) return fehler;
        backend_.Zurueckgesetzt(id_);
        return Midiergebnis::KeinFehler;
    }
    uint16_t Schliessen() override {
        // Only an injected fault is reported; without one, closing succeeds and the destructor
        // does the rest.
        return backend_.Stoerung(TLoopbackStoerung::Schliessen, id_);
    }

  private:
    TLoopbackBackend& backend_;
    int id_;
    TNachrichtenfenster* fenster_;
};

class TLoopbackEingang : public TMidiEingangsverbindung {
  public:
    TLoopbackEingang(TLoopbackBackend& backend, int id, std::unique_ptr<TEingangszustellung> z)
        : backend_(backend), id_(id), zustellung_(std::move(z)) {}
    // Clears the slot only while it still points at this connection's delivery.
    ~TLoopbackEingang() override { backend_.EingangAbmelden(id_, zustellung_.get()); }

    uint16_t Starten() override { return zustellung_->Starten(); }
    uint16_t Stoppen() override { return zustellung_->Stoppen(); }
    uint16_t Zuruecksetzen() override { return zustellung_->Zuruecksetzen(); }
    uint16_t PufferHinzufuegen(TMidiHeader& header) override {
        // Faults are injected only for adding buffers; the other input operations always go
        // straight to the delivery.
        if (auto fehler = backend_.Stoerung(TLoopbackStoerung::PufferHinzufuegen, id_))
            return fehler;
        return zustellung_->PufferHinzufuegen(header);
    }
    uint16_t Schliessen() override { return zustellung_->Schliessen(); }

  private:
    TLoopbackBackend& backend_;
    int id_;
    std::unique_ptr<TEingangszustellung> zustellung_;
};
} // namespace

TLoopbackBackend::TLoopbackBackend(std::vector<std::string> ausgaenge,
                                   std::vector<std::string> eingaenge)
    : ausgangsnamen_(std::move(ausgaenge)), eingangsnamen_(std::move(eingaenge)),
      ausgaenge_(ausgangsnamen_.size()), eingaenge_(eingangsnamen_.size(), nullptr) {}

TLoopbackBackend::~TLoopbackBackend() = default;

int TLoopbackBackend::AnzahlAusgaenge() const { return static_cast<int>(ausgangsnamen_.size()); }
int TLoopbackBackend::AnzahlEingaenge() const { return static_cast<int>(eingangsnamen_.size()); }

uint16_t TLoopbackBackend::Ausgangsfaehigkeiten(int id, TAusgangsfaehigkeiten& faehigkeiten) const {
    if (!Gueltig(id, ausgangsnamen_.size())) return Midiergebnis::UngueltigeGeraetenummer;
    if (auto fehler = Stoerung(TLoopbackStoerung::Ausgangsfaehigkeiten, id)) return fehler;
    faehigkeiten = TAusgangsfaehigkeiten{};
    faehigkeiten.Name = ausgangsnamen_[id];
    faehigkeiten.Technologie = Midigeraeteart::Anschluss;
    return Midiergebnis::KeinFehler;
}

uint16_t TLoopbackBackend::AusgangOeffnen(int id, TNachrichtenfenster* fenster,
                                          std::unique_ptr<TMidiAusgangsverbindung>& verbindung) {
    if (!Gueltig(id, ausgangsnamen_.size())) return Midiergebnis::UngueltigeGeraetenummer;
    if (auto fehler = Stoerung(TLoopbackStoerung::AusgangOeffnen, id)) return fehler;
    {
        std::lock_guard lock(sperre_);
        // Several connections can be open on one output at once; offen counts them.
        ++ausgaenge_[id].offen;
    }
    verbindung = std::make_unique<TLoopbackAusgang>(*this, id, fenster);
    return Midiergebnis::KeinFehler;
}

uint16_t TLoopbackBackend::AusgangLautstaerke(int id, uint32_t lautstaerke) {
    if (!Gueltig(id, ausgangsnamen_.size())) return Midiergebnis::UngueltigeGeraetenummer;
    if (auto fehler = Stoerung(TLoopbackStoerung::Lautstaerke, id)) return fehler;
    std::lock_guard lock(sperre_);
    ausgaenge_[id].lautstaerke = lautstaerke;
    return Midiergebnis::KeinFehler;
}

uint16_t TLoopbackBackend::Eingangsfaehigkeiten(int id, TEingangsfaehigkeiten& faehigkeiten) const {
    if (!Gueltig(id, eingangsnamen_.size())) return Midiergebnis::UngueltigeGeraetenummer;
    if (auto fehler = Stoerung(TLoopbackStoerung::Eingangsfaehigkeiten, id)) return fehler;
    faehigkeiten = TEingangsfaehigkeiten{};
    faehigkeiten.Name = eingangsnamen_[id];
    return Midiergebnis::KeinFehler;
}

uint16_t TLoopbackBackend::EingangOeffnen(int id, TMidiRueckruf rueckruf, void* instanz,
                                          std::unique_ptr<TMidiEingangsverbindung>& verbindung) {
    if (!Gueltig(id, eingangsnamen_.size())) return Midiergebnis::UngueltigeGeraetenummer;
    // A null callback is refused before any fault is looked up.
    if (rueckruf == nullptr) return Midiergebnis::UngueltigerParameter;
    if (auto fehler = Stoerung(TLoopbackStoerung::EingangOeffnen, id)) return fehler;
    // The delivery is made outside the lock; if the input is taken, it is destroyed again when the
    // call returns with Belegt.
    auto zustellung = std::make_unique<TEingangszustellung>(rueckruf, instanz);
    std::lock_guard lock(sperre_);
    // A second open of the same input is refused while the first connection still holds the slot.
    if (eingaenge_[id] != nullptr) return Midiergebnis::Belegt;
    eingaenge_[id] = zustellung.get();
    verbindung = std::make_unique<TLoopbackEingang>(*this, id, std::move(zustellung));
    return Midiergebnis::KeinFehler;
}

void TLoopbackBackend::Stoere(TLoopbackStoerung art, int id, uint16_t ergebnis) {
    std::lock_guard lock(sperre_);
    // Setting KeinFehler removes the fault, so the operation works again.
    if (ergebnis == Midiergebnis::KeinFehler)
        stoerungen_.erase({art, id});
    else
        stoerungen_[{art, id}] = ergebnis;
}

uint16_t TLoopbackBackend::Stoerung(TLoopbackStoerung art, int id) const {
    std::lock_guard lock(sperre_);
    const auto it = stoerungen_.find({art, id});
    return it == stoerungen_.end() ? Midiergebnis::KeinFehler : it->second;
}

void TLoopbackBackend::Spielen(int id, const std::vector<uint8_t>& bytes) {
    // The lock stays held while delivering so that the input cannot be closed
    // and freed half-way.
    std::lock_guard lock(sperre_);
    // An id without an open input drops the bytes. Delivery runs the callback with both this lock
    // and the delivery's own lock held.
    if (Gueltig(id, eingaenge_.size()) && eingaenge_[id] != nullptr)
        eingaenge_[id]->Zustellen(bytes.data(), bytes.size());
}

void TLoopbackBackend::EingangZuruecksetzen(int id) {
    std::lock_guard lock(sperre_);
    // Hands back every queued buffer of input id, as a reset of that device would.
    if (Gueltig(id, eingaenge_.size()) && eingaenge_[id] != nullptr) eingaenge_[id]->Zuruecksetzen();
}

void TLoopbackBackend::Ausgeben(int id, std::vector<uint8_t> bytes) {
    std::lock_guard lock(sperre_);
    // The output loops back into the input with the same id before the bytes are recorded; the
    // record keeps the messages in the order they were sent.
    if (Gueltig(id, eingaenge_.size()) && eingaenge_[id] != nullptr)
        eingaenge_[id]->Zustellen(bytes.data(), bytes.size());
    ausgaenge_[id].gesendet.push_back(std::move(bytes));
}

void TLoopbackBackend::Zurueckgesetzt(int id) {
    std::lock_guard lock(sperre_);
    ++ausgaenge_[id].rueckgesetzt;
}

void TLoopbackBackend::AusgangGeschlossen(int id) {
    std::lock_guard lock(sperre_);
    --ausgaenge_[id].offen;
}

void TLoopbackBackend::EingangAbmelden(int id, TEingangszustellung* zustellung) {
    std::lock_guard lock(sperre_);
    if (eingaenge_[id] == zustellung) eingaenge_[id] = nullptr;
}

std::vector<std::vector<uint8_t>> TLoopbackBackend::Gesendet(int id) const {
    std::lock_guard lock(sperre_);
    // Returns a copy taken under the lock. An invalid id gives an empty list here and 0 in the
    // getters below.
    return Gueltig(id, ausgaenge_.size()) ? ausgaenge_[id].gesendet
                                          : std::vector<std::vector<uint8_t>>{};
}

int TLoopbackBackend::Rueckgesetzt(int id) const {
    std::lock_guard lock(sperre_);
    return Gueltig(id, ausgaenge_.size()) ? ausgaenge_[id].rueckgesetzt : 0;
}

uint32_t TLoopbackBackend::Lautstaerke(int id) const {
    std::lock_guard lock(sperre_);
    return Gueltig(id, ausgaenge_.size()) ? ausgaenge_[id].lautstaerke : 0;
}

int TLoopbackBackend::OffeneAusgaenge(int id) const {
    std::lock_guard lock(sperre_);
    return Gueltig(id, ausgaenge_.size()) ? ausgaenge_[id].offen : 0;
}
