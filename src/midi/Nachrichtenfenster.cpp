/*
 * A mutex-guarded queue of message and parameter pairs. Posten appends a pair and wakes any
 * waiter; Verarbeiten drains the queue in order on the handling thread.
 */
#include "midi/Nachrichtenfenster.h"

void TNachrichtenfenster::Posten(uint32_t nachricht, uintptr_t parameter) {
    std::function<void()> wecker;
    {
        std::lock_guard lock(sperre_);
        warteschlange_.emplace_back(nachricht, parameter);
        // The wake-up hook is copied under the lock and called after it is released, so a hook
        // that calls Verarbeiten or SetzeWecker does not deadlock.
        wecker = wecker_;
    }
    signal_.notify_all();
    if (wecker) wecker();
}

int TNachrichtenfenster::Verarbeiten() {
    int anzahl = 0;
    for (;;) {
        std::pair<uint32_t, uintptr_t> naechste;
        {
            std::lock_guard lock(sperre_);
            if (warteschlange_.empty()) return anzahl;
            naechste = warteschlange_.front();
            warteschlange_.pop_front();
        }
        ++anzahl;
        // The handler runs without the lock, so it may post. Messages it posts are handled within
        // this same call.
        if (behandler_) behandler_(naechste.first, naechste.second);
    }
}

bool TNachrichtenfenster::Warten(std::chrono::milliseconds hoechstens) {
    std::unique_lock lock(sperre_);
    return signal_.wait_for(lock, hoechstens, [this] { return !warteschlange_.empty(); });
}

std::size_t TNachrichtenfenster::Wartend() const {
    std::lock_guard lock(sperre_);
    return warteschlange_.size();
}

void TNachrichtenfenster::SetzeWecker(std::function<void()> wecker) {
    std::lock_guard lock(sperre_);
    wecker_ = std::move(wecker);
}
