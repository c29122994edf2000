// F3 steps the chord-tone mark; Page Up and Page Down move the chord an
// octave in chord mode and turn systems otherwise.
#include <gtest/gtest.h>

#include "FensterHilfen.h"

using namespace fenstertest;

namespace {
// The pitch of the marked tone of the chord at the cursor, 0 without a mark.
int MarkierterTon(TKomposition& k) {
    TNotenPlatz* ton = k.GetAktPlatz()->GetNote(1)->GetMarkiertesAkkordFragment();
    return ton ? ton->GetTonhoehe() : 0;
}

TEST(Akkordtasten, F3StepsThroughTheChordAndTheHeadKeysFollowTheMark) {
    TFenster f;
    f.Tippe("F4 C E G F4 Home");
    const std::string vorher = f.Bytes();
    for (int erwartet : {60, 64, 67, 0, 60}) {
        EXPECT_EQ(f.Tippe("F3"), 1);
        EXPECT_EQ(MarkierterTon(f.K()), erwartet);
    }
    EXPECT_EQ(f.Bytes(), vorher) << "the mark is no edit";
    f.Tippe("F3 M"); // the E alone gets the next head form
    const TNote& note = *f.K().GetAktPlatz()->GetNote(1);
    EXPECT_EQ(note.GetKopfform(), 0);
    EXPECT_EQ(note.GetAkkordton()->GetKopfform(), 1);
    f.Tippe("Right Left");
    EXPECT_EQ(MarkierterTon(f.K()), 0) << "moving away drops the mark";
    f.Tippe("F3");
    EXPECT_EQ(MarkierterTon(f.K()), 60);
}

TEST(Akkordtasten, PageKeysInChordModeMoveTheChordAnOctave) {
    struct TFall {
        const char* tasten;
        const char* musik;
        int angenommen;
        int edits;
    };
    const TFall faelle[] = {
        {"F4 PgUp", "0:72/3360+76+79", 2, 1},
        {"F4 PgDown PgDown", "0:36/3360+40+43", 3, 2},
        {"PgUp", "0:60/3360+64+67", 0, 0}, // without chord mode: no system above
    };
    for (const TFall& fall : faelle) {
        TFenster f;
        f.Tippe("F4 C E G F4 Home");
        const std::string vorher = f.Bytes();
        EXPECT_EQ(f.Tippe(fall.tasten), fall.angenommen) << fall.tasten;
        EXPECT_EQ(Musik(f.K()), fall.musik) << fall.tasten;
        for (int i = 0; i < fall.edits; ++i)
            f.Tippe("Ctrl+Z");
        EXPECT_EQ(f.Bytes(), vorher) << fall.tasten;
    }
}
} // namespace
