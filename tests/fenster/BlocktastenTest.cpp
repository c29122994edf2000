// Delete, block marking with Shift+arrows, Ctrl+digit tremolo and Enter, as
// the key handler (and so velmor-cli keys) carries them out.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "app/fenster/Blocktasten.h"
#include "engraving/NotenTreffer.h"
#include "model/Navigation.h"

using namespace fenstertest;

namespace {
// From C D E F typed into an empty 4/4 bar and the cursor back at its start.
struct TBlockfall {
    // Keys typed after the setup, and the voice-1 music expected afterwards.
    const char* tasten;
    const char* musik;
    int blockLaenge; // positions from the cursor to the mark; 0: no mark
};

class Blocktasten : public ::testing::TestWithParam<TBlockfall> {};

// Counts the positions of voice 1 from the cursor up to, but not including, the mark's slice;
// without a mark the result is 0.
int Blocklaenge(TKomposition& k) {
    int zeile = 0;
    T_PS* ende = k.GetMarkierung(zeile);
    if (!ende) return 0;
    int n = 0;
    for (T_PS* s = k.GetAktPlatz(); s && s != ende; s = s->Nachfolger())
        if (GetPositionsanfang(s, 1) == s) ++n;
    return n;
}

// Each case runs on a fresh two-bar score, so one case's block cannot reach into the next.
TEST_P(Blocktasten, ChangeExactlyTheMarkedMusic) {
    TFenster f(NeuePartitur(2));
    f.Tippe("C D E F Home");
    f.Tippe(GetParam().tasten);
    EXPECT_EQ(Musik(f.K()), GetParam().musik) << GetParam().tasten;
    EXPECT_EQ(Blocklaenge(f.K()), GetParam().blockLaenge) << GetParam().tasten;
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());
}

// Cases are named Fall0, Fall1 and so on by their index.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Blocktasten,
    ::testing::Values(
        TBlockfall{"Del", "0:-1/3360 3360:62/3360 6720:64/3360 10080:65/3360", 0},
        TBlockfall{"Right Del", "0:60/3360 3360:-1/3360 6720:64/3360 10080:65/3360", 0},
        TBlockfall{"Shift+Right Shift+Right", "0:60/3360 3360:62/3360 6720:64/3360 10080:65/3360", 2},
        TBlockfall{"Right Shift+Right Shift+Right Del", "0:60/3360 3360:-1/3360 6720:-1/3360 10080:65/3360", 0},
        TBlockfall{"Shift+Right Shift+Right Shift+Left", "0:60/3360 3360:62/3360 6720:64/3360 10080:65/3360", 1},
        TBlockfall{"Shift+Right Shift+Left Del", "0:-1/3360 3360:62/3360 6720:64/3360 10080:65/3360", 0},
        TBlockfall{"Right Right Shift+Left Del", "0:60/3360 3360:-1/3360 6720:64/3360 10080:65/3360", 0},
        // a plain move drops the block, so Delete only takes the note at the cursor
        TBlockfall{"Shift+Right Shift+Right Shift+Right Right Del",
                   "0:60/3360 3360:-1/3360 6720:64/3360 10080:65/3360", 0}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// Three Shift+Right mark C, D and E; Del turns all three into rests, and a single Ctrl+Z restores
// them.
TEST(Blockloeschen, IsOneEditThatUndoTakesBackWhole) {
    TFenster f(NeuePartitur(2));
    f.Tippe("C D E F Home");
    const std::string vorher = Musik(f.K());
    f.Tippe("Shift+Right Shift+Right Shift+Right Del");
    EXPECT_EQ(Musik(f.K()), "0:-1/3360 3360:-1/3360 6720:-1/3360 10080:65/3360");
    f.Tippe("Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), vorher);
}

// Each Ctrl+digit replaces the stroke count, so 5 after 3 gives 5; Ctrl+0 on a note without
// strokes is refused.
TEST(Tremolotaste, CtrlDigitSetsAndCtrlZeroRemovesTheStrokesOfTheNoteAtTheCursor) {
    TFenster f;
    f.Tippe("C R Home");
    auto striche = [&] { return f.K().GetAktPlatz()->GetNote(1)->GetTremoloWert(); };
    EXPECT_EQ(f.Tippe("Ctrl+3"), 1);
    EXPECT_EQ(striche(), 3);
    EXPECT_EQ(f.Tippe("Ctrl+5"), 1);
    EXPECT_EQ(striche(), 5);
    EXPECT_EQ(f.Tippe("Ctrl+0"), 1);
    EXPECT_EQ(striche(), 0);
    EXPECT_EQ(f.Tippe("Ctrl+0"), 0) << "nothing to remove";
    // The undo takes back only the Ctrl+2, leaving the 0 set before it.
    f.Tippe("Ctrl+2 Ctrl+Z");
    EXPECT_EQ(striche(), 0) << "undo takes the tremolo back";
    f.Tippe("Right");
    const std::string vorher = f.Bytes();
    EXPECT_EQ(f.Tippe("Ctrl+3"), 0);
    EXPECT_EQ(f.Bytes(), vorher) << "a rest gets no tremolo";
}

TEST(Eingabetaste, OpensTheNoteDialogAndChangesNothing) {
    // A display that counts how often the note dialog is asked for.
    struct TDialogzaehler : TProtokoll {
        int Dialoge = 0;
        void NotendialogOeffnen() override { ++Dialoge; }
    } anzeige;
    TFenster f;
    f.Fenster.SetAnzeige(&anzeige);
    f.Tippe("C Home");
    const std::string vorher = f.Bytes();
    EXPECT_EQ(f.Tippe("Return"), 1);
    EXPECT_EQ(anzeige.Dialoge, 1);
    EXPECT_EQ(f.Bytes(), vorher);
    f.Fenster.SetAnzeige(nullptr);
}
} // namespace

namespace {
TEST(Mausblock, DraggingFromOneNoteToAnotherMarksBothAndAClickDropsTheBlock) {
    TFenster f(NeuePartitur(2));
    f.Tippe("C D E F Home");
    std::vector<T_PS*> positionen;
    // Collects the first four position starts of voice 1, which are the C, D, E and F typed.
    for (T_PS* s = f.K().GetErsterPlatz(); s; s = GetNaechstePosition(s, 1)) {
        positionen.push_back(s);
        if (positionen.size() == 4) break;
    }
    ASSERT_EQ(positionen.size(), 4u);
    auto treffer = [&](int i) { return TNotenTreffer{.Slice = positionen[static_cast<size_t>(i)], .Stimme = 1}; };

    // released before the pressed note: the block still runs forwards
    ASSERT_TRUE(MarkiereGezogenenBlock(f.Fenster, treffer(2), treffer(1)));
    // Dragging from E back to D puts the cursor on the earlier note, so the block covers D and E
    // and Del rests both.
    EXPECT_EQ(f.K().GetAktPlatz(), positionen[1]);
    EXPECT_EQ(Blocklaenge(f.K()), 2);
    f.Tippe("Del");
    EXPECT_EQ(Musik(f.K()), "0:60/3360 3360:-1/3360 6720:-1/3360 10080:65/3360");

    ASSERT_TRUE(MarkiereGezogenenBlock(f.Fenster, treffer(0), treffer(3)));
    EXPECT_EQ(Blocklaenge(f.K()), 4);
    // Pressing and releasing on the same note only moves the cursor and drops the block.
    ASSERT_TRUE(MarkiereGezogenenBlock(f.Fenster, treffer(3), treffer(3)));
    EXPECT_EQ(f.K().GetAktPlatz(), positionen[3]);
    EXPECT_EQ(Blocklaenge(f.K()), 0);
}
} // namespace

namespace {
TEST(BlockZeilen, ShiftUpAndDownTakeTheBlockOverTheStaffLinesAndDeleteClearsThem) {
    TFenster f(NeuePartitur(1, 0, 2));
    f.Tippe("C D Home Down C D Home Up");
    ASSERT_EQ(Musik(f.K(), 2), "0:60/3360 3360:62/3360");
    f.Tippe("Shift+Down");
    int zeile = 0;
    ASSERT_TRUE(f.K().GetMarkierung(zeile));
    EXPECT_EQ(zeile, 2);
    f.Tippe("Shift+Down"); // there is no third line
    f.K().GetMarkierung(zeile);
    EXPECT_EQ(zeile, 2);
    // With the block over both lines, Del rests the first two positions in each.
    f.Tippe("Shift+Right Del");
    EXPECT_EQ(Musik(f.K(), 1), "0:-1/3360 3360:-1/3360");
    EXPECT_EQ(Musik(f.K(), 2), "0:-1/3360 3360:-1/3360");
}
} // namespace
