// Where a slur lies over the notes it joins: the side away from the stems,
// ends at heads or stem ends, and clear of the notes between.
#include <gtest/gtest.h>

#include "engraving/Bogenlage.h"

namespace {
constexpr int S = 10;

// A one-head chord at x with its head centre at y; stem 35 pixels long.
TGezeichneterAkkord Note(int x, int y, THalsrichtung richtung) {
    TGezeichneterAkkord a;
    a.Richtung = richtung;
    a.HatHals = true;
    a.KopfLinks = x;
    a.KopfRechts = x + 13;
    // Heads are 13 wide; an up stem stands at x + 11, a down stem at the head's left edge.
    a.HalsX = richtung == THalsrichtung::Auf ? x + 11 : x;
    a.YKopfFern = a.YKopfNah = y;
    // The note reaches 35 past the head centre on the stem side and S/2 on the other: at y 250 an
    // up stem gives 215 to 255.
    a.YOben = richtung == THalsrichtung::Auf ? y - 35 : y - S / 2;
    a.YUnten = richtung == THalsrichtung::Auf ? y + S / 2 : y + 35;
    return a;
}

TEST(BogenlageTest, TheSlurBowsAwayFromTheStemsAndEndsByTheHeads) {
    constexpr auto Auf = THalsrichtung::Auf, Ab = THalsrichtung::Ab;
    struct Fall {
        THalsrichtung erste, letzte;
        bool oben;
    };
    // Both up bows under, both down bows over, and mixed stems bow over.
    for (const Fall f : {Fall{Auf, Auf, false}, Fall{Ab, Ab, true}, Fall{Auf, Ab, true}}) {
        const auto a = Note(100, 250, f.erste), b = Note(200, 250, f.letzte);
        const TBogen bogen = Bogenlage(a, b, {}, TStimmrolle::Allein, S);
        EXPECT_EQ(bogen.NachOben, f.oben);
        for (const auto& [note, x, y] :
             {std::tuple{a, bogen.X1, bogen.Y1}, std::tuple{b, bogen.X2, bogen.Y2}}) {
            // Each end must lie within S outside the note's extent: with down stems at 250, YOben
            // is 245, so y falls in 236..244.
            if (f.oben) {
                EXPECT_LT(y, note.YOben) << "above the head or the stem end";
                EXPECT_GT(y, note.YOben - S) << "but close to it";
            } else {
                EXPECT_GT(y, note.YUnten);
                EXPECT_LT(y, note.YUnten + S);
            }
            EXPECT_GE(x, note.KopfLinks - 1);
            EXPECT_LE(x, note.KopfRechts);
        }
    }
}

TEST(BogenlageTest, SharedStavesPutTheUpperVoicesSlurAboveAndTheLowersBelow) {
    const auto a = Note(100, 250, THalsrichtung::Auf), b = Note(200, 250, THalsrichtung::Auf);
    // The voice role wins over the stems: up stems alone bow under, but as the upper voice they
    // bow over.
    EXPECT_TRUE(Bogenlage(a, b, {}, TStimmrolle::Oben, S).NachOben);
    const auto c = Note(100, 250, THalsrichtung::Ab), d = Note(200, 250, THalsrichtung::Ab);
    EXPECT_FALSE(Bogenlage(c, d, {}, TStimmrolle::Unten, S).NachOben);
}

TEST(BogenlageTest, ANoteBetweenThatReachesHigherIsCleared) {
    const auto a = Note(100, 250, THalsrichtung::Ab), b = Note(300, 250, THalsrichtung::Ab);
    const auto hoch = Note(200, 180, THalsrichtung::Ab);
    const TBogen bogen = Bogenlage(a, b, {hoch}, TStimmrolle::Allein, S);
    // The middle note's top is 175; x 206 lies over its head, 200..213, and the slur's inside
    // there must stay above it.
    EXPECT_LT(BogenY(bogen, 206, S) + Bogendicke(S), hoch.YOben) << "the inside passes over it";
    const TBogen frei =
        Bogenlage(a, b, {Note(200, 250, THalsrichtung::Ab)}, TStimmrolle::Allein, S);
    EXPECT_EQ(frei.Y1, Bogenlage(a, b, {}, TStimmrolle::Allein, S).Y1)
        << "a note that is already clear changes nothing";
}
} // namespace
