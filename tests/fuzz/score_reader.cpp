// Score-file reader on arbitrary bytes: it must answer a checked composition
// or a message, never crash, hang or grow without bound; what it reads is
// written in a form that reads back to the same score.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "files/Partiturdatei.h"

namespace {
std::optional<std::string> GelesenUndGeschrieben(std::span<const uint8_t> daten) {
    const TLadeergebnis ergebnis = LadeKomposition(daten, "fuzz.vlm");
    if (!ergebnis) return std::nullopt;
    int ersetzt = 0;
    return Partiturbytes(*ergebnis.Komposition, false, {}, ersetzt);
}
} // namespace

// Read, write, read again: the second reading writes the same bytes. One
// score at a time, so that the second keeps the work number of the first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const auto bytes = GelesenUndGeschrieben(std::span<const uint8_t>(daten, groesse));
    if (!bytes) return 0;
    const auto wieder = GelesenUndGeschrieben(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (wieder != bytes) std::abort();
    return 0;
}
