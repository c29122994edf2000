// The page painter on whole laid-out scores, drawn onto the recording canvas.
#include <gtest/gtest.h>

#include <memory>

#include "engraving/AufzeichnungsCanvas.h"
#include "engraving/NotenSeite.h"
#include "engraving/Notensatz.h"
#include "engraving/Seitenzahl.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/Ausnahmen.h"
#include "model/NavigationTestHilfen.h"
#include "model/NeueKomposition.h"

namespace {
using Art = TCanvasAufruf::Art;

// A canvas whose drawing fails at the n-th line, as a device might.
class TFehlerCanvas : public TAufzeichnungsCanvas {
  public:
    explicit TFehlerCanvas(int nach) : bis_(nach) {}
    void LinieZu(int x, int y) override {
        if (--bis_ == 0) throw ESonstigeException("Zeichenfehler");
        TAufzeichnungsCanvas::LinieZu(x, y);
    }

  private:
    int bis_;
};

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
    TNotenSeite seite{tabelle, nullptr};
};

TEST_F(NotenSeiteTest, AClickOnADrawnNoteFindsItsSlice) {
    TAufzeichnungsCanvas canvas;
    ASSERT_GE(systeme.GetAnzSysteme(), 1);
    ASSERT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_TRUE(seite.GetSeiteBeendet());
    ASSERT_GE(seite.GetNotenTreffer().Alle().size(), 4u);
    for (const TNotenTreffer& t : seite.GetNotenTreffer().Alle()) {
        const auto gefunden =
            seite.GetNotenTreffer().Finde((t.Links + t.Rechts) / 2, (t.Oben + t.Unten) / 2);
        ASSERT_TRUE(gefunden);
        EXPECT_EQ(gefunden->Slice, t.Slice);
        EXPECT_EQ(gefunden->Stimme, 1);
        EXPECT_EQ(gefunden->Zeile, 1);
    }
    const TNotenTreffer& erster = seite.GetNotenTreffer().Alle().front();
    EXPECT_EQ(erster.Slice->GetNote(1), erste[0]);
}

TEST_F(NotenSeiteTest, AFailingPassGivesTheGuardBackSoTheNextPageIsDrawn) {
    TFehlerCanvas kaputt(3);
    EXPECT_THROW(seite.ZeichneSeite(kaputt, *komposition, 1, systeme.GetSeitenanfang(1), true),
                 ESonstigeException);
    EXPECT_FALSE(TNotenSeite::SeitenlaufAktiv());
    TAufzeichnungsCanvas canvas;
    EXPECT_TRUE(seite.ZeichneSeite(canvas, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_FALSE(canvas.Aufrufe(Art::LinieZu).empty());
}

// A paint arriving while a page is drawn does nothing.
class TWiedereintrittsCanvas : public TAufzeichnungsCanvas {
  public:
    std::function<void()> beimErstenStrich;
    void LinieZu(int x, int y) override {
        if (auto f = std::exchange(beimErstenStrich, nullptr)) f();
        TAufzeichnungsCanvas::LinieZu(x, y);
    }
};

TEST_F(NotenSeiteTest, ANestedPageDrawDoesNothing) {
    TWiedereintrittsCanvas aussen;
    TAufzeichnungsCanvas innen;
    bool innenGezeichnet = true;
    aussen.beimErstenStrich = [&] {
        innenGezeichnet =
            seite.ZeichneSeite(innen, *komposition, 1, systeme.GetSeitenanfang(1), true);
    };
    EXPECT_TRUE(seite.ZeichneSeite(aussen, *komposition, 1, systeme.GetSeitenanfang(1), true));
    EXPECT_FALSE(innenGezeichnet);
    EXPECT_TRUE(innen.Aufrufe().empty());
    EXPECT_FALSE(TNotenSeite::SeitenlaufAktiv());
}

TEST_F(NotenSeiteTest, StaffSpacesOutsideTwoToAHundredDrawNothing) {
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
    a.Seite = 1, a.Position = 1;
    EXPECT_FALSE(Seitenzahlplatz(a)) << "the first page has no number unless asked";
    a.AbErsterSeite = true, a.ErsteSeitennummer = 5;
    EXPECT_EQ(Seitenzahlplatz(a)->Text, "5");
    a.Position = 0;
    EXPECT_FALSE(Seitenzahlplatz(a));
}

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
    for (T_PS* s = komposition->GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->GetNote(1) == erste[1]) zweite = s;
    ASSERT_NE(zweite, nullptr);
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
