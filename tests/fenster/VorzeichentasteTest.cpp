#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "app/fenster/Vorzeichentaste.h"

using namespace fenstertest;

namespace {
TEST(Vorzeichentaste, SharpAndFlatFollowWhatTheSignSays) {
    struct TFall {
        TSchreibweise ton;
        int vorzeichen, richtung;
        TSchreibweise erwartet;
    };
    const TFall faelle[] = {
        {{65, VzOhne}, 0, +1, {66, VzKreuz}},       // F becomes F sharp
        {{66, VzOhne}, 1, +1, {66, VzKreuz}},       // F sharp of G major only shows its sharp
        {{66, VzKreuz}, 0, +1, {67, VzDoppelkreuz}}, // a second sharp
        {{64, VzOhne}, 0, -1, {63, VzBe}},          // E flat
        {{70, VzOhne}, -1, -1, {70, VzBe}},         // B flat of F major
        {{70, VzBe}, -1, -1, {69, VzDoppelbe}},     // a second flat
        {{61, VzKreuz}, 0, -1, {59, VzBe}},         // C sharp written C flat
        {{127, VzKreuz}, 0, +1, {127, VzKreuz}},    // would leave the keys: unchanged
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(MitVorzeichen(f.ton, f.vorzeichen, f.richtung), f.erwartet)
            << f.ton.Tonhoehe << "/" << int(f.ton.Vorzeichen) << " under " << f.vorzeichen << " by " << f.richtung;
}

TEST(Vorzeichentaste, ActsOnTheNoteAtTheCursorAndIsUndone) {
    TFenster f;
    f.Tippe("F G Left #");
    EXPECT_EQ(Musik(f.K()), "0:65/3360 3360:68/3360");
    const TNote* note = f.K().GetAktPlatz()->GetNote(1);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Vorzeichen, VzKreuz);
    f.Tippe("Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), "0:65/3360 3360:67/3360");
    EXPECT_EQ(f.Tippe("Right Right #"), 2); // no note at the cursor: the sign does nothing
}
} // namespace
