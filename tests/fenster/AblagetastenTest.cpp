// Ctrl+Insert and Shift+Insert: copying bars into the clipboard and pasting
// them at the cursor's bar, as one edit that undo takes back.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "files/Ablage.h"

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
    EXPECT_EQ(Musik(f.K()), std::string(ErsterTakt) + " 13440:60/3360 16800:62/3360 20160:64/3360 23520:65/3360");
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());

    f.Tippe("Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), ErsterTakt);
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
} // namespace
