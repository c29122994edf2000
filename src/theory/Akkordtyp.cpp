/*
 * Classifies a chord's interval bit mask as a chord type number, using a fixed table of patterns
 * indexed 50..98. Akkordtyp first walks GleicheMuster in order, looking for a table pattern equal
 * to the mask. It then looks for the first pattern in EnthalteneMuster that the mask contains, and
 * returns 0 when neither search matches.
 */
#include "theory/Akkordtyp.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {
// Sets bit i for each interval i, so {0, 4, 7} gives 1 + 16 + 128 = 145.
constexpr uint16_t Muster(std::initializer_list<int> intervalle) {
    uint16_t m = 0;
    for (int i : intervalle)
        m = static_cast<uint16_t>(m | (1u << i));
    return m;
}

// Several indexes share a pattern (58 and 74, 56 and 75, 77 and 85), so the order of the mapping
// lists, not the table, decides which type such a pattern gets.
struct TTabellenMuster {
    int index;
    uint16_t muster;
};

// Chord patterns of the theory table, index 50..98 (missing indexes are empty).
constexpr std::array<TTabellenMuster, 46> Akkordtabelle{{
    {50, Muster({0, 4, 7})},
    {51, Muster({0, 3, 7})},
    {52, Muster({0, 3, 6})},
    {53, Muster({0, 4, 8})},
    {54, Muster({0, 4, 7, 11})},
    {55, Muster({0, 4, 7, 10})},
    {56, Muster({0, 3, 6, 10})},
    {57, Muster({0, 3, 6, 9})},
    {58, Muster({0, 3, 7, 10})},
    {59, Muster({0, 4, 8, 10})},
    {60, Muster({0, 4, 7, 9})},
    {61, Muster({0, 2, 4, 7, 9})},
    {62, Muster({0, 2, 4, 7, 11})},
    {63, Muster({0, 5, 7})},
    {64, Muster({0, 4, 6, 7, 11})},
    {65, Muster({0, 2, 4, 7})},
    {66, Muster({0, 3, 7, 9})},
    {67, Muster({0, 2, 3, 7})},
    {69, Muster({0, 3, 7, 11})},
    {70, Muster({0, 4})},
    {71, Muster({0, 3})},
    {72, Muster({0, 4, 10})},
    {73, Muster({0, 7, 11})},
    {74, Muster({0, 3, 7, 10})},
    {75, Muster({0, 3, 6, 10})},
    {76, Muster({0, 4, 6})},
    {77, Muster({0, 5, 7, 10})},
    {80, Muster({0, 2, 3, 7, 9})},
    {81, Muster({0, 2, 3, 7, 10})},
    {82, Muster({0, 3, 5, 7, 10})},
    {83, Muster({0, 2, 3, 5, 7, 10})},
    {84, Muster({0, 3, 5, 7})},
    {85, Muster({0, 5, 7, 10})},
    {86, Muster({0, 2, 4, 7, 10})},
    {87, Muster({0, 2, 4, 7, 9, 10})},
    {88, Muster({0, 2, 4, 6, 7, 10})},
    {89, Muster({0, 2, 4, 7, 8, 10})},
    {90, Muster({0, 1, 4, 7, 10})},
    {91, Muster({0, 1, 4, 6, 7, 10})},
    {92, Muster({0, 1, 4, 7, 9, 10})},
    {93, Muster({0, 1, 4, 7, 8, 10})},
    {94, Muster({0, 3, 4, 7, 10})},
    {95, Muster({0, 3, 4, 6, 7, 10})},
    {96, Muster({0, 4, 6, 7, 10})},
    {97, Muster({0, 4, 7, 9, 10})},
    {98, Muster({0, 4, 7, 8, 10})},
}};

using TZuordnung = std::pair<int, int>; // table index -> chord type

// Exact comparisons, first equal pattern wins (an exact diminished triad reads
// as type 7).
constexpr std::array<TZuordnung, 37> GleicheMuster{{
    {50, 0},  {51, 1},  {52, 7},  {53, 5},  {54, 8},  {55, 3},  {56, 17}, {57, 7},
    {58, 14}, {59, 6},  {60, 2},  {61, 13}, {62, 10}, {63, 11}, {85, 25}, {65, 12},
    {66, 16}, {67, 18}, {69, 15}, {80, 19}, {81, 20}, {82, 21}, {83, 22}, {84, 23},
    {86, 26}, {87, 27}, {88, 28}, {89, 29}, {90, 30}, {91, 31}, {92, 32}, {93, 33},
    {94, 34}, {95, 35}, {96, 36}, {97, 37}, {98, 38},
}};

// Containment tests, first table chord inside the pattern wins.
constexpr std::array<TZuordnung, 23> EnthalteneMuster{{
    {61, 13}, {60, 2},  {62, 10}, {64, 9},  {85, 25}, {63, 11}, {65, 12}, {66, 16},
    {67, 18}, {69, 15}, {90, 30}, {54, 8},  {55, 3},  {56, 17}, {57, 7},  {58, 14},
    {59, 6},  {50, 0},  {51, 1},  {52, 24}, {53, 5},  {71, 1},  {72, 3},
}};
} // namespace

// Linear search; an index missing from the table gives the empty pattern 0.
uint16_t Akkordmuster(int tabellenindex) {
    for (const auto& eintrag : Akkordtabelle)
        if (eintrag.index == tabellenindex) return eintrag.muster;
    return 0;
}

int Akkordtyp(uint16_t muster) {
    for (const auto& [index, typ] : GleicheMuster)
        if (Akkordmuster(index) == muster) return typ;
    for (const auto& [index, typ] : EnthalteneMuster) {
        const uint16_t teil = Akkordmuster(index);
        // The table pattern must be a subset of the mask. For {0, 4, 7, 10, 11}, every test before
        // 54 fails, and 54, {0, 4, 7, 11}, gives type 8 before 55 is reached.
        if ((teil & muster) == teil) return typ;
    }
    // Every table pattern has bit 0 set, so a mask without the root, or an empty mask, matches
    // nothing and ends here.
    return 0;
}
