// Drawing a staff's content on the recording canvas: lengths, counts and
// places a musician would check.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Akkordbuehne.h"
#include "Linienzug.h"
#include "engraving/Akkordzeichner.h"
#include "engraving/Balken.h"
#include "engraving/GlyphAmBezug.h"
#include "engraving/Haltebogen.h"
#include "engraving/MGrafik.h"
#include "engraving/NotenTreffer.h"
#include "engraving/Taktstrich.h"
#include "engraving/UrsprungsSymbole.h"
#include "engraving/Zeilenmaler.h"
#include "model/Slice.h"
#include "model/Zeit.h"

namespace {
// A local copy, so the tests can write S without naming the fixture.
constexpr int S = TAkkordbuehne::S;

class SatzZeichnenTest : public TAkkordbuehne {
  protected:
    // A row from x 20 to xEnde on the fixture's staff.
    TZeilenInhalt Zeile(int xEnde) const {
        // Only the placement is set; key, clef, time signatures and chords keep their defaults for
        // each test to fill in.
        TZeilenInhalt inhalt;
        inhalt.Lage = lage;
        inhalt.XAnfang = 20;
        inhalt.XEnde = xEnde;
        return inhalt;
    }
};

TEST_F(SatzZeichnenTest, NoteOnTheTopLineGetsADownStemOfThreeAndAHalfSpaces) {
    // Per the test name, position 8 is the top line, so the stem must turn down. The expected 35
    // is the three and a half spaces the name speaks of.
    const TGezeichneterAkkord a = zeichner.Zeichne(Akkord({8}, Ticks::Viertel), lage);
    EXPECT_EQ(a.Richtung, THalsrichtung::Ab);
    const auto staebe = Staebe(maler.GetLinienbreite());
    ASSERT_EQ(staebe.size(), 1u);
    EXPECT_EQ(staebe[0].x1, 100) << "a down stem hangs from the head's left side";
    EXPECT_EQ(staebe[0].y1, lage.Y(8));
    EXPECT_EQ(staebe[0].Laenge(), 35);
}

TEST_F(SatzZeichnenTest, HighNoteStemReachesTheMiddleLine) {
    // Position 14 lies far above the staff, so the stem is stretched to end exactly on the middle
    // line rather than keeping its normal length.
    zeichner.Zeichne(Akkord({14}, Ticks::Viertel), lage);
    const auto staebe = Staebe(maler.GetLinienbreite());
    ASSERT_EQ(staebe.size(), 1u);
    EXPECT_EQ(staebe[0].y2, lage.Y(TZeilenlage::Mittellinie));
}

TEST_F(SatzZeichnenTest, LedgerLinesAreCountedAndSpanTheHead) {
    // A half note at -6 needs ledger lines at -6, -4 and -2. Each one must stick out on both sides
    // of the head, which starts at x 100 and is Kopfbreite wide.
    zeichner.Zeichne(Akkord({-6}, Ticks::Halbe), lage);
    std::vector<int> ys;
    for (const auto& st : Strecken(canvas))
        if (st.Waagerecht() && st.Laenge() > 0) {
            ys.push_back(st.y1);
            EXPECT_LT(st.x1, 100);
            EXPECT_GT(st.x2, 100 + zeichner.Kopfbreite(Ticks::Halbe));
        }
    EXPECT_EQ(ys, (std::vector<int>{lage.Y(-6), lage.Y(-4), lage.Y(-2)}));
}

TEST_F(SatzZeichnenTest, SecondInAChordSitsOnTheOtherSideOfTheStem) {
    // Positions 2 and 3 form a second. With an up stem, one head stays at x 100 and the other
    // moves right by the head width less the line width, so both heads share the stem.
    zeichner.Zeichne(Akkord({2, 3}, Ticks::Viertel), lage);
    ASSERT_EQ(treffer.Alle().size(), 2u);
    const int w = zeichner.Kopfbreite(Ticks::Viertel);
    EXPECT_EQ(treffer.Alle()[0].Links, 100);
    EXPECT_EQ(treffer.Alle()[1].Links, 100 + w - maler.GetLinienbreite()) << "right of the up stem";
}

TEST_F(SatzZeichnenTest, DotOfANoteOnALineGoesIntoTheSpaceAbove) {
    // A dotted quarter on position 4, which is a line. The dot is taken to be the width-1
    // horizontal strokes, and their vertical centre must fall on position 5, the space above.
    zeichner.Zeichne(Akkord({4}, Ticks::Viertel * 3 / 2), lage);
    // The start values lie far outside any y, so the first stroke found sets both bounds.
    int oben = 1 << 30, unten = -(1 << 30);
    for (const auto& st : Strecken(canvas))
        if (st.Waagerecht() && st.breite == 1)
            oben = std::min(oben, st.y1), unten = std::max(unten, st.y1);
    EXPECT_EQ((oben + unten) / 2, lage.Y(5));
}

TEST_F(SatzZeichnenTest, AccidentalsOfAClusterStayLeftOfTheHeadsAndApart) {
    TSatzAkkord a = Akkord({0, 1, 3}, Ticks::Viertel);
    for (auto& k : a.Koepfe)
        k.Vorzeichen = 1; // flats
    zeichner.Zeichne(a, lage);
    std::vector<int> xs;
    for (const auto& z : canvas.Aufrufe(TCanvasAufruf::Art::Zeichen))
        if (z.zeichen == tabelle.GetZeichen(4)) xs.push_back(z.x);
    ASSERT_EQ(xs.size(), 3u);
    // Sorted, neighbouring flats must be at least one glyph width apart, and the rightmost must
    // end at or before x 100, where the heads begin.
    std::sort(xs.begin(), xs.end());
    const int breite = maler.getBreite(4);
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        EXPECT_GE(xs[i + 1] - xs[i], breite) << "columns do not overlap";
    EXPECT_LE(xs.back() + breite, 100);
}

TEST_F(SatzZeichnenTest, BeamSlopeIsLimitedAndEveryStemIsLongEnough) {
    // a steep rise over a close group
    std::vector<TBalkenStiel> stiele = {{100, lage.Y(-2), lage.Y(-2), 1, Ticks::Achtel},
                                        {120, lage.Y(3), lage.Y(3), 1, Ticks::Achtel},
                                        {140, lage.Y(9), lage.Y(9), 2, Ticks::Sechzehntel}};
    // The heads rise from position -2 to 9 within 40 pixels. The beam may still slope by at most
    // half of S. Each stem, measured from its near head, must be at least 3 S plus one
    // Balkenabstand per flag beyond the first, and the beam must lie at or above the middle line
    // at every stem.
    const TBalkenlage b = BerechneBalkenlage(stiele, THalsrichtung::Auf, lage);
    EXPECT_LE(std::abs(b.YEnde - b.YAnfang), S / 2);
    for (const auto& st : stiele) {
        EXPECT_GE(st.YKopfNah - b.Y(st.X), 3 * S + (st.Fahnen - 1) * Balkenabstand(S)) << st.X;
        EXPECT_LE(b.Y(st.X), lage.Y(TZeilenlage::Mittellinie));
    }
}

TEST_F(SatzZeichnenTest, SixteenthAfterADottedEighthGetsAStubPointingBack) {
    std::vector<TBalkenStiel> stiele = {{100, lage.Y(2), lage.Y(2), 1, Ticks::Achtel * 3 / 2},
                                        {140, lage.Y(2), lage.Y(2), 2, Ticks::Sechzehntel}};
    // Both notes share the first beam. The sixteenth's second level must become a stub: one-pixel
    // strokes at that level running back from x 140 to 140 - S, toward the dotted eighth.
    const TBalkenlage b = BerechneBalkenlage(stiele, THalsrichtung::Auf, lage);
    ZeichneBalken(canvas, b, stiele, S, maler.GetLinienbreite());
    const int zweiteEbene = b.Y(140) + Balkenabstand(S);
    int links = 1 << 30, rechts = -(1 << 30);
    for (const auto& st : Staebe(1))
        if (st.y1 == zweiteEbene) links = std::min(links, st.x1), rechts = std::max(rechts, st.x1);
    EXPECT_EQ(rechts, 140);
    EXPECT_EQ(links, 140 - S);
}

TEST_F(SatzZeichnenTest, TieIsThickestInTheMiddleAndThinAtItsEnds) {
    // The tie runs from x 100 to 180 at y 150. 81 one-pixel strokes means one per x, both ends
    // included. The middle one, index 40, spans Bogendicke(S) + 1, while the end strokes span at
    // most 1.
    ZeichneHaltebogen(canvas, {100, 180, 150, false}, S);
    const auto staebe = Staebe(1);
    ASSERT_EQ(staebe.size(), 81u);
    EXPECT_LE(staebe.front().Laenge(), 1);
    EXPECT_LE(staebe.back().Laenge(), 1);
    EXPECT_EQ(staebe[40].Laenge(), Bogendicke(S) + 1);
    EXPECT_GT(staebe[40].y1, 150) << "bows downwards";
}

TEST_F(SatzZeichnenTest, RepeatBarLinesPutTheirDotsIntoTheMiddleSpaces) {
    // An end-repeat line at x 300. Its dots are horizontal strokes between positions 6 and 2 that
    // reach positions 5 and 3, the two middle spaces. Its thick line is counted as DickerStrich(S)
    // full-height one-pixel strokes with x above 300 - DickerStrich(S).
    ZeichneTaktstrich(canvas, TTaktstrichArt::WiederholungEnde, 300, lage, lage.YUnten(), 2);
    std::vector<int> punktzeilen;
    for (const auto& st : Strecken(canvas))
        if (st.Waagerecht()) punktzeilen.push_back(st.y1);
    ASSERT_FALSE(punktzeilen.empty());
    const auto [min, max] = std::minmax_element(punktzeilen.begin(), punktzeilen.end());
    EXPECT_LT(*min, lage.Y(5) + 1);
    EXPECT_GT(*max, lage.Y(3) - 1);
    EXPECT_GT(*min, lage.Y(6));
    EXPECT_LT(*max, lage.Y(2));
    int dick = 0;
    for (const auto& st : Staebe(1))
        if (st.y1 == lage.YOben && st.y2 == lage.YUnten() && st.x1 > 300 - DickerStrich(S)) ++dick;
    EXPECT_EQ(dick, DickerStrich(S));
}

TEST_F(SatzZeichnenTest, AClickOnANoteHeadFindsItsSliceVoiceAndLine) {
    T_PS erste, zweite;
    TZeilenInhalt inhalt;
    inhalt.Lage = lage;
    inhalt.XAnfang = 20;
    inhalt.XEnde = 400;
    inhalt.Taktangabe = MacheTaktart(2, 4);
    inhalt.Taktarten = {MacheTaktart(2, 4)};
    // The upper voice has two eighths: the first has heads at 5 and 9, with the 9 marked as chord
    // tone 1. The lower voice has a quarter at 0. Each chord names its slice, voice and row, so
    // the hit list can report them.
    TSatzAkkord oben = Akkord({5, 9}, Ticks::Achtel, 150);
    oben.Rolle = TStimmrolle::Oben;
    oben.Koepfe[1].Akkordton = 1;
    oben.Slice = &erste, oben.Stimme = 1, oben.Zeile = 2;
    TSatzAkkord oben2 = Akkord({6}, Ticks::Achtel, 200);
    oben2.Rolle = TStimmrolle::Oben, oben2.Beginn = Ticks::Achtel;
    oben2.Slice = &zweite, oben2.Stimme = 1, oben2.Zeile = 2;
    TSatzAkkord unten = Akkord({0}, Ticks::Viertel, 150);
    unten.Rolle = TStimmrolle::Unten;
    unten.Slice = &erste, unten.Stimme = 2, unten.Zeile = 2;
    inhalt.Akkorde = {oben, oben2, unten};
    TZeilenmaler(maler, tabelle, &treffer).Zeichne(inhalt);

    // The probe point lies just inside a head: 3 pixels right of the chord's x and 1 pixel below
    // the position's y.
    const auto kopf = [&](int x, int p) { return treffer.Finde(x + 3, lage.Y(p) + 1); };
    ASSERT_TRUE(kopf(150, 9));
    EXPECT_EQ(kopf(150, 9)->Slice, &erste);
    EXPECT_EQ(kopf(150, 9)->Stimme, 1);
    EXPECT_EQ(kopf(150, 9)->Zeile, 2);
    EXPECT_EQ(kopf(150, 9)->Akkordton, 1);
    ASSERT_TRUE(kopf(200, 6));
    EXPECT_EQ(kopf(200, 6)->Slice, &zweite);
    ASSERT_TRUE(kopf(150, 0));
    EXPECT_EQ(kopf(150, 0)->Stimme, 2);
    // No chord stands at x 300, so a probe there must find nothing.
    EXPECT_FALSE(treffer.Finde(300, lage.Y(4)));

    // The two upper eighths share the 2/4 bar and are beamed by the row painter, so glyph 7 must
    // not appear among the character calls.
    for (const auto& z : canvas.Aufrufe(TCanvasAufruf::Art::Zeichen))
        EXPECT_NE(z.zeichen, tabelle.GetZeichen(7)) << "beamed eighths carry no flags";
}
} // namespace

namespace {
TEST_F(SatzZeichnenTest, BeamedNotesBelowTheStaffHaveUpStemsOnTheRightOfTheirHeads) {
    TZeilenInhalt inhalt = Zeile(400);
    inhalt.Taktarten = {MacheTaktart(4, 4)};
    for (int i = 0; i < 4; ++i) {
        // Four eighths in voice 2 on positions -5 to -2, 30 pixels apart from x 150. Each stem
        // must point up and stand at x 150 + 30 i + w - line width, which the modulo 30 check
        // reads back.
        TSatzAkkord a = Akkord({-5 + i}, Ticks::Achtel, 150 + 30 * i);
        a.Beginn = i * Ticks::Achtel;
        a.Stimme = 2;
        inhalt.Akkorde.push_back(a);
    }
    TZeilenmaler(maler, tabelle, &treffer).Zeichne(inhalt);
    const int w = zeichner.Kopfbreite(Ticks::Achtel);
    int staebe = 0;
    for (const auto& st : Staebe(maler.GetLinienbreite())) {
        if (st.x1 < 150) continue; // the staff start
        ++staebe;
        EXPECT_GT(st.y1, st.y2) << "drawn from the head upwards";
        EXPECT_EQ((st.x1 - 150) % 30, w - maler.GetLinienbreite()) << st.x1;
    }
    EXPECT_EQ(staebe, 4);
}
} // namespace

TEST_F(SatzZeichnenTest, ArticulationsStandOnTheHeadSideAwayFromTheStem) {
    struct Fall {
        int position;   // a low note gets a stem up, a high one a stem down
        int artikulation;
        int glyphe;
        bool oben;
    };
    // Marks the music font has a character for (the others are bitmaps).
    const Fall faelle[] = {
        {2, 27, 145, false}, {2, 28, 147, false}, {8, 26, 26, true},
        {2, 26, 26, false},  {8, 29, 29, true},   {2, 29, 30, false},
    };
    // Each case draws one quarter with an articulation byte and finds that glyph among the
    // character calls. It then gets the mark's centre by subtracting the y that ZeichneAmBezug
    // gives the same glyph when centred at 0 on a spare canvas.
    for (const Fall& f : faelle) {
        canvas.Leeren();
        TSatzAkkord a = Akkord({f.position}, Ticks::Viertel);
        a.Artikulation = f.artikulation;
        zeichner.Zeichne(a, lage);
        const auto zeichen = canvas.Aufrufe(TCanvasAufruf::Art::Zeichen);
        const auto marke = std::find_if(zeichen.begin(), zeichen.end(), [&](const auto& z) {
            return z.zeichen == tabelle.GetZeichen(f.glyphe);
        });
        ASSERT_NE(marke, zeichen.end()) << f.artikulation << " at " << f.position;
        TAufzeichnungsCanvas probe; // the cell top of the glyph centred at 0
        maler.SetCanvas(&probe);
        ZeichneAmBezug(maler, tabelle, f.glyphe, 0, 0);
        // The painter must point at the fixture canvas again before the next case draws.
        maler.SetCanvas(&canvas);
        const int mitte = marke->y - probe.Aufrufe(TCanvasAufruf::Art::Zeichen).at(0).y;
        const int yKopf = lage.Y(f.position);
        const int halb = maler.getHoehe(f.glyphe) / 2;
        // A mark above must end at least half of S above the head's y; a mark below must start at
        // least that far beneath it.
        if (f.oben) EXPECT_LE(mitte + halb, yKopf - S / 2) << f.artikulation;
        else EXPECT_GE(mitte - halb, yKopf + S / 2) << f.artikulation;
    }
    canvas.Leeren();
    zeichner.Zeichne(Akkord({4}, Ticks::Viertel), lage);
    // A plain head drawn first gives the baseline number of calls. The unknown byte 99 must leave
    // that number unchanged.
    const auto nurKopf = canvas.Aufrufe();
    canvas.Leeren();
    TSatzAkkord unbekannt = Akkord({4}, Ticks::Viertel);
    unbekannt.Artikulation = 99;
    zeichner.Zeichne(unbekannt, lage);
    EXPECT_EQ(canvas.Aufrufe().size(), nurKopf.size()) << "a byte that names no mark adds nothing";
}

TEST_F(SatzZeichnenTest, ARowOpeningARepeatAndChangingKeyShowsBothAfterItsHead) {
    TZeilenInhalt inhalt;
    inhalt.Lage = lage;
    inhalt.XAnfang = 20;
    inhalt.XEnde = 600;
    inhalt.Vorzeichen = 1;
    inhalt.Taktangabe = MacheTaktart(4, 4);
    TZeilenmaler zeilenmaler(maler, tabelle, &treffer);
    // KopfEnde is taken once, before drawing. The check counts vertical strokes at least 4 S long
    // that lie from S before to 3 S after it.
    const int kopfEnde = zeilenmaler.KopfEnde(inhalt);
    const auto staebeImKopfbereich = [&] {
        int n = 0;
        for (const Strecke& st : Strecken(canvas))
            n += st.Senkrecht() && st.x1 > kopfEnde - S && st.x1 < kopfEnde + 3 * S &&
                 st.Laenge() >= 4 * S;
        return n;
    };
    const auto kreuze = [&] {
        return std::count_if(canvas.Aufrufe().begin(), canvas.Aufrufe().end(), [&](const auto& a) {
            return a.art == TCanvasAufruf::Art::Zeichen && a.zeichen == tabelle.GetZeichen(5);
        });
    };
    // With no repeat and no key change, nothing tall stands there, and a single sharp (glyph 5)
    // shows the row's signature of 1.
    zeilenmaler.Zeichne(inhalt);
    EXPECT_EQ(staebeImKopfbereich(), 0);
    EXPECT_EQ(kreuze(), 1);

    canvas.Leeren();
    inhalt.WiederholungAmAnfang = true;
    inhalt.Kopfwechsel = {{300, 3}};
    zeilenmaler.Zeichne(inhalt);
    EXPECT_GE(staebeImKopfbereich(), 2) << "thick and thin line of the repeat";
    EXPECT_EQ(kreuze(), 1 + 3) << "the new signature's three sharps";
}

// A key change cancels with naturals what the new signature drops, before
// the new signature; the room for them is in the bar's head width.
TEST_F(SatzZeichnenTest, AKeyChangeCancelsTheDroppedAccidentalsWithNaturalsFirst) {
    struct TFall {
        int Vorher, Neu, Aufloesungen;
    };
    // Positive values are sharps and negative values flats, since the test picks glyph 5 or 4 by
    // sign. For example, 3 to 1 cancels two sharps, -2 to 1 cancels both flats, 1 to 3 cancels
    // none, and -1 to 2 cancels the one flat.
    const TFall faelle[] = {{3, 0, 3}, {3, 1, 2}, {-2, 1, 2}, {1, 3, 0}, {-4, -2, 2}, {-1, 2, 1}};
    const auto zeichen = [&](int glyphe) {
        std::vector<int> xs;
        for (const auto& a : canvas.Aufrufe(TCanvasAufruf::Art::Zeichen))
            if (a.zeichen == tabelle.GetZeichen(glyphe)) xs.push_back(a.x);
        return xs;
    };
    for (const TFall& f : faelle) {
        TZeilenInhalt inhalt = Zeile(600);
        inhalt.Vorzeichen = f.Vorher;
        inhalt.Kopfwechsel = {{300, f.Neu, f.Vorher}};
        canvas.Leeren();
        TZeilenmaler(maler, tabelle, &treffer).Zeichne(inhalt);
        std::vector<int> aufloesungen = zeichen(6);
        std::vector<int> neue = zeichen(f.Neu > 0 ? 5 : 4);
        std::erase_if(neue, [](int x) { return x < 300; }); // the row head's signature
        const int neuZahl = std::abs(f.Neu);
        EXPECT_EQ(static_cast<int>(aufloesungen.size()), f.Aufloesungen) << f.Vorher << "->" << f.Neu;
        EXPECT_EQ(static_cast<int>(neue.size()), neuZahl) << f.Vorher << "->" << f.Neu;
        // Every natural must stand left of every new accidental. This is only checked when both
        // kinds are drawn, which excludes the 3 to 0 and 1 to 3 cases.
        if (!aufloesungen.empty() && !neue.empty()) {
            EXPECT_LT(*std::max_element(aufloesungen.begin(), aufloesungen.end()),
                      *std::min_element(neue.begin(), neue.end()));
        }
    }
}

// Beamed triplet eighths carry only their number; unbeamed triplet
// quarters get a bracket too, the number in its gap, above the stems.
TEST_F(SatzZeichnenTest, TupletsShowTheirNumberAndABracketWhenNotBeamed) {
    TZeilenInhalt inhalt = Zeile(900);
    inhalt.Taktarten = {MacheTaktart(4, 4)};
    int32_t beginn = 0;
    int x = 100;
    // The triplet eighths (1120 ticks) land at x 100, 180 and 260, and the triplet quarters (2240
    // ticks) at 340, 420 and 500. Beginn accumulates, so each chord starts where the previous one
    // ends.
    for (const int32_t wert : {1120, 1120, 1120, 2240, 2240, 2240}) {
        TSatzAkkord a = Akkord({2}, wert, x);
        a.Beginn = beginn;
        a.Stimme = 1;
        inhalt.Akkorde.push_back(a);
        beginn += wert;
        x += 80;
    }
    TZeilenmaler(maler, tabelle, &treffer).Zeichne(inhalt);
    std::vector<TCanvasAufruf> dreien;
    for (const auto& a : canvas.Aufrufe(TCanvasAufruf::Art::Text))
        if (a.text == "3") dreien.push_back(a);
    ASSERT_EQ(dreien.size(), 2u);
    // The eighths' number must lie within S of x 180, the middle eighth, and above their up stems.
    EXPECT_NEAR(dreien[0].x + S / 2, 180 + S / 2, S) << "centred over the eighths";
    EXPECT_LT(dreien[0].y, lage.Y(2) - 3 * S) << "above the up stems";
    int klammerlinien = 0;
    // Bracket strokes above the staff count 1 from x 340 on and 100 before it. A total of exactly
    // 2 therefore proves two bracket halves over the quarters and none over the eighths.
    for (const Strecke& st : Strecken(canvas))
        if (st.Waagerecht() && st.y1 < lage.YOben - S && st.x1 >= 100)
            klammerlinien += st.x1 >= 340 ? 1 : 100;
    EXPECT_EQ(klammerlinien, 2) << "two bracket halves over the quarters, none over the eighths";
}

// The tenor voice's clef is the treble clef with a small 8 under its foot;
// other clefs carry no digit.
TEST_F(SatzZeichnenTest, TheTrebleClefAnOctaveLowerCarriesAnEightBelowIt) {
    // Each clef is drawn on an empty row. Only Violin8 may add a text "8": below the staff by less
    // than 3 S, and centred within S/2 of the clef glyph's middle.
    for (const TSchluesselart art : {TSchluesselart::Violin, TSchluesselart::Violin8}) {
        canvas.Leeren();
        TZeilenInhalt inhalt = Zeile(400);
        inhalt.Schluessel = art;
        TZeilenmaler(maler, tabelle, &treffer).Zeichne(inhalt);
        const auto texte = canvas.Aufrufe(TCanvasAufruf::Art::Text);
        const auto acht = std::find_if(texte.begin(), texte.end(),
                                       [](const TCanvasAufruf& a) { return a.text == "8"; });
        const auto schluessel = std::find_if(
            canvas.Aufrufe().begin(), canvas.Aufrufe().end(), [&](const TCanvasAufruf& a) {
                return a.art == TCanvasAufruf::Art::Zeichen &&
                       a.zeichen == tabelle.GetZeichen(SchluesselGlyphe(art));
            });
        ASSERT_NE(schluessel, canvas.Aufrufe().end());
        if (art == TSchluesselart::Violin) {
            EXPECT_EQ(acht, texte.end());
            continue;
        }
        ASSERT_NE(acht, texte.end());
        EXPECT_GT(acht->y, lage.YUnten()) << "below the staff";
        EXPECT_LT(acht->y, lage.YUnten() + 3 * S) << "close under the clef";
        const int mitte = schluessel->x + maler.getBreite(SchluesselGlyphe(art)) / 2;
        EXPECT_LE(std::abs(acht->x + S / 2 - mitte), S / 2) << "centred under the clef";
    }
}
