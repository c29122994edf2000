/*
 * Lists the ALSA sequencer's or JACK's MIDI ports through RtMidi and opens one of them as an
 * output or input connection. The back end keeps one RtMidiOut and one RtMidiIn only for listing.
 * Each query rebuilds the list of port names from them, leaving out names that start with
 * Clientname, and a device id is a position in that filtered list. Opening resolves the id to a
 * name, makes a fresh RtMidi client and finds that name's index in the new client's own view.
 * Output connections send bytes directly, input connections hand received bytes to a
 * TEingangszustellung from RtMidi's callback, and RtMidiError exceptions become Midiergebnis
 * codes.
 */
#include "platform/midi/RtMidiBackend.h"

#include <rtmidi/RtMidi.h>

#include <algorithm>

#include "midi/Eingangszustellung.h"
#include "midi/KlingendeNoten.h"
#include "midi/LangeAusgabe.h"
#include "midi/MidiErgebnis.h"
#include "midi/MidiHeader.h"
#include "midi/MyMidiEvent.h"

namespace {
constexpr const char* Ausgangsportname = "Ausgang";
constexpr const char* Eingangsportname = "Eingang";

// Only Alsa maps to LINUX_ALSA; the one other value, Jack, maps to UNIX_JACK.
RtMidi::Api Api(TRtMidiBackend::TSchnittstelle schnittstelle) {
    return schnittstelle == TRtMidiBackend::TSchnittstelle::Alsa ? RtMidi::LINUX_ALSA
                                                                 : RtMidi::UNIX_JACK;
}

// RtMidi reports warnings (no JACK server, a vanished port) through this hook
// instead of standard error; the result codes say what went wrong.
void Schweigen(RtMidiError::Type, const std::string&, void*) {}

// rfind with start position 0 can only match at the front, so this is a prefix test: true for any
// port name that begins with Clientname.
bool Eigener(const std::string& name) {
    return name.rfind(TRtMidiBackend::Clientname, 0) == 0;
}

// The returned index is the device id used by every query below. Empty names and this program's
// own ports are skipped. An RtMidiError stops the scan and returns whatever was gathered so far,
// possibly nothing.
std::vector<std::string> Fremde(RtMidi& rtmidi) {
    std::vector<std::string> namen;
    try {
        const unsigned anzahl = rtmidi.getPortCount();
        for (unsigned i = 0; i < anzahl; ++i) {
            std::string name = rtmidi.getPortName(i);
            if (!name.empty() && !Eigener(name)) namen.push_back(std::move(name));
        }
    } catch (const RtMidiError&) {
    }
    return namen;
}

// The index of the port name in this client's view; none when gone.
int Portnummer(RtMidi& rtmidi, const std::string& name) {
    // The first match wins, so duplicate names resolve to the lowest index. RtMidiError is not
    // caught here; both callers call this inside their own try blocks.
    const unsigned anzahl = rtmidi.getPortCount();
    for (unsigned i = 0; i < anzahl; ++i)
        if (rtmidi.getPortName(i) == name) return static_cast<int>(i);
    return -1;
}

// INVALID_DEVICE and NO_DEVICES_FOUND share one code, as do INVALID_PARAMETER and INVALID_USE;
// every other type, warnings included, becomes the generic Fehler.
uint16_t Ergebnis(const RtMidiError& fehler) {
    switch (fehler.getType()) {
    case RtMidiError::INVALID_DEVICE:
    case RtMidiError::NO_DEVICES_FOUND: return Midiergebnis::UngueltigeGeraetenummer;
    case RtMidiError::MEMORY_ERROR: return Midiergebnis::KeinSpeicher;
    case RtMidiError::INVALID_PARAMETER:
    case RtMidiError::INVALID_USE: return Midiergebnis::UngueltigerParameter;
    case RtMidiError::DRIVER_ERROR: return Midiergebnis::KeinTreiber;
    default: return Midiergebnis::Fehler;
    }
}

// Owns its own RtMidiOut client. fenster_ is only passed on to LangeAusgabeFertig, and noten_ is
// fed each short message that was actually sent.
class TRtMidiAusgang : public TMidiAusgangsverbindung {
  public:
    TRtMidiAusgang(std::unique_ptr<RtMidiOut> rtmidi, TNachrichtenfenster* fenster)
        : rtmidi_(std::move(rtmidi)), fenster_(fenster) {}

    uint16_t SendeKurz(uint32_t nachricht) override {
        const auto status = static_cast<uint8_t>(nachricht);
        // The low byte is the status; a value below 0x80 is a data byte, so the packed message is
        // rejected. The following bytes are masked to 7 bits. For example, 0x00403C90 with a
        // three-byte length sends 90 3C 40.
        if (status < 0x80) return Midiergebnis::UngueltigerParameter;
        std::vector<unsigned char> bytes{status};
        for (int i = 1; i < LaengeKurznachricht(status); ++i)
            bytes.push_back(static_cast<unsigned char>(nachricht >> (8 * i)) & 0x7F);
        // A nonzero result means failure; KeinFehler is treated as false here. On failure noten_
        // is not updated.
        if (auto fehler = Senden(bytes)) return fehler;
        noten_.Verfolge(nachricht);
        return Midiergebnis::KeinFehler;
    }
    uint16_t SendeLang(TMidiHeader& header) override {
        if (auto fehler = LangeAusgabePruefen(header)) return fehler;
        // The queued flag is set before sending and cleared again on failure, so a buffer that was
        // not sent is never left marked as queued.
        header.Setze(TMidiHeader::InWarteschlange);
        const uint16_t ergebnis =
            Senden(std::vector<unsigned char>(header.Daten, header.Daten + header.Pufferlaenge));
        if (ergebnis != Midiergebnis::KeinFehler) {
            header.Loesche(TMidiHeader::InWarteschlange);
            return ergebnis;
        }
        LangeAusgabeFertig(fenster_, header);
        return Midiergebnis::KeinFehler;
    }
    uint16_t Zuruecksetzen() override {
        uint16_t ergebnis = Midiergebnis::KeinFehler;
        // Each message is sent as three bytes, low byte first. Sending goes on after a failure,
        // and the last error seen is the result.
        for (uint32_t nachricht : noten_.Ausschalten()) {
            const std::vector<unsigned char> bytes{static_cast<unsigned char>(nachricht),
                                                   static_cast<unsigned char>(nachricht >> 8),
                                                   static_cast<unsigned char>(nachricht >> 16)};
            if (auto fehler = Senden(bytes)) ergebnis = fehler;
        }
        return ergebnis;
    }
    // Only the port is closed; the RtMidiOut client lives until this connection is destroyed.
    uint16_t Schliessen() override {
        try {
            rtmidi_->closePort();
        } catch (const RtMidiError& fehler) {
            return Ergebnis(fehler);
        }
        return Midiergebnis::KeinFehler;
    }

  private:
    uint16_t Senden(const std::vector<unsigned char>& bytes) {
        // An empty byte vector never reaches RtMidi and counts as success.
        if (bytes.empty()) return Midiergebnis::KeinFehler;
        try {
            rtmidi_->sendMessage(&bytes);
        } catch (const RtMidiError& fehler) {
            return Ergebnis(fehler);
        }
        return Midiergebnis::KeinFehler;
    }

    std::unique_ptr<RtMidiOut> rtmidi_;
    TNachrichtenfenster* fenster_;
    TKlingendeNoten noten_;
};

class TRtMidiEingang : public TMidiEingangsverbindung {
  public:
    TRtMidiEingang(TMidiRueckruf rueckruf, void* instanz) : zustellung_(rueckruf, instanz) {}
    // The client goes first, so that its thread has stopped before the
    // delivery it calls into is destroyed.
    ~TRtMidiEingang() override { rtmidi_.reset(); }

    // Ownership is taken first, so the client is freed with this object even when a later step
    // throws. ignoreTypes(false, true, true) lets system exclusive through and drops timing and
    // active sensing. The callback is installed before openPort so that no message arrives without
    // it.
    uint16_t Verbinden(std::unique_ptr<RtMidiIn> rtmidi, int portnummer) {
        rtmidi_ = std::move(rtmidi);
        try {
            rtmidi_->ignoreTypes(false, true, true);
            rtmidi_->setCallback(&Empfangen, &zustellung_);
            rtmidi_->openPort(static_cast<unsigned>(portnummer), Eingangsportname);
        } catch (const RtMidiError& fehler) {
            return Ergebnis(fehler);
        }
        // A port that did not open without throwing is reported as Belegt.
        return rtmidi_->isPortOpen() ? Midiergebnis::KeinFehler : Midiergebnis::Belegt;
    }

    uint16_t Starten() override { return zustellung_.Starten(); }
    uint16_t Stoppen() override { return zustellung_.Stoppen(); }
    uint16_t Zuruecksetzen() override { return zustellung_.Zuruecksetzen(); }
    uint16_t PufferHinzufuegen(TMidiHeader& header) override {
        return zustellung_.PufferHinzufuegen(header);
    }
    uint16_t Schliessen() override {
        // If the delivery refuses to close, the port stays open with its callback. Otherwise the
        // callback is cancelled before closePort.
        const uint16_t ergebnis = zustellung_.Schliessen();
        if (ergebnis != Midiergebnis::KeinFehler) return ergebnis;
        try {
            rtmidi_->cancelCallback();
            rtmidi_->closePort();
        } catch (const RtMidiError& fehler) {
            return Ergebnis(fehler);
        }
        return Midiergebnis::KeinFehler;
    }

  private:
    // RtMidi calls this on its own thread. The user pointer is &zustellung_ as given to
    // setCallback, and the timestamp is ignored.
    static void Empfangen(double, std::vector<unsigned char>* nachricht, void* zustellung) {
        if (nachricht != nullptr)
            static_cast<TEingangszustellung*>(zustellung)->Zustellen(nachricht->data(),
                                                                     nachricht->size());
    }

    TEingangszustellung zustellung_;
    std::unique_ptr<RtMidiIn> rtmidi_;
};
} // namespace

// Only APIs compiled into RtMidi are tried: ALSA first, then JACK. The constructor throws
// RtMidiError when its listing clients cannot be created, and that moves on to the next API.
// nullptr means neither worked.
std::unique_ptr<TRtMidiBackend> TRtMidiBackend::Erzeuge() {
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    const auto hat = [&apis](RtMidi::Api api) {
        return std::find(apis.begin(), apis.end(), api) != apis.end();
    };
    if (hat(RtMidi::LINUX_ALSA)) {
        try {
            return std::make_unique<TRtMidiBackend>(TSchnittstelle::Alsa);
        } catch (const RtMidiError&) {
            // no sequencer on this machine
        }
    }
    if (hat(RtMidi::UNIX_JACK)) {
        try {
            return std::make_unique<TRtMidiBackend>(TSchnittstelle::Jack);
        } catch (const RtMidiError&) {
        }
    }
    return nullptr;
}

// If a listing client cannot be created, the RtMidiError propagates to the caller; Erzeuge catches
// it. Warnings are silenced on both listing clients.
TRtMidiBackend::TRtMidiBackend(TSchnittstelle schnittstelle) : schnittstelle_(schnittstelle) {
    ausgangsliste_ = std::make_unique<RtMidiOut>(Api(schnittstelle), Clientname);
    ausgangsliste_->setErrorCallback(&Schweigen);
    eingangsliste_ = std::make_unique<RtMidiIn>(Api(schnittstelle), Clientname);
    eingangsliste_->setErrorCallback(&Schweigen);
}

TRtMidiBackend::~TRtMidiBackend() = default;

std::vector<std::string> TRtMidiBackend::Ausgaenge() const { return Fremde(*ausgangsliste_); }
std::vector<std::string> TRtMidiBackend::Eingaenge() const { return Fremde(*eingangsliste_); }

// Each count rebuilds the list. Ports can appear or vanish between calls, so a count and a later
// id may disagree, and every id-taking method checks the id against a fresh list.
int TRtMidiBackend::AnzahlAusgaenge() const { return static_cast<int>(Ausgaenge().size()); }
int TRtMidiBackend::AnzahlEingaenge() const { return static_cast<int>(Eingaenge().size()); }

uint16_t TRtMidiBackend::Ausgangsfaehigkeiten(int id, TAusgangsfaehigkeiten& faehigkeiten) const {
    const auto namen = Ausgaenge();
    if (id < 0 || id >= static_cast<int>(namen.size())) return Midiergebnis::UngueltigeGeraetenummer;
    // The structure is reset before filling, so no field from an earlier device survives.
    faehigkeiten = TAusgangsfaehigkeiten{};
    faehigkeiten.Name = namen[id];
    faehigkeiten.Technologie = Midigeraeteart::Anschluss;
    return Midiergebnis::KeinFehler;
}

uint16_t TRtMidiBackend::Eingangsfaehigkeiten(int id, TEingangsfaehigkeiten& faehigkeiten) const {
    const auto namen = Eingaenge();
    if (id < 0 || id >= static_cast<int>(namen.size())) return Midiergebnis::UngueltigeGeraetenummer;
    faehigkeiten = TEingangsfaehigkeiten{};
    faehigkeiten.Name = namen[id];
    return Midiergebnis::KeinFehler;
}

// The filtered list differs from the raw port list, so the id is not a port index. For example,
// with ports "Velmor:0" and "Synth:0", id 0 is "Synth:0", which is port index 1 and is found here
// by name. verbindung is assigned only on success.
uint16_t TRtMidiBackend::AusgangOeffnen(int id, TNachrichtenfenster* fenster,
                                        std::unique_ptr<TMidiAusgangsverbindung>& verbindung) {
    const auto namen = Ausgaenge();
    if (id < 0 || id >= static_cast<int>(namen.size())) return Midiergebnis::UngueltigeGeraetenummer;
    try {
        auto rtmidi = std::make_unique<RtMidiOut>(Api(schnittstelle_), Clientname);
        rtmidi->setErrorCallback(&Schweigen);
        const int portnummer = Portnummer(*rtmidi, namen[id]);
        if (portnummer < 0) return Midiergebnis::UngueltigeGeraetenummer;
        rtmidi->openPort(static_cast<unsigned>(portnummer), Ausgangsportname);
        if (!rtmidi->isPortOpen()) return Midiergebnis::Belegt;
        verbindung = std::make_unique<TRtMidiAusgang>(std::move(rtmidi), fenster);
    } catch (const RtMidiError& fehler) {
        return Ergebnis(fehler);
    }
    return Midiergebnis::KeinFehler;
}

// Volume is not supported. Valid ids get NichtUnterstuetzt and invalid ones
// UngueltigeGeraetenummer.
uint16_t TRtMidiBackend::AusgangLautstaerke(int id, uint32_t) {
    if (id < 0 || id >= AnzahlAusgaenge()) return Midiergebnis::UngueltigeGeraetenummer;
    return Midiergebnis::NichtUnterstuetzt;
}

uint16_t TRtMidiBackend::EingangOeffnen(int id, TMidiRueckruf rueckruf, void* instanz,
                                        std::unique_ptr<TMidiEingangsverbindung>& verbindung) {
    const auto namen = Eingaenge();
    if (id < 0 || id >= static_cast<int>(namen.size())) return Midiergebnis::UngueltigeGeraetenummer;
    // A null callback is rejected before any RtMidi client is created.
    if (rueckruf == nullptr) return Midiergebnis::UngueltigerParameter;
    try {
        auto rtmidi = std::make_unique<RtMidiIn>(Api(schnittstelle_), Clientname);
        rtmidi->setErrorCallback(&Schweigen);
        const int portnummer = Portnummer(*rtmidi, namen[id]);
        if (portnummer < 0) return Midiergebnis::UngueltigeGeraetenummer;
        auto eingang = std::make_unique<TRtMidiEingang>(rueckruf, instanz);
        // If Verbinden fails, eingang is destroyed here along with the client it now owns, and
        // verbindung is left untouched.
        if (auto fehler = eingang->Verbinden(std::move(rtmidi), portnummer)) return fehler;
        verbindung = std::move(eingang);
    } catch (const RtMidiError& fehler) {
        return Ergebnis(fehler);
    }
    return Midiergebnis::KeinFehler;
}
