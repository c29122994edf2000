// An entry in one voice splits slices; the notes of the other voices must
// mean and be written as before, and a voice's own tests of values and
// tuplets read its notes, not the pieces a slice split left in them.
#include <gtest/gtest.h>

#include "EingabeTestHilfen.h"
#include "model/Konsistenz.h"

using namespace eingabetest;

namespace {
int EingebenIn(TKomposition& k, int stimme, int32_t versatz, const TNoteR& r) {
    k.SetAktStimme(stimme);
    return Eingeben(k, 1, versatz, r);
}

void ErwarteKonsistent(const TKomposition& k) {
    const auto befund = PruefeKonsistenz(k);
    EXPECT_FALSE(befund) << *befund;
}
} // namespace

TEST(AndereStimmen, AnEntryLeavesTheNotesOfTheOtherVoicesWhole) {
    struct TFall {
        const char* name;
        TNoteR stimme1;
        TNoteR stimme2;
    };
    const std::vector<TFall> faelle{
        {"half note over a dotted quarter", Record(60, 6720), Record(48, 2520)},
        {"triplet eighth over a sixteenth", Record(60, 1120), Record(48, 840)},
        {"quarter over a 32nd", Record(60, 3360), Record(48, 420)},
    };
    for (const TFall& fall : faelle) {
        auto k = NeuePartitur(MacheTaktart(4, 4), 2, 2);
        ASSERT_EQ(EingebenIn(*k, 1, 0, fall.stimme1), 0) << fall.name;
        const auto vorher = EintraegeImTakt(*k, 1, 1);
        ASSERT_EQ(EingebenIn(*k, 2, 0, fall.stimme2), 0) << fall.name;
        EXPECT_EQ(EintraegeImTakt(*k, 1, 1), vorher) << fall.name;
        EXPECT_EQ(Takt(*k, 1)->GetNote(1)->Notenwert, fall.stimme1.GetNotenwert()) << fall.name;
        ErwarteKonsistent(*k);
    }
}

TEST(AndereStimmen, TheTupletTestReadsTheNoteNotTheSlicePiece) {
    // The entry after a triplet eighth is accepted as before, whether the
    // eighth was split by another voice's entry or by any other time step.
    for (const bool durchEingabe : {true, false}) {
        auto k = NeuePartitur(MacheTaktart(4, 4), 2, 2);
        ASSERT_EQ(EingebenIn(*k, 1, 0, Record(60, 1120)), 0);
        if (durchEingabe)
            ASSERT_EQ(EingebenIn(*k, 2, 0, Record(48, 840)), 0);
        else
            ASSERT_NE(Vorruecken(Takt(*k, 1), 840), nullptr);
        EXPECT_EQ(EingebenIn(*k, 1, 1120, Record(62, 1680)), 0) << durchEingabe;
        const auto eintraege = EintraegeImTakt(*k, 1, 1);
        ASSERT_GE(eintraege.size(), 2u);
        EXPECT_EQ(eintraege[0], (TEintrag{0, 1120, 'N'})) << durchEingabe;
        EXPECT_EQ(eintraege[1], (TEintrag{1120, 1680, 'N'})) << durchEingabe;
        ErwarteKonsistent(*k);
    }
}

TEST(AndereStimmen, PiecesLeftBySliceSplitsAreNotRegroupedAsTheVoicesNotation) {
    // A half note cut into 2520 + 4200 by a slice split: when its voice is
    // regrouped after the next entry, it is still one half note, not
    // 2520 + 3360 + 840.
    auto k = NeuePartitur(MacheTaktart(4, 4), 2, 1);
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(60, 6720)), 0);
    ASSERT_NE(Vorruecken(Takt(*k, 1), 2520), nullptr);
    ASSERT_EQ(Eingeben(*k, 1, 6720, Record(62, 3360)), 0);
    EXPECT_EQ(EintraegeImTakt(*k, 1), (std::vector<TEintrag>{{0, 6720, 'N'}, {6720, 3360, 'N'}}));
    ErwarteKonsistent(*k);
}
