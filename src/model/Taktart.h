#pragma once
// Time signature of a bar (or of one voice's counter time signature): the
// metre, its beat grouping for beaming, and alternative display texts.
#include <array>
#include <cstdint>
#include <string>

#include "model/Zeit.h"

struct Taktart {
    int16_t Zaehler = 4;
    int16_t Nenner = 4;
    std::array<int16_t, 6> Gruppe{0, 0, 0, 0, 0, 0}; // Gruppe[1..5]: beats per group, 0 ends the list
    uint8_t OptionS = 0;
    uint8_t OptionF = 0; // free length: the bar may hold more than its metre
    uint8_t Anzeige = 0;
    int32_t Breite = 24;
    int32_t Reserve = 0;
    std::array<std::string, 6> Text{}; // Text[1..5]

    // Ticks of one beat: denominators other than 2, 4 and 8 count in quarters.
    int32_t Schlagwert() const {
        switch (Nenner) {
        case 2: return Ticks::Halbe;
        case 8: return Ticks::Achtel;
        default: return Ticks::Viertel;
        }
    }
    int32_t GetTaktDauer() const { return Zaehler * Schlagwert(); }

    // A new bar is an eighth-note grid: Zaehler * 8 / Nenner slices. A
    // denominator outside 1..99 adds no extra slices beyond the bar start.
    int AnzahlAchtelplaetze() const {
        if (Nenner < 1 || Nenner > 99) return 1;
        return Zaehler * 8 / Nenner;
    }

    bool operator==(const Taktart&) const = default;
};

inline Taktart MacheTaktart(int zaehler, int nenner) {
    Taktart t;
    t.Zaehler = static_cast<int16_t>(zaehler);
    t.Nenner = static_cast<int16_t>(nenner);
    return t;
}
