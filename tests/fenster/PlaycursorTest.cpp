#include "app/fenster/Playcursor.h"

#include "../engraving/PixelCanvas.h"
#include "FensterHilfen.h"
#include "engraving/Nbox.h"
#include "model/Navigation.h"

using namespace fenstertest;

namespace {
constexpr int Breite = 2400, Hoehe = 3400;

// A page with something on it in every tenth column, so that any pixel a
// cursor leaves behind or takes away shows.
void Muster(PixelCanvas& canvas) {
    for (int x = 0; x < Breite; x += 10)
        for (int y = 0; y < Hoehe; y += 3) canvas.SetPixel(x, y, Schwarz);
}

TEST(Playcursor, FollowsTheSlicesAndLeavesThePageAsItWas) {
    TFenster f(NeuePartitur(200));
    f.Tippe("C D E F G Home");
    PixelCanvas canvas{Breite, Hoehe};
    Muster(canvas);
    TNbox box(Breite, Hoehe);
    box.SetCanvas(&canvas);
    box.setNotenlinienabstand(f.K().GetAktLayout().Notenlinienabstand);
    const TBitmap seite = canvas.Bild();

    T_PS* erste = f.K().GetErsterPlatz();
    T_PS* zweite = GetNaechstePosition(erste, 1);
    const auto lage1 = Cursorlage(f.Fenster, erste);
    const auto lage2 = Cursorlage(f.Fenster, zweite);
    ASSERT_TRUE(lage1 && lage2);
    ASSERT_GT(lage2->X, lage1->X);
    ASSERT_GT(lage1->Unten, lage1->Oben);
    const int mitte = (lage1->Oben + lage1->Unten) / 2;

    SetzeAktPlayCursor(f.Fenster, box, erste);
    EXPECT_EQ(canvas.GetPixel(lage1->X, mitte), TNbox::Cursorblau);
    SetzeAktPlayCursor(f.Fenster, box, zweite);
    EXPECT_EQ(canvas.GetPixel(lage2->X, mitte), TNbox::Cursorblau);
    EXPECT_EQ(canvas.GetPixel(lage1->X, mitte), seite.GetPixel(lage1->X, mitte)) << "moving takes the old line away";

    // a slice on a later page only removes the cursor from this one
    T_PS* spaeter = f.K().GetLetzterPlatz();
    ASSERT_FALSE(Cursorlage(f.Fenster, spaeter));
    SetzeAktPlayCursor(f.Fenster, box, spaeter);
    EXPECT_EQ(canvas.Bild(), seite);

    SetzeAktPlayCursor(f.Fenster, box, erste);
    SetzeAktPlayCursor(f.Fenster, box, nullptr);
    EXPECT_EQ(canvas.Bild(), seite);
}
} // namespace
