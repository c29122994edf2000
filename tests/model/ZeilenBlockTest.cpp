/*
 * Checks the staff-line block. Slot 1 of Zeilen holds the combined line, which lists every track.
 * Slots 2 and up hold one separate line per track, and Unterzeilen holds one auxiliary line per
 * track. Adding, inserting, removing and cleaning up must keep these three in step, and the
 * helpers below read them back as plain vectors. Modus 1 shows only the combined line and Modus 0
 * the separate lines, which changes the line counts, the lookups and the height. Indices out of
 * range give nullptr, false or 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/ZeilenBlock.h"

namespace {
// Tracks are counted from 1 in Spuren, so k runs from 1 to GetAnzSpuren. A null line gives an
// empty vector.
std::vector<int> Spuren(const TNotenZeile* z) {
    std::vector<int> v;
    if (!z) return v;
    for (int k = 1; k <= z->GetAnzSpuren(); ++k)
        v.push_back(z->Spuren[k]);
    return v;
}

// The separate line of the k-th track is in slot k + 1, because slot 1 is the combined line. Each
// separate line carries its one track in Spuren[1].
std::vector<int> Einzelspuren(const TZeilenBlock& b) {
    std::vector<int> v;
    for (int k = 1; k <= b.GetAnzSpur(); ++k)
        v.push_back(b.GetNZeile(k + 1)->Spuren[1]);
    return v;
}

// Reads the distance of each separate line in slot order, by the same k + 1 offset as
// Einzelspuren.
std::vector<int> Abstaende(const TZeilenBlock& b) {
    std::vector<int> v;
    for (int k = 1; k <= b.GetAnzSpur(); ++k)
        v.push_back(b.GetNZeile(k + 1)->AbstandZurOberen);
    return v;
}

using V = std::vector<int>;
} // namespace

TEST(ZeilenBlock, Defaults) {
    TZeilenBlock b;
    EXPECT_TRUE(b.TaktstricheDurch);
    EXPECT_FALSE(b.Option5);
    EXPECT_FALSE(b.Gesangsoption);
    EXPECT_FALSE(b.KlammerDurch1);
    EXPECT_FALSE(b.KlammerDurch2);
    EXPECT_EQ(b.Name, " ");
    EXPECT_FALSE(b.Geladen);
    EXPECT_EQ(b.GespeicherterModus, 1);
    EXPECT_EQ(b.Modus, 1);
    EXPECT_EQ(b.AbstandZumOberenBlock, 0);
    // A new block already owns an empty combined line in slot 1, and every other line and
    // auxiliary slot is empty.
    ASSERT_NE(b.Zeilen[1], nullptr);
    EXPECT_EQ(b.Zeilen[1]->AnzSpuren, 0);
    for (int i = 2; i <= TZeilenBlock::MaxZeilen; ++i)
        EXPECT_EQ(b.Zeilen[i], nullptr);
    for (int i = 1; i <= TZeilenBlock::MaxUnterzeilen; ++i)
        EXPECT_EQ(b.Unterzeilen[i], nullptr);
    EXPECT_EQ(b.GetAnzSpur(), 0);
    EXPECT_EQ(b.GetAnzZeilen(), 1);
    EXPECT_EQ(b.GetNotenzeile(1), b.GetGesamtzeile());
}

TEST(ZeilenBlock, FuegeNeueSpurEinBuildsCombinedSeparateAndAuxiliaryLines) {
    TZeilenBlock b;
    // Geladen is set first, so the test can see that adding a track clears it.
    b.Geladen = true;
    TNotenZeile* z1 = b.FuegeNeueSpurEin(1);
    TNotenZeile* z2 = b.FuegeNeueSpurEin(3);
    ASSERT_NE(z1, nullptr);
    ASSERT_NE(z2, nullptr);
    EXPECT_FALSE(b.Geladen);
    EXPECT_EQ(Spuren(b.GetGesamtzeile()), (V{1, 3}));
    EXPECT_EQ(b.GetAnzSpur(), 2);
    EXPECT_EQ(b.GetNZeile(2), z1);
    EXPECT_EQ(b.GetNZeile(3), z2);
    EXPECT_EQ(Spuren(z1), (V{1}));
    EXPECT_EQ(z1->AbstandZurOberen, 0);
    // The first separate line gets distance 0 and later ones 30, while auxiliary lines get 0 and
    // then 35.
    EXPECT_EQ(z2->AbstandZurOberen, 30);
    EXPECT_EQ(b.GetAnzUnterzeilen(), 2);
    EXPECT_EQ(Spuren(b.GetUnterzeile(1)), (V{1}));
    EXPECT_EQ(Spuren(b.GetUnterzeile(2)), (V{3}));
    EXPECT_EQ(b.GetUnterzeile(1)->AbstandZurOberen, 0);
    EXPECT_EQ(b.GetUnterzeile(2)->AbstandZurOberen, 35);
    // Track numbers below 1 are refused, and the track count stays 2.
    EXPECT_EQ(b.FuegeNeueSpurEin(0), nullptr);
    EXPECT_EQ(b.FuegeNeueSpurEin(-1), nullptr);
    EXPECT_EQ(b.GetAnzSpur(), 2);
}

TEST(ZeilenBlock, CombinedAndExpandedModes) {
    TZeilenBlock b;
    b.FuegeNeueSpurEin(1);
    b.FuegeNeueSpurEin(2);
    EXPECT_EQ(b.GetAnzZeilen(), 1);
    EXPECT_EQ(b.GetNotenzeile(1), b.GetGesamtzeile());
    EXPECT_EQ(b.GetNotenzeile(2), b.GetGesamtzeile());
    EXPECT_EQ(b.GetZeilenNrImBlock(2), 1);
    EXPECT_EQ(b.GetAnzVonSpur(2), 1);

    // With false, SetMode sets both Modus and GespeicherterModus, and the line count becomes the
    // track count.
    b.SetMode(0, false);
    EXPECT_EQ(b.Modus, 0);
    EXPECT_EQ(b.GespeicherterModus, 0);
    EXPECT_EQ(b.GetAnzZeilen(), 2);
    EXPECT_EQ(b.GetAnzSpur(), 2);
    EXPECT_EQ(b.GetNotenzeile(1), b.GetNZeile(2));
    EXPECT_EQ(b.GetNotenzeile(2), b.GetNZeile(3));
    // Index 0 still gives the combined line in expanded mode. Indices past the count, negative or
    // at 36 give nullptr.
    EXPECT_EQ(b.GetNotenzeile(0), b.GetGesamtzeile());
    EXPECT_EQ(b.GetNotenzeile(3), nullptr);
    EXPECT_EQ(b.GetNotenzeile(-1), nullptr);
    EXPECT_EQ(b.GetNotenzeile(36), nullptr);
    EXPECT_EQ(b.GetZeilenNrImBlock(2), 2);
    // Track 4 is not in the block, so both lookups give 0.
    EXPECT_EQ(b.GetZeilenNrImBlock(4), 0);
    EXPECT_EQ(b.GetStimmenNrImBlock(2), 2);
    EXPECT_EQ(b.GetStimmenNrImBlock(4), 0);

    // With true, only Modus changes and GespeicherterModus keeps 0.
    b.SetMode(1, true); // temporary
    EXPECT_EQ(b.Modus, 1);
    EXPECT_EQ(b.GespeicherterModus, 0);
    EXPECT_EQ(b.GetMode(), 1);
    // 7 is not a mode, so both fields keep their values.
    b.SetMode(7, false); // not a mode: ignored
    EXPECT_EQ(b.Modus, 1);
    EXPECT_EQ(b.GespeicherterModus, 0);
}

TEST(ZeilenBlock, RangeCheckedAccessors) {
    TZeilenBlock b;
    b.FuegeNeueSpurEin(1);
    EXPECT_EQ(b.GetNZeile(0), nullptr);
    // Slot numbers of 0, below 0 or 37 give nullptr without touching the array.
    EXPECT_EQ(b.GetNZeile(37), nullptr);
    EXPECT_EQ(b.GetNZeile(-5), nullptr);
    EXPECT_EQ(b.GetUnterzeile(0), nullptr);
    EXPECT_EQ(b.GetUnterzeile(36), nullptr);
    EXPECT_EQ(b.GetNotenZeileVisible(0), nullptr);
    EXPECT_EQ(b.GetNotenZeileVisible(2), nullptr);
    EXPECT_FALSE(b.EntferneZeileImBlock(0));
    EXPECT_FALSE(b.EntferneZeileImBlock(2));
    EXPECT_FALSE(b.EntferneZeileImBlock(36));
}

TEST(ZeilenBlock, FuegeNeueZeileEinAtPositions) {
    TZeilenBlock b;
    b.FuegeNeueSpurEin(1);
    b.FuegeNeueSpurEin(2);
    b.Geladen = true;

    // In the middle: distance 25.
    TNotenZeile* mitte = b.FuegeNeueZeileEin(3, 2);
    ASSERT_NE(mitte, nullptr);
    EXPECT_FALSE(b.Geladen);
    // Track 3 goes to position 2 both among the separate lines and in the combined line, so the
    // two orders stay the same.
    EXPECT_EQ(Einzelspuren(b), (V{1, 3, 2}));
    EXPECT_EQ(Spuren(b.GetGesamtzeile()), (V{1, 3, 2}));
    // The existing lines keep their distances: 0 for track 1 and 30 for track 2, which
    // FuegeNeueSpurEin added.
    EXPECT_EQ(Abstaende(b), (V{0, 25, 30}));

    // At the top: it gets 0 and the line after it 25.
    TNotenZeile* oben = b.FuegeNeueZeileEin(4, 1);
    ASSERT_NE(oben, nullptr);
    EXPECT_EQ(Einzelspuren(b), (V{4, 1, 3, 2}));
    EXPECT_EQ(Spuren(b.GetGesamtzeile()), (V{4, 1, 3, 2}));
    EXPECT_EQ(Abstaende(b), (V{0, 25, 25, 30}));

    // Past the end appends, with 25.
    b.FuegeNeueZeileEin(5, 99);
    EXPECT_EQ(Einzelspuren(b), (V{4, 1, 3, 2, 5}));
    EXPECT_EQ(Abstaende(b).back(), 25);
    // Below 1 counts as 1.
    b.FuegeNeueZeileEin(6, -3);
    EXPECT_EQ(Einzelspuren(b).front(), 6);
    EXPECT_EQ(b.GetAnzUnterzeilen(), 6); // auxiliary lines in the first free slots
    // Track 6 was added sixth, so its auxiliary line is in slot 6, even though its separate line
    // is now first.
    EXPECT_EQ(Spuren(b.GetUnterzeile(6)), (V{6}));
}

TEST(ZeilenBlock, InsertIntoEmptyBlockAtTop) {
    TZeilenBlock b;
    // Inserting at the top of an empty block gives distance 0, not 25.
    TNotenZeile* z = b.FuegeNeueZeileEin(2, 1);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->AbstandZurOberen, 0);
    EXPECT_EQ(Einzelspuren(b), (V{2}));
}

TEST(ZeilenBlock, ThirtySixthLineIsRefused) {
    TZeilenBlock b;
    for (int k = 1; k <= 35; ++k)
        ASSERT_NE(b.FuegeNeueSpurEin(1 + k % 4), nullptr) << k;
    EXPECT_EQ(b.GetAnzSpur(), 35);
    EXPECT_EQ(b.GetAnzUnterzeilen(), 35);
    EXPECT_EQ(b.GetGesamtzeile()->AnzSpuren, 35);
    // The 36th line is refused by both adding paths, and the counts stay at 35.
    EXPECT_EQ(b.FuegeNeueSpurEin(1), nullptr);
    EXPECT_EQ(b.FuegeNeueZeileEin(1, 1), nullptr);
    EXPECT_EQ(b.GetAnzSpur(), 35);
    EXPECT_EQ(b.GetGesamtzeile()->AnzSpuren, 35);
    b.SetMode(0, false);
    EXPECT_EQ(b.GetAnzZeilen(), 35);
    EXPECT_NE(b.GetNotenzeile(35), nullptr);
}

TEST(ZeilenBlock, FullCombinedLineRefusesWithoutChanges) {
    TZeilenBlock b;
    for (int k = 1; k <= 35; ++k)
        b.GetGesamtzeile()->SetzeSpur(k, 1);
    // Adding fails before any separate or auxiliary line is made, so both counts stay 0.
    EXPECT_EQ(b.FuegeNeueSpurEin(2), nullptr);
    EXPECT_EQ(b.GetAnzSpur(), 0);
    EXPECT_EQ(b.GetAnzUnterzeilen(), 0);
}

TEST(ZeilenBlock, EntferneZeileImBlock) {
    TZeilenBlock b;
    b.FuegeNeueSpurEin(1);
    b.FuegeNeueSpurEin(2);
    b.FuegeNeueSpurEin(3);
    // The first separate line gets 12, to see where its distance goes when it is removed.
    b.GetNZeile(2)->AbstandZurOberen = 12;
    EXPECT_TRUE(b.EntferneZeileImBlock(2));
    EXPECT_EQ(Einzelspuren(b), (V{1, 3}));
    EXPECT_EQ(Spuren(b.GetGesamtzeile()), (V{1, 3}));
    EXPECT_EQ(b.GetAnzUnterzeilen(), 2);
    EXPECT_EQ(Spuren(b.GetUnterzeile(2)), (V{3}));
    // Removing the first: the new first takes its distance.
    EXPECT_TRUE(b.EntferneZeileImBlock(1));
    EXPECT_EQ(Einzelspuren(b), (V{3}));
    // Track 3's line had 30 and now holds the removed first line's 12.
    EXPECT_EQ(b.GetNZeile(2)->AbstandZurOberen, 12);
    EXPECT_EQ(b.GetNZeile(3), nullptr);
}

TEST(ZeilenBlock, EntferneSpurFromAllLines) {
    TZeilenBlock b;
    b.FuegeNeueSpurEin(1);
    b.FuegeNeueSpurEin(2);
    b.GetNZeile(3)->FuegeSpurEin(2, 1); // the second line shows 2 and 1
    // Removing track 1 takes it out of the combined line and out of the second separate line,
    // which also showed it. It also deletes track 1's own separate and auxiliary lines.
    EXPECT_TRUE(b.EntferneSpur(1));
    EXPECT_EQ(Spuren(b.GetGesamtzeile()), (V{2}));
    EXPECT_EQ(Einzelspuren(b), (V{2}));
    EXPECT_EQ(Spuren(b.GetNZeile(2)), (V{2}));
    EXPECT_EQ(b.GetAnzUnterzeilen(), 1);
    // A track no longer in the block gives false.
    EXPECT_FALSE(b.EntferneSpur(1));
    EXPECT_FALSE(b.HatSpuren() == false);
    EXPECT_TRUE(b.EntferneSpur(2));
    EXPECT_FALSE(b.HatSpuren());
    EXPECT_EQ(b.GetAnzSpur(), 0);
    EXPECT_NE(b.GetGesamtzeile(), nullptr); // the combined line stays
}

TEST(ZeilenBlock, PolyphonicRoles) {
    // Entry n lists the roles expected with n tracks, and entry 0 is unused. One track gets 3, two
    // get 1 and 2, and more put 1 first, 2 last and 4, 5, 6, 7 between. With seven tracks the last
    // two both get 2.
    const std::vector<V> erwartet = {
        {},
        {3},
        {1, 2},
        {1, 4, 2},
        {1, 4, 5, 2},
        {1, 4, 5, 6, 2},
        {1, 4, 5, 6, 7, 2},
        {1, 4, 5, 6, 7, 2, 2},
    };
    for (int n = 1; n <= 7; ++n) {
        TZeilenBlock b;
        for (int s = 1; s <= n; ++s)
            b.FuegeNeueSpurEin(s);
        // Only blocks of two or more tracks report a polyphonic split.
        EXPECT_EQ(b.SetAufteilungPolyphon(), n >= 2) << n;
        V rollen;
        for (int k = 1; k <= n; ++k)
            rollen.push_back(b.GetGesamtzeile()->Rolle[k]);
        EXPECT_EQ(rollen, erwartet[n]) << n;
    }
}

TEST(ZeilenBlock, Presets) {
    TZeilenBlock b;
    // AllesDurchziehen sets all three through-flags, and KlammernUnterbrechen clears only the two
    // bracket flags.
    b.AllesDurchziehen();
    EXPECT_TRUE(b.TaktstricheDurch);
    EXPECT_TRUE(b.KlammerDurch1);
    EXPECT_TRUE(b.KlammerDurch2);
    b.KlammernUnterbrechen();
    EXPECT_TRUE(b.TaktstricheDurch);
    EXPECT_FALSE(b.KlammerDurch1);
    EXPECT_FALSE(b.KlammerDurch2);
    b.AllesDurchziehen();
    b.Option5 = true;
    // SetGesangslayout clears bar lines, Option5 and both brackets, and sets Gesangsoption.
    b.SetGesangslayout();
    EXPECT_FALSE(b.TaktstricheDurch);
    EXPECT_FALSE(b.Option5);
    EXPECT_FALSE(b.KlammerDurch1);
    EXPECT_FALSE(b.KlammerDurch2);
    EXPECT_TRUE(b.Gesangsoption);
}

TEST(ZeilenBlock, DistanceTransferFollowsTheMode) {
    TZeilenBlock b;
    b.FuegeNeueSpurEin(1);
    b.FuegeNeueSpurEin(2);
    b.SetAbstandZumOberenBlock(44);
    EXPECT_EQ(b.GetAbstandZumoberenBlock(), 44);
    b.Abstanduebertrag_AnpassungZeile(); // combined: into the combined line
    EXPECT_EQ(b.GetGesamtzeile()->AbstandZurOberen, 44);
    // In combined mode the separate line keeps its 0.
    EXPECT_EQ(b.GetNZeile(2)->AbstandZurOberen, 0);

    b.SetMode(0, false);
    b.Abstanduebertrag_AnpassungZeile(); // expanded: into the first separate line
    EXPECT_EQ(b.GetNZeile(2)->AbstandZurOberen, 44);

    b.GetNZeile(2)->AbstandZurOberen = 17;
    // AnpassungBlock copies the other way. In expanded mode it reads the first separate line, so
    // the block gets 17.
    b.Abstanduebertrag_AnpassungBlock();
    EXPECT_EQ(b.AbstandZumOberenBlock, 17);
    b.SetMode(1, false);
    // Back in combined mode, it reads the combined line, which still holds 44.
    b.Abstanduebertrag_AnpassungBlock();
    EXPECT_EQ(b.AbstandZumOberenBlock, 44);

    b.Zusatzabstand = 6;
    // GesamtAbstand adds Zusatzabstand to the block distance: 44 + 6 = 50.
    EXPECT_EQ(b.GesamtAbstand(), 50);
}

TEST(ZeilenBlock, HeightAndVisibleLines) {
    TZeilenBlock b;
    b.FuegeNeueSpurEin(1);
    b.FuegeNeueSpurEin(2);
    b.FuegeNeueSpurEin(3);
    EXPECT_EQ(b.GetHoehe(), 20); // one normal staff, 4 spaces × 5
    b.SetMode(0, false);
    // 20 + (30 + 20) + (30 + 20)
    EXPECT_EQ(b.GetHoehe(), 120);
    b.GetNZeile(3)->Linienart = 2; // extent 10
    b.GetNZeile(3)->Zusatzabstand = 5;
    // NZeile(3)'s part becomes 35 + 50: its distance of 30 plus Zusatzabstand 5, and a staff of
    // extent 10 × 5.
    EXPECT_EQ(b.GetHoehe(), 20 + 35 + 50 + 30 + 20);
    b.GetNZeile(2)->Sichtbar = 0;
    EXPECT_EQ(b.GetAnzZeilenVisible(), 2);
    EXPECT_EQ(b.GetNotenZeileVisible(1), b.GetNZeile(3));
    EXPECT_EQ(b.GetNotenZeileVisible(2), b.GetNZeile(4));
    // With NZeile(2) hidden, its 20 drops out. NZeile(3), now the first visible line, counts only
    // its 50 and not the 35 above it.
    EXPECT_EQ(b.GetHoehe(), 50 + 30 + 20);
}

TEST(ZeilenBlock, KopieIsDeep) {
    TZeilenBlock b;
    b.Name = "Chor";
    b.FuegeNeueSpurEin(1);
    b.FuegeNeueSpurEin(2);
    b.SetMode(0, false);
    auto k = b.Kopie();
    EXPECT_EQ(k->Name, "Chor");
    EXPECT_EQ(k->Modus, 0);
    EXPECT_EQ(k->GetAnzSpur(), 2);
    // The separate and auxiliary lines of the copy are new objects, not the same pointers.
    EXPECT_NE(k->GetNZeile(2), b.GetNZeile(2));
    EXPECT_NE(k->GetUnterzeile(1), b.GetUnterzeile(1));
    // Changing the original afterwards leaves the copy's tracks and auxiliary lines as they were.
    b.EntferneSpur(1);
    EXPECT_EQ(k->GetAnzSpur(), 2);
    EXPECT_EQ(Spuren(k->GetGesamtzeile()), (V{1, 2}));
    EXPECT_EQ(k->GetAnzUnterzeilen(), 2);

    TZeilenBlock zugewiesen;
    // Copy assignment also duplicates the lines.
    zugewiesen = *k;
    EXPECT_EQ(zugewiesen.GetAnzSpur(), 2);
    EXPECT_NE(zugewiesen.GetNZeile(2), k->GetNZeile(2));
}

TEST(ZeilenBlock, CleanUpDiscardsSeparateLinesLeftWithoutTracks) {
    TZeilenBlock b;
    b.FuegeNeueSpurEin(2);
    b.FuegeNeueSpurEin(7);
    b.FuegeNeueSpurEin(3);
    // Modus 9 is not a mode, so the clean-up resets it to 1 and leaves GespeicherterModus at 0.
    b.Modus = 9;
    b.GespeicherterModus = 0;
    // With 4 as the argument, track 7 counts as invalid. Its separate and auxiliary lines go, and
    // tracks 2 and 3 close up.
    EXPECT_TRUE(b.EntferneUngueltigeSpuren(4));
    EXPECT_EQ(Einzelspuren(b), (V{2, 3}));
    EXPECT_EQ(Spuren(b.GetGesamtzeile()), (V{2, 3}));
    EXPECT_EQ(b.GetAnzUnterzeilen(), 2);
    EXPECT_EQ(Spuren(b.GetUnterzeile(2)), (V{3}));
    EXPECT_EQ(b.Modus, 1);
    EXPECT_EQ(b.GespeicherterModus, 0);
}

TEST(ZeilenBlock, CleanUpOfBlockWithoutLines) {
    TZeilenBlock ohne;
    // Emptying slot 1 gives a block with no lines at all.
    ohne.Zeilen[1].reset();
    // There is nothing to clean, so the result is false. Every reader below must cope with the
    // missing combined line.
    EXPECT_FALSE(ohne.EntferneUngueltigeSpuren(4));
    EXPECT_EQ(ohne.GetAnzZeilen(), 0);
    EXPECT_EQ(ohne.GetNotenzeile(1), nullptr);
    EXPECT_EQ(ohne.GetHoehe(), 0);
    EXPECT_EQ(ohne.GetStimmenNrImBlock(1), 0);
    EXPECT_FALSE(ohne.SetAufteilungPolyphon());
    // Both transfers must return without effect when no line exists.
    ohne.Abstanduebertrag_AnpassungZeile();
    ohne.Abstanduebertrag_AnpassungBlock();

    // Holes in the slots are packed.
    TZeilenBlock loecher;
    loecher.Zeilen[1].reset();
    // A lone line in slot 5, with slots 1 to 4 empty.
    loecher.Zeilen[5] = std::make_unique<TNotenZeile>();
    loecher.Zeilen[5]->SetzeSpur(1, 1);
    // The clean-up rebuilds a combined line and moves the lone line into slot 2.
    EXPECT_TRUE(loecher.EntferneUngueltigeSpuren(4));
    EXPECT_NE(loecher.GetGesamtzeile(), nullptr);
    EXPECT_EQ(loecher.GetAnzSpur(), 1);
    EXPECT_NE(loecher.GetNZeile(2), nullptr);
    EXPECT_EQ(loecher.GetNZeile(5), nullptr);

    // Adding to a block without a combined line creates one.
    TZeilenBlock neu;
    neu.Zeilen[1].reset();
    // Adding a track creates the missing combined line, which then lists track 1.
    ASSERT_NE(neu.FuegeNeueSpurEin(1), nullptr);
    EXPECT_EQ(Spuren(neu.GetGesamtzeile()), (V{1}));
}
