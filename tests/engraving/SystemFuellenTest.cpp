#include <gtest/gtest.h>

#include <vector>

#include "LayoutHilfen.h"
#include "engraving/SystemInhalt.h"
#include "engraving/TaktBreite.h"

using namespace layouttest;

namespace {
void SetzeDichte(TKomposition& k, int dichte) {
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->TaktInfo) s->TaktInfo->Dichte[0] = static_cast<int16_t>(dichte);
}

// Width of the system in layout units, as the filling measures it.
int Verfuegbar(const TKomposition& k, const TSystemtabelle& t, int i) {
    const int s = const_cast<TKomposition&>(k).GetAktLayout().Notenlinienabstand;
    return (t.GetSystem(i).Breite / s - t.GetSystem(i).Zeilenendplatz) * 5;
}

std::vector<int> Taktzahlen(const TSystemtabelle& t) {
    std::vector<int> n;
    for (int i = 1; i <= t.GetAnzSysteme(); ++i)
        n.push_back(t.GetSystem(i).Taktzahl);
    return n;
}

// Every slice of every system lies inside the system's width.
void ErwarteInnerhalb(const TKomposition& k, const TSystemtabelle& t) {
    for (int i = 1; i <= t.GetAnzSysteme(); ++i) {
        FuerSlicesVon(t, i, [&](const T_PS& s) { EXPECT_GE(s.XPos, 0) << "system " << i; });
        EXPECT_LE(Inhaltsende(t, i), Verfuegbar(k, t, i) + 5) << "system " << i;
    }
}

struct TFuellfall {
    int takte;
    int32_t wert;
    int dichte;
};

// Without a fixed count a system takes bars while they fit: what it holds
// fits, and the next system's first bar would not have fitted as well.
TEST(SystemFuellen, TakesBarsWhileTheyFit) {
    const TFuellfall faelle[] = {
        {8, 1680, 27}, {40, 840, 27}, {30, 3360, 110}, {60, 6720, 10}, {12, 420, 60}};
    for (const TFuellfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.takte << " bars of " << f.wert << " at " << f.dichte);
        auto k = Notenpartitur(f.takte, f.wert);
        SetzeDichte(*k, f.dichte);
        TSystemtabelle t;
        BerechneLayout(*k, t);
        ASSERT_GE(t.GetAnzSysteme(), 1);
        int takte = 0;
        for (int i = 1; i <= t.GetAnzSysteme(); ++i) {
            const Systemzeile& z = t.GetSystem(i);
            takte += z.Taktzahl;
            if (z.Taktzahl > 1) {
                EXPECT_GE(z.Freiraum, 0) << "system " << i;
            }
            if (i == t.GetAnzSysteme()) break;
            int positionen = 0;
            const int naechster =
                TaktBreiteMessen(t.GetSystem(i + 1).ErstePosition, {}, positionen);
            EXPECT_LT(z.Freiraum - naechster / 5.0, 5.5) << "system " << i;
        }
        EXPECT_EQ(takte, f.takte);
        ErwarteInnerhalb(*k, t);
    }
}

// "Anzahl Takte pro Zeile" 4: four bars per system however wide they are;
// systems that are too wide are squeezed and flagged. Only the notes are
// squeezed: a bar head keeps its width but the 5 units it shares with them.
TEST(SystemFuellen, FixedBarCountHoldsHoweverWide) {
    auto k = Notenpartitur(10, 420);
    k->GetAktLayout().TaktAnzahl = 4;
    TSystemtabelle t;
    BerechneLayout(*k, t);
    EXPECT_EQ(Taktzahlen(t), (std::vector<int>{4, 4, 2}));
    EXPECT_EQ(t.GetSystem(1).Ueberfuellt, 1);
    ErwarteInnerhalb(*k, t);
    for (int i = 1; i <= t.GetAnzSysteme(); ++i)
        FuerSlicesVon(t, i, [&](const T_PS& s) {
            if (s.TaktInfo && s.TaktInfo->Kopfbreite > 0) {
                EXPECT_GE(s.XPos - s.TaktInfo->XImSystem, s.TaktInfo->Kopfbreite - 5)
                    << "heads keep their width";
            }
        });
}

// Bars absorbed into a multi-bar rest do not count toward the fixed count.
TEST(SystemFuellen, AbsorbedBarsDoNotCount) {
    auto k = Notenpartitur(12, 1680, 1);
    k->GetAktLayout().TaktAnzahl = 4;
    T_PS* rest = Takt(*k, 3);
    rest->TaktInfo->Status[0] = -4;
    for (int n = 3; n <= 6; ++n)
        Takt(*k, n)->TaktInfo->Sonderstatus = 1;
    TSystemtabelle t;
    BerechneLayout(*k, t);
    EXPECT_EQ(t.GetSystem(1).Taktzahl, 4);
    EXPECT_EQ(t.GetSystem(1).Zaehlkorrektur, 3);
    EXPECT_EQ(t.GetSystem(2).ErsterTakt, 8);
    EXPECT_EQ(t.GetSystem(2).ErstePosition, Takt(*k, 8));
}

// A last system with much room left is spread over 10 staff spaces only;
// a fixed count that is reached keeps it full width.
TEST(SystemFuellen, ShortLastSystemUnlessFixedCountReached) {
    auto k = Notenpartitur(1, 1680);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    ASSERT_EQ(t.GetAnzSysteme(), 1);
    EXPECT_EQ(t.GetSystem(1).Freiraum, 10);
    EXPECT_GT(t.GetSystem(1).Restraum, 40);
    EXPECT_LT(Inhaltsende(t, 1), Verfuegbar(*k, t, 1) / 2);
    // the staves end with the music, not at the right margin
    const int s = k->GetAktLayout().Notenlinienabstand;
    const TZeilenInhalt zeile = Systemzeilen(*k, t, 1, {1.0, s, 0}).at(0);
    const Systemzeile& z = t.GetSystem(1);
    EXPECT_EQ(zeile.XEnde, z.XUrsprung + z.Breite - z.Restraum * s);
    EXPECT_GT(zeile.XEnde, z.XUrsprung + Inhaltsende(t, 1) * s / 5);

    k->GetAktLayout().TaktAnzahl = 1;
    BerechneLayout(*k, t);
    EXPECT_EQ(t.GetSystem(1).Restraum, 0);
    EXPECT_GT(Inhaltsende(t, 1), Verfuegbar(*k, t, 1) - 10);
}

// Eight bars each opening a part with seven sharps: the bar heads alone
// are wider than the system. Squeezing only the notes would need a
// negative scale; the system is scaled as a whole instead.
TEST(SystemFuellen, HeadsWiderThanTheSystemScaleProportionally) {
    auto k = Notenpartitur(8, 1680, 1);
    k->GetAktLayout().TaktAnzahl = 8;
    TTeilInfo teil;
    teil.Vorzeichen = 7;
    for (int n = 1; n <= 8; ++n)
        k->SetzeTeil(Takt(*k, n), teil, false);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    ASSERT_EQ(t.GetAnzSysteme(), 1);
    EXPECT_EQ(t.GetSystem(1).Ueberfuellt, 1);
    ErwarteInnerhalb(*k, t);
    int vorher = -1;
    FuerSlicesVon(t, 1, [&](const T_PS& s) {
        EXPECT_GE(s.XPos, vorher);
        vorher = s.XPos;
    });
}

// Bars are numbered through the systems; an invisible bar is not counted.
TEST(SystemFuellen, NumbersBarsAcrossSystems) {
    auto k = Notenpartitur(20, 840);
    Takt(*k, 5)->TaktInfo->SetUnsichtbar(true);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    ASSERT_GT(t.GetAnzSysteme(), 1);
    for (int n = 1; n <= 20; ++n) {
        const int erwartet = n < 5 ? n : n - 1;
        EXPECT_EQ(Takt(*k, n)->TaktInfo->Taktnummer, erwartet) << "bar " << n;
    }
}
} // namespace
