#include "files/Datensatz.h"

#include <algorithm>
#include <limits>

void TPartiturSchreiber::Erweiterung(uint8_t tag, uint32_t wert, int nibbles) {
    Aus.Kennung(tag);
    for (int i = nibbles - 1; i >= 0; --i)
        Aus.Byte(Erweiterung::NibbleBasis | ((wert >> (4 * i)) & 0xF));
}

// Reads as many nibbles as follow (at most `nibbles`); a reader of the plain
// form skips the same bytes.
uint32_t TPartiturLeser::LiesErweiterung(int nibbles) {
    uint32_t wert = 0;
    for (int i = 0; i < nibbles; ++i) {
        TLesepuffer probe = Ein;
        const uint8_t b = probe.Byte();
        if (Ein.Ende() || (b & 0xF0) != Erweiterung::NibbleBasis) break;
        Ein.Byte();
        wert = (wert << 4) | (b & 0xF);
    }
    return wert;
}

int32_t TPartiturLeser::Verdoppelt(int32_t wert) const {
    if (!AlteVersion) return wert;
    const int64_t doppelt = int64_t{wert} * 2;
    return static_cast<int32_t>(std::clamp<int64_t>(doppelt, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
