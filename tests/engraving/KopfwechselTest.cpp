// Time signature changes on the page: at a system's start, announced at the
// end of the system before, and inside a row.
#include <gtest/gtest.h>

#include <algorithm>

#include "LayoutHilfen.h"
#include "Linienzug.h"
#include "SeitenHilfen.h"
#include "model/Komposition.h"
#include "model/TaktInfo.h"

using namespace layouttest;

namespace {
// Four bars to a system, 3/4 from bar `ab` on.
void Zeichne(TKomposition& k, int ab, TSeitenbild& bild) {
    k.GetAktLayout().TaktAnzahl = 4;
    k.GetAktLayout().Instrumentnamen = false;
    for (int n = ab; n <= AnzTakte(k); ++n)
        Takt(k, n)->TaktInfo->Settaktart(MacheTaktart(3, 4), 0);
    ZeichneErsteSeite(k, bild);
}

// Glyphs drawn in the staff band of system i between x1 and x2 (a glyph's
// cell starts well above the staff).
int GlyphenIn(const TSeitenbild& bild, int i, int x1, int x2, int s) {
    const int y = bild.systeme.GetSystem(i).YPos;
    return static_cast<int>(std::count_if(
        bild.canvas.Aufrufe().begin(), bild.canvas.Aufrufe().end(), [&](const auto& a) {
            return a.art == TCanvasAufruf::Art::Zeichen && a.x >= x1 && a.x < x2 &&
                   a.y >= y - 10 * s && a.y <= y + 8 * s;
        }));
}

// The right-most bar line of system i: a vertical line over its staff.
int LetzterTaktstrich(const TSeitenbild& bild, int i, int s) {
    const Systemzeile& z = bild.systeme.GetSystem(i);
    int x = -1;
    for (const Strecke& st : Strecken(bild.canvas))
        if (st.Senkrecht() && st.Laenge() >= 4 * s - 1 && st.y1 >= z.YPos - 1 &&
            st.y2 <= z.YPos + 4 * s + 1 && st.x1 <= z.XUrsprung + z.Breite)
            x = std::max(x, st.x1);
    return x;
}
} // namespace

TEST(KopfwechselTest, ATimeChangeAtASystemStartIsAnnouncedAtTheEndOfTheSystemBefore) {
    auto k = Notenpartitur(12, Ticks::Viertel, 1);
    TSeitenbild bild;
    Zeichne(*k, 5, bild);
    const Systemzeile& erstes = bild.systeme.GetSystem(1);
    const Systemzeile& zweites = bild.systeme.GetSystem(2);
    ASSERT_EQ(zweites.ErsterTakt, 5) << "the change opens the second system";
    ASSERT_GT(erstes.Zeilenendplatz, 0) << "the spacing keeps room for the courtesy signature";
    const int s = k->GetAktLayout().Notenlinienabstand;
    const int ende = erstes.XUrsprung + erstes.Breite;
    const int strich = LetzterTaktstrich(bild, 1, s);
    EXPECT_EQ(strich, ende - erstes.Zeilenendplatz * s) << "the last bar line leaves the room";
    EXPECT_GE(GlyphenIn(bild, 1, strich, ende, s), 2) << "the courtesy 3/4 after it";
    const int kopf = zweites.XUrsprung + 4 * s;
    EXPECT_GE(GlyphenIn(bild, 2, zweites.XUrsprung, kopf, s), 1 + 2) << "clef and 3/4";
    const int dritter = bild.systeme.GetSystem(3).XUrsprung;
    EXPECT_EQ(GlyphenIn(bild, 3, dritter, dritter + 4 * s, s), 1) << "no time after the change";
}

TEST(KopfwechselTest, ATimeChangeInsideARowFollowsItsBarLine) {
    auto k = Notenpartitur(8, Ticks::Viertel, 1);
    TSeitenbild bild;
    Zeichne(*k, 3, bild);
    const int s = k->GetAktLayout().Notenlinienabstand;
    const T_PS* dritter = Takt(*k, 3);
    ASSERT_EQ(dritter->LayoutZeile, 1);
    const Systemzeile& erstes = bild.systeme.GetSystem(1);
    const int strichX = erstes.XUrsprung + dritter->TaktInfo->XImSystem * s / 5 - s / 2;
    EXPECT_GE(GlyphenIn(bild, 1, strichX, strichX + 3 * s, s), 2) << "3/4 after the bar line";
}
