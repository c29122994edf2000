// Ctrl+Enter: a system break at the bar line nearest the cursor.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "engraving/Systemtabelle.h"
#include "model/Navigation.h"

using namespace fenstertest;

namespace {
T_PS* Takt(TKomposition& k, int nummer) {
    int n = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->TaktInfo && ++n == nummer) return s;
    return nullptr;
}

TEST(Zeilenumbruch, TheNearestBarStartsANewSystemUntilUndo) {
    TFenster f(NeuePartitur(8));
    f.Fenster.SetArbeitsansicht(false);
    T_PS* dritter = Takt(f.K(), 3);
    ASSERT_TRUE(dritter);
    const TSystemtabelle& t = f.Fenster.GetSystemtabelle();
    ASSERT_EQ(t.GetSystemVon(dritter), 1) << "the fixture's bars 1 to 3 share the first system";
    const std::string vorher = f.Bytes();

    f.Fenster.SetzeAktCursor(GetTaktende(dritter)); // late in bar 3: the break comes before bar 4
    EXPECT_EQ(f.Tippe("Ctrl+Return"), 1);
    T_PS* vierter = Takt(f.K(), 4);
    EXPECT_EQ(t.GetSystemVon(vierter), 2);
    EXPECT_EQ(t.GetSystem(2).ErstePosition, vierter);

    f.Fenster.SetzeAktCursor(dritter); // early in bar 3: before bar 3
    EXPECT_EQ(f.Tippe("Ctrl+Return"), 1);
    EXPECT_EQ(t.GetSystem(2).ErstePosition, Takt(f.K(), 3));
    EXPECT_EQ(t.GetSystem(3).ErstePosition, Takt(f.K(), 4));
    EXPECT_EQ(f.Tippe("Ctrl+Return"), 0) << "bar 3 starts a system already";

    f.Tippe("Ctrl+Z Ctrl+Z Home"); // the file keeps the cursor too
    EXPECT_EQ(f.Bytes(), vorher);
    EXPECT_EQ(t.GetSystemVon(Takt(f.K(), 4)), 1);
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());
}
} // namespace
