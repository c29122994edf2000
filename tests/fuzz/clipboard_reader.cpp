// Clipboard and pattern-file reader on arbitrary bytes: it must fill the
// copy or raise the program's format error and leave the copy as it was,
// never crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "files/Ablage.h"
#include "model/Ausnahmen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    TAblage ablage;
    const std::string leer = ablage.Save();
    try {
        ablage.Load(std::span<const uint8_t>(daten, groesse));
    } catch (const EVelmorException&) {
        if (ablage.Save() != leer) std::abort(); // a refused file changes nothing
        return 0;
    }
    if (ablage.istNotenablageLeer()) return 0; // nothing is written without slices
    // What was read is written in a form that reads back to the same content.
    const std::string bytes = ablage.Save();
    TAblage wieder;
    wieder.Load(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (wieder.Save() != bytes || wieder.GetAnzSpuren() != ablage.GetAnzSpuren() ||
        wieder.GetTaktzahl() != ablage.GetTaktzahl())
        std::abort();
    for (int spur = ablage.GetErsteSpur(); spur != TAblage::KeineSpur;
         spur = ablage.GetNaechsteSpur())
        if (spur < 1 || spur > TAblage::MaxSpuren) std::abort();
    return 0;
}
