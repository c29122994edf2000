#pragma once
// The hidden message window of a MIDI component: back ends and the input
// callback post messages to it from any thread; the main thread handles them
// in order with Verarbeiten. A GUI sets a wake-up hook that schedules
// Verarbeiten on its own thread; tests and the command line wait with Warten.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace Fensternachricht {
inline constexpr uint32_t EingabeDaten = 0x3C3;   // input data waiting
inline constexpr uint32_t LangeEingabe = 0x3C4;   // a system exclusive buffer came back
inline constexpr uint32_t AusgabeFertig = 0x3C9;  // a long output buffer is done
inline constexpr uint32_t Ueberlauf = 0x400;      // the input ring overflowed
} // namespace Fensternachricht

class TNachrichtenfenster {
  public:
    using TBehandler = std::function<void(uint32_t nachricht, uintptr_t parameter)>;

    explicit TNachrichtenfenster(TBehandler behandler) : behandler_(std::move(behandler)) {}

    // Any thread.
    void Posten(uint32_t nachricht, uintptr_t parameter);
    // Main thread: handles every message waiting; returns how many.
    int Verarbeiten();
    // Main thread: waits until a message is waiting or the time is up.
    bool Warten(std::chrono::milliseconds hoechstens);
    std::size_t Wartend() const;
    // Called after every post, on the posting thread.
    void SetzeWecker(std::function<void()> wecker);

  private:
    TBehandler behandler_;
    mutable std::mutex sperre_;
    std::condition_variable signal_;
    std::deque<std::pair<uint32_t, uintptr_t>> warteschlange_;
    std::function<void()> wecker_;
};
