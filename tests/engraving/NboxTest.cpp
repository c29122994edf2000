#include <gtest/gtest.h>

#include "PixelCanvas.h"
#include "engraving/Nbox.h"

namespace {
// s = 10: pen width 2; a staff of five lines from y = 50.
class NboxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        box.SetCanvas(&canvas);
        box.setNotenlinienabstand(10);
        box.LoescheCursorSpeicher();
        TNbox::SetCursorAusgesetzt(false);
        box.ZeichneZeilen(0, 200, 10, 5, 50);
        box.ClearRechteck(60, 55, 70, 58); // a small white gap the cursor passes over
        canvas.SetPixel(40, 60, Schwarz);  // a note-ish pixel under the cursor
    }
    void TearDown() override { box.LoescheCursorSpeicher(); }
    PixelCanvas canvas{200, 200};
    TNotenbox box{200, 200};
};

TEST_F(NboxTest, InputCursorIsRemovedWithoutATrace) {
    const TBitmap seite = canvas.Bild();
    box.ZeichneCursor(40, 50, 1, 0);
    EXPECT_EQ(canvas.GetPixel(40, 45), TNbox::Cursorblau);
    EXPECT_EQ(canvas.GetPixel(39, 95), TNbox::Cursorblau);
    EXPECT_EQ(canvas.GetPixel(41, 45), Weiss);
    box.EntferneCursor();
    EXPECT_EQ(canvas.Bild(), seite);

    box.ZeichneCursor(40, 50, 1, 1);
    EXPECT_EQ(canvas.GetPixel(40, 45), TNbox::Cursormagenta) << "the other mode draws magenta";
    box.ZeichneCursor(40, 50, 1, 1); // again over itself: the clean pixels stay saved
    box.EntferneCursor();
    EXPECT_EQ(canvas.Bild(), seite);
}

TEST_F(NboxTest, NothingIsDrawnForNegativePositionsOrWhileSuspended) {
    const TBitmap seite = canvas.Bild();
    box.ZeichneCursor(-1, 50, 1, 0);
    box.ZeichneCursor(40, -3, 1, 0);
    TNbox::SetCursorAusgesetzt(true);
    box.ZeichneCursor(40, 50, 1, 0);
    TNbox::SetCursorAusgesetzt(false);
    EXPECT_EQ(canvas.Bild(), seite);
    EXPECT_FALSE(TNbox::GetEingabeCursor().Gezeichnet);
}

TEST_F(NboxTest, RemovingOverAPageRedrawnWithTheCursorRedrawsTheStaffLines) {
    box.ZeichneCursor(40, 50, 1, 0);
    // The page is drawn anew with the cursor already on it; the cursor is then
    // drawn once more and saves that page, cursor included.
    box.LoescheCursorSpeicher();
    canvas.SetPixel(40, 45, TNbox::Cursorblau);
    canvas.SetPixel(40, 60, TNbox::Cursorblau);
    box.ZeichneCursor(40, 50, 1, 0);
    box.EntferneCursor();
    for (int y = 40; y < 100; ++y)
        EXPECT_NE(canvas.GetPixel(40, y), TNbox::Cursorblau) << y;
    for (int linie = 0; linie < 5; ++linie)
        EXPECT_EQ(canvas.GetPixel(40, 50 + 10 * linie), Schwarz) << linie;
}

TEST_F(NboxTest, RedrawFlagRestoresTheStaffInsteadOfStalePixels) {
    box.ZeichneCursor(62, 50, 1, 0);
    box.SetNeuGezeichnet(true);
    box.EntferneCursor();
    EXPECT_EQ(canvas.GetPixel(62, 80), Schwarz);
    EXPECT_EQ(canvas.GetPixel(62, 65), Weiss);
}

TEST_F(NboxTest, PlayCursorCoversTheSystemAndRestoresIt) {
    const TBitmap seite = canvas.Bild();
    box.ZeichnePlayCursor(100, 50, 150);
    EXPECT_EQ(canvas.GetPixel(100, 40), TNbox::Cursorblau);
    EXPECT_EQ(canvas.GetPixel(99, 159), TNbox::Cursorblau);
    EXPECT_EQ(canvas.GetPixel(100, 161), Weiss);
    box.EntfernePlayCursor();
    EXPECT_EQ(canvas.Bild(), seite);
}

TEST_F(NboxTest, ClearPaperWhitensTheWholeBox) {
    box.ClearPaper();
    EXPECT_EQ(canvas.Bild(), TBitmap(200, 200));
}
} // namespace
