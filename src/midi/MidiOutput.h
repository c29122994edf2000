#pragma once
// One MIDI output device. DeviceID and ProductName may change only while the
// device is closed; −1 is the mapper. Every failing device call raises
// EmidioutputError with the text of its result code, which is kept as the
// last result. Long messages stay alive until the device reports them done on
// the component's window; then Onmidioutput fires (on the main thread).
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "midi/CallbackContext.h"
#include "midi/MidiBackend.h"
#include "midi/Nachrichtenfenster.h"

class TMyMidiEvent;
class TMyMidiHdr;

class TMidiOutput {
  public:
    enum TZustand : uint8_t { Offen = 0, Geschlossen = 1 };

    explicit TMidiOutput(TMidiBackend& backend);
    virtual ~TMidiOutput();
    TMidiOutput(const TMidiOutput&) = delete;
    TMidiOutput& operator=(const TMidiOutput&) = delete;

    int32_t GetDeviceID() const { return deviceId_; }
    void SetDeviceID(int32_t id);
    const std::string& GetProductName() const { return productName_; }
    void SetProductName(const std::string& name);

    virtual void Open();
    virtual void Close();
    virtual void SendEvent(const TMyMidiEvent& ereignis);
    virtual void SendShort(uint8_t status, uint8_t data1, uint8_t data2);
    virtual void SendSysex(const uint8_t* bytes, uint16_t anzahl);
    // Device volume right << 16 | left, addressed by DeviceID.
    void SetVolume(uint16_t rechts, uint16_t links);

    std::function<void()> Onmidioutput;

    bool IstOffen() const { return zustand_ == Offen; }
    TZustand GetZustand() const { return zustand_; }
    uint16_t GetLetztesErgebnis() const { return letztesErgebnis_; }
    const TAusgangsfaehigkeiten& GetFaehigkeiten() const { return faehigkeiten_; }
    int GetAnzGeraete() const { return anzahlGeraete_; }
    // Long messages the device has not reported done yet.
    std::size_t GetAnzLaufendeSysex() const { return laufend_.size(); }
    TNachrichtenfenster& Fenster() { return fenster_; }

  private:
    void Pruefe(uint16_t ergebnis);
    void Fensterbehandlung(uint32_t nachricht, uintptr_t parameter);
    void SysexFertig(TMidiHeader* header);

    TMidiBackend& backend_;
    std::unique_ptr<TMidiAusgangsverbindung> verbindung_;
    TZustand zustand_ = Geschlossen;
    TNachrichtenfenster fenster_;
    std::unique_ptr<CallbackContext> kontext_;
    uint16_t letztesErgebnis_ = 0;
    TAusgangsfaehigkeiten faehigkeiten_;
    int anzahlGeraete_ = 0;
    int32_t deviceId_ = 0;
    std::string productName_;
    std::list<std::unique_ptr<TMyMidiHdr>> laufend_;
};
