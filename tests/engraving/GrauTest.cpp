// The working view greys the staves of the voices not being edited when the
// composition asks for it; the print view, the option off and a page drawn in
// one colour draw all black.
#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "LayoutHilfen.h"
#include "SeitenHilfen.h"
#include "engraving/GrauCanvas.h"
#include "engraving/SystemInhalt.h"
#include "model/Komposition.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"
#include "model/SymbolListe.h"

using namespace layouttest;

namespace {
using Art = TCanvasAufruf::Art;

// The pen colours the staff lines of each row of system 1 were drawn with.
std::vector<std::set<std::tuple<int, int, int>>> Linienfarben(const TSeitenbild& bild,
                                                              const std::vector<TZeilenInhalt>& z) {
    std::vector<std::set<std::tuple<int, int, int>>> farben(z.size());
    TFarbe stift = Schwarz;
    int vorY = 0;
    for (const TCanvasAufruf& a : bild.canvas.Aufrufe()) {
        if (a.art == Art::Stift) stift = a.farbe;
        if (a.art == Art::BewegeZu) vorY = a.y;
        if (a.art != Art::LinieZu || a.y != vorY) continue;
        for (size_t i = 0; i < z.size(); ++i)
            if (a.y == z[i].Lage.YOben) farben[i].insert({stift.R, stift.G, stift.B});
    }
    return farben;
}
} // namespace

TEST(GrauTest, TheWorkingViewGreysTheStavesOfTheOtherVoicesWhenAsked) {
    struct Fall {
        bool arbeitsansicht, option;
        int aktuelle;
        bool ersteGrau, zweiteGrau;
        bool einfarbig = false;
    };
    const Fall faelle[] = {
        {true, true, 1, false, true},        {true, true, 2, true, false},
        {true, false, 1, false, false},      {false, true, 1, false, false},
        {true, true, 2, false, false, true},
    };
    const std::tuple<int, int, int> schwarz{0, 0, 0}, grau{192, 192, 192};
    for (const Fall& f : faelle) {
        auto k = Notenpartitur(2, Ticks::Viertel, 2);
        k->GetAktLayout().Arbeitsansicht = f.arbeitsansicht;
        k->Seitenflag = f.option ? 1 : 0;
        ASSERT_TRUE(k->SetAktStimme(f.aktuelle));
        TSeitenbild bild;
        ZeichneErsteSeite(*k, bild, f.einfarbig);
        const TSeitenmassstab m{1.0, k->GetAktLayout().Notenlinienabstand,
                                f.arbeitsansicht ? 2 : 0};
        const auto zeilen = Systemzeilen(*k, bild.systeme, 1, m);
        ASSERT_EQ(zeilen.size(), 2u);
        const auto farben = Linienfarben(bild, zeilen);
        for (size_t i = 0; i < 2; ++i) {
            const bool sollGrau = i == 0 ? f.ersteGrau : f.zweiteGrau;
            EXPECT_EQ(farben[i], std::set{sollGrau ? grau : schwarz})
                << "staff " << i + 1 << ", voice " << f.aktuelle << " current";
        }
    }
}

TEST(GrauTest, BlackTurnsGreyAndOtherColoursStay) {
    TAufzeichnungsCanvas ziel;
    TGrauCanvas grau(ziel);
    grau.SetzeStift(1, TFarbe{255, 0, 0});
    grau.SetPixel(3, 3, Schwarz);
    ASSERT_EQ(ziel.Aufrufe().size(), 2u);
    EXPECT_EQ(ziel.Aufrufe()[0].farbe, (TFarbe{255, 0, 0})) << "a colour of its own stays";
    EXPECT_EQ(ziel.GetPixel(3, 3), Grau);
}

// A greyed staff's slurs and hairpins wait until the page's slices are
// placed; they are greyed all the same.
TEST(GrauTest, TheSlursAndHairpinsOfAGreyedStaffAreGreyToo) {
    auto k = Notenpartitur(2, Ticks::Viertel, 2);
    k->GetAktLayout().Arbeitsansicht = true;
    k->Seitenflag = 1;
    ASSERT_TRUE(k->SetAktStimme(2));
    T_PS* erster = k->GetErsterPlatz();
    while (erster && !erster->GetNote(1))
        erster = erster->Nachfolger();
    ASSERT_TRUE(erster);
    for (const uint8_t art : {Symbolart::Bogen, Symbolart::Crescendo}) {
        TSymbolListe* symbol = SymbolAnhaengen(erster, art, 1, 0);
        ASSERT_TRUE(symbol);
        symbol->Laenge = 3 * Ticks::Viertel;
    }
    TSeitenbild bild;
    ZeichneErsteSeite(*k, bild);
    // The slur is drawn as short vertical strokes, one per pixel column
    // (stems and bar lines are longer); the hairpin gives the only slanted
    // strokes right of the bracket's hooks.
    const int s = k->GetAktLayout().Notenlinienabstand;
    const int xAnfang = bild.systeme.GetSystem(1).XUrsprung + 2 * s;
    TFarbe stift = Schwarz;
    int x = 0, y = 0, bogen = 0, gabel = 0;
    for (const TCanvasAufruf& a : bild.canvas.Aufrufe()) {
        if (a.art == Art::Stift) stift = a.farbe;
        if (a.art == Art::LinieZu && std::max(a.x, x) > xAnfang) {
            const bool schraeg = a.x != x && a.y != y;
            const bool bogenspalte = a.x == x && a.y != y && std::abs(a.y - y) <= s / 2;
            bogen += bogenspalte;
            gabel += schraeg;
            if (schraeg || bogenspalte) EXPECT_EQ(stift, Grau) << "a stroke at " << a.x << "," << a.y;
        }
        if (a.art == Art::BewegeZu || a.art == Art::LinieZu) x = a.x, y = a.y;
    }
    EXPECT_GT(bogen, 4) << "the slur was drawn";
    EXPECT_EQ(gabel, 2) << "the hairpin was drawn";
}
