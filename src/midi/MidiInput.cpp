/*
 * Opening takes three steps in order: ring and callback context first, then the device, then the
 * prepared system exclusive buffers that are handed to it. The callback fills the ring from the
 * back end's thread and posts to fenster_. Fensterbehandlung, on the main thread, fires
 * OnMidiInput or OnOverflow. ReadEvent drains the ring and hands each emptied sysex buffer back to
 * the device. Close undoes the three steps even when the device reports failures.
 */
#include "midi/MidiInput.h"

#include <algorithm>
#include <new>

#include "midi/MidiErgebnis.h"
#include "midi/MidiHandler.h"
#include "midi/MyMidiEvent.h"
#include "midi/MyMidiHdr.h"
#include "model/Ausnahmen.h"

TMidiInput::TMidiInput(TMidiBackend& backend)
    : backend_(backend),
      fenster_([this](uint32_t nachricht, uintptr_t parameter) {
          Fensterbehandlung(nachricht, parameter);
      }),
      anzahlGeraete_(backend.AnzahlEingaenge()) {
    // Without an input device, device 0 cannot be selected; the component is
    // still complete and simply has no device.
    try {
        // With no input devices, anzahlGeraete_ is 0, so id 0 raises "Invalid device ID" and is
        // swallowed. zustand_ is still Erzeugung here, so the open check passes.
        SetDeviceID(0);
    } catch (const EMidiInputError&) {
    }
    zustand_ = Geschlossen;
}

TMidiInput::~TMidiInput() {
    try {
        Close();
    } catch (const EMidiInputError&) {
        // Closing on the way out: nothing left to tell.
    }
}

void TMidiInput::Pruefe(uint16_t ergebnis) {
    // The code is stored even on success, so GetError reports the last result rather than the last
    // failure.
    error_ = ergebnis;
    if (ergebnis != Midiergebnis::KeinFehler) throw EMidiInputError(ErrorText(ergebnis));
}

void TMidiInput::SetDeviceID(int32_t id) {
    if (IstOffen()) throw EMidiInputError("Change to DeviceID while device was open");
    if (id < 0 || id >= anzahlGeraete_) throw EMidiInputError("Invalid device ID");
    deviceId_ = static_cast<uint16_t>(id);
    TEingangsfaehigkeiten faehigkeiten;
    Pruefe(backend_.Eingangsfaehigkeiten(id, faehigkeiten));
    faehigkeiten_ = std::move(faehigkeiten);
    productName_ = faehigkeiten_.Name;
}

void TMidiInput::SetProductName(const std::string& name) {
    if (IstOffen()) throw EMidiInputError("Change to ProductName while device was open");
    // The first device whose name matches wins. A failing capability query on any earlier device
    // aborts the search with that device's error.
    for (int32_t id = 0; id < anzahlGeraete_; ++id) {
        TEingangsfaehigkeiten faehigkeiten;
        Pruefe(backend_.Eingangsfaehigkeiten(id, faehigkeiten));
        if (faehigkeiten.Name == name) {
            SetDeviceID(id);
            return;
        }
    }
    throw EMidiInputError("MIDI Input Device " + name + " not installed ");
}

void TMidiInput::SetSysexBufferSize(uint16_t bytes) {
    if (IstOffen()) throw EMidiInputError("Change to SysexBufferSize while device was open");
    sysexBufferSize_ = bytes;
}

void TMidiInput::SetSysexBufferCount(uint16_t anzahl) {
    if (IstOffen()) throw EMidiInputError("Change to SysexBuffercount while device was open");
    sysexBufferCount_ = anzahl;
}

void TMidiInput::SetSysexOnly(bool nurSysex) {
    sysexOnly_ = nurSysex;
    // This may change while the device is open. The callback thread reads the flag from the
    // context on every short message.
    if (kontext_) kontext_->SysexOnly.store(nurSysex ? 1 : 0, std::memory_order_relaxed);
}

void TMidiInput::Open() {
    if (IstOffen()) return;
    try {
        OeffneGeraet();
        PufferAnlegen();
        // A failure in any step throws into the catch below. That includes a buffer the device
        // refuses part-way through the loop.
        for (auto& puffer : puffer_) Pruefe(verbindung_->PufferHinzufuegen(*puffer->Header()));
        zustand_ = Offen;
    } catch (const std::exception&) {
        // Open leaves the component closed and says nothing; the device it
        // may already hold is given back.
        if (verbindung_) {
            verbindung_->Zuruecksetzen();
            verbindung_->Schliessen();
            verbindung_.reset();
        }
        puffer_.clear();
        ring_.reset();
        kontext_.reset();
    }
}

void TMidiInput::OeffneGeraet() {
    // A ring left from earlier is reused; Close discards it, so a changed capacity takes effect on
    // the next Open. A null ring from Erzeuge becomes KeinSpeicher.
    if (!ring_) ring_ = InputRing::Erzeuge(capacity_);
    if (!ring_) Pruefe(Midiergebnis::KeinSpeicher);
    if (!kontext_) kontext_ = std::make_unique<CallbackContext>();
    kontext_->Ring = ring_.get();
    kontext_->Fenster = &fenster_;
    kontext_->SysexOnly.store(sysexOnly_ ? 1 : 0, std::memory_order_relaxed);
    Pruefe(backend_.EingangOeffnen(deviceId_, &midiHandler, kontext_.get(), verbindung_));
}

void TMidiInput::PufferAnlegen() {
    // With zero buffers or zero size, no sysex buffer is handed to the device and only short
    // messages can be received.
    if (sysexBufferCount_ == 0 || sysexBufferSize_ == 0) return;
    for (uint16_t i = 0; i < sysexBufferCount_; ++i) {
        auto puffer = std::make_unique<TMyMidiHdr>(sysexBufferSize_);
        // Benutzer points back to the owning wrapper.
        puffer->Header()->Benutzer = puffer.get();
        Pruefe(HeaderVorbereiten(*puffer->Header()));
        puffer_.push_back(std::move(puffer));
    }
}

void TMidiInput::Close() {
    if (!verbindung_) return;
    zustand_ = Geschlossen;
    // Every step runs even when one fails, so that the device, the buffers and
    // the ring are never left half freed; the first failure is raised.
    const uint16_t zurueck = verbindung_->Zuruecksetzen();
    const uint16_t geschlossen = verbindung_->Schliessen();
    verbindung_.reset();
    for (auto& puffer : puffer_) HeaderFreigeben(*puffer->Header());
    puffer_.clear();
    ring_.reset();
    // The context itself is kept, but with no ring, so a callback still arriving finds Einreihen
    // returning early.
    if (kontext_) kontext_->Ring = nullptr;
    // Messages still waiting may name the freed buffers; handled while closed
    // they do nothing.
    fenster_.Verarbeiten();
    Pruefe(zurueck);
    Pruefe(geschlossen);
}

void TMidiInput::Start() {
    // A closed component ignores Start and Stop without raising.
    if (IstOffen()) Pruefe(verbindung_->Starten());
}

void TMidiInput::Stop() {
    if (IstOffen()) Pruefe(verbindung_->Stoppen());
}

uint16_t TMidiInput::PendingCount() const { return IstOffen() && ring_ ? ring_->Anzahl() : 0; }

std::unique_ptr<TMyMidiEvent> TMidiInput::ReadEvent() {
    TRingEintrag eintrag;
    if (!IstOffen() || !ring_ || !ring_->LiesAeltesten(eintrag)) return nullptr;
    // The entry leaves the ring before a failing device can raise, so that a
    // broken buffer cannot block the ring for good.
    ring_->EntferneAeltesten();
    return EreignisAusEintrag(eintrag);
}

std::unique_ptr<TMyMidiEvent> TMidiInput::EreignisAusEintrag(const TRingEintrag& eintrag) {
    auto ereignis = std::make_unique<TMyMidiEvent>();
    ereignis->timestamp = eintrag.Zeit;
    if (eintrag.Header == nullptr) {
        // The packed message holds status in the lowest byte, then data1, then data2: 0x00403C90
        // gives status 0x90, data1 0x3C, data2 0x40.
        ereignis->status = static_cast<uint8_t>(eintrag.Nachricht);
        ereignis->data1 = static_cast<uint8_t>(eintrag.Nachricht >> 8);
        ereignis->data2 = static_cast<uint8_t>(eintrag.Nachricht >> 16);
        return ereignis;
    }
    TMidiHeader& header = *eintrag.Header;
    ereignis->status = TMyMidiEvent::SysexStatus;
    // The length is capped by the buffer size, so the copy stays inside the buffer. For example,
    // 100 bytes recorded in a 4096-byte buffer copies 100 bytes.
    const auto laenge = static_cast<uint16_t>(
        std::min(header.AufgezeichneteBytes & 0xFFFF, header.Pufferlaenge));
    ereignis->sysexLength = laenge;
    if (laenge > 0) {
        ereignis->sysexData = std::make_unique<uint8_t[]>(laenge);
        std::copy_n(header.Daten, laenge, ereignis->sysexData.get());
    }
    PufferZurueckgeben(&header);
    return ereignis;
}

void TMidiInput::PufferZurueckgeben(TMidiHeader* header) {
    // Buffers this component does not own, and buffers the device already holds, are left alone.
    // Anything else is prepared again, which clears Fertig, and handed back. Either step may
    // raise.
    if (EigenerPuffer(header) == nullptr || header->Hat(TMidiHeader::InWarteschlange)) return;
    Pruefe(HeaderVorbereiten(*header));
    Pruefe(verbindung_->PufferHinzufuegen(*header));
}

TMyMidiHdr* TMidiInput::EigenerPuffer(const TMidiHeader* header) const {
    // A header freed by Close is no longer in puffer_, so messages naming it find nothing.
    for (const auto& puffer : puffer_)
        if (puffer->Header() == header) return puffer.get();
    return nullptr;
}

void TMidiInput::Fensterbehandlung(uint32_t nachricht, uintptr_t parameter) {
    if (nachricht == Fensternachricht::EingabeDaten) {
        // A data message whose entry an earlier handler already read finds the ring empty and
        // fires no event.
        if (OnMidiInput && IstOffen() && PendingCount() > 0) OnMidiInput();
    } else if (nachricht == Fensternachricht::Ueberlauf) {
        // A system exclusive buffer that found no room goes back to the device.
        if (parameter != 0 && IstOffen())
            PufferZurueckgeben(reinterpret_cast<TMidiHeader*>(parameter));
        if (OnOverflow && IstOffen()) OnOverflow();
    }
}
