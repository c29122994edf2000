// Ctrl+Insert and Shift+Insert: copying bars into the clipboard and pasting
// them at the cursor's bar, as one edit that undo takes back; Shift+Delete
// and Ctrl+Delete: cutting and emptying the block's bars.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "files/Ablage.h"
#include "model/Konsistenz.h"

using namespace fenstertest;

namespace {
constexpr const char* ErsterTakt = "0:60/3360 3360:62/3360 6720:64/3360 10080:65/3360";

TEST(Ablagetasten, CopyAndPasteABarThenUndoThePaste) {
    GetAblage().Loesche();
    TFenster f(NeuePartitur(1));
    f.Tippe("C D E F Home");
    ASSERT_EQ(Musik(f.K()), ErsterTakt);
    const std::string vorher = f.Bytes();
    EXPECT_EQ(f.Tippe("Ctrl+Ins"), 1);
    EXPECT_EQ(f.Bytes(), vorher) << "copying changes nothing";

    f.Tippe("Right Right Right Right");
    EXPECT_EQ(f.Tippe("Shift+Ins"), 1);
    EXPECT_EQ(Musik(f.K()),
              std::string(ErsterTakt) + " 13440:60/3360 16800:62/3360 20160:64/3360 23520:65/3360");
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());

    f.Tippe("Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), ErsterTakt);
    GetAblage().Loesche();
}

// A half C and a whole D tied over the bar line into bar 2: the copy of
// either bar holds what sounds inside it, the tie cut at the bar line.
TEST(Ablagetasten, CopyingABarCutsTheTiesAtItsEdgesAndPastesConsistentNotes) {
    struct TFall {
        int kopiert, eingefuegt;
        const char* musik;
    };
    const TFall faelle[] = {
        {1, 1, "0:60/6720 6720:62/6720 13440:62/6720"},
        {1, 2, "0:60/6720 6720:62/6720 13440:60/6720 20160:62/6720"},
        {2, 1, "0:62/6720 13440:62/6720"}, // bar 2 holds nothing after its D
    };
    for (const TFall& fall : faelle) {
        GetAblage().Loesche();
        TFenster f(NeuePartitur(1));
        f.Tippe("2 C 1 D");
        f.ZuTakt(fall.kopiert);
        f.Tippe("Ctrl+Ins");
        f.ZuTakt(fall.eingefuegt);
        const std::string vorher = f.Bytes();
        EXPECT_EQ(f.Tippe("Shift+Ins"), 1);
        EXPECT_EQ(PruefeKonsistenz(f.K()), std::nullopt) << fall.kopiert << " > " << fall.eingefuegt;
        EXPECT_EQ(Musik(f.K()), fall.musik) << fall.kopiert << " > " << fall.eingefuegt;
        f.Tippe("Ctrl+Z");
        EXPECT_TRUE(f.Bytes() == vorher) << fall.kopiert << " > " << fall.eingefuegt;
    }
    GetAblage().Loesche();
}

TEST(Ablagetasten, PastingAnEmptyClipboardIsRefusedWithAMessageAndChangesNothing) {
    GetAblage().Loesche();
    TFenster f(NeuePartitur(2));
    f.Tippe("C D Home");
    const std::string vorher = f.Bytes();
    EXPECT_EQ(f.Tippe("Shift+Ins"), 0);
    EXPECT_EQ(f.Bytes(), vorher);
    EXPECT_EQ(f.Anzeige.Meldungen.size(), 1u);
    EXPECT_EQ(f.Tippe("C"), 1) << "the next key still works";
}

TEST(Ablagetasten, ShiftDeleteCutsTheBlocksBarsAndCtrlDeleteEmptiesThemInEveryVoice) {
    struct TFall {
        const char* tasten;
        const char* stimme1;
        const char* stimme2;
        bool inAblage;
    };
    // the cursor's bar alone without a block; voice 2 is not in it
    const TFall faelle[] = {
        {"Shift+Del", "0:-1/13440 13440:62/3360", "0:67/13440", true},
        {"Ctrl+Del", "0:-1/13440 13440:62/3360", "0:-1/13440", false},
    };
    for (const TFall& fall : faelle) {
        GetAblage().Loesche();
        TFenster f(NeuePartitur(2, 0, 2));
        f.Tippe("C D E F D Home Down 1 G Up Home");
        const std::string vorher = f.Bytes();
        EXPECT_EQ(f.Tippe(fall.tasten), 1) << fall.tasten;
        EXPECT_EQ(Musik(f.K(), 1), fall.stimme1) << fall.tasten;
        EXPECT_EQ(Musik(f.K(), 2), fall.stimme2) << fall.tasten;
        EXPECT_EQ(GetAblage().GetStartS() != nullptr, fall.inAblage) << fall.tasten;
        int zeile = 0;
        EXPECT_EQ(f.K().GetMarkierung(zeile), nullptr);
        f.Tippe("Ctrl+Z");
        EXPECT_EQ(f.Bytes(), vorher) << fall.tasten;
        EXPECT_TRUE(f.Anzeige.Meldungen.empty()) << fall.tasten;
    }
    GetAblage().Loesche();
}
} // namespace
