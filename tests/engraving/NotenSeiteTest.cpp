// The page painter on whole laid-out scores, drawn onto the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Linienzug.h"
#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/NotenSeite.h"
#include "engraving/Notensatz.h"
#include "engraving/Seitenpuffer.h"
#include "engraving/Seitenzahl.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/Ausnahmen.h"
#include "model/NavigationTestHilfen.h"
#include "model/NeueKomposition.h"
#include "model/Sprachtexte.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"

namespace {
using Art = TCanvasAufruf::Art;

// A canvas whose drawing fails at the n-th line, as a device might.
class TFehlerCanvas : public TAufzeichnungsCanvas {
  public:
    // The counter starts at `nach`; each LinieZu lowers it first, so with 3 the third stroke
    // throws before anything is recorded.
    explicit TFehlerCanvas(int nach) : bis_(nach) {}
    void LinieZu(int x, int y) override {
        if (--bis_ == 0) throw ESonstigeException("Zeichenfehler");
        TAufzeichnungsCanvas::LinieZu(x, y);
    }

  private:
    int bis_;
};

// Fixture: one staff of four bars, with four quarters at pitches 72 to 75 laid into voice 1 from
// the first slice on, the layout computed into `systeme`, and the page drawn in Export mode.
class NotenSeiteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tabelle.WaehleStartschrift(true);
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(1);
        vorgabe.Takte = 4;
        komposition = ErzeugeNeueKomposition(vorgabe);
        T_PS* anfang = komposition->GetErsterPlatz();
        for (int i = 0; i < 4; ++i)
            erste.push_back(navtest::LegeNote(navtest::Bei(anfang, i * Ticks::Viertel), 1, 72 + i,
                                              Ticks::Viertel));
        BerechneLayout(*komposition, systeme);
        seite.SetSystemtabelle(&systeme);
        seite.SetAusgabeart(TNotenSeite::Export);
    }
    TUrsprungsSymbole tabelle;
    std::unique_ptr<TKomposition> komposition;
    std::vector<TNote*> erste;
    TSystemtabelle systeme;
    // `seite` keeps `tabelle`, which is declared earlier and so is constructed first; SetUp picks
    // the start font before any page is drawn.
    TNotenSeite seite{tabelle, nullptr};
};

TEST_F(NotenSeiteTest, AClickOnADrawnNoteFindsItsSlice) {
    TAufzeichnungsCanvas canvas;
    ASSERT_GE(systeme.GetAnzSysteme(), 1);
    // Page 1 is drawn from the first system of page 1; the true result and GetSeiteBeendet both
    // report a finished pass.
    ASSERT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_TRUE(seite.GetSeiteBeendet());
    ASSERT_GE(seite.GetNotenTreffer().Alle().size(), 4u);
    // Each note's hit box, probed at its centre, must lead back to the same slice, in voice 1 and
    // row 1.
    for (const TNotenTreffer& t : seite.GetNotenTreffer().Alle()) {
        const auto gefunden =
            seite.GetNotenTreffer().Finde((t.Links + t.Rechts) / 2, (t.Oben + t.Unten) / 2);
        ASSERT_TRUE(gefunden);
        EXPECT_EQ(gefunden->Slice, t.Slice);
        EXPECT_EQ(gefunden->Stimme, 1);
        EXPECT_EQ(gefunden->Zeile, 1);
    }
    const TNotenTreffer& erster = seite.GetNotenTreffer().Alle().front();
    // Hits are recorded in drawing order, so the first one holds the first quarter laid in SetUp.
    EXPECT_EQ(erster.Slice->GetNote(1), erste[0]);
}

TEST_F(NotenSeiteTest, AFailingPassGivesTheGuardBackSoTheNextPageIsDrawn) {
    // The third line stroke throws in the middle of the page.
    TFehlerCanvas kaputt(3);
    EXPECT_THROW(seite.ZeichneSeite(kaputt, *komposition, 1, systeme.GetSeitenanfang(1), true),
                 ESonstigeException);
    // The page-run guard must be released even though the pass was left by an exception; otherwise
    // the next call would be taken for a nested one and would draw nothing.
    EXPECT_FALSE(TNotenSeite::SeitenlaufAktiv());
    TAufzeichnungsCanvas canvas;
    EXPECT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_FALSE(canvas.Aufrufe(Art::LinieZu).empty());
}

// A paint arriving while a page is drawn does nothing.
class TWiedereintrittsCanvas : public TAufzeichnungsCanvas {
  public:
    // The callback is taken out with std::exchange before it is called, so it runs only on the
    // outer pass's first stroke.
    std::function<void()> beimErstenStrich;
    void LinieZu(int x, int y) override {
        if (auto f = std::exchange(beimErstenStrich, nullptr)) f();
        TAufzeichnungsCanvas::LinieZu(x, y);
    }
};

TEST_F(NotenSeiteTest, ANestedPageDrawDoesNothing) {
    TWiedereintrittsCanvas aussen;
    TAufzeichnungsCanvas innen;
    // It starts true, so only a false result from the nested call can make the check below pass.
    bool innenGezeichnet = true;
    aussen.beimErstenStrich = [&] {
        innenGezeichnet =
            seite.ZeichneSeite(innen, *komposition, 1, systeme.GetSeitenanfang(1), true);
    };
    // The outer pass finishes normally; the nested one returns false without touching its canvas,
    // and afterwards the guard is released.
    EXPECT_TRUE(seite.ZeichneSeite(aussen, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_FALSE(innenGezeichnet);
    EXPECT_TRUE(innen.Aufrufe().empty());
    EXPECT_FALSE(TNotenSeite::SeitenlaufAktiv());
}

TEST_F(NotenSeiteTest, StaffSpacesOutsideTwoToAHundredDrawNothing) {
    // Both resulting staff spaces lie outside 2 to 100, so the call still returns true but draws
    // no lines or glyphs and leaves the page unfinished.
    for (const double zoom : {0.15, 15.0}) { // 7 px × zoom: 1 and 105
        TAufzeichnungsCanvas canvas;
        seite.SetZoom(zoom);
        EXPECT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));
        EXPECT_TRUE(canvas.Aufrufe(Art::LinieZu).empty()) << zoom;
        EXPECT_TRUE(canvas.Aufrufe(Art::Zeichen).empty()) << zoom;
        EXPECT_FALSE(seite.GetSeiteBeendet());
    }
}

TEST(SeitenzahlTest, PositionsSidesAndFirstPage) {
    // Position 5 puts the number at the bottom centre between dashes; the expected values are
    // written as half of width 600 less 14, and height 800 less 35, that is two and five spaces of
    // S = 7.
    TSeitenzahlAngaben a{.Position = 5,
                         .Seite = 3,
                         .ErsteSeitennummer = 1,
                         .LinkerRand = 40,
                         .RechterRand = 500,
                         .Seitenbreite = 600,
                         .Seitenhoehe = 800,
                         .S = 7};
    auto platz = Seitenzahlplatz(a);
    ASSERT_TRUE(platz);
    EXPECT_EQ(platz->Text, "-3-");
    EXPECT_EQ(platz->X, 300 - 14);
    EXPECT_EQ(platz->Y, 800 - 35);

    struct Fall {
        int position, seite;
        bool beidseitig;
        int x, y;
    };
    // Positions 1 and 3 sit at the top (y 14), 4 and 6 at the bottom (y 765); the left ones start
    // at margin 40, and the right ones end 14 before margin 500, at 486. With Beidseitig, even
    // pages swap sides: page 2 position 1 goes right and page 4 position 6 goes left, while odd
    // page 3 keeps position 1 on the left.
    const std::vector<Fall> faelle = {{1, 2, false, 40, 14},  {3, 2, false, 486, 14},
                                      {4, 3, false, 40, 765}, {6, 3, false, 486, 765},
                                      {1, 2, true, 486, 14},  {6, 4, true, 40, 765},
                                      {1, 3, true, 40, 14}};
    for (const Fall& f : faelle) {
        a.Position = f.position, a.Seite = f.seite, a.Beidseitig = f.beidseitig;
        platz = Seitenzahlplatz(a);
        ASSERT_TRUE(platz) << f.position;
        EXPECT_EQ(platz->X, f.x) << f.position << " page " << f.seite;
        EXPECT_EQ(platz->Y, f.y) << f.position << " page " << f.seite;
    }
    // Page 1 has no number by default; AbErsterSeite numbers it with ErsteSeitennummer, and at
    // position 1 the text is the bare "5" without the dashes of position 5.
    a.Seite = 1, a.Position = 1;
    EXPECT_FALSE(Seitenzahlplatz(a)) << "the first page has no number unless asked";
    a.AbErsterSeite = true, a.ErsteSeitennummer = 5;
    EXPECT_EQ(Seitenzahlplatz(a)->Text, "5");
    // Position 0 means no page number at all.
    a.Position = 0;
    EXPECT_FALSE(Seitenzahlplatz(a));
}

// With numbering from the first page starting at 3, page 1 must show "-3-" at position 5, in the
// lower half of the page.
TEST_F(NotenSeiteTest, PageNumberIsDrawnWhereTheLayoutSaysWithTheOffsetNumber) {
    TNotenlayout& layout = komposition->GetAktLayout();
    layout.Seitenzahlposition = 5;
    layout.NummerAbErsterSeite = true;
    layout.ErsteSeitennummer = 3;
    TAufzeichnungsCanvas canvas;
    seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true);
    bool gefunden = false;
    for (const auto& t : canvas.Aufrufe(Art::Text))
        if (t.text == "-3-") gefunden = t.y > seite.GetSeitenhoehe() / 2;
    EXPECT_TRUE(gefunden);
}
} // namespace

namespace {
TEST_F(NotenSeiteTest, SlicesWithADamagedLayoutRowAreLeftOut) {
    T_PS* zweite = nullptr;
    // The loop finds the slice that holds the second quarter.
    for (T_PS* s = komposition->GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->GetNote(1) == erste[1]) zweite = s;
    ASSERT_NE(zweite, nullptr);
    // A row far too large, a negative row and row 0 all count as damaged; each time only that
    // slice is dropped and the other three notes still give hits.
    for (const int16_t zeile : {int16_t(30000), int16_t(-7), int16_t(0)}) {
        zweite->LayoutZeile = zeile;
        TAufzeichnungsCanvas canvas;
        ASSERT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));
        for (const TNotenTreffer& t : seite.GetNotenTreffer().Alle())
            EXPECT_NE(t.Slice, zweite) << zeile;
        EXPECT_EQ(seite.GetNotenTreffer().Alle().size(), 3u) << zeile;
    }
}
} // namespace

namespace {
// A back buffer that records what was drawn into it and where it was copied.
class TTestpuffer : public TSeitenpuffer {
  public:
    explicit TTestpuffer(bool verfuegbar) : verfuegbar_(verfuegbar) {}
    // Returning null stands for a back buffer that cannot be prepared for the requested size.
    TCanvas* Bereite(int, int) override { return verfuegbar_ ? &inhalt : nullptr; }
    void KopiereAuf(TCanvas& ziel) override { kopiertAuf = &ziel; }
    TAufzeichnungsCanvas inhalt;
    TCanvas* kopiertAuf = nullptr;

  private:
    bool verfuegbar_;
};

// On screen, a full redraw goes into the buffer the page prepares and is then copied onto the
// target. When no buffer can be had, the page draws straight onto the target and reports message
// 256 once through the SetMeldung callback.
TEST_F(NotenSeiteTest, OnScreenAFullRedrawGoesThroughTheBackBufferOrStraightOnWithAMessage) {
    seite.SetAusgabeart(TNotenSeite::Bildschirm);
    std::vector<std::string> meldungen;
    seite.SetMeldung([&](const std::string& m) { meldungen.push_back(m); });

    TTestpuffer puffer(true);
    seite.SetPuffer(&puffer);
    TAufzeichnungsCanvas bildschirm;
    ASSERT_TRUE(seite.ZeichneSeite(bildschirm, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_FALSE(puffer.inhalt.Aufrufe(Art::Zeichen).empty()) << "the notes went into the buffer";
    EXPECT_TRUE(bildschirm.Aufrufe(Art::Zeichen).empty());
    EXPECT_EQ(puffer.kopiertAuf, &bildschirm);
    EXPECT_TRUE(meldungen.empty());

    TTestpuffer fehlt(false);
    seite.SetPuffer(&fehlt);
    TAufzeichnungsCanvas direkt;
    ASSERT_TRUE(seite.ZeichneSeite(direkt, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_FALSE(direkt.Aufrufe(Art::Zeichen).empty()) << "drawn straight onto the target";
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], Text(256));
    EXPECT_FALSE(meldungen[0].empty());
}
} // namespace

namespace {
TEST_F(NotenSeiteTest, DamagedLayoutValuesAndPageNumbersDrawWithoutHarm) {
    // None of these page numbers, given with no start system, yields a system to draw: each call
    // still returns true and records no hits.
    for (const int seitenNr : {0, -1, 2, 301}) {
        TAufzeichnungsCanvas canvas;
        EXPECT_TRUE(seite.ZeichneSeite(canvas, *komposition, seitenNr, nullptr, true)) << seitenNr;
        EXPECT_TRUE(seite.GetNotenTreffer().Alle().empty()) << seitenNr;
    }
    // slices far outside their staff: drawn at its end, within the page
    for (T_PS* s = komposition->GetErsterPlatz(); s; s = s->Nachfolger())
        s->XPos = 2'000'000'000;
    seite.SetZoom(8.0);
    TAufzeichnungsCanvas canvas;
    EXPECT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_FALSE(seite.GetNotenTreffer().Alle().empty());
    for (const TNotenTreffer& t : seite.GetNotenTreffer().Alle())
        EXPECT_LT(t.Rechts, 10 * seite.GetSeitenbreite());

    // A system with a far-off y, a far-left origin and a negative width is dropped as a whole, so
    // none of its notes leaves a hit.
    Systemzeile& erstes = systeme.System(1);
    erstes.YPos = 2'000'000'000;
    erstes.XUrsprung = -2'000'000'000;
    erstes.Breite = -5;
    TAufzeichnungsCanvas beschaedigt;
    EXPECT_TRUE(seite.ZeichneSeite(beschaedigt, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_TRUE(seite.GetNotenTreffer().Alle().empty()) << "a system no page can hold is left out";

    // A page that was never given a system table, asked to draw with no start system, must still
    // return true.
    TNotenSeite ohneTabelle(tabelle, nullptr);
    TAufzeichnungsCanvas leer;
    EXPECT_TRUE(ohneTabelle.ZeichneSeite(leer, *komposition, 1, nullptr, true));
}
} // namespace

namespace {
// With two staves, the system's opening line at XUrsprung must run from the top staff far enough
// (more than ten spaces) to reach into the second one.
TEST(NotenSeiteSystemTest, TheStavesOfASystemAreJoinedAtTheirStart) {
    TUrsprungsSymbole tabelle;
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(2);
    auto k = ErzeugeNeueKomposition(vorgabe);
    TSystemtabelle systeme;
    BerechneLayout(*k, systeme);
    TNotenSeite seite(tabelle, nullptr);
    seite.SetSystemtabelle(&systeme);
    seite.SetAusgabeart(TNotenSeite::Export);
    TAufzeichnungsCanvas canvas;
    ASSERT_TRUE(seite.ZeichneSeite(canvas, *k, 1, systeme.GetSeitenanfang(1), true));
    const Systemzeile& erstes = systeme.GetSystem(1);
    int x = 0, y = 0, laengste = 0;
    for (const auto& a : canvas.Aufrufe()) {
        // The pen position is tracked from each BewegeZu, so that each LinieZu can be measured
        // from where it started.
        if (a.art == Art::BewegeZu) x = a.x, y = a.y;
        if (a.art == Art::LinieZu && a.x == x && x == erstes.XUrsprung)
            laengste = std::max(laengste, a.y - y);
    }
    EXPECT_GT(laengste, 10 * k->GetAktLayout().Notenlinienabstand)
        << "reaches from the top into the second staff";
}
} // namespace

// A p and a crescendo spanning four quarters are attached to the first slice that holds a note in
// voice 1, and the layout is computed again so that they take part in the page.
TEST_F(NotenSeiteTest, AVoicesDynamicAndHairpinAreDrawnUnderItsNotesOnce) {
    T_PS* erster = komposition->GetErsterPlatz();
    while (erster && !erster->GetNote(1)) erster = erster->Nachfolger();
    ASSERT_TRUE(erster);
    ASSERT_TRUE(SymbolAnhaengen(erster, 8, 1, 0)); // p
    TSymbolListe* gabel = SymbolAnhaengen(erster, Symbolart::Crescendo, 1, 0);
    ASSERT_TRUE(gabel);
    gabel->Laenge = 4 * Ticks::Viertel;
    BerechneLayout(*komposition, systeme);
    TAufzeichnungsCanvas canvas;
    ASSERT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));

    const auto& treffer = seite.GetNotenTreffer().Alle();
    ASSERT_GE(treffer.size(), 4u);
    // The lowest hit bottom marks the underside of the notes; the dynamic and the wedge are looked
    // for below it.
    int unten = 0;
    for (const TNotenTreffer& t : treffer)
        unten = std::max(unten, t.Unten);
    // Glyph 128 is counted as the p, and it must appear exactly once below the notes.
    const auto piano = std::count_if(canvas.Aufrufe().begin(), canvas.Aufrufe().end(),
                                     [&](const TCanvasAufruf& a) {
                                         return a.art == Art::Zeichen &&
                                                a.zeichen == tabelle.GetZeichen(128) &&
                                                a.y > unten;
                                     });
    EXPECT_EQ(piano, 1) << "one p under the notes";

    // The wedge: two lines meeting at the first note, opening at the fourth.
    std::vector<Strecke> schraege;
    // Only slanted strokes below the notes are kept; these are the two lines of the hairpin.
    for (const Strecke& st : Strecken(canvas))
        if (!st.Senkrecht() && !st.Waagerecht() && st.y1 > unten) schraege.push_back(st);
    ASSERT_EQ(schraege.size(), 2u);
    const TNotenTreffer& vierte = treffer[3];
    // The first slanted line is drawn from its open end, at or beyond the fourth note, to the
    // point within two pixels of the first note's left edge.
    EXPECT_NEAR(schraege[0].x2, treffer[0].Links, 2) << "the point at the first note";
    EXPECT_GE(schraege[0].x1, vierte.Links) << "open at the fourth note";
}
