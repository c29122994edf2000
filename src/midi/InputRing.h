#pragma once
// The input ring through which the input callback hands received events to the
// main thread. Exactly one producer (the callback) and one consumer (the main
// thread): the producer owns the put pointer, the consumer the get pointer,
// and the count is atomic. The producer publishes an entry with a release
// increment; the consumer sees it with an acquire load, and hands a slot back
// with a release decrement that the producer acquires before reusing it.
#include <atomic>
#include <cstdint>
#include <memory>

struct TMidiHeader;

struct TRingEintrag {
    uint32_t Zeit = 0;        // time stamp, ms
    uint32_t Nachricht = 0;   // short message: status | data1 << 8 | data2 << 16
    TMidiHeader* Header = nullptr; // a received system exclusive buffer, or none
};

class InputRing {
  public:
    // A ring for kapazitaet entries; none when memory runs out.
    static std::unique_ptr<InputRing> Erzeuge(uint16_t kapazitaet);

    // Producer: appends an entry; false (nothing written) when the ring is full.
    bool Schreibe(const TRingEintrag& eintrag);
    // Consumer: copies the oldest entry without removing it; false when empty.
    bool LiesAeltesten(TRingEintrag& eintrag) const;
    // Consumer: removes the oldest entry; false when empty.
    bool EntferneAeltesten();

    uint16_t Anzahl() const { return anzahl_.load(std::memory_order_acquire); }
    uint16_t Kapazitaet() const { return kapazitaet_; }
    // Non-zero once an entry had to be dropped because the ring was full.
    uint16_t Fehlercode() const { return fehler_.load(std::memory_order_relaxed); }
    void SetzeFehlercode(uint16_t code) { fehler_.store(code, std::memory_order_relaxed); }

    const TRingEintrag* Erster() const { return erster_; }
    const TRingEintrag* Ende() const { return ende_; }
    const TRingEintrag* Put() const { return put_; }
    const TRingEintrag* Get() const { return get_; }

  private:
    InputRing() = default;
    TRingEintrag* Weiter(TRingEintrag* zeiger) const;

    std::unique_ptr<TRingEintrag[]> eintraege_;
    TRingEintrag* erster_ = nullptr;
    TRingEintrag* ende_ = nullptr;
    TRingEintrag* put_ = nullptr; // producer only
    TRingEintrag* get_ = nullptr; // consumer only
    std::atomic<uint16_t> fehler_{0};
    uint16_t kapazitaet_ = 0;
    std::atomic<uint16_t> anzahl_{0};
};
