#pragma once
// What the input callback is given as instance data: where to write (the
// ring), whom to tell (the component's window) and whether only system
// exclusive input is wanted. The output component uses only the window.
#include <atomic>
#include <cstdint>

class InputRing;
class TNachrichtenfenster;

struct CallbackContext {
    InputRing* Ring = nullptr;
    TNachrichtenfenster* Fenster = nullptr;
    // Written on the main thread while the callback may read it.
    std::atomic<uint8_t> SysexOnly{0};
};
