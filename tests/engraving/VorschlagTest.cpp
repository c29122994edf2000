// Grace notes drawn with their chord on the recording canvas: small, in the
// room before (or after) the chord, stems up, a lone one flagged, several
// beamed; and which notes of the chain stand before and which after.
#include <gtest/gtest.h>

#include <algorithm>

#include "Akkordbuehne.h"
#include "Linienzug.h"
#include "engraving/Akkordzeichner.h"
#include "engraving/MGrafik.h"
#include "engraving/NotenTreffer.h"
#include "engraving/UrsprungsSymbole.h"
#include "engraving/Verzierungsfolge.h"
#include "model/Note.h"
#include "model/NoteR.h"
#include "model/Zeit.h"

namespace {
constexpr int S = TAkkordbuehne::S; // main pen width 2, grace pen width 1
using Art = TCanvasAufruf::Art;

// Builds one-head chords at x 200 with grace notes, has the inherited zeichner draw them at lage,
// then reads back what reached the recording canvas and the list of note hits.
class VorschlagTest : public TAkkordbuehne {
  protected:
    // A grace note with one head at the given staff position and accidental.
    static TSatzVorschlag Vorschlag(int position, int32_t wert, int vorzeichen = 0) {
        return {wert, {{position, vorzeichen, 0, false}}, 8};
    }
    // The main head always stands at x 200 with value Ticks::Viertel; the tests below compare x
    // positions against that 200, so changing X means changing them too.
    TSatzAkkord Akkord(int position, std::vector<TSatzVorschlag> vor,
                       std::vector<TSatzVorschlag> nach = {}) {
        TSatzAkkord a;
        a.X = 200;
        a.Notenwert = Ticks::Viertel;
        a.Koepfe.push_back({position, 0, 0, false});
        a.Vorschlaege = std::move(vor);
        a.Nachschlaege = std::move(nach);
        return a;
    }
    // Main heads have Verzierung 0; grace notes are numbered from 1 in chain order, the notes
    // after the chord continuing the count of those before it.
    std::vector<TNotenTreffer> Vorschlagtreffer() const {
        std::vector<TNotenTreffer> auswahl;
        for (const auto& t : treffer.Alle())
            if (t.Verzierung > 0) auswahl.push_back(t);
        return auswahl;
    }
    // Font heights of the note-head characters drawn, main head last set.
    std::vector<TCanvasAufruf> Kopfzeichen() const {
        // The font height in effect is the one set by the last Schrift call before a character, so
        // each collected head call has its hoehe replaced by that height.
        std::vector<TCanvasAufruf> koepfe;
        int hoehe = 0;
        for (const auto& a : canvas.Aufrufe()) {
            if (a.art == Art::Schrift) hoehe = a.hoehe;
            if (a.art == Art::Zeichen && a.zeichen == tabelle.GetZeichen(3)) {
                koepfe.push_back(a);
                koepfe.back().hoehe = hoehe;
            }
        }
        return koepfe;
    }
    // Counts the drawn characters equal to the table's glyph at the given index.
    int Zeichenzahl(int glyphe) const {
        const auto zeichen = canvas.Aufrufe(Art::Zeichen);
        return static_cast<int>(std::count_if(zeichen.begin(), zeichen.end(), [&](const auto& z) {
            return z.zeichen == tabelle.GetZeichen(glyphe);
        }));
    }
    // A stem is told from the main one by pen width 1; the minimum length of S keeps short
    // vertical strokes out.
    std::vector<Strecke> GraceStiele() const {
        std::vector<Strecke> stiele;
        for (const auto& st : Strecken(canvas))
            if (st.Senkrecht() && st.breite == 1 && st.Laenge() >= S) stiele.push_back(st);
        return stiele;
    }
};

// With one grace note there are two heads: the leftmost is the grace head and the rightmost the
// main head, so their font heights can be compared.
TEST_F(VorschlagTest, ALoneGraceNoteIsSmallLeftOfItsNoteOnItsLineWithStemUpAndFlag) {
    zeichner.Zeichne(Akkord(4, {Vorschlag(5, Ticks::Achtel)}), lage);
    const auto koepfe = Kopfzeichen();
    const auto vorn = std::min_element(koepfe.begin(), koepfe.end(),
                                       [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto hinten = std::max_element(koepfe.begin(), koepfe.end(),
                                         [](const auto& a, const auto& b) { return a.x < b.x; });
    // On an empty list min_element returns end, so this check comes before any dereference.
    ASSERT_NE(vorn, koepfe.end());
    EXPECT_LT(vorn->x, 200);
    EXPECT_LT(vorn->hoehe, hinten->hoehe) << "the grace head is drawn smaller";
    const auto vor = Vorschlagtreffer();
    ASSERT_EQ(vor.size(), 1u);
    EXPECT_EQ(vor[0].Verzierung, 1);
    EXPECT_LT(vor[0].Rechts, 200) << "it ends before the main head";
    EXPECT_GT(vor[0].Links, 200 - 3 * S) << "within the room kept for it";
    // The middle of the hit box lies on the line of the grace note's own position 5, not on the
    // main note's 4.
    EXPECT_EQ((vor[0].Oben + vor[0].Unten) / 2, lage.Y(5));
    EXPECT_LT(vor[0].Rechts - vor[0].Links, zeichner.Kopfbreite(Ticks::Viertel));
    const auto stiele = GraceStiele();
    ASSERT_EQ(stiele.size(), 1u);
    // The stem starts at the head's line and ends above it, since y grows downwards here.
    EXPECT_EQ(stiele[0].y1, lage.Y(5));
    EXPECT_LT(stiele[0].y2, stiele[0].y1) << "stem up";
    EXPECT_LT(stiele[0].y1 - stiele[0].y2, 7 * S / 2) << "shorter than a normal stem";
    EXPECT_GE(stiele[0].x1, vor[0].Links);
    EXPECT_LE(stiele[0].x1, vor[0].Rechts);
    EXPECT_EQ(Zeichenzahl(7), 1) << "an eighth grace note has its flag";
}

TEST_F(VorschlagTest, TheLowerVoiceOfASharedStaffHasItsGraceStemsDown) {
    TSatzAkkord a = Akkord(2, {Vorschlag(3, Ticks::Achtel)});
    // Only the role changes against the first test; it flips the stem to run down from the head.
    a.Rolle = TStimmrolle::Unten;
    zeichner.Zeichne(a, lage);
    const auto stiele = GraceStiele();
    ASSERT_EQ(stiele.size(), 1u);
    EXPECT_EQ(stiele[0].y1, lage.Y(3));
    EXPECT_GT(stiele[0].y2, stiele[0].y1) << "stem down";
    EXPECT_EQ(Zeichenzahl(11), 1) << "with the downward flag";
}

// Three sixteenths at positions 6, 7 and 8 are numbered 1, 2 and 3 and placed left to right
// without overlap, all before the main head.
TEST_F(VorschlagTest, SeveralGraceNotesAreBeamedInPlayingOrderWithoutFlags) {
    zeichner.Zeichne(Akkord(4, {Vorschlag(6, Ticks::Sechzehntel), Vorschlag(7, Ticks::Sechzehntel),
                                Vorschlag(8, Ticks::Sechzehntel)}),
                     lage);
    const auto vor = Vorschlagtreffer();
    ASSERT_EQ(vor.size(), 3u);
    for (size_t k = 0; k < vor.size(); ++k) {
        EXPECT_EQ(vor[k].Verzierung, static_cast<int>(k) + 1);
        if (k > 0) EXPECT_GT(vor[k].Links, vor[k - 1].Rechts) << "left to right, apart";
    }
    EXPECT_LT(vor.back().Rechts, 200);
    EXPECT_EQ(Zeichenzahl(7) + Zeichenzahl(8), 0) << "beamed, not flagged";
    const auto stiele = GraceStiele();
    ASSERT_EQ(stiele.size(), 3u);
    // The beam joins the stems above the heads, so each stem ends above the line of the last head,
    // lage.Y(8).
    for (const auto& st : stiele)
        EXPECT_LT(st.y2, lage.Y(8)) << "every stem rises above its head to the beam";
}

// One grace before and two after: the after ones start right of the main head's right edge, 200 +
// Kopfbreite, and are numbered 2 and 3.
TEST_F(VorschlagTest, GraceNotesAfterTheNoteStandRightOfItAndCountOnInTheChain) {
    zeichner.Zeichne(Akkord(4, {Vorschlag(2, Ticks::Achtel)},
                            {Vorschlag(3, Ticks::Sechzehntel), Vorschlag(4, Ticks::Sechzehntel)}),
                     lage);
    const auto vor = Vorschlagtreffer();
    ASSERT_EQ(vor.size(), 3u);
    EXPECT_LT(vor[0].Rechts, 200);
    const int kopfRechts = 200 + zeichner.Kopfbreite(Ticks::Viertel);
    EXPECT_GT(vor[1].Links, kopfRechts);
    EXPECT_GT(vor[2].Links, vor[1].Rechts);
    EXPECT_EQ(vor[1].Verzierung, 2);
    EXPECT_EQ(vor[2].Verzierung, 3);
}

// The grace note has accidental 3 and the main head accidental 1; exactly one character of each
// glyph is drawn, and the order sought is grace accidental, grace head, main accidental.
TEST_F(VorschlagTest, AGraceNoteAccidentalStandsLeftOfItsHeadAndClearOfTheNotesOne) {
    TSatzAkkord a = Akkord(4, {Vorschlag(5, Ticks::Achtel, 3)});
    a.Koepfe[0].Vorzeichen = 1;
    zeichner.Zeichne(a, lage);
    const auto vor = Vorschlagtreffer();
    ASSERT_EQ(vor.size(), 1u);
    std::vector<int> kreuze, bes;
    for (const auto& z : canvas.Aufrufe(Art::Zeichen)) {
        if (z.zeichen == tabelle.GetZeichen(5)) kreuze.push_back(z.x);
        if (z.zeichen == tabelle.GetZeichen(4)) bes.push_back(z.x);
    }
    ASSERT_EQ(kreuze.size(), 1u);
    ASSERT_EQ(bes.size(), 1u);
    EXPECT_LT(kreuze[0], vor[0].Links);
    EXPECT_LT(vor[0].Rechts, bes[0]) << "the grace note keeps left of the main accidental";
}

TEST_F(VorschlagTest, TheChainDividesIntoNotesBeforeAndTheRunAfter) {
    // Only the trailing run of ornaments with articulation Nach counts as after the note: {0,
    // Nach, 0} gives one before and one after, so its last ornament is in neither list.
    constexpr uint8_t Nach = 19;
    struct Fall {
        std::vector<uint8_t> artikulationen;
        size_t vor, nach;
    };
    const std::vector<Fall> faelle = {
        {{}, 0, 0},           {{0}, 1, 0},       {{0, 0}, 2, 0},       {{Nach}, 0, 1},
        {{Nach, Nach}, 0, 2}, {{0, Nach}, 1, 1}, {{0, Nach, 0}, 1, 1},
    };
    for (const Fall& f : faelle) {
        TNote note;
        for (const uint8_t art : f.artikulationen) {
            TNoteR r;
            r.SetTonhoehe(60);
            r.SetNotenwert(Ticks::Achtel);
            r.SetArtikulation(art);
            note.AppendVerzierung(r);
        }
        EXPECT_EQ(VorschlaegeVon(note).size(), f.vor) << f.artikulationen.size();
        EXPECT_EQ(NachschlaegeVon(note).size(), f.nach) << f.artikulationen.size();
        // Every ornament returned as after the note must also be recognised as such one by one.
        for (const TVerziehrNote* g : NachschlaegeVon(note))
            EXPECT_TRUE(IstNachschlag(g));
    }
}
} // namespace
