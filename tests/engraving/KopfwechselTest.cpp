// Time signature changes on the page: at a system's start, announced at the
// end of the system before, and inside a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LayoutHilfen.h"
#include "Linienzug.h"
#include "SeitenHilfen.h"
#include "engraving/SystemInhalt.h"
#include "model/Komposition.h"
#include "model/Note.h"
#include "model/StimmInfo.h"
#include "model/TaktInfo.h"
#include "model/TeilInfo.h"

using namespace layouttest;

namespace {
// Four bars to a system, 3/4 from bar `ab` on.
void Zeichne(TKomposition& k, int ab, TSeitenbild& bild) {
    k.GetAktLayout().TaktAnzahl = 4;
    k.GetAktLayout().Instrumentnamen = false;
    for (int n = ab; n <= AnzTakte(k); ++n)
        Takt(k, n)->TaktInfo->Settaktart(MacheTaktart(3, 4), 0);
    ZeichneErsteSeite(k, bild);
}

// Glyphs drawn in the staff band of system i between x1 and x2 (a glyph's
// cell starts well above the staff).
int GlyphenIn(const TSeitenbild& bild, int i, int x1, int x2, int s) {
    const int y = bild.systeme.GetSystem(i).YPos;
    return static_cast<int>(std::count_if(
        bild.canvas.Aufrufe().begin(), bild.canvas.Aufrufe().end(), [&](const auto& a) {
            return a.art == TCanvasAufruf::Art::Zeichen && a.x >= x1 && a.x < x2 &&
                   a.y >= y - 10 * s && a.y <= y + 8 * s;
        }));
}

// The right-most bar line of system i: a vertical line over its staff.
int LetzterTaktstrich(const TSeitenbild& bild, int i, int s) {
    const Systemzeile& z = bild.systeme.GetSystem(i);
    int x = -1;
    for (const Strecke& st : Strecken(bild.canvas))
        if (st.Senkrecht() && st.Laenge() >= 4 * s - 1 && st.y1 >= z.YPos - 1 &&
            st.y2 <= z.YPos + 4 * s + 1 && st.x1 <= z.XUrsprung + z.Breite)
            x = std::max(x, st.x1);
    return x;
}
} // namespace

TEST(KopfwechselTest, ATimeChangeAtASystemStartIsAnnouncedAtTheEndOfTheSystemBefore) {
    auto k = Notenpartitur(12, Ticks::Viertel, 1);
    TSeitenbild bild;
    Zeichne(*k, 5, bild);
    const Systemzeile& erstes = bild.systeme.GetSystem(1);
    const Systemzeile& zweites = bild.systeme.GetSystem(2);
    ASSERT_EQ(zweites.ErsterTakt, 5) << "the change opens the second system";
    ASSERT_GT(erstes.Zeilenendplatz, 0) << "the spacing keeps room for the courtesy signature";
    const int s = k->GetAktLayout().Notenlinienabstand;
    const int ende = erstes.XUrsprung + erstes.Breite;
    const int strich = LetzterTaktstrich(bild, 1, s);
    EXPECT_EQ(strich, ende - erstes.Zeilenendplatz * s) << "the last bar line leaves the room";
    EXPECT_GE(GlyphenIn(bild, 1, strich, ende, s), 2) << "the courtesy 3/4 after it";
    const int kopf = zweites.XUrsprung + 4 * s;
    EXPECT_GE(GlyphenIn(bild, 2, zweites.XUrsprung, kopf, s), 1 + 2) << "clef and 3/4";
    const int dritter = bild.systeme.GetSystem(3).XUrsprung;
    EXPECT_EQ(GlyphenIn(bild, 3, dritter, dritter + 4 * s, s), 1) << "no time after the change";
}

TEST(KopfwechselTest, ATimeChangeInsideARowFollowsItsBarLine) {
    auto k = Notenpartitur(8, Ticks::Viertel, 1);
    TSeitenbild bild;
    Zeichne(*k, 3, bild);
    const int s = k->GetAktLayout().Notenlinienabstand;
    const T_PS* dritter = Takt(*k, 3);
    ASSERT_EQ(dritter->LayoutZeile, 1);
    const Systemzeile& erstes = bild.systeme.GetSystem(1);
    const int strichX = erstes.XUrsprung + dritter->TaktInfo->XImSystem * s / 5 - s / 2;
    EXPECT_GE(GlyphenIn(bild, 1, strichX, strichX + 3 * s, s), 2) << "3/4 after the bar line";
}

namespace {
// Sets the key `vorzeichen` at bar `takt`: the first bar opens the piece's
// part, later bars change the key with an auxiliary part, as a key change
// inside a section does.
TTeilInfo& SetzeTonart(TKomposition& k, int takt, int vorzeichen) {
    TTeilInfo teil;
    teil.Vorzeichen = vorzeichen;
    k.SetzeTeil(Takt(k, takt), teil, takt > 1);
    return *Takt(k, takt)->TaktInfo->Teil;
}
} // namespace

// The widest key signature of a part start counts the naturals cancelling
// the old key and the accidentals of the new one, a space between the two.
TEST(KopfwechselTest, APartStartKnowsHowWideItsKeyChangeIs) {
    struct Fall {
        int vorher, neu;
        bool keineAufloesung, keinZeilenende;
        int breite, amZeilenanfang;
    };
    const Fall faelle[] = {
        {0, 2, false, false, 2, 2},  {3, -1, false, false, 5, 1}, {3, 1, false, false, 4, 1},
        {3, -1, true, false, 1, 1},  {2, 2, false, false, 0, 2},  {0, 2, false, true, 0, 2},
        {-2, 0, false, false, 2, 0},
    };
    for (const Fall& f : faelle) {
        auto k = Notenpartitur(3, Ticks::Viertel, 2);
        SetzeTonart(*k, 1, f.vorher);
        TTeilInfo& teil = SetzeTonart(*k, 2, f.neu);
        teil.KeineAufloesung = f.keineAufloesung;
        teil.KeinZeilenendvorzeichen = f.keinZeilenende;
        TSystemtabelle t;
        BerechneLayout(*k, t);
        EXPECT_EQ(teil.GetMaxVorz(false), f.breite) << f.vorher << " to " << f.neu;
        EXPECT_EQ(teil.GetMaxVorz(true), f.amZeilenanfang) << f.vorher << " to " << f.neu;
    }
}

// The courtesy key follows the system's last bar line: the naturals for
// what the old key drops, then the new key, all within the staff.
TEST(KopfwechselTest, AKeyChangeAtASystemStartIsAnnouncedAtTheEndOfTheSystemBefore) {
    struct Fall {
        int vorher, neu;
        bool keinZeilenende;
        int glyphen;
    };
    // at this staff space a natural is drawn with lines, not as a glyph
    const Fall faelle[] = {{0, 3, false, 3}, {1, -2, false, 2}, {0, 3, true, 0}};
    for (const Fall& f : faelle) {
        auto k = Notenpartitur(12, Ticks::Viertel, 1);
        k->GetAktLayout().TaktAnzahl = 4;
        k->GetAktLayout().Instrumentnamen = false;
        SetzeTonart(*k, 1, f.vorher);
        SetzeTonart(*k, 5, f.neu).KeinZeilenendvorzeichen = f.keinZeilenende;
        TSeitenbild bild;
        ZeichneErsteSeite(*k, bild);
        const Systemzeile& erstes = bild.systeme.GetSystem(1);
        ASSERT_EQ(bild.systeme.GetSystem(2).ErsterTakt, 5);
        const int s = k->GetAktLayout().Notenlinienabstand;
        const int ende = erstes.XUrsprung + erstes.Breite;
        if (f.keinZeilenende) {
            EXPECT_EQ(erstes.Zeilenendplatz, 0) << "no room kept for a key not shown";
            EXPECT_EQ(LetzterTaktstrich(bild, 1, s), ende);
            continue;
        }
        const int strich = LetzterTaktstrich(bild, 1, s);
        EXPECT_EQ(strich, ende - erstes.Zeilenendplatz * s) << f.vorher << " to " << f.neu;
        EXPECT_EQ(GlyphenIn(bild, 1, strich, ende, s), f.glyphen) << f.vorher << " to " << f.neu;
        EXPECT_EQ(GlyphenIn(bild, 1, ende - s, ende + 4 * s, s), 0)
            << f.vorher << " to " << f.neu << ": ends before the staff does";
    }
}

// A key change is marked off by a double bar line, inside a row as at the
// end of the system before it; a time change alone keeps the plain line.
TEST(KopfwechselTest, AKeyChangeIsPrecededByADoubleBarLine) {
    auto k = Notenpartitur(12, Ticks::Viertel, 1);
    k->GetAktLayout().TaktAnzahl = 4;
    SetzeTonart(*k, 3, 2);
    SetzeTonart(*k, 5, -1);
    for (int n = 10; n <= 12; ++n)
        Takt(*k, n)->TaktInfo->Settaktart(MacheTaktart(3, 4), 0);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    ASSERT_EQ(t.GetSystem(2).ErsterTakt, 5);
    ASSERT_EQ(t.GetSystem(3).ErsterTakt, 9);
    const TSeitenmassstab m{1.0, k->GetAktLayout().Notenlinienabstand, 0};
    const auto arten = [&](int system) {
        const std::vector<TZeilenInhalt> zeilen = Systemzeilen(*k, t, system, m);
        std::vector<TTaktstrichArt> a;
        for (const TSatzTaktstrich& strich : zeilen.at(0).Taktstriche)
            a.push_back(strich.Art);
        return a;
    };
    using A = TTaktstrichArt;
    EXPECT_EQ(arten(1), (std::vector{A::Einfach, A::Doppelt, A::Einfach, A::Doppelt}));
    EXPECT_EQ(arten(2), (std::vector{A::Einfach, A::Einfach, A::Einfach, A::Einfach}));
    EXPECT_EQ(arten(3), (std::vector{A::Einfach, A::Einfach, A::Einfach, A::Schluss}));
}

// A voice set to do without key signatures is written in C major: no
// signature at the start or at a change, and the accidentals with the notes.
TEST(KopfwechselTest, AStaffWithoutKeySignaturesWritesTheAccidentalsWithTheNotes) {
    auto k = Notenpartitur(4, Ticks::Viertel, 2);
    k->GetAktLayout().TaktAnzahl = 4;
    k->GetStimmInfo(2)->KeineTonart[0] = 1;
    SetzeTonart(*k, 1, 2);
    SetzeTonart(*k, 3, -1);
    for (const int v : {1, 2})
        Takt(*k, 1)->GetNote(v)->Tonhoehe = 66; // F sharp 4
    TSystemtabelle t;
    BerechneLayout(*k, t);
    const TSeitenmassstab m{1.0, k->GetAktLayout().Notenlinienabstand, 0};
    const std::vector<TZeilenInhalt> zeilen = Systemzeilen(*k, t, 1, m);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].Vorzeichen, 2);
    EXPECT_EQ(zeilen[0].Kopfwechsel.size(), 1u);
    EXPECT_EQ(zeilen[1].Vorzeichen, 0);
    EXPECT_TRUE(zeilen[1].Kopfwechsel.empty());
    constexpr int Kreuz = 3;
    EXPECT_EQ(zeilen[0].Akkorde.front().Koepfe.front().Vorzeichen, 0) << "F sharp is in the key";
    EXPECT_EQ(zeilen[1].Akkorde.front().Koepfe.front().Vorzeichen, Kreuz);
}

// A voice written a major second above its sound (a clarinet in B flat)
// reads concert F major in G major and a concert F as a G; a system's start
// makes room for the widest key its staves write.
TEST(KopfwechselTest, ATransposedStaffWritesItsKeyAndNotesTransposed) {
    struct Fall {
        int vorzeichen, geschrieben;
    };
    for (const Fall f : {Fall{-1, 1}, Fall{2, 4}}) {
        const auto kopfbreite = [&](int transposition, std::vector<TZeilenInhalt>& zeilen) {
            auto k = Notenpartitur(2, Ticks::Viertel, 2);
            k->GetStimmInfo(2)->Transposition[0] = static_cast<int8_t>(transposition);
            SetzeTonart(*k, 1, f.vorzeichen);
            for (const int v : {1, 2})
                Takt(*k, 1)->GetNote(v)->Tonhoehe = 65; // concert F 4 (or E sharp)
            TSystemtabelle t;
            BerechneLayout(*k, t);
            zeilen = Systemzeilen(*k, t, 1, {1.0, k->GetAktLayout().Notenlinienabstand, 0});
            return static_cast<int>(Takt(*k, 1)->TaktInfo->Kopfbreite);
        };
        std::vector<TZeilenInhalt> klingend, transponiert;
        const int ohne = kopfbreite(0, klingend);
        const int mit = kopfbreite(2, transponiert);
        ASSERT_EQ(transponiert.size(), 2u);
        EXPECT_EQ(transponiert[0].Vorzeichen, f.vorzeichen) << "the other staff keeps the key";
        EXPECT_EQ(transponiert[1].Vorzeichen, f.geschrieben);
        const int position = transponiert[0].Akkorde.front().Koepfe.front().Position;
        EXPECT_EQ(transponiert[1].Akkorde.front().Koepfe.front().Position, position + 1)
            << "a step higher";
        const int mehr = std::max(0, std::abs(f.geschrieben) - std::abs(f.vorzeichen));
        EXPECT_EQ(mit - ohne, 5 * mehr) << "room for the wider written key";
    }
}
