#pragma once
// Tagged records: a one-byte tag followed by its payload, ended by ">".
// Readers skip bytes they do not know one at a time; the end of the file
// ends every open record. The writer and the reader carry the state of one
// file operation (old-version mode, the bar information used for the
// compression of bar records, the options of the save).
#include <cstdint>
#include <memory>
#include <type_traits>

#include "files/Kodierung.h"
#include "model/Ausnahmen.h"
#include "model/TaktInfo.h"

inline constexpr uint8_t Datensatzende = '>';

// Items of the program's own that readers of the plain form skip byte by
// byte: the tag and the payload are bytes that no record knows (0xC0..0xCF
// carry four bits each), so the rest of the record still reads.
namespace Erweiterung {
inline constexpr uint8_t Cursorposition = 0xB0; // 8 nibbles: the full cursor position
inline constexpr uint8_t Balkenart = 0xB1;      // 1 nibble: Balkenflags bits 16..19
inline constexpr uint8_t NibbleBasis = 0xC0;
} // namespace Erweiterung

struct TSpeicheroptionen {
    // The settings' accidental-keeping option: accidentals are stored (with
    // flags 1 and 64) wherever a note has them, not only where set by hand.
    bool VorzeichenBehalten = false;
};

class TPartiturSchreiber {
  public:
    explicit TPartiturSchreiber(TSpeicheroptionen optionen = {}) : Optionen(optionen) {}

    TSchreibpuffer Aus;
    TSpeicheroptionen Optionen;
    // The bar information last written in full; L stands for a copy of it.
    const TTaktInfo* LetzterTakt = nullptr;

    void Erweiterung(uint8_t tag, uint32_t wert, int nibbles);
};

class TPartiturLeser {
  public:
    static constexpr int MaxTiefe = 100;

    explicit TPartiturLeser(std::span<const uint8_t> daten) : Ein(daten) {}

    TLesepuffer Ein;
    bool AlteVersion = false;
    // The bar information last read with T; L gives a copy of it.
    std::unique_ptr<TTaktInfo> LetzterTakt;
    // A file cut short inside its music ends in a bar that may hold only part
    // of its notes; so many bars are left off the end of such a chain, and
    // the reader says whether the slices were cut short at all.
    int WegzulassendeTakte = 0;
    bool SlicesAbgeschnitten = false;

    uint32_t LiesErweiterung(int nibbles);

    // Durations of old files were stored at half the resolution.
    int32_t Verdoppelt(int32_t wert) const;

    // Reads items until ">" or the end of the file; `item` gets each tag and
    // reads its payload, unknown tags it ignores; an item answering false ends
    // the record. Answers false when the end of the file ended it. Nesting is limited so that
    // no file can exhaust the stack.
    template <class F> bool Datensatz(F&& item) {
        if (++tiefe_ > MaxTiefe) throw EBriskoFormatException("Datensätze zu tief verschachtelt");
        bool abgeschlossen = false;
        while (!abgeschlossen && !Ein.Ende()) {
            const uint8_t tag = Ein.Byte();
            if (tag == Datensatzende) abgeschlossen = true;
            else if constexpr (std::is_same_v<decltype(item(tag)), bool>) abgeschlossen = !item(tag);
            else item(tag);
        }
        --tiefe_;
        return abgeschlossen;
    }

  private:
    int tiefe_ = 0;
};
