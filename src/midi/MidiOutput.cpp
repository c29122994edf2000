/*
 * Sends MIDI through one output device of a back end, where id −1 is the mapper. Each system
 * exclusive message gets its own buffer, which is kept in laufend_ until the device's completion
 * message reaches fenster_. Fensterbehandlung then frees that buffer and fires Onmidioutput.
 * Failing device calls raise EmidioutputError with the text of the result code.
 */
#include "midi/MidiOutput.h"

#include <algorithm>
#include <new>

#include "midi/MidiErgebnis.h"
#include "midi/MyMidiEvent.h"
#include "midi/MyMidiHdr.h"
#include "model/Ausnahmen.h"

TMidiOutput::TMidiOutput(TMidiBackend& backend)
    : backend_(backend),
      fenster_([this](uint32_t nachricht, uintptr_t parameter) {
          Fensterbehandlung(nachricht, parameter);
      }),
      anzahlGeraete_(backend.AnzahlAusgaenge()) {}

TMidiOutput::~TMidiOutput() {
    try {
        Close();
    } catch (const EmidioutputError&) {
        // Closing on the way out: nothing left to tell.
    }
}

void TMidiOutput::Pruefe(uint16_t ergebnis) {
    letztesErgebnis_ = ergebnis;
    if (ergebnis != Midiergebnis::KeinFehler) throw EmidioutputError(ErrorText(ergebnis));
}

void TMidiOutput::SetDeviceID(int32_t id) {
    if (IstOffen()) throw EmidioutputError("Change to DeviceID while device was open");
    // −1 is allowed here because the mapper is a valid output.
    if (id < -1 || id >= anzahlGeraete_) throw EmidioutputError("Invalid device ID");
    deviceId_ = id;
    TAusgangsfaehigkeiten faehigkeiten;
    Pruefe(backend_.Ausgangsfaehigkeiten(id, faehigkeiten));
    faehigkeiten_ = std::move(faehigkeiten);
    productName_ = faehigkeiten_.Name;
}

void TMidiOutput::SetProductName(const std::string& name) {
    if (IstOffen()) throw EmidioutputError("Change to ProductName while device was open");
    // The search starts at the mapper, so its name is matched before any numbered device.
    for (int32_t id = -1; id < anzahlGeraete_; ++id) {
        TAusgangsfaehigkeiten faehigkeiten;
        Pruefe(backend_.Ausgangsfaehigkeiten(id, faehigkeiten));
        if (faehigkeiten.Name == name) {
            SetDeviceID(id);
            return;
        }
    }
    throw EmidioutputError("MIDI output Device " + name + " not installed");
}

void TMidiOutput::Open() {
    if (IstOffen()) return;
    if (!kontext_) kontext_ = std::make_unique<CallbackContext>();
    kontext_->Fenster = &fenster_;
    const uint16_t ergebnis = backend_.AusgangOeffnen(deviceId_, &fenster_, verbindung_);
    if (ergebnis != Midiergebnis::KeinFehler) {
        // A failed open leaves neither a connection nor a context behind, and the component stays
        // closed.
        verbindung_.reset();
        kontext_.reset();
        Pruefe(ergebnis);
    }
    letztesErgebnis_ = ergebnis;
    zustand_ = Offen;
}

void TMidiOutput::Close() {
    if (!IstOffen()) return;
    // The device is given up even when it reports a failure, so that a broken
    // device can always be closed and opened again.
    const uint16_t zurueck = verbindung_->Zuruecksetzen();
    const uint16_t geschlossen = verbindung_->Schliessen();
    verbindung_.reset();
    zustand_ = Geschlossen;
    Pruefe(zurueck);
    Pruefe(geschlossen);
}

void TMidiOutput::SendEvent(const TMyMidiEvent& ereignis) {
    if (!IstOffen()) throw EmidioutputError("MIDI Output device not open");
    if (ereignis.IstLang())
        SendSysex(ereignis.sysexData.get(), ereignis.sysexData ? ereignis.sysexLength : 0);
    else
        SendShort(ereignis.status, ereignis.data1, ereignis.data2);
}

void TMidiOutput::SendShort(uint8_t status, uint8_t data1, uint8_t data2) {
    if (!verbindung_) Pruefe(Midiergebnis::UngueltigesHandle);
    Pruefe(verbindung_->SendeKurz(PackeKurznachricht(status, data1, data2)));
}

void TMidiOutput::SendSysex(const uint8_t* bytes, uint16_t anzahl) {
    if (!verbindung_) Pruefe(Midiergebnis::UngueltigesHandle);
    if (bytes == nullptr || anzahl == 0) return; // nothing to send
    std::unique_ptr<TMyMidiHdr> puffer;
    try {
        // A failed allocation becomes KeinSpeicher, and Pruefe throws, so puffer is never null
        // below.
        puffer = std::make_unique<TMyMidiHdr>(anzahl);
    } catch (const std::bad_alloc&) {
        Pruefe(Midiergebnis::KeinSpeicher);
    }
    std::copy_n(bytes, anzahl, puffer->Daten());
    TMidiHeader* header = puffer->Header();
    header->Benutzer = puffer.get();
    Pruefe(HeaderVorbereiten(*header));
    // The buffer enters laufend_ before it is sent, so the completion message always finds it. If
    // the send fails, pop_back destroys it again.
    laufend_.push_back(std::move(puffer));
    const uint16_t ergebnis = verbindung_->SendeLang(*header);
    if (ergebnis != Midiergebnis::KeinFehler) {
        laufend_.pop_back();
        Pruefe(ergebnis);
    }
    letztesErgebnis_ = ergebnis;
}

void TMidiOutput::SetVolume(uint16_t rechts, uint16_t links) {
    // Both channels pack into one value: rechts 0x8000 and links 0xFFFF give 0x8000FFFF. No open
    // check is made here.
    Pruefe(backend_.AusgangLautstaerke(deviceId_, uint32_t{rechts} << 16 | links));
}

void TMidiOutput::Fensterbehandlung(uint32_t nachricht, uintptr_t parameter) {
    if (nachricht == Fensternachricht::AusgabeFertig)
        SysexFertig(reinterpret_cast<TMidiHeader*>(parameter));
}

void TMidiOutput::SysexFertig(TMidiHeader* header) {
    // Only buffers of this component are freed; anything else is ignored.
    const auto it = std::find_if(laufend_.begin(), laufend_.end(),
                                 [header](const auto& puffer) { return puffer->Header() == header; });
    // Headers not in laufend_ are ignored. Erasing the wrapper frees its bytes, and Onmidioutput
    // fires once for each completed buffer.
    if (it == laufend_.end()) return;
    HeaderFreigeben(*header);
    laufend_.erase(it);
    if (Onmidioutput) Onmidioutput();
}
