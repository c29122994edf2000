#include <gtest/gtest.h>

#include "LayoutHilfen.h"
#include "engraving/Notenwertbreite.h"
#include "engraving/Platzbedarf.h"
#include "model/TaktInfo.h"
#include "model/TeilInfo.h"

using namespace layouttest;

namespace {
// Empty bars have no note to time the walk by: it must still move on, one
// slice at a time, and give every slice the base room.
TEST(Platzbedarf, EmptyBarsLayOutWithoutHanging) {
    auto k = LeerePartitur(2);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    int slices = 0;
    for (const T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger(), ++slices)
        EXPECT_EQ(s->Zeitplatz, 9);
    EXPECT_EQ(slices, 16);
    EXPECT_EQ(t.GetAnzSysteme(), 1);
    EXPECT_EQ(t.GetSystem(1).Taktzahl, 2);
}

// A note spanning slices without entries of its own: the slices inside
// take no room, so nothing stale from an earlier run widens the bar.
TEST(Platzbedarf, SlicesJumpedOverTakeNoRoom) {
    auto k = LeerePartitur(1, 1);
    T_PS* takt = k->GetErsterPlatz();
    for (T_PS* s = takt; s; s = s->Nachfolger())
        s->Zeitplatz = s->Vorraum = 77;
    for (int32_t zeit = 0; zeit < 13440; zeit += 3360)
        navtest::LegeLangeNote(navtest::Bei(takt, zeit), 1, 60, 3360);
    BerechnePlatzbedarf(*k, takt, 1);
    int32_t zeit = 0;
    for (const T_PS* s = takt; s; zeit += s->Dauer, s = s->Nachfolger()) {
        const bool note = zeit % 3360 == 0;
        EXPECT_EQ(s->Zeitplatz, note ? Notenwertbreite(3360, 27) : 0) << zeit;
        EXPECT_EQ(s->Vorraum, 0) << zeit;
    }
}

// Voice 1 holds a whole note; voice 2 starts an eighth later. The first
// slice is timed by the sustaining voice alone: half the span, base 4.
TEST(Platzbedarf, SustainingVoiceUsesHalfTheSpan) {
    auto k = LeerePartitur(1, 2);
    T_PS* takt = k->GetErsterPlatz();
    navtest::LegeLangeNote(takt, 1, 60, 13440);
    navtest::LegeLangeNote(navtest::Bei(takt, 1680), 2, 48, 1680);
    BerechnePlatzbedarf(*k, takt, 1);
    EXPECT_EQ(takt->Zeitplatz, std::max(4, Notenwertbreite(840, 27)));
}

// A note longer than its bar times nothing inside it: 9 plus the extra room.
TEST(Platzbedarf, SpanPastTheBarEndGetsTheBaseRoom) {
    auto k = LeerePartitur(2, 1, MacheTaktart(3, 4));
    T_PS* takt = k->GetErsterPlatz();
    TNote* note = navtest::LegeLangeNote(takt, 1, 60, 10080);
    note->Fragmentwert = 13440;
    BerechnePlatzbedarf(*k, takt, 2);
    EXPECT_EQ(takt->Zeitplatz, 9);
}

// The first bar of an n-bar rest takes the room of one whole rest plus 3
// per bar (no 20 over a rest); the bars it absorbs take none.
TEST(Platzbedarf, MultiBarRestTakesTheRoomOfOneBar) {
    auto k = LeerePartitur(4, 1);
    T_PS* rest = Takt(*k, 2);
    rest->TaktInfo->Status[0] = -3;
    for (int n = 2; n <= 4; ++n)
        Takt(*k, n)->TaktInfo->Sonderstatus = 1;
    navtest::LegeLangeNote(rest, 1, -1, 13440);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    EXPECT_EQ(rest->Zeitplatz, Notenwertbreite(13440, 27) + 9);
    for (T_PS* s = rest->Nachfolger(); s; s = s->Nachfolger())
        EXPECT_EQ(s->Zeitplatz, 0);
    EXPECT_EQ(t.GetSystem(1).Taktzahl, 2);
    EXPECT_EQ(t.GetSystem(1).Zaehlkorrektur, 2);
}
// A key change's bar head holds the naturals for what the old signature
// loses, beside the new signature.
TEST(Platzbedarf, AKeyChangeMakesRoomForItsNaturals) {
    const auto kopfbreite = [](int alt, int neu) {
        auto k = Notenpartitur(3, 1680, 1);
        TTeilInfo teil;
        teil.Vorzeichen = alt;
        k->SetzeTeil(Takt(*k, 1), teil, false);
        teil.Vorzeichen = neu;
        k->SetzeTeil(Takt(*k, 2), teil, false);
        TSystemtabelle t;
        BerechneLayout(*k, t);
        return static_cast<int>(Takt(*k, 2)->TaktInfo->Kopfbreite);
    };
    EXPECT_EQ(kopfbreite(3, 0) - kopfbreite(0, 0), 3 * 6) << "three naturals";
    EXPECT_EQ(kopfbreite(3, 1) - kopfbreite(1, 1), 2 * 6);
    EXPECT_EQ(kopfbreite(1, 3), kopfbreite(3, 3)) << "adding sharps cancels nothing";
}
// The piece's first bar differs from a later system's first bar only by its
// time signature, whose room is counted once.
TEST(Platzbedarf, TheOpeningTimeSignatureIsCountedOnce) {
    auto k = Notenpartitur(8, Ticks::Viertel, 1);
    k->GetAktLayout().TaktAnzahl = 4;
    TSystemtabelle t;
    BerechneLayout(*k, t);
    ASSERT_EQ(t.GetSystem(2).ErsterTakt, 5);
    const TTaktInfo& erster = *Takt(*k, 1)->TaktInfo;
    const TTaktInfo& fuenfter = *Takt(*k, 5)->TaktInfo;
    ASSERT_TRUE(erster.TaktartAngezeigtFuer(0));
    ASSERT_FALSE(fuenfter.TaktartAngezeigtFuer(0));
    EXPECT_EQ(erster.Kopfbreite - fuenfter.Kopfbreite, 15) << "three spaces for 4/4";
}
} // namespace
