// Score-file reader on arbitrary bytes: it must answer a checked composition
// or a message, never crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/Partiturdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const TLadeergebnis ergebnis = LadeKomposition(std::span<const uint8_t>(daten, groesse), "fuzz.vlm");
    if (ergebnis) {
        // What was read can be written again.
        int ersetzt = 0;
        (void)Partiturbytes(*ergebnis.Komposition, false, {}, ersetzt);
    }
    return 0;
}
