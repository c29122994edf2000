// Ctrl+Left and Ctrl+Right: the entry at the cursor changes places with its
// neighbour in the bar.
#include <gtest/gtest.h>

#include "FensterHilfen.h"

using namespace fenstertest;

namespace {
TEST(Notenverschiebung, CtrlArrowsMoveTheEntryPastItsNeighbour) {
    struct TFall {
        const char* tasten; // typed after "C 8 D E 4 F4 F A F4" and Home
        const char* musik;
        int angenommen;
        int edits;
    };
    // C quarter, D and E eighths, the chord F-A quarter
    const char* vorher = "0:60/3360 3360:62/1680 5040:64/1680 6720:65/3360+69";
    const TFall faelle[] = {
        {"Ctrl+Right", "0:62/1680 1680:60/3360 5040:64/1680 6720:65/3360+69", 1, 1},
        {"Ctrl+Right Ctrl+Right", "0:62/1680 1680:64/1680 3360:60/3360 6720:65/3360+69", 2, 2},
        {"Right Right Right Ctrl+Left", "0:60/3360 3360:62/1680 5040:65/3360+69 8400:64/1680", 4,
         1},
        {"Ctrl+Left", vorher, 0, 0}, // nothing before the first entry
    };
    for (const TFall& fall : faelle) {
        TFenster f;
        f.Tippe("C 8 D E 4 F4 F A F4 Home");
        ASSERT_EQ(Musik(f.K()), vorher);
        const std::string bytes = f.Bytes();
        EXPECT_EQ(f.Tippe(fall.tasten), fall.angenommen) << fall.tasten;
        EXPECT_EQ(Musik(f.K()), fall.musik) << fall.tasten;
        EXPECT_TRUE(f.Anzeige.Meldungen.empty()) << fall.tasten;
        for (int i = 0; i < fall.edits; ++i)
            f.Tippe("Ctrl+Z");
        f.Tippe("Home");
        EXPECT_EQ(f.Bytes(), bytes) << fall.tasten;
    }
}

TEST(Notenverschiebung, TheCursorStaysOnTheMovedNote) {
    TFenster f;
    f.Tippe("C 8 D E Home Ctrl+Right");
    EXPECT_EQ(f.K().GetAktPlatz()->GetNote(1)->GetTonhoehe(), 60);
}
} // namespace
