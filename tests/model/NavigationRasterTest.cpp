// Grid and beat tests and system steps.
#include <gtest/gtest.h>

#include "NavigationTestHilfen.h"
#include "model/Ausnahmen.h"
#include "model/Notenlayout.h"

using namespace navtest;

namespace {
Taktart MitGruppen(int zaehler, int nenner, std::initializer_list<int> gruppen) {
    Taktart t = MacheTaktart(zaehler, nenner);
    size_t g = 1;
    for (int n : gruppen)
        t.Gruppe[g++] = static_cast<int16_t>(n);
    return t;
}
} // namespace

TEST(NavigationRaster, GridTestsCountFromTheBarStart) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(2, MacheTaktart(3, 8)); // 3 slices of 1680 each
    T_PS* zweiter = takt1->Nachfolger();
    T_PS* takt2 = Bei(takt1, 5040);
    EXPECT_TRUE(AufGitter(takt1, 3360));
    EXPECT_FALSE(AufGitter(zweiter, 3360));
    EXPECT_TRUE(AufGitter(zweiter, 840));
    EXPECT_TRUE(AufGitter(takt2, 3360)) << "a bar start is on every grid";
    EXPECT_FALSE(AufGitter(zweiter, 0));
    EXPECT_FALSE(AufGitter(nullptr, 840));

    EXPECT_EQ(NaechsterAufGitter(takt1, 3360), zweiter->Nachfolger());
    EXPECT_EQ(NaechsterAufGitter(zweiter->Nachfolger(), 3360), takt2);
    EXPECT_EQ(VorigerAufGitter(takt2, 3360), zweiter->Nachfolger());
    EXPECT_EQ(VorigerAufGitter(zweiter->Nachfolger(), 3360), takt1);
    EXPECT_EQ(VorigerAufGitter(takt1, 3360), nullptr);
    EXPECT_EQ(NaechsterAufGitter(k.GetLetzterPlatz(), 840), nullptr);
    // No split: a grid point inside a slice is passed over.
    EXPECT_EQ(NaechsterAufGitter(takt1, 2520), takt2);
    EXPECT_EQ(k.AnzPlaetze(), 6);
}

TEST(NavigationRaster, BeatGroupsOfTheBarAndOfACounterTimeSignature) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MitGruppen(7, 8, {2, 2, 3}));
    T_PS* s = Bei(takt, 8000);
    const TSchlaggruppe g = GetAktuelleGruppe(s, 1);
    EXPECT_EQ(g.Anfang, 6720);
    EXPECT_EQ(g.Laenge, 5040);
    EXPECT_EQ(g.Schlaege, 3);
    EXPECT_EQ(g.Schlagwert, 1680);
    int32_t schlaege = 0, schlagwert = 0;
    GetAktuelleGruppe(takt, 0, schlaege, schlagwert);
    EXPECT_EQ(schlaege, 2);
    EXPECT_EQ(schlagwert, 1680);
    EXPECT_TRUE(Gruppenbeginn(Bei(takt, 3360), 1));
    EXPECT_FALSE(Gruppenbeginn(Bei(takt, 5040), 1));

    // Voice 2 in 3/4 against 4/4: its beats are 4480 ticks apart.
    TKomposition k2;
    T_PS* vier = k2.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    vier->TaktInfo->Settaktart(MacheTaktart(3, 4), 2);
    T_PS* bei4480 = Bei(vier, 4480);
    T_PS* bei3360 = Bei(vier, 3360);
    EXPECT_TRUE(Gruppenbeginn(bei4480, 2));
    EXPECT_FALSE(Gruppenbeginn(bei4480, 1));
    EXPECT_TRUE(Gruppenbeginn(bei3360, 1));
    EXPECT_FALSE(Gruppenbeginn(bei3360, 2));
    const TSchlaggruppe g2 = GetAktuelleGruppe(Bei(vier, 10000), 2);
    EXPECT_EQ(g2.Position, 7500);
    EXPECT_EQ(g2.Anfang, 6720);
    EXPECT_EQ(g2.Schlagwert, 3360);
    EXPECT_EQ(g2.Schlaege, 1);
}

TEST(NavigationRaster, BeatGroupsWithoutABarStartAreAnError) {
    T_PS lose;
    try {
        GetAktuelleGruppe(&lose, 1);
        FAIL() << "no exception";
    } catch (const EMetasatzException& e) {
        EXPECT_STREQ(e.what(), "Keine Taktinformation");
    }
    for (const T_PS* s : {static_cast<const T_PS*>(&lose), static_cast<const T_PS*>(nullptr)}) {
        EXPECT_FALSE(Gruppenbeginn(s, 1));
        EXPECT_FALSE(AufRaster(s, 1680, 1));
    }
    // An empty slice answers an empty group instead of failing.
    const TSchlaggruppe leer = GetAktuelleGruppe(nullptr, 1);
    EXPECT_EQ(leer.Schlaege, 0);
    EXPECT_EQ(leer.Schlagwert, 0);
}

TEST(NavigationRaster, RhythmicGrid) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    // Small values on a beat of a quarter: plain multiples.
    EXPECT_TRUE(AufRaster(Bei(takt, 840), 840, 1));
    EXPECT_FALSE(AufRaster(Bei(takt, 840), 1680, 1));
    EXPECT_TRUE(AufRaster(Bei(takt, 5040), 1680, 1));
    EXPECT_TRUE(AufRaster(Bei(takt, 630), 210, 1));
    // Without beat groups every beat is a group, and the whole bar is one:
    // quarters on every beat; longer values where they start or end with the
    // bar; nothing longer than the bar.
    const struct {
        int32_t Zeit, G;
        bool Auf;
    } ohneGruppen[] = {
        {0, 3360, true},     {3360, 3360, true},   {6720, 3360, true},    {10080, 3360, true},
        {0, 6720, true},     {3360, 6720, false},  {6720, 6720, true},    {0, 13440, true},
        {6720, 13440, false}, {3360, 10080, true}, {0, 10080, true},      {3360, 5040, false},
        {0, 20160, false},   {0, 26880, false},    {10080, 26880, false},
    };
    for (const auto& f : ohneGruppen)
        EXPECT_EQ(AufRaster(Bei(takt, f.Zeit), f.G, 1), f.Auf) << f.Zeit << " " << f.G;
    // Triplet quarters: the group start and the last two thirds of the beat.
    EXPECT_TRUE(AufRaster(takt, 2240, 1));
    EXPECT_TRUE(AufRaster(Bei(takt, 1120), 2240, 1));
    EXPECT_FALSE(AufRaster(Bei(takt, 2240), 2240, 1));
    EXPECT_FALSE(AufRaster(takt, 0, 1));

    // Grouped 2 + 2: halves on the groups, a whole nowhere; one group of
    // four: a whole at its start, shorter values also where they end with it.
    TKomposition k4;
    T_PS* halbe = k4.NeueTakteAnhaengen(1, MitGruppen(4, 4, {2, 2}));
    T_PS* ganze = k4.NeueTakteAnhaengen(1, MitGruppen(4, 4, {4}));
    struct TFall {
        T_PS* Takt;
        int32_t Zeit, G;
        bool Auf;
    };
    const TFall faelle[] = {
        {halbe, 0, 6720, true},     {halbe, 6720, 6720, true},   {halbe, 3360, 6720, false},
        {halbe, 0, 13440, false},   {halbe, 3360, 3360, true},   {ganze, 0, 13440, true},
        {ganze, 0, 20160, false},   {ganze, 3360, 10080, true},  {ganze, 6720, 6720, true},
        {ganze, 3360, 6720, false}, {ganze, 6720, 13440, false}, {ganze, 10080, 3360, true},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(AufRaster(Bei(f.Takt, f.Zeit), f.G, 1), f.Auf) << f.Zeit << " " << f.G;

    // 6/8 grouped 3 + 3: dotted quarters on the groups, quarters at a
    // group start or at the group's end.
    TKomposition k2;
    T_PS* sechs = k2.NeueTakteAnhaengen(1, MitGruppen(6, 8, {3, 3}));
    EXPECT_TRUE(AufRaster(sechs, 5040, 1));
    EXPECT_TRUE(AufRaster(Bei(sechs, 5040), 5040, 1));
    EXPECT_FALSE(AufRaster(Bei(sechs, 1680), 5040, 1));
    EXPECT_TRUE(AufRaster(Bei(sechs, 1680), 3360, 1));
    EXPECT_FALSE(AufRaster(Bei(sechs, 3360), 3360, 1));
    EXPECT_TRUE(AufRaster(Bei(sechs, 3360), 1680, 1));
}

TEST(NavigationRaster, RhythmicGridOfAVoiceWithItsOwnTimeSignature) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    takt->TaktInfo->Settaktart(MacheTaktart(3, 4), 2);
    // Voice 2's quarters fall every 4480 ticks of the bar.
    EXPECT_TRUE(AufRaster(Bei(takt, 4480), 3360, 2));
    EXPECT_FALSE(AufRaster(Bei(takt, 4480), 3360, 1));
    EXPECT_FALSE(AufRaster(Bei(takt, 3360), 3360, 2));
    EXPECT_TRUE(AufRaster(Bei(takt, 2240), 1680, 2));
    EXPECT_FALSE(AufRaster(Bei(takt, 1680), 1680, 2));
}

TEST(NavigationSystem, SystemStartsFollowTheLayoutsNumbers) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(4, MacheTaktart(2, 4));
    T_PS* takt2 = Bei(takt1, 6720);
    T_PS* takt3 = Bei(takt1, 13440);
    T_PS* takt4 = Bei(takt1, 20160);
    takt1->TaktInfo->SetSysNr(1, false);
    takt2->TaktInfo->SetSysNr(-1, false);
    takt3->TaktInfo->SetSysNr(2, false);
    takt4->TaktInfo->SetSysNr(-2, false);
    takt1->TaktInfo->SetSysNr(1, true); // the part view puts everything on one system
    TNotenlayout partitur(false), einzeln(true);

    EXPECT_TRUE(IstSystemanfang(takt3, partitur));
    EXPECT_FALSE(IstSystemanfang(takt2, partitur));
    EXPECT_FALSE(IstSystemanfang(takt1->Nachfolger(), partitur));
    EXPECT_FALSE(IstSystemanfang(takt3, einzeln));
    EXPECT_FALSE(IstSystemanfang(nullptr, false));

    int nummer = -1;
    EXPECT_EQ(GetSystemanfang(takt2->Nachfolger(), partitur, nummer), takt1);
    EXPECT_EQ(nummer, 1);
    EXPECT_EQ(GetSystemanfang(takt4->Nachfolger(), partitur, nummer), takt3);
    EXPECT_EQ(nummer, 2);
    EXPECT_EQ(GetSystemanfang(takt4, einzeln, nummer), takt1);
    EXPECT_EQ(nummer, 1);
    EXPECT_EQ(GetNaechstenSystemanfang(takt1, partitur, nummer), takt3);
    EXPECT_EQ(nummer, 2);
    EXPECT_EQ(GetNaechstenSystemanfang(takt3, partitur, nummer), nullptr);
    EXPECT_EQ(nummer, 0);
    EXPECT_EQ(GetNaechstenSystemanfang(takt1, einzeln, nummer), nullptr);
    takt2->TaktInfo->SetSysNr(0, false);
    EXPECT_EQ(GetSystemanfang(nullptr, false, nummer), nullptr);
    EXPECT_EQ(nummer, 0);
}
