/*
 * Checks how note entry splits notes and rests along the beat and group structure of a bar. A
 * table of cases each builds a fresh two-bar score, enters its records into bar 1 one by one at
 * tick offsets, and compares the resulting voice-1 entries. An eighth is 1680 ticks and a quarter
 * 3360. Further tests cover the record flag that disables the splitting, fixed splits that
 * Gruppenfragmentieren keeps, and group starts that are read from the following bar.
 */
#include <gtest/gtest.h>

#include "EingabeTestHilfen.h"
#include "model/Konsistenz.h"

using namespace eingabetest;

namespace {
// Offset and value are in ticks from the start of bar 1.
struct TNoteImTakt {
    int32_t versatz;
    int tonhoehe; // -1 rest
    int32_t wert;
};

struct TFall {
    const char* name;
    Taktart taktart;
    std::vector<TNoteImTakt> noten;
    std::vector<TEintrag> erwartet; // voice 1 in bar 1 afterwards
};

// Takes the metre by value and returns a copy marked as a free-length bar.
Taktart Frei(Taktart t) {
    t.OptionF = 1;
    return t;
}
} // namespace

// Each case enters its notes one after another and compares how bar 1 is
// notated afterwards: notes ('N'), rests ('R') and the tied pieces ('F')
// the regrouping cut them into.
TEST(Gruppenfragmentierung, EntriesAreNotatedOnTheBeatStructureOfTheBar) {
    // A worked case is the half note in a 2+2 bar. Entered at 1680 with value 6720, it ends at
    // 8400 and crosses the group start at 6720. It is therefore written as a 5040 note plus a 1680
    // fragment, and a 1680 rest fills the bar start. In the 2/2 case, the gap from 420 to 4620
    // (4200 ticks) becomes a 3360 rest and an 840 fragment. The 3/4 whole rest of 13440 is
    // shortened to the bar's 6 × 1680 = 10080.
    const std::vector<TFall> faelle{
        {"dotted quarter and eighth",
         MacheTaktart(4, 4),
         {{0, 60, 5040}, {5040, 62, 1680}},
         {{0, 5040, 'N'}, {5040, 1680, 'N'}}},
        {"eighth quarter eighth syncopation stays whole",
         MacheTaktart(4, 4),
         {{0, 60, 1680}, {1680, 62, 3360}, {5040, 64, 1680}},
         {{0, 1680, 'N'}, {1680, 3360, 'N'}, {5040, 1680, 'N'}}},
        {"half note across the middle of a 2+2 bar is tied at the group start",
         Gruppiert(4, 4, {2, 2}),
         {{1680, 60, 6720}},
         {{0, 1680, 'R'}, {1680, 5040, 'N'}, {6720, 1680, 'F'}}},
        {"half rest off the group start is cut at the group start",
         Gruppiert(4, 4, {2, 2}),
         {{0, 60, 3360}, {3360, -1, 6720}},
         {{0, 3360, 'N'}, {3360, 3360, 'R'}, {6720, 3360, 'F'}}},
        {"triplet eighths stay whole",
         MacheTaktart(4, 4),
         {{0, 60, 1120}, {1120, 62, 1120}, {2240, 64, 1120}},
         {{0, 1120, 'N'}, {1120, 1120, 'N'}, {2240, 1120, 'N'}}},
        {"6/8: a quarter on the second eighth group is cut at the group start",
         Gruppiert(6, 8, {3, 3}),
         {{0, 60, 3360}, {3360, 62, 3360}},
         {{0, 3360, 'N'}, {3360, 1680, 'N'}, {5040, 1680, 'F'}}},
        {"6/8 without groups is read in dotted quarters: a dotted quarter stays whole",
         MacheTaktart(6, 8),
         {{0, 60, 5040}, {5040, 62, 5040}},
         {{0, 5040, 'N'}, {5040, 5040, 'N'}}},
        {"3/4: the same quarter lies on a beat and stays whole",
         MacheTaktart(3, 4),
         {{0, 60, 3360}, {3360, 62, 3360}},
         {{0, 3360, 'N'}, {3360, 3360, 'N'}}},
        {"6/8: a dotted-quarter rest is written as quarter and eighth",
         Gruppiert(6, 8, {3, 3}),
         {{5040, 60, 1680}},
         {{0, 3360, 'R'}, {3360, 1680, 'F'}, {5040, 1680, 'N'}}},
        {"whole-bar rest in 3/4 stays one rest",
         MacheTaktart(3, 4),
         {{0, -1, 13440}},
         {{0, 10080, 'R'}}},
        {"an off-beat quarter rest becomes two eighth rests",
         MacheTaktart(4, 4),
         {{0, 60, 1680}, {1680, -1, 3360}, {5040, 62, 1680}},
         {{0, 1680, 'N'}, {1680, 1680, 'R'}, {3360, 1680, 'F'}, {5040, 1680, 'N'}}},
        {"2/2: an off-beat quarter rest cut from a longer rest stays a quarter rest",
         MacheTaktart(2, 2),
         {{0, 60, 420}, {4620, 62, 840}},
         {{0, 420, 'N'}, {420, 3360, 'R'}, {3780, 840, 'F'}, {4620, 840, 'N'}}},
        {"free-length bar is not regrouped",
         Frei(Gruppiert(4, 4, {2, 2})),
         {{0, 60, 1680}, {1680, 62, 6720}},
         {{0, 1680, 'N'}, {1680, 6720, 'N'}}},
    };
    // A new score per case keeps earlier cases from affecting later ones.
    for (const TFall& fall : faelle) {
        auto k = NeuePartitur(fall.taktart, 2);
        for (const TNoteImTakt& n : fall.noten)
            ASSERT_EQ(Eingeben(*k, 1, n.versatz, Record(n.tonhoehe, n.wert)), 0) << fall.name;
        EXPECT_EQ(EintraegeImTakt(*k, 1), fall.erwartet) << fall.name;
        const auto befund = PruefeKonsistenz(*k);
        EXPECT_FALSE(befund) << fall.name << ": " << *befund;
    }
}

// A half note at 3360 in a 2+2 bar crosses the group start at 6720. With the record's flag set,
// the second entry (after the leading rest) stays one 6720 note.
TEST(Gruppenfragmentierung, FlagOfTheRecordKeepsTheNoteWhole) {
    auto k = NeuePartitur(Gruppiert(4, 4, {2, 2}), 2);
    TNoteR r = Record(60, 6720);
    r.SetOhneGruppenfragmentierung(1);
    ASSERT_EQ(Eingeben(*k, 1, 3360, r), 0);
    EXPECT_EQ(EintraegeImTakt(*k, 1)[1], (TEintrag{3360, 6720, 'N'}));
}

// A whole note fills the 4/4 bar with 13440 ticks. Gruppenfragmentieren is then run directly from
// the bar start to its end, and it must follow the two fixed values, giving a 1680 note and an
// 11760 fragment that together make 13440.
TEST(Gruppenfragmentierung, FixedSplitsOfANoteAreKept) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 2);
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(60, 13440)), 0);
    TNote* note = Takt(*k, 1)->GetNote(1);
    note->FixFragwerte = {{1680, 0}, {11760, 0}};
    Gruppenfragmentieren(Takt(*k, 1), 1, GetTaktende(Takt(*k, 1)));
    EXPECT_EQ(EintraegeImTakt(*k, 1), (std::vector<TEintrag>{{0, 1680, 'N'}, {1680, 11760, 'F'}}));
    EXPECT_FALSE(PruefeKonsistenz(*k));
}

// A quarter on the second half of beat 3 is a syncopation left whole unless
// a group starts a half note later, which here lies in the next bar: the
// test reads that bar's groups.
TEST(Gruppenfragmentierung, GroupStartsBeyondTheBarLineAreReadInTheNextBar) {
    // The quarter entered at 8400 ends at 11760, inside bar 1 (13440 ticks). Bar 2's first group
    // starts lie at 13440 plus 0, 1680 and 5040 for groups {1,2,3}, but only at 13440 plus 0 and
    // 5040 for {3,3}. So only {1,2,3} has a group start at 15120, a half note after 8400, and only
    // there is the quarter cut into two eighths.
    struct TFolgetakt {
        std::vector<int> gruppen;
        std::vector<TEintrag> erwartet; // voice 1 from offset 8400 in bar 1
    };
    const std::vector<TFolgetakt> faelle{
        {{1, 2, 3}, {{8400, 1680, 'N'}, {10080, 1680, 'F'}}},
        {{3, 3}, {{8400, 3360, 'N'}}},
    };
    for (const TFolgetakt& fall : faelle) {
        auto k = NeuePartitur(MacheTaktart(4, 4), 1);
        // The bar is inserted after the last slice, which makes the 6/8 bar the second bar.
        k->NeuerTakt(k->GetLetzterPlatz(), Gruppiert(6, 8, fall.gruppen));
        ASSERT_EQ(Eingeben(*k, 1, 8400, Record(60, 3360)), 0);
        auto eintraege = EintraegeImTakt(*k, 1);
        // Removes the leading rest so only the entered quarter and its pieces are compared.
        std::erase_if(eintraege, [](const TEintrag& e) { return e.Versatz < 8400; });
        // The group count tells the two cases apart in a failure message.
        EXPECT_EQ(eintraege, fall.erwartet) << fall.gruppen.size();
        EXPECT_FALSE(PruefeKonsistenz(*k));
    }
}
