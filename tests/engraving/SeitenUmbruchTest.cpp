#include <gtest/gtest.h>

#include <vector>

#include "LayoutHilfen.h"
#include "engraving/SeitenUmbruch.h"

using namespace layouttest;

namespace {
TSystemtabelle TabelleMitSeiten(const std::vector<int>& systemeProSeite) {
    TSystemtabelle t;
    int i = 0;
    for (size_t p = 0; p < systemeProSeite.size(); ++p)
        for (int n = 0; n < systemeProSeite[p]; ++n) t.System(++i).Seite = static_cast<int>(p) + 1;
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
        {{5, 5, 5, 1}, 1, {4, 4, 4, 4}},
        {{5, 5, 1}, 1, {4, 4, 3}},
        {{5, 1}, 1, {3, 3}},
        {{6, 6, 6, 2}, 2, {6, 5, 5, 4}},
        {{5, 4}, 1, {5, 4}},
        {{3}, 1, {3}},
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
    EXPECT_FALSE(t.IstAbgeschnitten());
    for (const T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger()) {
        const int i = t.GetSystemVon(s);
        ASSERT_GT(i, 0);
        EXPECT_EQ(s->LayoutY, t.GetSystem(i).YPos);
    }
}

// More than 499 systems or 300 pages: the layout stops there and says so.
TEST(Systemschleife, ReportsTruncationAtTheLimits) {
    auto k = LeerePartitur(600, 1);
    k->GetAktLayout().TaktAnzahl = 1;
    TSystemtabelle t;
    BerechneLayout(*k, t);
    EXPECT_EQ(t.GetAnzSysteme(), 499);
    EXPECT_TRUE(t.IstAbgeschnitten());
    EXPECT_FALSE(t.GetMeldung().empty());
    EXPECT_EQ(GetLayoutZeile(Takt(*k, 500)), -1);
    EXPECT_EQ(GetLayoutZeile(Takt(*k, 499)), 499);

    k->GetAktLayout().Blatthoehe = 40; // one system per page
    BerechneLayout(*k, t);
    EXPECT_EQ(t.GetAnzSeiten(), 300);
    EXPECT_EQ(t.GetAnzSysteme(), 300);
    EXPECT_TRUE(t.IstAbgeschnitten());

    auto klein = LeerePartitur(3, 1);
    BerechneLayout(*klein, t);
    EXPECT_FALSE(t.IstAbgeschnitten());
    EXPECT_TRUE(t.GetMeldung().empty());
}
} // namespace
