#include <gtest/gtest.h>

#include <vector>

#include "LayoutHilfen.h"
#include "engraving/SeitenUmbruch.h"
#include "model/NotenSystem.h"

using namespace layouttest;

namespace {
TSystemtabelle TabelleMitSeiten(const std::vector<int>& systemeProSeite) {
    TSystemtabelle t;
    int i = 0;
    for (size_t p = 0; p < systemeProSeite.size(); ++p)
        for (int n = 0; n < systemeProSeite[p]; ++n)
            t.System(++i).Seite = static_cast<int>(p) + 1;
    t.Systemzahl = i;
    return t;
}

std::vector<int> Seitenbelegung(const TSystemtabelle& t, const TSeitenUmbruch& u, int seiten) {
    std::vector<int> n;
    for (int p = 1; p <= seiten; ++p) {
        n.push_back(u.GetAnzSystemeAufSeite(p));
        for (int i = t.GetErstesSystem(p); i > 0 && i <= t.GetLetztesSystem(p); ++i)
            EXPECT_EQ(t.GetSystem(i).Seite, p);
    }
    return n;
}

struct TAusgleich {
    std::vector<int> vorher;
    int startseite;
    std::vector<int> nachher;
};

// Systems move from the earlier pages to the last until it holds nearly as
// many as the page before it; the pages before the start page stay.
TEST(SeitenUmbruch, BalancesTheLastPage) {
    const TAusgleich faelle[] = {
        {{5, 5, 5, 1}, 1, {4, 4, 4, 4}}, {{5, 5, 1}, 1, {4, 4, 3}}, {{5, 1}, 1, {3, 3}},
        {{6, 6, 6, 2}, 2, {6, 5, 5, 4}}, {{5, 4}, 1, {5, 4}},       {{3}, 1, {3}},
    };
    for (const TAusgleich& f : faelle) {
        TSystemtabelle t = TabelleMitSeiten(f.vorher);
        TSeitenUmbruch u;
        const int ergebnis = u.MacheSeitenumbruch(t, f.startseite);
        EXPECT_EQ(ergebnis, static_cast<int>(f.vorher.size()) + 1);
        EXPECT_EQ(Seitenbelegung(t, u, static_cast<int>(f.vorher.size())), f.nachher);
    }
}

// Page format A4, systems of four staves: several pages, each system on
// its page below the page's top, the pages' first slices their first
// systems' slices, and the last system followed by page -1.
TEST(Systemschleife, StacksSystemsAndStartsPages) {
    auto k = Notenpartitur(300, 840);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    ASSERT_GT(t.GetAnzSeiten(), 1);
    const TNotenlayout& layout = k->GetAktLayout();
    for (int p = 1; p <= t.GetAnzSeiten(); ++p) {
        const int erstes = t.GetErstesSystem(p);
        ASSERT_GT(erstes, 0) << "page " << p;
        EXPECT_EQ(t.GetSeitenanfang(p), t.GetSystem(erstes).ErstePosition);
        int y = -1;
        for (int i = erstes; i <= t.GetLetztesSystem(p); ++i) {
            EXPECT_GT(t.GetSystem(i).YPos, y);
            EXPECT_GE(t.GetSystem(i).YPos, layout.GetOberrand(p));
            EXPECT_LT(t.GetSystem(i).YPos, layout.GetSeitenhoehe());
            y = t.GetSystem(i).YPos;
        }
    }
    EXPECT_EQ(t.GetSystem(t.GetAnzSysteme() + 1).Seite, -1);
    for (const T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger()) {
        const int i = t.GetSystemVon(s);
        ASSERT_GT(i, 0);
        EXPECT_EQ(s->LayoutY, t.GetSystem(i).YPos);
    }
}

// A system definition taking effect in the middle of the piece lays out
// the systems from its bar on; the ones before keep the first definition.
TEST(Systemschleife, SystemDefinitionChangesMidway) {
    auto k = Notenpartitur(80, 1680);
    T_PS* wechsel = Takt(*k, 41);
    wechsel->TaktInfo->System = k->GetEinzelstimmenLayout(1).System->Kopie();
    TSystemtabelle t;
    BerechneLayout(*k, t);
    const int gross = Takt(*k, 1)->TaktInfo->System->GetSystembreite();
    const int klein = wechsel->TaktInfo->System->GetSystembreite();
    ASSERT_LT(klein, gross);
    bool nachWechsel = false;
    for (int i = 1; i <= t.GetAnzSysteme(); ++i) {
        const Systemzeile& z = t.GetSystem(i);
        if (z.ErsterTakt > 41) nachWechsel = true;
        const int erwartet = z.ErsterTakt >= 41 ? klein : gross;
        if (z.ErsterTakt >= 41 || z.ErsterTakt + z.Taktzahl <= 41) {
            EXPECT_EQ(z.Hoehe, erwartet) << i;
        }
    }
    EXPECT_TRUE(nachWechsel);
}

// A piece needing more than 499 systems (one bar each), and then more than
// 300 pages (one system each), is laid out to its last bar: every bar in
// the system of its number, every page starting with its first system.
TEST(Systemschleife, LaysOutEveryBarOfALongPiece) {
    constexpr int Takte = 520;
    auto k = LeerePartitur(Takte, 1);
    k->GetAktLayout().TaktAnzahl = 1;
    for (const int16_t blatthoehe : {int16_t{297}, int16_t{40}}) {
        SCOPED_TRACE(blatthoehe);
        k->GetAktLayout().Blatthoehe = blatthoehe;
        TSystemtabelle t;
        BerechneLayout(*k, t);
        ASSERT_EQ(t.GetAnzSysteme(), Takte);
        int takt = 0;
        for (const T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger())
            if (s->TaktInfo) EXPECT_EQ(GetLayoutZeile(s), ++takt);
        EXPECT_EQ(t.GetSystem(Takte).ErsterTakt, Takte);
        EXPECT_EQ(t.GetSystem(Takte + 1).Seite, -1);
        const int seiten = t.GetAnzSeiten();
        EXPECT_EQ(t.GetLetztesSystem(seiten), Takte);
        for (int p = 1; p <= seiten; ++p) {
            ASSERT_GT(t.GetErstesSystem(p), 0) << p;
            EXPECT_EQ(t.GetSeitenanfang(p), t.GetSystem(t.GetErstesSystem(p)).ErstePosition);
        }
        if (blatthoehe == 40) EXPECT_EQ(seiten, Takte);
    }
}
} // namespace
