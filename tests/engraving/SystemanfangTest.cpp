// The start of each system: staff labels, block brackets and braces, drawn
// by the page painter onto the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LayoutHilfen.h"
#include "SeitenHilfen.h"
#include "model/Komposition.h"
#include "model/NotenSystem.h"
#include "model/NotenZeile.h"
#include "model/StimmInfo.h"
#include "model/TaktInfo.h"
#include "model/ZeilenBlock.h"

namespace {
using Art = TCanvasAufruf::Art;

using TGezeichnet = TSeitenbild;

// Every test draws through this wrapper, so the canvas calls and the system table in g both come
// from the same drawing of the first page of k.
void Zeichne(TKomposition& k, TGezeichnet& g) {
    ZeichneErsteSeite(k, g);
}

// Keeps each recorded text call whose string equals text exactly, so the size of the result is how
// often that label was drawn; a label drawn inside a longer string is not counted.
std::vector<TCanvasAufruf> TexteMit(const TAufzeichnungsCanvas& c, const std::string& text) {
    std::vector<TCanvasAufruf> treffer;
    for (const auto& a : c.Aufrufe(Art::Text))
        if (a.text == text) treffer.push_back(a);
    return treffer;
}

// The table is numbered from 1 to GetAnzSysteme, and each system adds 1 when its Seite matches and
// 0 otherwise.
int SystemeAufSeite(const TSystemtabelle& t, int seite) {
    int n = 0;
    for (int i = 1; i <= t.GetAnzSysteme(); ++i)
        n += t.GetSystem(i).Seite == seite;
    return n;
}

// Bounds and thickest pen of the segments StricheLinksVon accepted. The starting values of plus
// and minus 2^30 let the first segment set every bound. DicksterStift stays 0 when no segment was
// accepted, and the single-staff test reads that as nothing drawn.
struct TStrichbereich {
    int XMin = 1 << 30, XMax = -(1 << 30), YMin = 1 << 30, YMax = -(1 << 30), DicksterStift = 0;
};

// What was drawn with lines left of x in the given y band.
TStrichbereich StricheLinksVon(const TAufzeichnungsCanvas& c, int x, int yOben, int yUnten) {
    TStrichbereich b;
    // The pen width is 1 until the first Stift call, and the previous point starts at the origin.
    int stift = 1, vorX = 0, vorY = 0;
    for (const auto& a : c.Aufrufe()) {
        // A width applies to every later line until the next Stift call, so each segment is
        // charged with the pen that drew it.
        if (a.art == Art::Stift) stift = a.breite;
        // A LinieZu draws from the previous point to (a.x, a.y). It counts only when both ends lie
        // left of x and its end lies in the band. A staff line starting at the system origin x
        // fails this test and is left out. The start y is not checked, but it still widens YMin
        // and YMax.
        if (a.art == Art::LinieZu && a.x < x && vorX < x && a.y >= yOben && a.y <= yUnten) {
            b.XMin = std::min({b.XMin, a.x, vorX});
            b.XMax = std::max({b.XMax, a.x, vorX});
            b.YMin = std::min({b.YMin, a.y, vorY});
            b.YMax = std::max({b.YMax, a.y, vorY});
            b.DicksterStift = std::max(b.DicksterStift, stift);
        }
        // Moves and drawn lines both advance the current point, so vorX and vorY always hold where
        // the next segment starts.
        if (a.art == Art::BewegeZu || a.art == Art::LinieZu) vorX = a.x, vorY = a.y;
    }
    return b;
}

// Goes from the bar info of the first position to its current system, then to block 1 and the
// first visible staff of that block.
TNotenZeile& ErsteZeile(TKomposition& k) {
    return *k.GetErsterPlatz()->TaktInfo->Get_AktSystem()->GetBlock(1)->GetNotenZeileVisible(1);
}
} // namespace

TEST(SystemanfangTest, FullNamesOpenThePieceAndShortNamesTheLaterSystems) {
    auto k = layouttest::Notenpartitur(40, Ticks::Viertel, 2);
    k->GetStimmInfo(1)->Abkuerzung = "S. 1";
    k->GetStimmInfo(2)->Abkuerzung = "S. 2";
    TGezeichnet g;
    Zeichne(*k, g);
    const int systeme = SystemeAufSeite(g.systeme, 1);
    ASSERT_GE(systeme, 2) << "the fixture needs a second system on the page";
    const Systemzeile& erstes = g.systeme.GetSystem(1);
    const auto namen = TexteMit(g.canvas, k->GetStimmInfo(1)->Name);
    ASSERT_EQ(namen.size(), 1u);
    EXPECT_GE(namen[0].x, 0) << "the indent keeps the name on the page";
    // The name must start more than 8 units left of the system origin, so it stays clear of the
    // staves.
    EXPECT_LT(namen[0].x + 8, erstes.XUrsprung);
    // The name may sit no more than three staff spaces above the top of the first system.
    EXPECT_GT(namen[0].y, erstes.YPos - 3 * k->GetAktLayout().Notenlinienabstand);
    // The full name appears only on the first system. Each later system on page 1 shows the short
    // name once per voice, hence systeme - 1 of each.
    EXPECT_EQ(TexteMit(g.canvas, "S. 1").size(), static_cast<size_t>(systeme - 1));
    EXPECT_EQ(TexteMit(g.canvas, "S. 2").size(), static_cast<size_t>(systeme - 1));
    EXPECT_GT(erstes.XUrsprung, g.systeme.GetSystem(2).XUrsprung)
        << "full names need a wider indent than short ones";
    const TNotenlayout& layout = k->GetAktLayout();
    // Whatever its indent, every system on the page ends at the page width minus the right margin
    // of page 1.
    for (int i = 1; i <= systeme; ++i)
        EXPECT_EQ(g.systeme.GetSystem(i).XUrsprung + g.systeme.GetSystem(i).Breite,
                  layout.GetSeitenbreite() - layout.GetRechterRand(1))
            << "system " << i << " ends at the right margin";
}

TEST(SystemanfangTest, LayoutOptionsAndLineLabelsDecideTheLabels) {
    struct TFall {
        const char* Wie;
        bool Namen, NurErstes;
        const char* Zeilenname;
        std::string ErwartetErstes, ErwartetSpaeter;
    };
    // Each case sets the layout flags and the staff's own label, then states which label the first
    // system shows and which the later ones show.
    const TFall faelle[] = {
        {"names off", false, false, "", "", ""},
        {"first system only", true, true, "", "Stimme 1", ""},
        {"the line's own label wins", true, false, "Violine", "Violine", "S. 1"},
    };
    for (const TFall& f : faelle) {
        auto k = layouttest::Notenpartitur(40, Ticks::Viertel, 1);
        k->GetStimmInfo(1)->Name = "Stimme 1";
        k->GetStimmInfo(1)->Abkuerzung = "S. 1";
        k->GetAktLayout().Instrumentnamen = f.Namen;
        k->GetAktLayout().InstrumentnamenNurErstes = f.NurErstes;
        ErsteZeile(*k).Name = f.Zeilenname;
        TGezeichnet g;
        Zeichne(*k, g);
        ASSERT_GE(SystemeAufSeite(g.systeme, 1), 2) << f.Wie;
        for (const char* name : {"Stimme 1", "S. 1", "Violine"}) {
            const size_t anzahl = TexteMit(g.canvas, name).size();
            // The first-system label must be drawn exactly once, and a later-systems label at
            // least once. Any label matching neither expectation must not appear at all.
            if (name == f.ErwartetErstes) EXPECT_EQ(anzahl, 1u) << f.Wie << ": " << name;
            else if (name == f.ErwartetSpaeter) EXPECT_GE(anzahl, 1u) << f.Wie << ": " << name;
            else EXPECT_EQ(anzahl, 0u) << f.Wie << ": " << name;
        }
        // With names turned off, the first system starts right at the left margin.
        if (!f.Namen) {
            EXPECT_EQ(g.systeme.GetSystem(1).XUrsprung, k->GetAktLayout().GetLinkerRand(1))
                << "no labels, no indent";
        }
    }
}

TEST(SystemanfangTest, ABlockOfStavesIsBracketedOrBracedLeftOfItsStaves) {
    for (const bool akkolade : {false, true}) {
        auto k = layouttest::Notenpartitur(2, Ticks::Viertel, 2);
        k->GetAktLayout().Instrumentnamen = false;
        ErsteZeile(*k).Klammer = akkolade;
        TGezeichnet g;
        Zeichne(*k, g);
        const Systemzeile& sys = g.systeme.GetSystem(1);
        const int s = k->GetAktLayout().Notenlinienabstand;
        // Bottom of the system: Hoehe is scaled by s/5, so with Hoehe 100 and s 10 the bottom lies
        // 200 below YPos.
        const int unten = sys.YPos + sys.Hoehe * s / 5;
        const TStrichbereich b =
            StricheLinksVon(g.canvas, sys.XUrsprung, sys.YPos - 3 * s, unten + 3 * s);
        EXPECT_LE(b.YMin, sys.YPos) << akkolade;
        EXPECT_GE(b.YMax, unten) << akkolade << ": spans both staves";
        // The bracket or brace must stay within three staff spaces left of the system origin.
        EXPECT_GE(b.XMin, sys.XUrsprung - 3 * s) << akkolade;
        EXPECT_GE(b.DicksterStift, s / 3) << akkolade << ": swells thicker than a staff line";
        if (akkolade) {
            // Only the brace must spread at least half a space horizontally; a bracket may be a
            // straight vertical stroke.
            EXPECT_GE(b.XMax - b.XMin, s / 2) << "a brace curves";
        }
    }
}

TEST(SystemanfangTest, ASingleStaffHasNoBracketAndNoJoiningLine) {
    auto k = layouttest::Notenpartitur(2, Ticks::Viertel, 1);
    k->GetAktLayout().Instrumentnamen = false;
    TGezeichnet g;
    Zeichne(*k, g);
    const Systemzeile& sys = g.systeme.GetSystem(1);
    const int s = k->GetAktLayout().Notenlinienabstand;
    // The band covers the single staff plus margins, and a DicksterStift of 0 means no stroke left
    // of the origin fell inside it.
    const TStrichbereich b =
        StricheLinksVon(g.canvas, sys.XUrsprung, sys.YPos - 3 * s, sys.YPos + 8 * s);
    EXPECT_EQ(b.DicksterStift, 0);
}
