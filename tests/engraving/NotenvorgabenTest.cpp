// What the user set on notes shows on the page: a fixed stem direction, a
// longer or shorter stem, heads moved by hand, head forms, and the choice
// of tuplet brackets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "Akkordbuehne.h"
#include "Linienzug.h"
#include "SeitenHilfen.h"
#include "engraving/Akkordzeichner.h"
#include "engraving/Balken.h"
#include "engraving/Kopfbild.h"
#include "engraving/MGrafik.h"
#include "engraving/NotenTreffer.h"
#include "engraving/Tuplettklammer.h"
#include "engraving/UrsprungsSymbole.h"
#include "engraving/Zeilenmaler.h"
#include "model/NavigationTestHilfen.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"
#include "model/Zeit.h"

namespace {
// Stem lengths in the cases below are given in half spaces, so they are compared as multiples of
// Halb.
constexpr int S = TAkkordbuehne::S;
constexpr int Halb = S / 2;
// These are the glyph numbers that the head-form cases expect; Kopfglyphen reads back only these.
constexpr int KopfGlyphen[] = {1, 2, 3, 58, 99, 100, 101, 104, 107, 108, 112};

class NotenvorgabenTest : public TAkkordbuehne {
  protected:
    // Only vertical strokes as wide as the painter's line width count as stems.
    std::vector<Strecke> Staebe() const { return TAkkordbuehne::Staebe(maler.GetLinienbreite()); }
    // The head glyphs drawn, in drawing order, read back from their characters
    // (a thickened glyph is drawn twice in a row, counted once).
    std::vector<int> Kopfglyphen() {
        std::vector<int> glyphen;
        for (const auto& z : canvas.Aufrufe(TCanvasAufruf::Art::Zeichen))
            for (const int g : KopfGlyphen)
                if (z.zeichen == tabelle.GetZeichen(g)) glyphen.push_back(g);
        // std::unique merges only neighbouring repeats, so a thickened head drawn twice counts
        // once, but two equal heads drawn in a row would count once too.
        glyphen.erase(std::unique(glyphen.begin(), glyphen.end()), glyphen.end());
        return glyphen;
    }
    // A row of one voice from x 20 to 600 holding the chords.
    TZeilenInhalt Zeile(std::vector<TSatzAkkord> akkorde) const {
        TZeilenInhalt inhalt;
        inhalt.Lage = lage;
        inhalt.XAnfang = 20;
        inhalt.XEnde = 600;
        inhalt.Taktarten = {MacheTaktart(4, 4)};
        inhalt.Akkorde = std::move(akkorde);
        return inhalt;
    }
    // Eighths (or notes of `wert`) at these positions from x 200 on, four
    // spaces apart, one after the other.
    std::vector<TSatzAkkord> Achtel(std::vector<int> positionen, int32_t wert = Ticks::Achtel) {
        std::vector<TSatzAkkord> akkorde;
        for (size_t i = 0; i < positionen.size(); ++i) {
            // Each chord stands 40 pixels further right and starts where the one before it ends,
            // so that the row's beaming sees a contiguous run of equal values.
            TSatzAkkord a = Akkord({positionen[i]}, wert, 200 + 40 * static_cast<int>(i));
            a.Beginn = static_cast<int32_t>(i) * wert;
            a.Stimme = 1;
            akkorde.push_back(a);
        }
        return akkorde;
    }
};

TEST_F(NotenvorgabenTest, AFixedStemDirectionOverridesThePlaceOfTheHeads) {
    struct Fall {
        int Position;
        std::optional<THalsrichtung> Gesetzt;
        THalsrichtung Erwartet;
        const char* Wie;
    };
    const Fall faelle[] = {
        {8, std::nullopt, THalsrichtung::Ab, "top line: down by itself"},
        {8, THalsrichtung::Auf, THalsrichtung::Auf, "top line fixed up"},
        {0, std::nullopt, THalsrichtung::Auf, "bottom line: up by itself"},
        {0, THalsrichtung::Ab, THalsrichtung::Ab, "bottom line fixed down"},
    };
    for (const Fall& f : faelle) {
        canvas.Leeren();
        TSatzAkkord a = Akkord({f.Position}, Ticks::Viertel);
        a.Halsrichtung = f.Gesetzt;
        // Rolle is Oben for fixed stems, to show that the fixed direction beats the voice's part,
        // and Allein otherwise, so that the head's place alone decides.
        a.Rolle = TStimmrolle::Oben; // a fixed stem wins over the voice's part too
        if (!f.Gesetzt) a.Rolle = TStimmrolle::Allein;
        const TGezeichneterAkkord g = zeichner.Zeichne(a, lage);
        EXPECT_EQ(g.Richtung, f.Erwartet) << f.Wie;
        const auto staebe = Staebe();
        ASSERT_EQ(staebe.size(), 1u) << f.Wie;
        const bool auf = f.Erwartet == THalsrichtung::Auf;
        // The head's left edge is at x 100; an up stem stands inside its right edge (head width
        // less one line width), and a down stem stands on its left edge.
        EXPECT_EQ(staebe[0].x1,
                  auf ? 100 + zeichner.Kopfbreite(Ticks::Viertel) - maler.GetLinienbreite() : 100)
            << f.Wie << ": an up stem on the right, a down stem on the left";
        // An up stem ends above where it starts, so its y2 is smaller than its y1.
        EXPECT_EQ(staebe[0].y2 < staebe[0].y1, auf) << f.Wie;
    }
}

TEST_F(NotenvorgabenTest, TheStemOffsetChangesTheLengthByHalfSpacesDownToAShortestStem) {
    struct Fall {
        int Position;
        int32_t Wert;
        int Versatz;
        int Laenge; // half spaces
        const char* Wie;
    };
    // Positions count half spaces from the bottom line, 0, up to the top line, 8. A plain quarter
    // on 2 gets 7 half spaces, and the offset adds to that. Offset -6 would leave 1, but the stem
    // stops at 2. The stem on -4 first reaches the middle line (8 half spaces) and then loses 2. A
    // flagged eighth cannot shrink below 5.
    const Fall faelle[] = {
        {2, Ticks::Viertel, 0, 7, "plain stem"},
        {2, Ticks::Viertel, 3, 10, "three half spaces longer"},
        {2, Ticks::Viertel, -3, 4, "three half spaces shorter"},
        {2, Ticks::Viertel, -6, 2, "never shorter than a space"},
        {8, Ticks::Viertel, 2, 9, "a down stem grows downwards"},
        {-4, Ticks::Viertel, -2, 6, "a stem reaching the middle line shortens from there"},
        {2, Ticks::Achtel, -6, 5, "a flagged stem keeps room for its flag"},
    };
    for (const Fall& f : faelle) {
        canvas.Leeren();
        TSatzAkkord a = Akkord({f.Position}, f.Wert);
        a.HalsVersatz = f.Versatz;
        zeichner.Zeichne(a, lage);
        const auto staebe = Staebe();
        ASSERT_EQ(staebe.size(), 1u) << f.Wie;
        EXPECT_EQ(staebe[0].Laenge(), f.Laenge * Halb) << f.Wie;
    }
}

TEST_F(NotenvorgabenTest, HeadsMovedByHandShiftAHeadWidth) {
    const int w = zeichner.Kopfbreite(Ticks::Viertel);
    // One step is a head width less one line width, the distance at which two heads share an edge.
    const int schritt = w - maler.GetLinienbreite();
    struct Fall {
        std::vector<int> Positionen;
        std::vector<int> Schritte;
        std::vector<int> Links; // expected left edge of each head
        int HalsX;              // expected stem x
        const char* Wie;
    };
    // A lone head takes its stem with it, so the up stem stays one step right of the head; in a
    // chord only the moved head shifts, and the stem keeps its place.
    const Fall faelle[] = {
        {{2}, {0}, {100}, 100 + schritt, "in place"},
        {{2}, {-1}, {100 - schritt}, 100, "a lone note moves left with its stem"},
        {{2}, {1}, {100 + schritt}, 100 + 2 * schritt, "and right"},
        {{0, 4},
         {0, 1},
         {100, 100 + schritt},
         100 + schritt,
         "one head of a chord moves, the stem stays"},
    };
    for (const Fall& f : faelle) {
        canvas.Leeren();
        treffer.Leeren();
        TSatzAkkord a = Akkord(f.Positionen, Ticks::Viertel);
        for (size_t i = 0; i < f.Schritte.size(); ++i)
            a.Koepfe[i].Seitenschritt = f.Schritte[i];
        const TGezeichneterAkkord g = zeichner.Zeichne(a, lage);
        ASSERT_EQ(treffer.Alle().size(), f.Links.size()) << f.Wie;
        for (size_t i = 0; i < f.Links.size(); ++i)
            EXPECT_EQ(treffer.Alle()[i].Links, f.Links[i]) << f.Wie << ", head " << i;
        EXPECT_EQ(g.HalsX, f.HalsX) << f.Wie;
        ASSERT_EQ(Staebe().size(), 1u) << f.Wie;
        EXPECT_EQ(Staebe()[0].x1, f.HalsX) << f.Wie;
    }
}

TEST_F(NotenvorgabenTest, EachHeadFormDrawsItsGlyph) {
    using namespace Kopfformen;
    struct Fall {
        int Form;
        int32_t Wert;
        std::vector<int> Glyphen;
        const char* Wie;
    };
    // Open values change some glyphs (a cross in a half note becomes 104, a diamond in a whole
    // note becomes 108); forms with no glyph of their own, and the unknown form 40, fall back to
    // the plain black head 3.
    const Fall faelle[] = {
        {Normal, Ticks::Viertel, {3}, "normal black"},
        {Normal, Ticks::Halbe, {2}, "normal half"},
        {Kreuz, Ticks::Viertel, {58}, "cross"},
        {Kreuz, Ticks::Halbe, {104}, "an open value takes the circled cross"},
        {Raute, Ticks::Viertel, {99}, "diamond"},
        {Raute, Ticks::Ganze, {108}, "open diamond for a whole"},
        {Dreieck, Ticks::Viertel, {100}, "triangle"},
        {Quadrat, Ticks::Achtel, {101}, "square"},
        {Schraegstrich, Ticks::Viertel, {107}, "slash"},
        {KreisMitKreuz, Ticks::Viertel, {104}, "circled cross"},
        {DreieckAbwaerts, Ticks::Viertel, {112}, "triangle down"},
        {Halbkreis, Ticks::Viertel, {3}, "no glyph of its own: normal"},
        {Geisternote, Ticks::Viertel, {3}, "ghost note: the normal head"},
        {Schlagzeug, Ticks::Viertel, {3}, "a percussion staff's note: the normal head"},
        {40, Ticks::Viertel, {3}, "unknown form: normal"},
    };
    for (const Fall& f : faelle) {
        canvas.Leeren();
        TSatzAkkord a = Akkord({3}, f.Wert);
        a.Koepfe[0].Kopfform = f.Form;
        zeichner.Zeichne(a, lage);
        // The whole list must match, so any extra head glyph drawn makes the case fail.
        EXPECT_EQ(Kopfglyphen(), f.Glyphen) << f.Wie;
    }
}

// A shaped head must leave the stem where a normal head would put it, and its glyph, scaled by
// Kopfformbreite, must end at that stem within two pixels.
TEST_F(NotenvorgabenTest, ShapedHeadsTouchTheStemAndKeepIt) {
    const int normal = zeichner.Kopfbreite(Ticks::Viertel);
    for (const int form : {Kopfformen::Kreuz, Kopfformen::Quadrat, Kopfformen::Schlagzeug}) {
        canvas.Leeren();
        TSatzAkkord a = Akkord({2}, Ticks::Viertel);
        a.Koepfe[0].Kopfform = form;
        const TGezeichneterAkkord g = zeichner.Zeichne(a, lage);
        ASSERT_EQ(Staebe().size(), 1u) << form;
        EXPECT_EQ(g.HalsX, 100 + normal - maler.GetLinienbreite()) << form;
        const int glyphe = Kopfbild(form, Ticks::Viertel).Glyphe;
        // A width of 0 means the glyph fills the normal head box, and there is no edge left to
        // check.
        if (Kopfformbreite(glyphe) == 0) continue; // a plain head fills its box
        const auto zeichen = canvas.Aufrufe(TCanvasAufruf::Art::Zeichen);
        ASSERT_FALSE(zeichen.empty());
        // the font path may move a glyph by a pixel; the box ends at the stem
        const int breite = static_cast<int>(std::lround(Kopfformbreite(glyphe) * S));
        EXPECT_NEAR(zeichen[0].x + breite, 100 + normal, 2) << form;
    }
}

TEST_F(NotenvorgabenTest, AGhostNoteStandsInParentheses) {
    TSatzAkkord a = Akkord({3}, Ticks::Viertel);
    a.Koepfe[0].Kopfform = Kopfformen::Geisternote;
    const TGezeichneterAkkord g = zeichner.Zeichne(a, lage);
    const int w = zeichner.Kopfbreite(Ticks::Viertel);
    int links = 1 << 30, rechts = -(1 << 30);
    for (const auto& st : Strecken(canvas))
        if (st.x1 != g.HalsX || st.x2 != g.HalsX) { // all but the stem
            links = std::min({links, st.x1, st.x2});
            rechts = std::max({rechts, st.x1, st.x2});
        }
    EXPECT_LT(links, 100) << "an arc left of the head";
    EXPECT_GT(rechts, 100 + w) << "an arc right of the head";
    // The chord's reported extent takes in both arcs, so accidentals and dots placed by KopfLinks
    // and KopfRechts stay outside the parentheses.
    EXPECT_LE(g.KopfLinks, links) << "accidentals keep clear of the parenthesis";
    EXPECT_GE(g.KopfRechts, rechts) << "dots keep clear of it";
}

// Entry on a percussion staff gives notes head form 12; they must show.
TEST_F(NotenvorgabenTest, APercussionNoteShowsItsHeadAndLedgerLine) {
    // Position -2 lies one space below the bottom line, so it needs exactly one ledger line; the
    // percussion form still draws the plain head 3 and leaves one hit.
    TSatzAkkord a = Akkord({-2}, Ticks::Viertel);
    a.Koepfe[0].Kopfform = Kopfformen::Schlagzeug;
    zeichner.Zeichne(a, lage);
    int hilfslinien = 0;
    for (const auto& st : Strecken(canvas))
        hilfslinien += st.Waagerecht() && st.Laenge() > 0;
    EXPECT_EQ(hilfslinien, 1) << "the ledger line below the staff";
    EXPECT_EQ(Kopfglyphen(), std::vector<int>{3});
    EXPECT_EQ(treffer.Alle().size(), 1u);
}

// A beamed group follows the stems its notes fix, and its beam follows the
// stems the user lengthened.
TEST_F(NotenvorgabenTest, BeamGroupsFollowFixedStemsAndStemOffsets) {
    struct Fall {
        std::vector<std::optional<THalsrichtung>> Gesetzt;
        THalsrichtung Erwartet;
        const char* Wie;
    };
    const auto auf = THalsrichtung::Auf, ab = THalsrichtung::Ab;
    // Unset stems follow the group: a single fixed stem leads it, more fixed stems one way win,
    // and a tie goes to the first fixed stem.
    const Fall faelle[] = {
        {{std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         auf,
         "low notes: up by themselves"},
        {{std::nullopt, ab, std::nullopt, std::nullopt}, ab, "one fixed stem leads the group"},
        {{ab, auf, auf, std::nullopt}, auf, "most fixed stems decide"},
        {{auf, ab, std::nullopt, std::nullopt}, auf, "even: the first fixed stem decides"},
    };
    for (const Fall& f : faelle) {
        // Positions 1 and 2 lie low in the staff, so with nothing fixed the group's stems go up.
        auto akkorde = Achtel({1, 2, 1, 2});
        for (size_t i = 0; i < f.Gesetzt.size(); ++i)
            akkorde[i].Halsrichtung = f.Gesetzt[i];
        TZeilenmaler zeile(maler, tabelle, nullptr);
        const auto gezeichnet = zeile.Zeichne(Zeile(akkorde));
        ASSERT_EQ(gezeichnet.size(), 4u);
        for (const auto& g : gezeichnet)
            EXPECT_EQ(g.Richtung, f.Erwartet) << f.Wie;
    }

    // The first chord's YOben gives the beam's height, and every stem in the group gets the same
    // offset.
    const auto Balkenlage = [&](int versatz) {
        auto akkorde = Achtel({1, 2, 1, 2});
        for (auto& a : akkorde)
            a.HalsVersatz = versatz;
        TZeilenmaler zeile(maler, tabelle, nullptr);
        return zeile.Zeichne(Zeile(akkorde)).front().YOben;
    };
    EXPECT_EQ(Balkenlage(3), Balkenlage(0) - 3 * Halb) << "the beam rises with the longer stems";
    EXPECT_EQ(Balkenlage(-2), Balkenlage(0) + 2 * Halb) << "and sinks with the shorter ones";
    // Offset -14 would pull the beam into the heads; it has to stay at least a space plus a beam's
    // thickness above the notes on position 1.
    EXPECT_GE(lage.Y(1) - Balkenlage(-14), S + Balkendicke(S)) << "down to a shortest stem";
}

TEST_F(NotenvorgabenTest, TheTupletChoiceDecidesBracketAndNumber) {
    struct Fall {
        int Wunsch;
        bool EinBalken;
        std::optional<bool> Klammer;
    };
    // Tuplettklammer gives true for a bracket, false for a number without a bracket, and nullopt
    // for neither. The automatic choice draws a bracket only when the notes are not under one
    // beam; Gezeigt always draws it.
    const Fall faelle[] = {
        {TuplettklammerAutomatisch, true, false},
        {TuplettklammerAutomatisch, false, true},
        {TuplettklammerGezeigt, true, true},
        {TuplettklammerGezeigt, false, true},
        {TuplettklammerVerborgen, true, std::nullopt},
        {TuplettklammerVerborgen, false, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Tuplettklammer(f.Wunsch, f.EinBalken), f.Klammer)
            << f.Wunsch << (f.EinBalken ? " beamed" : " apart");

    // drawn: three triplet eighths, the choice on the second of them
    for (const int wunsch :
         {TuplettklammerAutomatisch, TuplettklammerGezeigt, TuplettklammerVerborgen}) {
        canvas.Leeren();
        // Two thirds of an eighth is the length of a triplet eighth, so the three notes fill one
        // eighth-triplet group.
        std::vector<TSatzAkkord> akkorde = Achtel({2, 2, 2}, Ticks::Achtel * 2 / 3);
        akkorde[1].Tuplettklammer = wunsch;
        TZeilenmaler(maler, tabelle, nullptr).Zeichne(Zeile(akkorde));
        const auto texte = canvas.Aufrufe(TCanvasAufruf::Art::Text);
        const bool zahl = std::any_of(texte.begin(), texte.end(),
                                      [](const TCanvasAufruf& t) { return t.text == "3"; });
        // The choice set on the middle note decides for the whole group: only Verborgen removes
        // the "3".
        EXPECT_EQ(zahl, wunsch != TuplettklammerVerborgen) << wunsch;
    }
}

TEST_F(NotenvorgabenTest, ATupletNumberClearsLengthenedStems) {
    // Offset 6 lengthens the stems and so raises the beam; the tuplet number must move up with it.
    for (const int versatz : {0, 6}) {
        canvas.Leeren();
        std::vector<TSatzAkkord> akkorde = Achtel({3, 3, 3}, Ticks::Achtel * 2 / 3);
        for (TSatzAkkord& a : akkorde)
            a.HalsVersatz = versatz;
        const auto gezeichnet = TZeilenmaler(maler, tabelle, nullptr).Zeichne(Zeile(akkorde));
        int oben = 1 << 30;
        for (const auto& g : gezeichnet)
            oben = std::min(oben, g.YOben);
        const auto texte = canvas.Aufrufe(TCanvasAufruf::Art::Text);
        ASSERT_EQ(texte.size(), 1u) << versatz;
        // the number's cell, two spaces high, ends at the beam
        EXPECT_LE(texte[0].y + 2 * S, oben) << versatz;
    }
}

// The page takes the settings from the notes: four quarters, the same
// setting on each.
struct TSeitennoten {
    std::unique_ptr<TKomposition> komposition;
    std::vector<TNote*> noten;
    // One bar with four quarters at pitch 67 in voice 1; each test sets something on these notes
    // and compares the drawn page against an unchanged copy.
    TSeitennoten() {
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(1);
        vorgabe.Takte = 1;
        komposition = ErzeugeNeueKomposition(vorgabe);
        T_PS* anfang = komposition->GetErsterPlatz();
        for (int i = 0; i < 4; ++i)
            noten.push_back(
                navtest::LegeNote(navtest::Bei(anfang, i * Ticks::Viertel), 1, 67, Ticks::Viertel));
    }
    // Total length of the vertical lines: stems and bar lines.
    int Strichlaenge() {
        TSeitenbild bild;
        ZeichneErsteSeite(*komposition, bild);
        int laenge = 0;
        for (const auto& st : Strecken(bild.canvas))
            if (st.Senkrecht()) laenge += st.Laenge();
        return laenge;
    }
    // Counts how often the glyph is drawn on the first page, using a start-font table of its own.
    int Zeichenzahl(int glyphe) {
        TSeitenbild bild;
        ZeichneErsteSeite(*komposition, bild);
        TUrsprungsSymbole tabelle;
        int n = 0;
        for (const auto& z : bild.canvas.Aufrufe(TCanvasAufruf::Art::Zeichen))
            n += z.zeichen == tabelle.GetZeichen(glyphe);
        return n;
    }
};

TEST(Notenvorgaben, ThePageReadsTheSettingsFromTheNotes) {
    TSeitennoten ohne;
    const int normal = ohne.Strichlaenge();

    TSeitennoten laenger;
    // HalsOffset 4 on every note must make the total of vertical strokes longer than on the plain
    // score.
    for (TNote* n : laenger.noten)
        n->HalsOffset = 4;
    EXPECT_GT(laenger.Strichlaenge(), normal) << "longer stems";

    TSeitennoten kreuze;
    for (TNote* n : kreuze.noten)
        n->Kopfform = Kopfformen::Kreuz;
    // With cross heads the plain head glyph 3 must vanish, and the cross glyph 58 must appear at
    // least once per note.
    EXPECT_EQ(kreuze.Zeichenzahl(3), 0) << "no plain head left";
    EXPECT_GE(kreuze.Zeichenzahl(58), 4) << "a cross head on every note";
}
} // namespace
