#pragma once
// One MIDI input device. While open, the input callback (midiHandler) writes
// received events into the input ring and tells the component's window; the
// main thread reads them with ReadEvent. Failing device calls raise
// EMidiInputError with the text of the result code; Open alone swallows its
// failures and leaves the component closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "midi/CallbackContext.h"
#include "midi/InputRing.h"
#include "midi/MidiBackend.h"
#include "midi/Nachrichtenfenster.h"

class TMyMidiEvent;
class TMyMidiHdr;

class TMidiInput {
  public:
    enum TZustand : uint8_t { Offen = 0, Geschlossen = 1, Erzeugung = 2 };

    explicit TMidiInput(TMidiBackend& backend);
    ~TMidiInput();
    TMidiInput(const TMidiInput&) = delete;
    TMidiInput& operator=(const TMidiInput&) = delete;

    uint16_t GetDeviceID() const { return deviceId_; }
    // Negative ids and ids beyond the devices raise "Invalid device ID".
    void SetDeviceID(int32_t id);
    const std::string& GetProductName() const { return productName_; }
    void SetProductName(const std::string& name);
    uint16_t GetCapacity() const { return capacity_; }
    // Takes effect when the device is next opened.
    void SetCapacity(uint16_t eintraege) { capacity_ = eintraege; }
    uint16_t GetError() const { return error_; }
    uint16_t GetSysexBufferSize() const { return sysexBufferSize_; }
    void SetSysexBufferSize(uint16_t bytes);
    uint16_t GetSysexBufferCount() const { return sysexBufferCount_; }
    void SetSysexBufferCount(uint16_t anzahl);
    bool GetSysexOnly() const { return sysexOnly_; }
    void SetSysexOnly(bool nurSysex);

    std::function<void()> OnMidiInput;
    std::function<void()> OnOverflow;

    void Open();
    void Close();
    void Start();
    void Stop();
    uint16_t PendingCount() const;
    // The oldest waiting event, removed from the ring; none when closed or empty.
    std::unique_ptr<TMyMidiEvent> ReadEvent();

    bool IstOffen() const { return zustand_ == Offen; }
    TZustand GetZustand() const { return zustand_; }
    int GetAnzGeraete() const { return anzahlGeraete_; }
    const TEingangsfaehigkeiten& GetFaehigkeiten() const { return faehigkeiten_; }
    const InputRing* Ring() const { return ring_.get(); }
    TNachrichtenfenster& Fenster() { return fenster_; }

  private:
    void Pruefe(uint16_t ergebnis);
    void OeffneGeraet();
    void PufferAnlegen();
    void PufferZurueckgeben(TMidiHeader* header);
    std::unique_ptr<TMyMidiEvent> EreignisAusEintrag(const TRingEintrag& eintrag);
    void Fensterbehandlung(uint32_t nachricht, uintptr_t parameter);
    TMyMidiHdr* EigenerPuffer(const TMidiHeader* header) const;

    TMidiBackend& backend_;
    std::unique_ptr<TMidiEingangsverbindung> verbindung_;
    TZustand zustand_ = Erzeugung;
    TNachrichtenfenster fenster_;
    std::unique_ptr<InputRing> ring_;
    std::vector<std::unique_ptr<TMyMidiHdr>> puffer_;
    std::unique_ptr<CallbackContext> kontext_;
    TEingangsfaehigkeiten faehigkeiten_;
    int anzahlGeraete_ = 0;
    uint16_t deviceId_ = 0;
    std::string productName_;
    uint16_t capacity_ = 1024;
    uint16_t error_ = 0;
    uint16_t sysexBufferSize_ = 4096;
    uint16_t sysexBufferCount_ = 16;
    bool sysexOnly_ = false;
};
