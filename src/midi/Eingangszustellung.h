#pragma once
// The part of an input back end that is the same for every device: it turns
// complete received messages into calls of the input callback, fills the
// system exclusive buffers the owner handed over (a long message spreads over
// as many buffers as it needs; without a free buffer the rest is dropped),
// stamps the time since Starten and gives every buffer back on reset.
//
// Delivery and every change of state take one lock, so that after Stoppen,
// Zuruecksetzen or Schliessen has returned no callback is running that could
// still touch a buffer or the ring the owner is about to free.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

#include "midi/MidiHandler.h"

struct TMidiHeader;

class TEingangszustellung {
  public:
    TEingangszustellung(TMidiRueckruf rueckruf, void* instanz)
        : rueckruf_(rueckruf), instanz_(instanz) {}

    uint16_t Starten();
    uint16_t Stoppen();
    uint16_t Zuruecksetzen();
    uint16_t PufferHinzufuegen(TMidiHeader& header);
    uint16_t Schliessen();

    // Back-end thread: one complete message (a short message of 1..3 bytes or
    // a system exclusive message from 0xF0). Ignored unless started.
    void Zustellen(const uint8_t* bytes, std::size_t anzahl);

  private:
    uint32_t Zeitstempel() const;
    void ZustellenLang(const uint8_t* bytes, std::size_t anzahl, uint32_t zeit);
    void PufferZurueckgeben(TMidiHeader& header, uint32_t zeit);

    TMidiRueckruf rueckruf_;
    void* instanz_;
    std::mutex sperre_;
    std::deque<TMidiHeader*> puffer_;
    std::chrono::steady_clock::time_point start_{};
    bool laeuft_ = false;
    bool geschlossen_ = false;
};
