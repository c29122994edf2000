/*
 * Tests TNotenlayout, the page and display settings of a score. Lengths are held in millimetres
 * and turned into pixels by scaling with the dpi, with staff space / 5 and, in print view only,
 * with the note-size factor -Notengroesse / 200, truncating after the first step and at the end;
 * PixelZuMm reverses this. The tests cover the full-score and single-voice defaults, per-page
 * margins, range-checked setters, the stepped coupling of note size and staff space, repair by
 * PruefeNachLaden, deep copies including the template system, and the table of file tags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "model/NotenSystem.h"
#include "model/Notenlayout.h"
#include "model/Vorgaben.h"

namespace {
// A layout in the print view with the given staff space and note size,
// set directly (bypassing the stepped setter).
TNotenlayout Druckansicht(int abstand, int groesse) {
    // A default layout is in print view, so this helper returns print-view layouts; both fields
    // are written without the coupling that SetNotengroesse applies.
    TNotenlayout layout;
    layout.Notenlinienabstand = static_cast<uint8_t>(abstand);
    layout.Notengroesse = static_cast<int16_t>(groesse);
    return layout;
}
} // namespace

// ---- Defaults ----------------------------------------------------------------

TEST(Notenlayout, FullScoreDefaults) {
    // Notengroesse -150 gives the factor 0.75 used in the print-view conversions below, that is
    // -Notengroesse / 200.
    TNotenlayout l;
    EXPECT_FALSE(l.IstEinzelstimmenlayout());
    EXPECT_FALSE(l.Arbeitsansicht);
    EXPECT_EQ(l.TaktAnzahl, 0);
    EXPECT_EQ(l.Seitenzahlposition, 1);
    EXPECT_EQ(l.ErsteSeitennummer, 1);
    EXPECT_FALSE(l.Beidseitig);
    EXPECT_FALSE(l.NummerAbErsterSeite);
    EXPECT_TRUE(l.Instrumentnamen);
    EXPECT_FALSE(l.InstrumentnamenNurErstes);
    EXPECT_TRUE(l.TitelAufAllenSeiten);
    EXPECT_TRUE(l.TaktnummerZeilenanfang);
    EXPECT_TRUE(l.AkkordeOben);
    EXPECT_FALSE(l.AkkordeImmer);
    EXPECT_EQ(l.Notengroesse, -150);
    EXPECT_EQ(l.Notenlinienabstand, 7);
    EXPECT_EQ(l.GetPixelProZoll(), 96);
    EXPECT_EQ(l.Blattbreite, 210);
    EXPECT_EQ(l.Blatthoehe, 297);
    EXPECT_EQ(l.Format, 0);
    EXPECT_EQ(l.RandLinks, 12);
    EXPECT_EQ(l.RandRechts, 10);
    EXPECT_EQ(l.KopfErste, 9);
    EXPECT_EQ(l.TitelErste, 40);
    EXPECT_EQ(l.FussErste, 13);
    EXPECT_EQ(l.KopfSonst, 10);
    EXPECT_EQ(l.TitelSonst, 20);
    EXPECT_EQ(l.FussSonst, 10);
    EXPECT_EQ(l.ArbeitsBreite, 0);
    EXPECT_EQ(l.ArbeitsHoehe, 0);
    EXPECT_EQ(l.ArbeitsRandLinks, 5);
    EXPECT_EQ(l.ArbeitsRandRechts, 5);
    EXPECT_EQ(l.ArbeitsOben, 20);
    EXPECT_EQ(l.ArbeitsUnten, 10);
    EXPECT_EQ(l.Bildschirmbreite, 0);
    EXPECT_EQ(l.Bildschirmhoehe, 0);
    for (const std::string& schrift : l.Schriftart)
        EXPECT_EQ(schrift, "Times New Roman");
    EXPECT_EQ(l.Notenschrift, 0);
    EXPECT_EQ(l.Teilbeschriftung, 2);
    EXPECT_EQ(l.Komponistanzeige, 0);
    EXPECT_FALSE(l.KastenAbStart);
    EXPECT_FALSE(l.KeineTaktstriche);
    EXPECT_EQ(l.Systemvorlage, nullptr);
    EXPECT_EQ(l.LetztesSystemSeite1, 99);
    EXPECT_EQ(l.Systemzahl, 0);
    EXPECT_EQ(l.Seitenzahl, 0);
}

TEST(Notenlayout, StoredValuesWithoutDialogControlHaveTheirDefaults) {
    TNotenlayout l;
    // These fields are stored but have no dialog control; PruefeNachLaden leaves them as loaded,
    // as ValidationKeepsUnknownStoredValues shows.
    EXPECT_EQ(l.Zusatzwert_s, 9);
    EXPECT_EQ(l.Zusatzwert_z, 5);
    EXPECT_FALSE(l.Zusatzflag_Minus);
    EXPECT_TRUE(l.Zusatzflag_5);
    EXPECT_FALSE(l.Zusatzflag_4);
    EXPECT_EQ(l.Zusatzwert_GeschweiftAuf, 0);
    EXPECT_EQ(l.Zusatzwert_GeschweiftZu, 0);
    EXPECT_EQ(l.Zusatzwert_Backslash, 10);
    EXPECT_EQ(l.Name, "");
}

TEST(Notenlayout, SingleVoiceLayoutDiffersInLeftMarginAndFirstTitleArea) {
    TNotenlayout voll;
    // The constructor flag true gives the single-voice layout, which among the values checked
    // differs from the full score only in RandLinks 10 and TitelErste 43; Einzelstimmen() yields
    // the same.
    TNotenlayout einzel(true);
    EXPECT_TRUE(einzel.IstEinzelstimmenlayout());
    EXPECT_EQ(einzel.RandLinks, 10);
    EXPECT_EQ(einzel.TitelErste, 43);
    EXPECT_EQ(einzel.RandRechts, voll.RandRechts);
    EXPECT_EQ(einzel.KopfErste, voll.KopfErste);
    EXPECT_EQ(einzel.FussErste, voll.FussErste);
    EXPECT_EQ(einzel.Notengroesse, voll.Notengroesse);

    TNotenlayout benannt = TNotenlayout::Einzelstimmen();
    EXPECT_TRUE(benannt.IstEinzelstimmenlayout());
    EXPECT_EQ(benannt.RandLinks, 10);
    EXPECT_EQ(benannt.TitelErste, 43);
}

TEST(Notenlayout, PageAutomaticDefaultComesFromProgramSettings) {
    // The constructor reads LayoutautomatikVoreingestellt from Vorgaben() when it runs, so each
    // layout keeps the setting that held at its construction; the global is restored before the
    // checks so a failure leaves it unchanged for later tests.
    const bool vorher = Vorgaben().LayoutautomatikVoreingestellt;
    Vorgaben().LayoutautomatikVoreingestellt = false;
    TNotenlayout aus;
    TNotenlayout ausEinzel(true);
    Vorgaben().LayoutautomatikVoreingestellt = true;
    TNotenlayout an;
    Vorgaben().LayoutautomatikVoreingestellt = vorher;
    EXPECT_FALSE(aus.Seitenautomatik);
    EXPECT_FALSE(ausEinzel.Seitenautomatik);
    EXPECT_TRUE(an.Seitenautomatik);
}

// ---- Pixels per inch ------------------------------------------------------------

TEST(Notenlayout, PixelsPerInchIsSettableWithinRange) {
    TNotenlayout l;
    // The accepted range is 1..10000; a refused value keeps the last accepted one.
    EXPECT_TRUE(l.SetPixelProZoll(120));
    EXPECT_EQ(l.GetPixelProZoll(), 120);
    EXPECT_FALSE(l.SetPixelProZoll(0));
    EXPECT_FALSE(l.SetPixelProZoll(-96));
    EXPECT_FALSE(l.SetPixelProZoll(10001));
    EXPECT_EQ(l.GetPixelProZoll(), 120);
    EXPECT_TRUE(l.SetPixelProZoll(10000));
}

// ---- Conversions -----------------------------------------------------------------

TEST(Notenlayout, A4PortraitPageWidthFollowsTheStatedOrder) {
    TNotenlayout l; // A4 portrait, dpi 96, staff space 7, note size -150, print view
    // 210 mm × 10 × 96 / 254 = 793.7, truncated to 793; 793 × 7 / 5 = 1110.2; × 0.75 = 832.65,
    // truncated to 832.
    const int erwartet =
        static_cast<int>(std::trunc(std::trunc(210 * 10 * 96 / 254.0) * 7 / 5 * 0.75));
    EXPECT_EQ(erwartet, 832);
    EXPECT_EQ(l.GetSeitenbreite(), erwartet);
    EXPECT_EQ(l.MmZuPixel(210), 832);
    // Height: 297 mm -> 1122 px -> 1122 * 7 / 5 * 0.75 = 1178.1
    EXPECT_EQ(l.GetSeitenhoehe(), 1178);
}

TEST(Notenlayout, WorkingViewTruncatesWithoutNoteSize) {
    TNotenlayout l;
    // The working view drops the note-size factor and takes its page from ArbeitsBreite and
    // ArbeitsHoehe instead of the sheet.
    l.Arbeitsansicht = true;
    l.ArbeitsBreite = 210;
    l.ArbeitsHoehe = 100;
    EXPECT_EQ(l.GetSeitenbreite(), 1110); // 793 * 7 / 5 = 1110.2
    EXPECT_EQ(l.GetSeitenhoehe(), 527);   // 100 mm -> 377 px; 377 * 7 / 5 = 527.8
}

TEST(Notenlayout, MmToPixelTruncatesTheInnerStepFirst) {
    // 1 mm at 96 dpi: 960 div 254 = 3 (not 3.78); in the working view with
    // staff space 5 this stays 3 — the inner truncation is visible.
    TNotenlayout l;
    l.Arbeitsansicht = true;
    l.Notenlinienabstand = 5;
    EXPECT_EQ(l.MmZuPixel(1), 3);
    EXPECT_EQ(l.MmZuPixel(10), 37);
    // Print view, note size -200: factor 1.
    TNotenlayout d = Druckansicht(5, -200);
    EXPECT_EQ(d.MmZuPixel(10), 37);
    // Note size -130 (factor 0.65): 37 * 7 / 5 * 0.65 = 33.67
    TNotenlayout e = Druckansicht(7, -130);
    EXPECT_EQ(e.MmZuPixel(10), 33);
    // An exact product is not lost to floating point: 100 px * 5/5 * 0.65 = 65.
    TNotenlayout f = Druckansicht(5, -130);
    f.SetPixelProZoll(254);
    EXPECT_EQ(f.MmZuPixel(10), 65); // 10 mm at 254 dpi = 100 px
}

TEST(Notenlayout, PixelToMmFollowsTheStatedOrder) {
    TNotenlayout l;
    l.Arbeitsansicht = true;
    // 1110 * 5 div 7 = 792; 792 * 254 div 960 = 209
    EXPECT_EQ(l.PixelZuMm(1110), 209);
    l.Arbeitsansicht = false;
    // ... then 209 * (-200) div (-150) = 278
    EXPECT_EQ(l.PixelZuMm(1110), 278);
    // Zero pixels give zero millimetres in print view too.
    EXPECT_EQ(l.PixelZuMm(0), 0);
}

TEST(Notenlayout, ConversionsNeverDivideByZero) {
    TNotenlayout l = Druckansicht(0, 0); // as a damaged file could leave them
    // Staff space 0 is read as 5, note size 0 as -150.
    TNotenlayout sollwert = Druckansicht(5, -150);
    EXPECT_EQ(l.MmZuPixel(210), sollwert.MmZuPixel(210));
    EXPECT_EQ(l.PixelZuMm(1000), sollwert.PixelZuMm(1000));
    // The same substitution holds in the working view, where only the staff space enters.
    l.Arbeitsansicht = true;
    sollwert.Arbeitsansicht = true;
    EXPECT_EQ(l.PixelZuMm(1000), sollwert.PixelZuMm(1000));
}

TEST(Notenlayout, ConversionsNeverTurnTheSignOfAPositiveLength) {
    // Each of these note sizes lies outside -300..-50 and gives the same 832 as the default -150,
    // so conversions read an out-of-range size as -150 instead of flipping or scaling the result.
    for (int groesse : {1, 50, 100, 32767, -49, -301, -32767}) {
        TNotenlayout l = Druckansicht(7, groesse);
        EXPECT_EQ(l.MmZuPixel(210), 832) << groesse;
        EXPECT_GE(l.PixelZuMm(832), 0) << groesse;
    }
}

TEST(Notenlayout, ConversionsOfExtremeValuesStayInRange) {
    // Largest staff space, note size -300 (factor 1.5) and the largest dpi: MmZuPixel comes back
    // at the int limits with the sign kept instead of wrapping, and PixelZuMm keeps the sign.
    TNotenlayout l = Druckansicht(255, -300);
    l.SetPixelProZoll(TNotenlayout::GroesstePixelProZoll);
    EXPECT_EQ(l.MmZuPixel(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(l.MmZuPixel(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    EXPECT_GT(l.PixelZuMm(std::numeric_limits<int>::max()), 0);
    EXPECT_LT(l.PixelZuMm(std::numeric_limits<int>::min()), 0);
}

// ---- Page geometry ------------------------------------------------------------

TEST(Notenlayout, DoubleSidedSwapsMarginsOnEvenPages) {
    TNotenlayout l;
    l.RandLinks = 20;
    l.RandRechts = 10;
    // Without Beidseitig every page uses RandLinks on the left and RandRechts on the right.
    EXPECT_EQ(l.GetLinkerRand(2), l.MmZuPixel(20));
    EXPECT_EQ(l.GetRechterRand(2), l.MmZuPixel(10));
    l.Beidseitig = true;
    EXPECT_EQ(l.GetLinkerRand(1), l.MmZuPixel(20));
    EXPECT_EQ(l.GetRechterRand(1), l.MmZuPixel(10));
    EXPECT_EQ(l.GetLinkerRand(2), l.MmZuPixel(10)); // the right margin setting
    EXPECT_EQ(l.GetRechterRand(2), l.MmZuPixel(20));
    // Odd pages keep the settings; only even pages swap them.
    EXPECT_EQ(l.GetLinkerRand(3), l.MmZuPixel(20));
    EXPECT_EQ(l.GetLinkerRand(0), l.MmZuPixel(20)); // read as page 1
}

TEST(Notenlayout, WorkingViewUsesItsOwnMarginsWithoutSwap) {
    TNotenlayout l;
    l.Beidseitig = true;
    l.Arbeitsansicht = true;
    l.ArbeitsRandLinks = 8;
    l.ArbeitsRandRechts = 3;
    // The working view uses ArbeitsRandLinks and ArbeitsRandRechts and ignores Beidseitig.
    EXPECT_EQ(l.GetLinkerRand(2), l.MmZuPixel(8));
    EXPECT_EQ(l.GetRechterRand(2), l.MmZuPixel(3));
}

TEST(Notenlayout, TopAndBottomOfPages) {
    TNotenlayout l;
    // Page 1: header 9 + title 40 = 49 mm -> 185 px -> 185 * 7 / 5 * 0.75 = 194.25
    EXPECT_EQ(l.GetOberrand(1), l.MmZuPixel(49));
    EXPECT_EQ(l.GetOberrand(1), 194);
    // Later pages use KopfSonst + TitelSonst = 10 + 20 = 30 mm, and the bottom uses FussErste on
    // page 1 and FussSonst after it.
    EXPECT_EQ(l.GetOberrand(2), l.MmZuPixel(30));
    EXPECT_EQ(l.GetOberrand(7), l.MmZuPixel(30));
    EXPECT_EQ(l.GetUnterrand(1), l.MmZuPixel(13));
    EXPECT_EQ(l.GetUnterrand(2), l.MmZuPixel(10));
    l.Arbeitsansicht = true;
    // In the working view ArbeitsOben and ArbeitsUnten apply to every page.
    EXPECT_EQ(l.GetOberrand(1), l.MmZuPixel(20));
    EXPECT_EQ(l.GetOberrand(2), l.MmZuPixel(20));
    EXPECT_EQ(l.GetUnterrand(1), l.MmZuPixel(10));
    EXPECT_EQ(l.GetUnterrand(3), l.MmZuPixel(10));
}

// ---- Setters: margins and footers --------------------------------------------

TEST(Notenlayout, MarginsAreAcceptedAboveZeroUpToHalfThePageWidth) {
    TNotenlayout l;
    // Margins must be at least 1 mm and at most half the sheet width: 210 / 2 = 105.
    EXPECT_FALSE(l.SetRandLinks(0));
    EXPECT_FALSE(l.SetRandLinks(-5));
    EXPECT_FALSE(l.SetRandLinks(106));
    EXPECT_EQ(l.RandLinks, 12);
    EXPECT_TRUE(l.SetRandLinks(105));
    EXPECT_EQ(l.RandLinks, 105);
    EXPECT_TRUE(l.SetRandLinks(1));
    EXPECT_EQ(l.RandLinks, 1);

    EXPECT_FALSE(l.SetRandRechts(0));
    EXPECT_FALSE(l.SetRandRechts(106));
    EXPECT_EQ(l.RandRechts, 10);
    EXPECT_TRUE(l.SetRandRechts(105));
    EXPECT_EQ(l.RandRechts, 105);

    l.Blattbreite = 211; // half is 105.5
    EXPECT_TRUE(l.SetRandLinks(105));
    EXPECT_FALSE(l.SetRandLinks(106));
}

TEST(Notenlayout, FootersAreAcceptedUpToHalfThePageHeight) {
    TNotenlayout l; // height 297, half 148.5
    // Footers may be 0, unlike margins; 148 fits under 148.5 and 149 does not, and a refusal keeps
    // the last value.
    EXPECT_TRUE(l.SetFussErste(148));
    EXPECT_EQ(l.FussErste, 148);
    EXPECT_FALSE(l.SetFussErste(149));
    EXPECT_EQ(l.FussErste, 148);
    EXPECT_TRUE(l.SetFussErste(0));
    EXPECT_FALSE(l.SetFussErste(-1));
    EXPECT_EQ(l.FussErste, 0);

    EXPECT_TRUE(l.SetFussSonst(148));
    EXPECT_FALSE(l.SetFussSonst(149));
    EXPECT_FALSE(l.SetFussSonst(-1));
    EXPECT_EQ(l.FussSonst, 148);
}

// ---- Note size and staff space --------------------------------------------------

TEST(Notenlayout, StaffSpaceTable) {
    struct Fall {
        int groesse, abstand;
    };
    // The table maps bands of 25: -300..-275 to 3, each following band one more up to -124..-100
    // at 10, and any size above -100 to 4.
    for (Fall f :
         {Fall{-300, 3}, Fall{-275, 3}, Fall{-274, 4}, Fall{-250, 4}, Fall{-249, 5}, Fall{-225, 5},
          Fall{-224, 6}, Fall{-200, 6}, Fall{-199, 7}, Fall{-175, 7}, Fall{-174, 8}, Fall{-150, 8},
          Fall{-149, 9}, Fall{-125, 9}, Fall{-124, 10}, Fall{-100, 10}, Fall{-99, 4}, Fall{-50, 4}})
        EXPECT_EQ(TNotenlayout::NotenlinienabstandFuerNotengroesse(f.groesse), f.abstand)
            << f.groesse;
}

TEST(Notenlayout, DecreasingNoteSizeStepsStaffSpaceDown) {
    TNotenlayout l; // -150, 7
    // A decrease lowers the staff space by one plus one per full 20 of change, floored at 3 and
    // capped by the table value of the new size.
    EXPECT_TRUE(l.SetNotengroesse(-160));
    // min(8, max(3, 7 - 10 div 20 - 1)) = 6
    EXPECT_EQ(l.Notengroesse, -160);
    EXPECT_EQ(l.Notenlinienabstand, 6);

    TNotenlayout m;
    EXPECT_TRUE(m.SetNotengroesse(-300));
    // min(3, max(3, 7 - 7 - 1)) = 3
    EXPECT_EQ(m.Notenlinienabstand, 3);

    TNotenlayout n;
    EXPECT_TRUE(n.SetNotengroesse(-210));
    // min(6, max(3, 7 - 3 - 1)) = 3
    EXPECT_EQ(n.Notenlinienabstand, 3);

    // At 3 or below a decrease leaves the staff space alone.
    TNotenlayout o = Druckansicht(3, -150);
    EXPECT_TRUE(o.SetNotengroesse(-200));
    EXPECT_EQ(o.Notenlinienabstand, 3);

    // The table caps a decrease: 13 at -50 -> -100: min(10, max(3, 13 - 2 - 1)) = 10 -> 9.
    TNotenlayout p = Druckansicht(13, -50);
    EXPECT_TRUE(p.SetNotengroesse(-100));
    EXPECT_EQ(p.Notenlinienabstand, 9);
}

TEST(Notenlayout, IncreasingNoteSizeStepsStaffSpaceUp) {
    TNotenlayout l; // -150, 7
    // An increase raises the staff space by one plus one per full 20 of change, capped by the
    // table value of the new size, and then maps 8 to 7 and 10 to 9.
    EXPECT_TRUE(l.SetNotengroesse(-130));
    // min(9, 7 + 1 + 1) = 9
    EXPECT_EQ(l.Notenlinienabstand, 9);

    TNotenlayout m;
    EXPECT_TRUE(m.SetNotengroesse(-140));
    // min(9, 7 + 0 + 1) = 8, and 8 becomes 7
    EXPECT_EQ(m.Notenlinienabstand, 7);

    TNotenlayout n;
    EXPECT_TRUE(n.SetNotengroesse(-100));
    // min(10, 7 + 2 + 1) = 10, and 10 becomes 9
    EXPECT_EQ(n.Notenlinienabstand, 9);

    TNotenlayout o;
    EXPECT_TRUE(o.SetNotengroesse(-50));
    // "above" in the table: min(4, ...) = 4
    EXPECT_EQ(o.Notenlinienabstand, 4);

    // At 9 or above an increase leaves the staff space alone, apart from the
    // mapping of 8, 10, 12 and 13.
    TNotenlayout p = Druckansicht(9, -200);
    EXPECT_TRUE(p.SetNotengroesse(-100));
    EXPECT_EQ(p.Notenlinienabstand, 9);
    TNotenlayout q = Druckansicht(13, -200);
    EXPECT_TRUE(q.SetNotengroesse(-100));
    // 13 is mapped to 11 although no step applies.
    EXPECT_EQ(q.Notenlinienabstand, 11);
}

TEST(Notenlayout, StaffSpacesEightTenTwelveThirteenAreMapped) {
    for (auto [vorher, nachher] : {std::pair{8, 7}, std::pair{10, 9}, std::pair{12, 11},
                                   std::pair{13, 11}, std::pair{11, 11}, std::pair{9, 9}}) {
        TNotenlayout l = Druckansicht(vorher, -150);
        // Even an unchanged size runs the mapping: 8 → 7, 10 → 9, 12 and 13 → 11, while 9 and 11
        // stay.
        EXPECT_TRUE(l.SetNotengroesse(-150)); // unchanged size
        EXPECT_EQ(l.Notenlinienabstand, nachher) << vorher;
    }
}

TEST(Notenlayout, NoteSizeOutsideRangeIsRefused) {
    TNotenlayout l;
    // Sizes outside -300..-50 are refused and leave both the size and the staff space untouched.
    EXPECT_FALSE(l.SetNotengroesse(-301));
    EXPECT_FALSE(l.SetNotengroesse(-49));
    EXPECT_FALSE(l.SetNotengroesse(0));
    EXPECT_EQ(l.Notengroesse, -150);
    EXPECT_EQ(l.Notenlinienabstand, 7);
}

TEST(Notenlayout, SliderPositionGivesNoteSize) {
    // Slider position p gives note size -(p + 100): -50 → -50, 50 → -150, 200 → -300.
    EXPECT_EQ(TNotenlayout::NotengroesseAusSchiebeposition(-50), -50);
    EXPECT_EQ(TNotenlayout::NotengroesseAusSchiebeposition(50), -150);
    EXPECT_EQ(TNotenlayout::NotengroesseAusSchiebeposition(200), -300);
    EXPECT_EQ(TNotenlayout::SchiebepositionAusNotengroesse(-150), 50);
    TNotenlayout l;
    // Position 30 gives -130, which then steps the staff space from 7 to 9 as SetNotengroesse
    // does.
    EXPECT_TRUE(l.SetSchiebeposition(30));
    EXPECT_EQ(l.Notengroesse, -130);
    EXPECT_EQ(l.Notenlinienabstand, 9);
    // 201 would give -301, outside the range, so nothing changes.
    EXPECT_FALSE(l.SetSchiebeposition(201));
    EXPECT_EQ(l.Notengroesse, -130);
}

TEST(Notenlayout, StaffSpaceZeroStoresFive) {
    TNotenlayout l;
    // 0 is accepted but stored as 5; the accepted range is 0..255.
    EXPECT_TRUE(l.SetNotenlinienabstand(0));
    EXPECT_EQ(l.Notenlinienabstand, 5);
    EXPECT_TRUE(l.SetNotenlinienabstand(12));
    EXPECT_EQ(l.Notenlinienabstand, 12);
    EXPECT_FALSE(l.SetNotenlinienabstand(-1));
    EXPECT_FALSE(l.SetNotenlinienabstand(256));
    EXPECT_EQ(l.Notenlinienabstand, 12);
}

TEST(Notenlayout, LeavingWorkingViewCapsStaffSpaceAtSeven) {
    TNotenlayout l;
    l.SetArbeitsansicht(true);
    EXPECT_TRUE(l.Arbeitsansicht);
    l.SetNotenlinienabstand(11);
    l.SetArbeitsansicht(true); // staying in the working view changes nothing
    EXPECT_EQ(l.Notenlinienabstand, 11);
    // Leaving the working view lowers a staff space above 7 to 7; 5 stays, as the second layout
    // shows.
    l.SetArbeitsansicht(false);
    EXPECT_FALSE(l.Arbeitsansicht);
    EXPECT_EQ(l.Notenlinienabstand, 7);

    TNotenlayout m;
    m.SetArbeitsansicht(true);
    m.SetNotenlinienabstand(5);
    m.SetArbeitsansicht(false);
    EXPECT_EQ(m.Notenlinienabstand, 5);
}

// ---- Validation after loading ----------------------------------------------------

TEST(Notenlayout, ValidationLeavesADefaultLayoutAlone) {
    TNotenlayout l;
    // PruefeNachLaden returns true only when it changed a value; both default layouts need no
    // change.
    EXPECT_FALSE(l.PruefeNachLaden());
    TNotenlayout e(true);
    EXPECT_FALSE(e.PruefeNachLaden());
    EXPECT_EQ(e.RandLinks, 10);
    EXPECT_EQ(e.TitelErste, 43);
}

TEST(Notenlayout, ValidationRepairsNoteSizeAndStaffSpace) {
    for (int groesse : {-301, -49, 0, 150, -32767, 32767}) {
        TNotenlayout l = Druckansicht(7, groesse);
        // Out-of-range sizes are reset to -150, and the call reports the repair.
        EXPECT_TRUE(l.PruefeNachLaden()) << groesse;
        EXPECT_EQ(l.Notengroesse, -150) << groesse;
    }
    for (int groesse : {-300, -50, -123}) {
        TNotenlayout l = Druckansicht(7, groesse);
        // Sizes within -300..-50 are kept as loaded.
        EXPECT_FALSE(l.PruefeNachLaden()) << groesse;
        EXPECT_EQ(l.Notengroesse, groesse);
    }
    TNotenlayout l = Druckansicht(0, -150);
    // Staff space 0 is repaired to 5.
    EXPECT_TRUE(l.PruefeNachLaden());
    EXPECT_EQ(l.Notenlinienabstand, 5);
}

TEST(Notenlayout, ValidationRepairsLengthsThatWouldGoNegative) {
    TNotenlayout l;
    l.Blattbreite = 0;
    l.Blatthoehe = -5;
    l.RandLinks = -3;
    l.RandRechts = 0;
    l.KopfErste = -1;
    l.TitelErste = -1;
    l.FussErste = -1;
    l.KopfSonst = -1;
    l.TitelSonst = -1;
    l.FussSonst = 200; // above half of 297
    l.ArbeitsBreite = -1;
    l.ArbeitsHoehe = -1;
    l.ArbeitsRandLinks = -1;
    l.ArbeitsRandRechts = -1;
    l.ArbeitsOben = -1;
    l.ArbeitsUnten = -1;
    l.Bildschirmbreite = -1;
    l.Bildschirmhoehe = -1;
    // Each length that is negative, zero where zero is refused, or a footer above half the page
    // height is reset to its default; ArbeitsBreite, ArbeitsHoehe and the screen sizes accept 0.
    EXPECT_TRUE(l.PruefeNachLaden());
    EXPECT_EQ(l.Blattbreite, 210);
    EXPECT_EQ(l.Blatthoehe, 297);
    EXPECT_EQ(l.RandLinks, 12);
    EXPECT_EQ(l.RandRechts, 10);
    EXPECT_EQ(l.KopfErste, 9);
    EXPECT_EQ(l.TitelErste, 40);
    EXPECT_EQ(l.FussErste, 13);
    EXPECT_EQ(l.KopfSonst, 10);
    EXPECT_EQ(l.TitelSonst, 20);
    EXPECT_EQ(l.FussSonst, 10);
    EXPECT_EQ(l.ArbeitsBreite, 0);
    EXPECT_EQ(l.ArbeitsHoehe, 0);
    EXPECT_EQ(l.ArbeitsRandLinks, 5);
    EXPECT_EQ(l.ArbeitsRandRechts, 5);
    EXPECT_EQ(l.ArbeitsOben, 20);
    EXPECT_EQ(l.ArbeitsUnten, 10);
    EXPECT_EQ(l.Bildschirmbreite, 0);
    EXPECT_EQ(l.Bildschirmhoehe, 0);
    // A second pass finds nothing left to repair.
    EXPECT_FALSE(l.PruefeNachLaden());
}

TEST(Notenlayout, ValidationUsesTheSingleVoiceDefaults) {
    TNotenlayout l(true);
    l.RandLinks = 500;
    l.TitelErste = -2;
    // The repair targets are the single-voice defaults, and RandLinks 500 exceeds half the sheet
    // width.
    EXPECT_TRUE(l.PruefeNachLaden());
    EXPECT_EQ(l.RandLinks, 10);
    EXPECT_EQ(l.TitelErste, 43);
}

TEST(Notenlayout, ValidationRepairsSelectorBytes) {
    TNotenlayout l;
    l.TaktAnzahl = 9;
    l.Seitenzahlposition = 7;
    l.Format = 3;
    l.Notenschrift = 3;
    l.Teilbeschriftung = 4;
    l.Komponistanzeige = 2;
    // Each selector above its highest accepted value is reset to its default.
    EXPECT_TRUE(l.PruefeNachLaden());
    EXPECT_EQ(l.TaktAnzahl, 0);
    EXPECT_EQ(l.Seitenzahlposition, 1);
    EXPECT_EQ(l.Format, 0);
    EXPECT_EQ(l.Notenschrift, 0);
    EXPECT_EQ(l.Teilbeschriftung, 2);
    EXPECT_EQ(l.Komponistanzeige, 0);

    TNotenlayout m;
    m.TaktAnzahl = 8;
    m.Seitenzahlposition = 6;
    m.Format = 2;
    m.Notenschrift = 2;
    m.Teilbeschriftung = 3;
    m.Komponistanzeige = 1;
    // These are the highest values the repair accepts: TaktAnzahl 8, Seitenzahlposition 6, Format
    // 2, Notenschrift 2, Teilbeschriftung 3, Komponistanzeige 1.
    EXPECT_FALSE(m.PruefeNachLaden());
}

TEST(Notenlayout, ValidationKeepsUnknownStoredValues) {
    TNotenlayout l;
    l.Zusatzwert_s = -7;
    l.Zusatzwert_z = 1000;
    l.Zusatzflag_5 = false;
    l.Zusatzwert_Backslash = -1;
    l.Name = "Stimmen";
    // Fields without a dialog control are kept even at values such as -7 or 1000.
    EXPECT_FALSE(l.PruefeNachLaden());
    EXPECT_EQ(l.Zusatzwert_s, -7);
    EXPECT_EQ(l.Zusatzwert_z, 1000);
    EXPECT_FALSE(l.Zusatzflag_5);
    EXPECT_EQ(l.Zusatzwert_Backslash, -1);
    EXPECT_EQ(l.Name, "Stimmen");
}

// ---- Copies ------------------------------------------------------------------

TEST(Notenlayout, CopyTakesEveryValue) {
    TNotenlayout l(true);
    l.Arbeitsansicht = true;
    l.Beidseitig = true;
    l.Notengroesse = -200;
    l.Notenlinienabstand = 6;
    l.SetPixelProZoll(144);
    l.Blattbreite = 297;
    l.Blatthoehe = 210;
    l.Format = 1;
    l.Schriftart[SchriftAkkorde] = "Arial";
    l.Zusatzwert_GeschweiftAuf = 3;
    l.Zusatzflag_4 = true;
    l.Name = "Bläser";
    l.Seitenzahl = 4;
    l.LetztesSystemSeite1 = 5;

    // Kopie copies every value, the single-voice flag and the dpi included, into a new object with
    // its own strings.
    std::unique_ptr<TNotenlayout> k = l.Kopie();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->IstEinzelstimmenlayout());
    EXPECT_TRUE(k->Arbeitsansicht);
    EXPECT_TRUE(k->Beidseitig);
    EXPECT_EQ(k->Notengroesse, -200);
    EXPECT_EQ(k->Notenlinienabstand, 6);
    EXPECT_EQ(k->GetPixelProZoll(), 144);
    EXPECT_EQ(k->Blattbreite, 297);
    EXPECT_EQ(k->Format, 1);
    EXPECT_EQ(k->Schriftart[SchriftAkkorde], "Arial");
    EXPECT_EQ(k->Zusatzwert_GeschweiftAuf, 3);
    EXPECT_TRUE(k->Zusatzflag_4);
    EXPECT_EQ(k->Name, "Bläser");
    EXPECT_EQ(k->Seitenzahl, 4);
    EXPECT_EQ(k->LetztesSystemSeite1, 5);
    EXPECT_EQ(k->GetSeitenbreite(), l.GetSeitenbreite());

    // Independent of the original.
    k->Name = "Streicher";
    k->Schriftart[SchriftAkkorde] = "Courier";
    EXPECT_EQ(l.Name, "Bläser");
    EXPECT_EQ(l.Schriftart[SchriftAkkorde], "Arial");

    TNotenlayout zugewiesen;
    // Copy assignment carries the single-voice flag too; self-assignment and move construction
    // keep the name.
    zugewiesen = l;
    EXPECT_TRUE(zugewiesen.IstEinzelstimmenlayout());
    EXPECT_EQ(zugewiesen.Name, "Bläser");
    zugewiesen = *k;
    EXPECT_EQ(zugewiesen.Name, "Streicher");
    TNotenlayout& selbst = zugewiesen;
    zugewiesen = selbst;
    EXPECT_EQ(zugewiesen.Name, "Streicher");

    TNotenlayout verschoben(std::move(zugewiesen));
    EXPECT_EQ(verschoben.Name, "Streicher");
}

TEST(Notenlayout, CopyDuplicatesTheTemplateSystem) {
    TNotenlayout l;
    l.Systemvorlage = std::make_unique<TNotenSystem>();
    l.Systemvorlage->SetMindestAbstandZumUnteren(75);
    ASSERT_NE(l.Systemvorlage->FuegeBlockEin(1), nullptr);

    // Kopie gives the copy its own template system with its own blocks, so changing the copy's
    // distance leaves the original at 75.
    std::unique_ptr<TNotenlayout> k = l.Kopie();
    ASSERT_NE(k->Systemvorlage, nullptr);
    EXPECT_NE(k->Systemvorlage.get(), l.Systemvorlage.get());
    EXPECT_EQ(k->Systemvorlage->GetMindestAbstandZumUnteren(), 75);
    EXPECT_EQ(k->Systemvorlage->GetAnzBloecke(), 1);
    EXPECT_NE(k->Systemvorlage->GetBlock(1), l.Systemvorlage->GetBlock(1));

    k->Systemvorlage->SetMindestAbstandZumUnteren(40);
    EXPECT_EQ(l.Systemvorlage->GetMindestAbstandZumUnteren(), 75);

    TNotenlayout zugewiesen;
    // Copy assignment duplicates the template the same way.
    zugewiesen = l;
    ASSERT_NE(zugewiesen.Systemvorlage, nullptr);
    EXPECT_NE(zugewiesen.Systemvorlage.get(), l.Systemvorlage.get());
    EXPECT_EQ(zugewiesen.Systemvorlage->GetMindestAbstandZumUnteren(), 75);

    // Assigning a layout without a template removes the template.
    zugewiesen = TNotenlayout();
    EXPECT_EQ(zugewiesen.Systemvorlage, nullptr);
    EXPECT_EQ(TNotenlayout().Kopie()->Systemvorlage, nullptr);
}

// ---- File tags ---------------------------------------------------------------

TEST(Notenlayout, FileTagsAreUniqueAndNamed) {
    std::set<uint8_t> kennungen;
    std::set<std::string> felder;
    for (const TLayoutKennung& k : NotenlayoutKennungen) {
        ASSERT_NE(k.Feld, nullptr);
        // Every tag byte and every field name must be unique, and each field name non-null; with
        // all 53 inserts succeeding the table has 53 entries.
        EXPECT_TRUE(kennungen.insert(k.Kennung).second) << k.Feld;
        EXPECT_TRUE(felder.insert(k.Feld).second) << k.Feld;
        EXPECT_NE(k.Kennung, '>') << k.Feld; // ends a record
    }
    EXPECT_EQ(kennungen.size(), 53u);
}

TEST(Notenlayout, FileTagsOfPart37) {
    // Pins several tags to fixed byte values, so renumbering any of them fails here.
    EXPECT_EQ(NotenlayoutKennung::AkkordeImmer, 178);
    EXPECT_EQ(NotenlayoutKennung::KopfSonst, 252);
    EXPECT_EQ(NotenlayoutKennung::SchriftartText, 167);
    EXPECT_EQ(NotenlayoutKennung::Notenschrift, 179);
    EXPECT_EQ(NotenlayoutKennung::Teilbeschriftung, 246);
    EXPECT_EQ(NotenlayoutKennung::Komponistanzeige, 228);
    EXPECT_EQ(NotenlayoutKennung::KeineTaktstriche, 223);
    EXPECT_EQ(NotenlayoutKennung::Zusatzwert_Backslash, 92);
    EXPECT_EQ(NotenlayoutKennung::Notengroesse, 'g');
    EXPECT_EQ(NotenlayoutKennung::Systemvorlage, 'N');
    EXPECT_EQ(NotenlayoutKennung::Seitenautomatik, '3');
}

// The working view's page comes from the window; without one it is the
// sheet's, never a page of no width.
TEST(Notenlayout, WorkingViewWithoutAWindowAreaUsesTheSheet) {
    TNotenlayout layout;
    layout.Arbeitsansicht = true;
    layout.ArbeitsBreite = 0;
    layout.ArbeitsHoehe = 0;
    // With ArbeitsBreite and ArbeitsHoehe 0 the working view converts Blattbreite and Blatthoehe;
    // a nonzero ArbeitsBreite takes over the width again.
    EXPECT_EQ(layout.GetSeitenbreite(), layout.MmZuPixel(layout.Blattbreite));
    EXPECT_EQ(layout.GetSeitenhoehe(), layout.MmZuPixel(layout.Blatthoehe));
    layout.ArbeitsBreite = 150;
    EXPECT_EQ(layout.GetSeitenbreite(), layout.MmZuPixel(150));
}
