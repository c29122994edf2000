// Symbol kinds: categories, global kinds, creation values and the kinds that
// carry a length or an ornament realisation.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/SymbolArten.h"

namespace {
// An inclusive range of kinds Von..Bis that all share one Kategorie.
struct TBereich {
    int Von, Bis, Kategorie;
};
} // namespace

TEST(SymbolArten, KategorienDerTabelle) {
    const std::vector<TBereich> tabelle = {
        {24, 24, 0},   {1, 4, 1},     {116, 123, 1}, {156, 157, 1}, {5, 18, 2},    {135, 135, 2},
        {23, 23, 4},   {19, 22, 5},   {25, 27, 6},   {57, 57, 6},   {32, 32, 7},   {34, 34, 8},
        {36, 36, 8},   {30, 31, 9},   {50, 50, 10},  {59, 60, 11},  {39, 39, 12},  {41, 41, 13},
        {146, 146, 13}, {42, 42, 14}, {147, 147, 14}, {53, 54, 15}, {51, 52, 16},  {61, 61, 17},
        {38, 38, 18},  {40, 40, 18},  {112, 115, 18}, {134, 134, 18}, {103, 103, 19}, {44, 45, 20},
        {127, 133, 20}, {138, 138, 21}, {46, 49, 22}, {62, 101, 22}, {139, 139, 22}, {160, 161, 23},
    };
    // Every kind not covered by the table is expected to give category 3; for example kind 28
    // gives 3, kind 2 gives 1 and kind 24 gives 0.
    std::vector<int> erwartet(256, 3);
    for (const TBereich& b : tabelle)
        for (int art = b.Von; art <= b.Bis; ++art) erwartet[static_cast<size_t>(art)] = b.Kategorie;
    // All 256 values of uint8_t are checked, so kinds above 161 must also give 3.
    for (int art = 0; art < 256; ++art)
        EXPECT_EQ(GetKategorie(static_cast<uint8_t>(art)), erwartet[static_cast<size_t>(art)]) << "kind " << art;
}

TEST(SymbolArten, GlobaleArten) {
    std::vector<bool> global(256, false);
    // Single global kinds are marked first, then inclusive ranges; for example 30..36 marks 30
    // through 36, and every kind not marked must be non-global.
    for (int art : {25, 28, 41, 42, 141, 146, 147}) global[static_cast<size_t>(art)] = true;
    for (auto [von, bis] : {std::pair{30, 36}, std::pair{58, 61}, std::pair{127, 134}})
        for (int art = von; art <= bis; ++art) global[static_cast<size_t>(art)] = true;
    for (int art = 0; art < 256; ++art)
        EXPECT_EQ(IstGlobaleArt(static_cast<uint8_t>(art)), global[static_cast<size_t>(art)]) << "kind " << art;
}

TEST(SymbolArten, StartwerteNachArt) {
    // Pairs of kind and expected start value; the kinds expected to give 0 check the default.
    const std::vector<std::pair<int, int>> werte = {{19, 2},   {20, -2}, {44, 100}, {45, 100}, {107, 5},
                                                    {127, -60}, {128, 40}, {130, -18}, {131, 8},
                                                    {23, 0},   {129, 0},  {5, 0},    {108, 0}};
    for (auto [art, wert] : werte) EXPECT_EQ(StartWert(static_cast<uint8_t>(art)), wert) << "kind " << art;
}

TEST(SymbolArten, LaengeNurFuerSpannendeArten) {
    // These kinds are expected to carry a length.
    for (int art : {23, 19, 22, 25, 57, 39, 38, 134, 127, 133, 108, 110, 111})
        EXPECT_TRUE(HatLaenge(static_cast<uint8_t>(art))) << "kind " << art;
    // Fermatas share the tempo category but never span.
    for (int art : {44, 45, 5, 28, 41, 59, 62, 109})
        EXPECT_FALSE(HatLaenge(static_cast<uint8_t>(art))) << "kind " << art;
}

TEST(SymbolArten, VerzierungsIndexDerVorlagen) {
    // Kinds 62..101 map to consecutive indices, the kind minus 61 (62→1, 81→20, 101→40). Kinds 39
    // and 48 share index 43, and the last four pairs expect 0.
    const std::vector<std::pair<int, int>> index = {{62, 1},  {81, 20}, {101, 40}, {46, 41}, {47, 42},
                                                    {39, 43}, {48, 43}, {139, 44}, {49, 45}, {44, 0},
                                                    {61, 0},  {102, 0}, {23, 0}};
    for (auto [art, nr] : index) EXPECT_EQ(VerzierungsIndex(static_cast<uint8_t>(art)), nr) << "kind " << art;
}
