/*
 * Checks that the dot keys of the entry state change the value given to the next entries and then
 * lapse, while the stored note value stays as set. Each case sets a value, calls one dot method
 * through a member pointer and walks the entries with WertFuerEingabe and NachEingabe. A further
 * test shows that a pending dot survives a new value and that chord mode toggles.
 */
#include <gtest/gtest.h>

#include "app/fenster/Eingabezustand.h"

namespace {
struct TPunktfall {
    const char* name;
    // The dot method the case calls once before its entries.
    void (TEingabezustand::*punkt)();
    int32_t wert;
    std::vector<int32_t> eingaben; // values of the entries that follow
};

class PunktTasten : public ::testing::TestWithParam<TPunktfall> {};

TEST_P(PunktTasten, ApplyToTheirEntriesOnlyAndLeaveTheValueAsItWas) {
    const TPunktfall& fall = GetParam();
    TEingabezustand zustand;
    zustand.SetNotenwert(fall.wert);
    (zustand.*fall.punkt)();
    for (int32_t erwartet : fall.eingaben) {
        EXPECT_EQ(zustand.WertFuerEingabe(), erwartet);
        zustand.NachEingabe();
    }
    EXPECT_EQ(zustand.GetNotenwert(), fall.wert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PunktTasten,
    ::testing::Values(TPunktfall{"dot", &TEingabezustand::Punkt, 3360, {5040, 3360, 3360}},
                      TPunktfall{"dot_on_a_triplet", &TEingabezustand::Punkt, 70, {105, 70}},
                      TPunktfall{"double_dot", &TEingabezustand::Doppelpunkt, 1680, {2940, 1680}},
                      TPunktfall{"double_dot_not_at_840", &TEingabezustand::Doppelpunkt, 840, {840}},
                      TPunktfall{"dotted_pair", &TEingabezustand::PunktPaar, 1680, {2520, 840, 1680}}),
    [](const auto& info) { return std::string(info.param.name); });

// The default value is 3360; the dot set before SetNotenwert(6720) applies to the new value,
// giving 6720 * 3 / 2 = 10080.
TEST(Eingabezustand, ANewValueKeepsAPendingDotAndChordModeToggles) {
    TEingabezustand zustand;
    EXPECT_EQ(zustand.GetNotenwert(), 3360);
    zustand.Punkt();
    zustand.SetNotenwert(6720);
    EXPECT_EQ(zustand.WertFuerEingabe(), 10080);
    EXPECT_FALSE(zustand.GetAkkordmodus());
    zustand.AkkordmodusUmschalten();
    EXPECT_TRUE(zustand.GetAkkordmodus());
}
} // namespace
