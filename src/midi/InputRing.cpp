/*
 * Sets up the ring storage and steps the producer's put pointer and the consumer's get pointer
 * through it, each wrapping from ende_ back to erster_.
 */
#include "midi/InputRing.h"

#include <new>

std::unique_ptr<InputRing> InputRing::Erzeuge(uint16_t kapazitaet) {
    std::unique_ptr<InputRing> ring(new (std::nothrow) InputRing);
    if (!ring) return nullptr;
    // With capacity 0 no array is made and all pointers stay null; Schreibe then always fails,
    // because the count is never below 0.
    if (kapazitaet > 0) {
        ring->eintraege_.reset(new (std::nothrow) TRingEintrag[kapazitaet]());
        if (!ring->eintraege_) return nullptr;
    }
    ring->erster_ = ring->eintraege_.get();
    ring->ende_ = ring->erster_ + kapazitaet;
    ring->put_ = ring->erster_;
    ring->get_ = ring->erster_;
    ring->kapazitaet_ = kapazitaet;
    return ring;
}

TRingEintrag* InputRing::Weiter(TRingEintrag* zeiger) const {
    ++zeiger;
    // With capacity 4, the step from erster_+3 wraps back to erster_.
    return zeiger == ende_ ? erster_ : zeiger;
}

bool InputRing::Schreibe(const TRingEintrag& eintrag) {
    if (anzahl_.load(std::memory_order_acquire) >= kapazitaet_) return false;
    *put_ = eintrag;
    put_ = Weiter(put_);
    anzahl_.fetch_add(1, std::memory_order_release);
    return true;
}

bool InputRing::LiesAeltesten(TRingEintrag& eintrag) const {
    if (anzahl_.load(std::memory_order_acquire) == 0) return false;
    // The entry stays in place until EntferneAeltesten, so the consumer can read it again.
    eintrag = *get_;
    return true;
}

bool InputRing::EntferneAeltesten() {
    if (anzahl_.load(std::memory_order_acquire) == 0) return false;
    get_ = Weiter(get_);
    anzahl_.fetch_sub(1, std::memory_order_release);
    return true;
}
