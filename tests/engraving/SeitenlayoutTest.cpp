/*
 * Tests the page layout dialog's values against the score: Zeige reads the current layout into a
 * TSeitenlayoutWerte and Uebernimm writes such values back. The write-back refuses some values and
 * converts others. A4 helpers, inch formatting and the scaled preview are checked as plain
 * functions.
 */
#include <gtest/gtest.h>

#include "LayoutHilfen.h"
#include "engraving/Seitenlayout.h"
#include "model/NotenSystem.h"

using namespace layouttest;

namespace {
TEST(Seitenlayout, ShowThenOkChangesNothing) {
    auto k = LeerePartitur(2);
    const TNotenlayout vorher = k->GetAktLayout();
    TSeitenlayout::Uebernimm(*k, TSeitenlayout::Zeige(*k));
    const TNotenlayout& nachher = k->GetAktLayout();
    EXPECT_EQ(nachher.Notengroesse, vorher.Notengroesse);
    EXPECT_EQ(nachher.Notenlinienabstand, vorher.Notenlinienabstand);
    EXPECT_EQ(nachher.RandLinks, vorher.RandLinks);
    EXPECT_EQ(nachher.Blattbreite, vorher.Blattbreite);
    EXPECT_EQ(nachher.TaktAnzahl, vorher.TaktAnzahl);
    EXPECT_EQ(nachher.Seitenautomatik, vorher.Seitenautomatik);
    ASSERT_TRUE(nachher.Systemvorlage);
    // The minimum system distance read back through the template is 55 after an unchanged round
    // trip.
    EXPECT_EQ(nachher.Systemvorlage->GetMindestAbstandZumUnteren(), 55);
}

TEST(Seitenlayout, OkWritesBackInTheDialogsOrder) {
    auto k = LeerePartitur(2);
    TSeitenlayoutWerte w = TSeitenlayout::Zeige(*k);
    TSeitenlayout::DinA4Querformat(w);
    w.RandLinks = 120; // more than half the old width (210): refused before the width changes
    w.RandRechts = 20;
    w.Mindestsystemabstand = 14;
    w.TaktAnzahl = 3; // without "manuell immer" the count is not kept
    w.Teilbeschriftung = 1;
    w.NummerAlle = 5;
    w.AuftaktIstErsterTakt = true;
    TSeitenlayout::Uebernimm(*k, w);
    const TNotenlayout& l = k->GetAktLayout();
    EXPECT_EQ(l.Blattbreite, 297);
    EXPECT_EQ(l.Blatthoehe, 210);
    EXPECT_EQ(l.Format, 1);
    // The left margin keeps its old value 12 because 120 is refused, while the right margin's 20
    // is taken.
    EXPECT_EQ(l.RandLinks, 12);
    EXPECT_EQ(l.RandRechts, 20);
    // A dialog distance of 14 comes back as 70 from the system template.
    EXPECT_EQ(l.Systemvorlage->GetMindestAbstandZumUnteren(), 70);
    EXPECT_EQ(l.TaktAnzahl, 0);
    EXPECT_EQ(k->GetEinzelstimmenlayout().Teilbeschriftung, 1);
    // NummerAlle and AuftaktIstErsterTakt are checked by reading them back through Zeige rather
    // than through layout fields.
    EXPECT_EQ(TSeitenlayout::Zeige(*k).NummerAlle, 5);
    EXPECT_TRUE(TSeitenlayout::Zeige(*k).AuftaktIstErsterTakt);

    w.TaktzahlManuell = true;
    TSeitenlayout::Uebernimm(*k, w);
    // With TaktzahlManuell set, the same count 3 that was dropped before is now kept.
    EXPECT_EQ(l.TaktAnzahl, 3);
    // The A4 helpers only change the value struct w and leave the score's layout alone.
    TSeitenlayout::DinA4Hochformat(w);
    EXPECT_EQ(w.Blatthoehe, 297);
    EXPECT_EQ(w.Blattbreite, 210);
    // 254 units are printed as ten inches with two decimals, so the unit is a tenth of a
    // millimetre.
    EXPECT_EQ(TSeitenlayout::Zoll(254), "10.00\"");
}

// The bar-numbering interval of the dialog shows every fifth bar number.
TEST(Seitenlayout, BarNumberIntervalReachesTheLayout) {
    auto k = Notenpartitur(12, 1680, 1);
    TSeitenlayoutWerte w = TSeitenlayout::Zeige(*k);
    w.NummerAlle = 5;
    TSeitenlayout::Uebernimm(*k, w);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    // With NummerAlle 5, only bars 5 and 10 of the twelve show their number.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(Takt(*k, n)->TaktInfo->NummerZeigen != 0, n % 5 == 0) << n;
}

TEST(Seitenlayout, PreviewScalesThePage) {
    TSeitenlayoutWerte w;
    // With default values and a preview height of 297, the page comes out 210 wide. The preview is
    // then at scale one for an A4 portrait page.
    const TSeitenvorschau v = TSeitenlayout::Vorschau(w, 297);
    EXPECT_EQ(v.Breite, 210);
    EXPECT_EQ(v.Links, 12);
    EXPECT_EQ(v.Rechts, 200);
    EXPECT_EQ(v.Titel, 49);
    EXPECT_EQ(v.Fuss, 284);
}
} // namespace
