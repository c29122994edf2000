/*
 * Tests TNotenSystem, which holds up to 50 blocks of lines. Each block shows its tracks either on
 * one combined line or, when expanded, on a line per track. Lookups map a track to its block, line
 * and position, and distances add line and block spacing from the top. Per-printed-system data
 * lives in a linked list headed by the Systemdaten member, with a sorted per-line chain under each
 * entry. Special settings in Sonderinfos are applied to the lines only for the current printed
 * system set with SetAktSysnr, so many checks switch the system and look again. Copies must be
 * deep and repoint Zeilenzuordnung at their own lines.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/NotenSystem.h"

namespace {
// Appends a block with the given tracks in the given mode.
TZeilenBlock* Block(TNotenSystem& s, std::initializer_list<int> spuren, int modus = 1) {
    // Position GetAnzBloecke()+1 appends at the end. SetMode with 1 shows the tracks combined and
    // with 0 expanded, as the tests below use them.
    TZeilenBlock* b = s.FuegeBlockEin(s.GetAnzBloecke() + 1);
    EXPECT_NE(b, nullptr);
    for (int t : spuren)
        b->FuegeNeueSpurEin(t);
    b->SetMode(modus, false);
    return b;
}
} // namespace

// --- Defaults and blocks -------------------------------------------------------

TEST(NotenSystem, Defaults) {
    TNotenSystem s;
    // A new system has no special settings and an empty current system 0. Its head entry
    // Systemdaten already counts as one list entry.
    EXPECT_EQ(s.Sonderinfos, nullptr);
    EXPECT_EQ(s.AktSysnr, 0);
    EXPECT_EQ(s.AnzBloecke, 0);
    EXPECT_EQ(s.MindestAbstandZumUnteren, 55);
    EXPECT_EQ(s.AbstandZumUnteren, 60);
    EXPECT_EQ(s.GetMindestAbstandZumUnteren(), 55);
    EXPECT_EQ(s.GetAbstandZumUnteren(), 60);
    EXPECT_EQ(s.Attributflag, 0);
    EXPECT_EQ(s.Systemdaten.Nummer, 0);
    EXPECT_EQ(s.Systemdaten.next, nullptr);
    EXPECT_EQ(s.Systemdaten.GetAnzEintraege(), 1);
    // Bloecke has slots 0 to MaxBloecke, and slot 0 is never returned by GetBlock.
    for (int b = 0; b <= TNotenSystem::MaxBloecke; ++b)
        EXPECT_EQ(s.Bloecke[b], nullptr);
    for (auto* z : s.Zeilenzuordnung)
        EXPECT_EQ(z, nullptr);
}

TEST(NotenSystem, FuegeBlockEinPositionsAndDistances) {
    TNotenSystem s;
    // Inserting is allowed at most one past the last block, so position 2 fails on an empty
    // system.
    EXPECT_EQ(s.FuegeBlockEin(2), nullptr); // more than one past the end
    EXPECT_EQ(s.FuegeBlockEin(-1), nullptr);
    TZeilenBlock* a = s.FuegeBlockEin(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->AbstandZumOberenBlock, 0);
    TZeilenBlock* b = s.FuegeBlockEin(2);
    ASSERT_NE(b, nullptr);
    // The first block gets a distance of 0 and later ones get 40.
    EXPECT_EQ(b->AbstandZumOberenBlock, 40);
    // Position 0 also inserts at the top. After the next insert at 2 the order is oben, mitte, a,
    // b.
    TZeilenBlock* oben = s.FuegeBlockEin(0);
    EXPECT_EQ(oben->AbstandZumOberenBlock, 0);
    TZeilenBlock* mitte = s.FuegeBlockEin(2);
    EXPECT_EQ(mitte->AbstandZumOberenBlock, 40);
    EXPECT_EQ(s.GetAnzBloecke(), 4);
    EXPECT_EQ(s.AnzBloecke, 4);
    EXPECT_EQ(s.GetBlock(1), oben);
    EXPECT_EQ(s.GetBlock(2), mitte);
    EXPECT_EQ(s.GetBlock(3), a);
    EXPECT_EQ(s.GetBlock(4), b);
    EXPECT_EQ(s.GetBlock(0), nullptr);
    EXPECT_EQ(s.GetBlock(5), nullptr);
    EXPECT_EQ(s.GetBlock(-1), nullptr);
    EXPECT_EQ(s.FuegeBlockEin(6), nullptr);
}

TEST(NotenSystem, FiftyFirstBlockIsRefused) {
    TNotenSystem s;
    for (int k = 1; k <= 50; ++k)
        ASSERT_NE(s.FuegeBlockEin(k), nullptr) << k;
    // With 50 blocks, both appending and inserting at the front are refused.
    EXPECT_EQ(s.FuegeBlockEin(51), nullptr);
    EXPECT_EQ(s.FuegeBlockEin(1), nullptr);
    EXPECT_EQ(s.GetAnzBloecke(), 50);
}

TEST(NotenSystem, EntferneVerschiebeAndExpand) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1});
    TZeilenBlock* b2 = Block(s, {2});
    TZeilenBlock* b3 = Block(s, {3, 4});
    // Moving block 1 to position 3 shifts blocks 2 and 3 up by one. The move back restores the
    // order, and positions 0 or 4 are refused.
    EXPECT_TRUE(s.VerschiebeBloeck(1, 3));
    EXPECT_EQ(s.GetBlock(1), b2);
    EXPECT_EQ(s.GetBlock(2), b3);
    EXPECT_EQ(s.GetBlock(3), b1);
    EXPECT_TRUE(s.VerschiebeBloeck(3, 1));
    EXPECT_EQ(s.GetBlock(1), b1);
    EXPECT_EQ(s.GetBlock(2), b2);
    EXPECT_EQ(s.GetBlock(3), b3);
    EXPECT_FALSE(s.VerschiebeBloeck(0, 1));
    EXPECT_FALSE(s.VerschiebeBloeck(1, 4));

    // ExpandBloecke sets both the mode and the stored mode to 0. The line count is then 1 + 1 + 2,
    // with two lines for the two-track block.
    s.ExpandBloecke();
    EXPECT_EQ(b3->Modus, 0);
    EXPECT_EQ(b3->GespeicherterModus, 0);
    EXPECT_EQ(s.GetAnzZeilen(), 4);

    // Removing block 2 moves b3 down to slot 2 and clears slot 3, so position 3 is then out of
    // range.
    EXPECT_TRUE(s.EntferneBlock(2));
    EXPECT_FALSE(s.EntferneBlock(3));
    EXPECT_FALSE(s.EntferneBlock(0));
    EXPECT_EQ(s.GetAnzBloecke(), 2);
    EXPECT_EQ(s.GetBlock(2), b3);
    EXPECT_EQ(s.Bloecke[3], nullptr);
}

TEST(NotenSystem, EntferneLeereBloecke) {
    TNotenSystem s;
    Block(s, {});
    TZeilenBlock* voll = Block(s, {2});
    Block(s, {});
    // The return value counts the removed blocks: here the two without tracks.
    EXPECT_EQ(s.EntferneLeereBloecke(), 2);
    EXPECT_EQ(s.GetAnzBloecke(), 1);
    EXPECT_EQ(s.GetBlock(1), voll);
}

// --- Line lookups ------------------------------------------------------------------

TEST(NotenSystem, GetAktzeileCountsLinesOfBlocksAbove) {
    TNotenSystem s;
    Block(s, {3});
    TZeilenBlock* b = Block(s, {1, 2});
    int nr = -1;
    // Combined mode: one line.
    EXPECT_EQ(b->GetAnzZeilen(), 1);
    // nr is the line's number in the whole system: block 1 has one line, so block 2's combined
    // line is 2.
    EXPECT_EQ(s.GetAktzeile(2, nr), b->GetGesamtzeile());
    EXPECT_EQ(nr, 2);
    // Expanded: two lines; track 2 is line 2 of the block plus the line above.
    b->SetMode(0, false);
    EXPECT_EQ(b->GetAnzZeilen(), 2);
    EXPECT_EQ(s.GetAktzeile(2, nr), b->GetNZeile(3));
    EXPECT_EQ(nr, 3);
    EXPECT_EQ(s.GetAktzeile(1, nr), b->GetNZeile(2));
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(s.GetAktzeile(3, nr), s.GetBlock(1)->GetGesamtzeile());
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(s.GetAnzZeilen(), 3);
    // WelcheZeile and GetZeile count lines from 1 across all blocks, so 4 is past the last of
    // three lines.
    EXPECT_EQ(s.WelcheZeile(3), b->GetNZeile(3));
    EXPECT_EQ(s.GetZeile(2), b->GetNZeile(2));
    EXPECT_EQ(s.WelcheZeile(4), nullptr);
    EXPECT_EQ(s.WelcheZeile(0), nullptr);
    EXPECT_EQ(s.getletzteZeile(), b->GetNZeile(3));
    EXPECT_EQ(s.GetAktBlock(2), b);
    // GetAktBlockNr returns 0 for a track that no block holds.
    EXPECT_EQ(s.GetAktBlockNr(2), 2);
    EXPECT_EQ(s.GetAktBlockNr(4), 0);
    EXPECT_EQ(s.GetAktBlock(4), nullptr);
}

TEST(NotenSystem, GetAktzeileForUnknownTrackAnswersFirstLineOfBlock1) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1, 2}, 0);
    Block(s, {3});
    int nr = -1;
    // An unknown track, including 0, falls back to the first line of block 1 with nr 1. Block 1 is
    // expanded, so that line is GetNZeile(2).
    EXPECT_EQ(s.GetAktzeile(4, nr), b1->GetNZeile(2));
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(s.GetAktzeile(0, nr), b1->GetNZeile(2));
    EXPECT_EQ(nr, 1);
}

TEST(NotenSystem, EmptySystemLookupsAnswerNone) {
    TNotenSystem s;
    int nr = -1;
    // On an empty system, each lookup below answers null, 0 or false, and each setter returns
    // without effect on any line.
    EXPECT_EQ(s.GetAktzeile(1, nr), nullptr);
    EXPECT_EQ(nr, 0);
    nr = -1;
    EXPECT_EQ(s.GetAktzeileFallsSichtbar(1, nr), nullptr);
    EXPECT_EQ(nr, 0);
    int pos = -1;
    EXPECT_EQ(s.GetHauptZeile(1, pos), nullptr);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(s.GetAktBlock(1), nullptr);
    EXPECT_EQ(s.GetAktBlockNr(1), 0);
    EXPECT_EQ(s.WelcheZeile(1), nullptr);
    EXPECT_EQ(s.GetAnzZeilen(), 0);
    EXPECT_EQ(s.GetAnzZeilenVisible(), 0);
    EXPECT_EQ(s.GetZeileVisible(1), nullptr);
    EXPECT_EQ(s.GetErsteSichtbareSpur(), 0);
    EXPECT_EQ(s.getletzteZeile(), nullptr);
    EXPECT_FALSE(s.isErsteZeile(nullptr));
    EXPECT_EQ(s.GetAnzSpurenGesamt(), 0);
    EXPECT_FALSE(s.SpurExistiert(1));
    EXPECT_FALSE(s.SpurExist2Mal(1));
    EXPECT_FALSE(s.EntferneStimme(1));
    EXPECT_EQ(s.GetNextEigenstaendigSpur(1), 0);
    EXPECT_EQ(s.GetVorEigenstaendigSpur(1), 0);
    EXPECT_EQ(s.GetAbstandZurSpur(1), 0);
    EXPECT_EQ(s.GetAbstandZurStimmeX(1), 0);
    EXPECT_EQ(s.GetAbstandZurStimme_NurSichtbare(1), 0);
    EXPECT_EQ(s.GetSystembreite(), 0);
    EXPECT_FALSE(s.SetAbstandZumSystem(1, 10));
    EXPECT_EQ(s.EntferneLeereBloecke(), 0);
    s.ExpandBloecke();
    s.SetAktSysnr(3);
    s.SetAttribut(2, 1, false);
    s.SetSonderverschiebung(3, 2, 10);
    s.InitSystemMitSonderinfos();
    s.LoescheSonderinfos();
    // getSonderverschiebung reads the value stored for the current system 3, which
    // LoescheSonderinfos leaves in place.
    EXPECT_EQ(s.getSonderverschiebung(2), 10);
    EXPECT_EQ(TNotenZeile::SpurAnStelle(s.GetAktzeile(1), 1), 1); // absent line answers 1
}

TEST(NotenSystem, BlockWithoutLinesIsNotDereferenced) {
    TNotenSystem s;
    // An expanded block without tracks has no per-track line to return.
    TZeilenBlock* b = Block(s, {}, 0); // expanded, no separate line
    int nr = -1;
    EXPECT_EQ(s.GetAktzeile(1, nr), nullptr);
    EXPECT_EQ(nr, 0);
    // After Zeilen[1] is reset too, the combined-mode block has nothing to show either, and every
    // count stays 0.
    b->Zeilen[1].reset();
    b->SetMode(1, false);
    EXPECT_EQ(s.GetAktzeile(1, nr), nullptr);
    EXPECT_EQ(nr, 0);
    EXPECT_EQ(s.GetAnzZeilen(), 0);
    EXPECT_EQ(s.GetSystembreite(), 0);
    EXPECT_EQ(s.GetAnzSpurenGesamt(), 0);
}

TEST(NotenSystem, DamagedBlockCountIsClamped) {
    TNotenSystem s;
    Block(s, {1});
    // GetAnzBloecke clamps AnzBloecke to the blocks actually present. A stored 3 reads as 1, 999
    // as 2 and -5 as 0.
    s.AnzBloecke = 3; // blocks 2 and 3 missing
    EXPECT_EQ(s.GetAnzBloecke(), 1);
    EXPECT_EQ(s.GetBlock(2), nullptr);
    // Inserting works from the clamped count and writes the corrected count 2 back.
    EXPECT_NE(s.FuegeBlockEin(2), nullptr);
    EXPECT_EQ(s.AnzBloecke, 2);
    s.AnzBloecke = 999;
    EXPECT_EQ(s.GetAnzBloecke(), 2);
    s.AnzBloecke = -5;
    EXPECT_EQ(s.GetAnzBloecke(), 0);
    EXPECT_EQ(s.GetAktzeile(1), nullptr);
}

TEST(NotenSystem, HauptZeileVisibleLinesAndFirstLine) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1, 2}, 0);
    TZeilenBlock* b2 = Block(s, {3, 4});
    int pos = 0;
    // GetHauptZeile returns the block's combined line even when the block is expanded. pos is the
    // track's place on it: 2 for track 2, and 2 for track 4 in block 2.
    EXPECT_EQ(s.GetHauptZeile(2, pos), b1->GetGesamtzeile());
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(s.GetHauptZeile(4, pos), b2->GetGesamtzeile());
    EXPECT_EQ(pos, 2);

    // The combined line and the first per-track line of block 1 both count as the first line. The
    // next line and block 2's line do not.
    EXPECT_TRUE(s.isErsteZeile(b1->GetGesamtzeile()));
    EXPECT_TRUE(s.isErsteZeile(b1->GetNZeile(2)));
    EXPECT_FALSE(s.isErsteZeile(b1->GetNZeile(3)));
    EXPECT_FALSE(s.isErsteZeile(b2->GetGesamtzeile()));

    EXPECT_EQ(s.GetAnzZeilenVisible(), 3);
    // Hiding track 1's line leaves 2 visible lines and makes track 2 the first visible track.
    b1->GetNZeile(2)->Sichtbar = 0;
    EXPECT_EQ(s.GetAnzZeilenVisible(), 2);
    EXPECT_EQ(s.GetZeileVisible(1), b1->GetNZeile(3));
    EXPECT_EQ(s.GetZeileVisible(2), b2->GetGesamtzeile());
    EXPECT_EQ(s.GetZeileVisible(3), nullptr);
    EXPECT_EQ(s.GetErsteSichtbareSpur(), 2);
    int nr = 0;
    // nr keeps the position among all lines, so hidden track 1 still reports 1 and track 2 reports
    // 2.
    EXPECT_EQ(s.GetAktzeileFallsSichtbar(1, nr), nullptr);
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(s.GetAktzeileFallsSichtbar(2, nr), b1->GetNZeile(3));
    EXPECT_EQ(nr, 2);
}

TEST(NotenSystem, TrackQueries) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1, 2});
    Block(s, {1}, 0);
    Block(s, {3, 4}, 0);
    // Each place a track appears counts, so track 1 in blocks 1 and 2 counts twice, giving 5.
    EXPECT_EQ(s.GetAnzSpurenGesamt(), 5);
    EXPECT_TRUE(s.SpurExistiert(4));
    EXPECT_FALSE(s.SpurExistiert(5));
    EXPECT_TRUE(s.SpurExist2Mal(1));  // combined line of block 1 and own line in block 2
    // Track 2 appears only in block 1, so it never counts as appearing twice, combined or
    // expanded.
    EXPECT_FALSE(s.SpurExist2Mal(2)); // only on the combined line shown
    b1->SetMode(0, false);
    EXPECT_FALSE(s.SpurExist2Mal(2));
    EXPECT_TRUE(s.SpurExist2Mal(1));

    // Lines shown: [1] [2] [1] [3] [4]
    EXPECT_EQ(s.GetNextEigenstaendigSpur(2), 1);
    // The next track on its own line after 3 is 4. Track 4 is last, and the unknown track 5 also
    // gives 0.
    EXPECT_EQ(s.GetNextEigenstaendigSpur(3), 4);
    EXPECT_EQ(s.GetNextEigenstaendigSpur(4), 0);
    EXPECT_EQ(s.GetNextEigenstaendigSpur(5), 0);
    // Searching backwards, track 3 and track 2 both find track 1. The first track 1 has nothing
    // before it.
    EXPECT_EQ(s.GetVorEigenstaendigSpur(3), 1);
    EXPECT_EQ(s.GetVorEigenstaendigSpur(2), 1);
    EXPECT_EQ(s.GetVorEigenstaendigSpur(1), 0);
    EXPECT_EQ(s.GetVorEigenstaendigSpur(5), 0);

    // EntferneStimme removes every occurrence of the track. Block 2 is left empty but kept, and
    // the count drops from 5 to 3.
    EXPECT_TRUE(s.EntferneStimme(1));
    EXPECT_FALSE(s.SpurExistiert(1));
    EXPECT_EQ(s.GetAnzBloecke(), 3); // blocks stay
    EXPECT_FALSE(s.GetBlock(2)->HatSpuren());
    EXPECT_EQ(s.GetAnzSpurenGesamt(), 3);
}

// --- Distances -----------------------------------------------------------------------

TEST(NotenSystem, DistancesFromTheTopOfTheSystem) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1, 2}, 0); // lines: 0, 30
    TZeilenBlock* b2 = Block(s, {3, 4});    // block distance 40, one line
    ASSERT_EQ(b2->AbstandZumOberenBlock, 40);
    // track 1: top; track 2: 20 + 30; tracks 3, 4: 50 + 20 + 40.
    EXPECT_EQ(s.GetAbstandZurSpur(1), 0);
    EXPECT_EQ(s.GetAbstandZurSpur(2), 50);
    EXPECT_EQ(s.GetAbstandZurSpur(3), 110);
    EXPECT_EQ(s.GetAbstandZurSpur(4), 110);
    // The system width adds the last line's 20 to track 4's 110, giving 130.
    EXPECT_EQ(s.GetSystembreite(), 130);

    // Special-settings extras count in the distances in force only.
    b1->GetNZeile(3)->Zusatzabstand = 8;
    b2->Zusatzabstand = 2;
    // Zusatzabstand counts here: 50 + 8 = 58 and 110 + 8 + 2 = 120. GetAbstandZurStimmeX leaves
    // both extras out.
    EXPECT_EQ(s.GetAbstandZurSpur(2), 58);
    EXPECT_EQ(s.GetAbstandZurSpur(3), 120);
    EXPECT_EQ(s.GetAbstandZurStimmeX(2), 50);
    EXPECT_EQ(s.GetAbstandZurStimmeX(3), 110);
    // The width grows by the same 8 + 2 to 140.
    EXPECT_EQ(s.GetSystembreite(), 140);

    // Hidden lines count only in the variants that count all lines.
    b1->GetNZeile(2)->Sichtbar = 0;
    // Hiding a line does not change GetAbstandZurSpur, which counts every line.
    EXPECT_EQ(s.GetAbstandZurSpur(3), 120);
    // Track 2's line is now the first visible one: only its extra counts.
    EXPECT_EQ(s.GetAbstandZurStimme_NurSichtbare(2), 8);
    // Track 3 then sits 8 + 20 + 42 down, where 42 is the block distance 40 plus block 2's extra
    // 2.
    EXPECT_EQ(s.GetAbstandZurStimme_NurSichtbare(3), 8 + 20 + 42);
    EXPECT_EQ(s.GetSystembreite(), 8 + 20 + 42 + 20);
}

TEST(NotenSystem, SetAbstandZumSystem) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1, 2}, 0);
    TZeilenBlock* b2 = Block(s, {3, 4}, 0);
    // The value is stored as AbstandZurOberen on the track's own line.
    EXPECT_TRUE(s.SetAbstandZumSystem(2, 33));
    EXPECT_EQ(b1->GetNZeile(3)->AbstandZurOberen, 33);
    // The first line of a block carries the block distance along.
    EXPECT_TRUE(s.SetAbstandZumSystem(3, 55));
    EXPECT_EQ(b2->GetNZeile(2)->AbstandZurOberen, 55);
    EXPECT_EQ(b2->AbstandZumOberenBlock, 55);
    // Tracks 5 and 0 have no line, so the call returns false and changes nothing.
    EXPECT_FALSE(s.SetAbstandZumSystem(5, 1));
    EXPECT_FALSE(s.SetAbstandZumSystem(0, 1));
    // The sum is 20 + 33 + 20 + 55 = 128. The 55 stored in both the block and its first line
    // counts once.
    EXPECT_EQ(s.GetAbstandZurSpur(3), 20 + 33 + 20 + 55);
    s.SetMindestAbstandZumUnteren(70);
    s.SetAbstandZumUnteren(75);
    EXPECT_EQ(s.GetMindestAbstandZumUnteren(), 70);
    EXPECT_EQ(s.GetAbstandZumUnteren(), 75);
}

// --- Per-printed-system data -------------------------------------------------------------

namespace {
// Collects the Nummer of each list entry, starting with the head.
std::vector<int> Nummern(const TSystemdaten& kopf) {
    std::vector<int> v;
    for (const TSystemdaten* p = &kopf; p; p = p->next.get())
        v.push_back(p->Nummer);
    return v;
}
} // namespace

TEST(NotenSystem, ZeroValuesCreateNoEntry) {
    TNotenSystem s;
    // A value of 0 or negative creates no entry. SchreibeZusatzDaten's arguments are the system,
    // Zusatzplatz, TaktZahl and EinschubLinks.
    EXPECT_EQ(s.SchreibeZusatzDaten(4, 0, 0, 0), nullptr);
    EXPECT_EQ(s.SchreibeZusatzDaten(4, -1, -1, -1), nullptr);
    EXPECT_EQ(s.SchreibeZusatzDaten(4, -7, 0, -1), nullptr);
    s.SetZusatzplatzvonSystem(4, 0);
    s.SetTaktzahlvonSystem(4, 0);
    s.SetEinschubLinksvonSystem(4, 0);
    // The setters called with 0 add nothing either, so only the head remains.
    EXPECT_EQ(s.Systemdaten.GetAnzEintraege(), 1);
    EXPECT_EQ(s.GetZusatzplatzvonSystem(4), 0);
}

TEST(NotenSystem, PerSystemEntriesAreSortedAndMerged) {
    TNotenSystem s;
    s.SetTaktzahlvonSystem(5, 3);
    s.SetZusatzplatzvonSystem(2, 15);
    s.SetEinschubLinksvonSystem(9, 4);
    // New entries go in ascending Nummer after the head 0, whatever order they are set in.
    EXPECT_EQ(Nummern(s.Systemdaten), (std::vector<int>{0, 2, 5, 9}));
    EXPECT_EQ(s.GetTaktzahlvonSystem(5), 3);
    EXPECT_EQ(s.GetZusatzplatzvonSystem(5), 0);
    EXPECT_EQ(s.GetZusatzplatzvonSystem(2), 15);
    EXPECT_EQ(s.GetEinschubLinksvonSystem(9), 4);
    // A system with no entry reads as 0.
    EXPECT_EQ(s.GetTaktzahlvonSystem(7), 0);

    // An existing entry takes every value that is not −1, zeros included.
    s.SetZusatzplatzvonSystem(5, 22);
    EXPECT_EQ(s.GetTaktzahlvonSystem(5), 3);
    EXPECT_EQ(s.GetZusatzplatzvonSystem(5), 22);
    // Zusatzplatz is overwritten with 0 while TaktZahl, passed as -1, keeps its 3.
    s.SchreibeZusatzDaten(5, 0, -1, -1);
    EXPECT_EQ(s.GetZusatzplatzvonSystem(5), 0);
    EXPECT_EQ(s.GetTaktzahlvonSystem(5), 3);
    // New entries take negative values as 0.
    TSystemdaten* neu = s.SchreibeZusatzDaten(7, 10, -4, -1);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->TaktZahl, 0);
    EXPECT_EQ(neu->EinschubLinks, 0);
    EXPECT_EQ(Nummern(s.Systemdaten), (std::vector<int>{0, 2, 5, 7, 9}));
}

TEST(NotenSystem, EntryBelowTheHeadKeepsTheHeadObject) {
    TNotenSystem s;
    TSystemdaten* kopf = &s.Systemdaten;
    s.Systemdaten.Nummer = 5; // as read from a file
    s.Systemdaten.Zusatzplatz = 11;
    s.SchreibeZusatzDatenFuerZeile(5, 2, 9, -1);
    // A number below the head's 5 does not get a new head object. The head's contents, per-line
    // chain included, move into a new second entry, and the head takes the values for 3.
    TSystemdaten* p = s.SchreibeZusatzDaten(3, 7, 1, 2);
    EXPECT_EQ(p, kopf);
    EXPECT_EQ(s.Systemdaten.Nummer, 3);
    EXPECT_EQ(s.Systemdaten.Zusatzplatz, 7);
    EXPECT_EQ(s.Systemdaten.SpezialZeilenInfo, nullptr);
    ASSERT_NE(s.Systemdaten.next, nullptr);
    EXPECT_EQ(s.Systemdaten.next->Nummer, 5);
    EXPECT_EQ(s.Systemdaten.next->Zusatzplatz, 11);
    EXPECT_EQ(s.LeseAbstandZurOberen(5, 2), 9); // the per-line data moved along
    EXPECT_EQ(Nummern(s.Systemdaten), (std::vector<int>{3, 5}));
}

TEST(NotenSystem, PerLineDataOfPrintedSystems) {
    TNotenSystem s;
    // With no entry, a line reads as visible and with distance 0.
    EXPECT_EQ(s.LeseVisible(3, 2), 1);
    EXPECT_EQ(s.LeseAbstandZurOberen(3, 2), 0);
    // Nothing worth an entry: nothing is created.
    EXPECT_EQ(s.SchreibeZusatzDatenFuerZeile(3, 2, 0, 1), nullptr);
    EXPECT_EQ(s.SchreibeZusatzDatenFuerZeile(3, 2, -1, -1), nullptr);
    EXPECT_EQ(s.Systemdaten.GetAnzEintraege(), 1);
    // Hiding creates the system entry and the line entry.
    ASSERT_NE(s.SchreibeZusatzDatenFuerZeile(3, 4, -1, 0), nullptr);
    EXPECT_EQ(s.LeseVisible(3, 4), 0);
    EXPECT_EQ(s.LeseAbstandZurOberen(3, 4), 0);
    EXPECT_EQ(s.LeseVisible(2, 4), 1);
    EXPECT_EQ(s.GetZusatzplatzvonSystem(3), 0);
    ASSERT_NE(s.SchreibeZusatzDatenFuerZeile(3, 1, 12, -1), nullptr);
    ASSERT_NE(s.SchreibeZusatzDatenFuerZeile(3, 2, 5, 1), nullptr);
    EXPECT_EQ(s.LeseVisible(3, 1), 1);
    EXPECT_EQ(s.LeseAbstandZurOberen(3, 1), 12);
    // Sorted by line; the head object stays at the head.
    const TSpezialZeilenInfo* kette = s.Systemdaten.Finde(3)->SpezialZeilenInfo.get();
    std::vector<int> zeilen;
    for (const TSpezialZeilenInfo* p = kette; p; p = p->next.get())
        zeilen.push_back(p->Zeile);
    EXPECT_EQ(zeilen, (std::vector<int>{1, 2, 4}));
    // Updating keeps −1 values.
    s.SchreibeZusatzDatenFuerZeile(3, 4, 20, -1);
    EXPECT_EQ(s.LeseVisible(3, 4), 0);
    EXPECT_EQ(s.LeseAbstandZurOberen(3, 4), 20);
    s.SchreibeZusatzDatenFuerZeile(3, 4, -1, 1);
    EXPECT_EQ(s.LeseVisible(3, 4), 1);
    // Line numbers -1 and 40000 are refused and nothing is written.
    EXPECT_EQ(s.SchreibeZusatzDatenFuerZeile(3, -1, 5, 0), nullptr);
    EXPECT_EQ(s.SchreibeZusatzDatenFuerZeile(3, 40000, 5, 0), nullptr);
}

// --- Special settings ---------------------------------------------------------------------

TEST(NotenSystem, HiddenLineOnlyInItsPrintedSystem) {
    TNotenSystem s;
    TZeilenBlock* b = Block(s, {1, 2}, 0);
    // SetSonderverschiebung takes the printed system, a number and an offset.
    s.SetSonderverschiebung(3, 2, 0); // nothing stored for a zero offset
    s.SetAktSysnr(3);
    s.SetAttribut(2, 1, false); // hide line 2 (track 2's line) in printed system 3
    // Any stored attribute sets Attributflag.
    EXPECT_EQ(s.Attributflag, 1);
    EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 0);
    EXPECT_EQ(s.GetAnzZeilenVisible(), 1);
    EXPECT_EQ(s.Zeilenzuordnung[2], b->GetNZeile(3));
    // In systems 1, 2 and 4 the line is visible again, and returning to 3 hides it again.
    for (int sys : {1, 2, 4}) {
        s.SetAktSysnr(sys);
        EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 1) << sys;
        EXPECT_EQ(s.GetAnzZeilenVisible(), 2) << sys;
    }
    s.SetAktSysnr(3);
    EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 0);
    // LoescheSonderinfos undoes the applied settings on the lines but keeps the stored ones.
    s.LoescheSonderinfos();
    EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 1);
    // Counting the tracks re-applies the settings of the current system.
    EXPECT_EQ(s.GetAnzSpurenGesamt(), 2);
    EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 0);
    // Attribute 0 removes the entry, and system 3's chain becomes empty.
    s.SetAttribut(2, 0, false);
    EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 1);
    EXPECT_EQ(s.Sonderinfos->GetKette(3), nullptr);
}

TEST(NotenSystem, SpecialOffsetsOfLinesAndBlocks) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1}, 0);
    TZeilenBlock* b2 = Block(s, {3, 4}, 0);
    s.SetSonderverschiebung(2, 4, 12); // line of track 4
    s.SetSonderverschiebung(2, 2, 9);  // block 2
    // Only systems 1 to 500 take settings, so 0 and 501 store nothing.
    s.SetSonderverschiebung(0, 3, 5);  // ignored
    s.SetSonderverschiebung(501, 3, 5);
    EXPECT_EQ(s.Sonderinfos->GetKette(0), nullptr);
    EXPECT_EQ(s.Sonderinfos->GetKette(501), nullptr);
    // Stored settings reach the lines only when their system is current.
    EXPECT_EQ(b2->GetNZeile(3)->Zusatzabstand, 0); // system 2 not current
    s.SetAktSysnr(2);
    EXPECT_EQ(b2->GetNZeile(3)->Zusatzabstand, 12);
    EXPECT_EQ(b2->Zusatzabstand, 9);
    EXPECT_EQ(b1->Zusatzabstand, 0);
    EXPECT_EQ(s.getSonderverschiebung(4), 12);
    EXPECT_EQ(s.getSonderverschiebung(2), 9);
    EXPECT_EQ(s.getSonderverschiebung(3), 0);
    // Offsets count in the distances: 20 + 40 + 9 + 20 + 30 + 12.
    EXPECT_EQ(s.GetAbstandZurSpur(4), 131);
    // Setting the current system re-applies at once.
    s.SetSonderverschiebung(2, 4, 1);
    EXPECT_EQ(b2->GetNZeile(3)->Zusatzabstand, 1);
    s.SetAktSysnr(1);
    EXPECT_EQ(b2->GetNZeile(3)->Zusatzabstand, 0);
    EXPECT_EQ(b2->Zusatzabstand, 0);
    EXPECT_EQ(s.getSonderverschiebung(4), 0);
}

TEST(NotenSystem, BlockAttributesSwitchModesTemporarily) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1, 2}, 1);
    TZeilenBlock* b2 = Block(s, {3, 4}, 1);
    s.SetAktSysnr(4);
    // A number above 100 names a block, so 101 is block 1 and 102 is block 2.
    s.SetAttribut(101, 2, false); // block 1, combined: stored under 1
    ASSERT_NE(s.Sonderinfos->Finde(4, 1), nullptr);
    EXPECT_EQ(s.Sonderinfos->Finde(4, 101), nullptr);
    // Attribute 2 expands the combined block only for this system. The stored mode keeps 1, and
    // the line count becomes 2 + 1.
    EXPECT_EQ(b1->Modus, 0);
    EXPECT_EQ(b1->GespeicherterModus, 1);
    EXPECT_EQ(s.GetAnzZeilen(), 3);
    s.SetAttribut(102, 1, false); // hide block 2's combined line
    EXPECT_EQ(b2->GetGesamtzeile()->Sichtbar, 0);
    EXPECT_EQ(s.GetAnzZeilenVisible(), 2);

    // Another printed system: stored modes, everything visible.
    s.SetAktSysnr(5);
    EXPECT_EQ(b1->Modus, 1);
    EXPECT_EQ(b2->GetGesamtzeile()->Sichtbar, 1);
    EXPECT_EQ(s.GetAnzZeilen(), 2);

    // Attribute 3 shows an expanded block combined.
    b2->SetMode(0, false);
    s.SetAttribut(2, 3, false);
    EXPECT_EQ(b2->Modus, 1);
    EXPECT_EQ(b2->GespeicherterModus, 0);
    s.SetAttribut(2, 0, false);
    // Attribute 0 returns the block to its stored expanded mode.
    EXPECT_EQ(b2->Modus, 0);
}

TEST(NotenSystem, SetAttributForAllSystemsAndOutOfRangeCurrentSystem) {
    TNotenSystem s;
    TZeilenBlock* b = Block(s, {1, 2}, 0);
    s.SetAktSysnr(501);
    // With a current system of 501 there is nowhere to store the setting, so nothing is stored and
    // Attributflag stays 0.
    s.SetAttribut(2, 1, false); // current system above 500: ignored
    EXPECT_TRUE(s.Sonderinfos == nullptr || s.Sonderinfos->IstLeer());
    EXPECT_EQ(s.Attributflag, 0);
    // Passing true writes the entry into each system from 1 to 500, whatever the current system
    // is.
    s.SetAttribut(2, 1, true);
    EXPECT_EQ(s.Attributflag, 1);
    for (int sys : {1, 250, 500})
        EXPECT_NE(s.Sonderinfos->Finde(sys, 2), nullptr) << sys;
    EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 1); // 501 has no settings
    s.SetAktSysnr(500);
    EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 0);
    // Removing it with true empties every system's chain again.
    s.SetAttribut(2, 0, true);
    EXPECT_TRUE(s.Sonderinfos->IstLeer());
    EXPECT_EQ(b->GetNZeile(3)->Sichtbar, 1);
}

TEST(NotenSystem, OutOfRangeSpecialEntriesAreSkipped) {
    // Mend: the entry number indexes Zeilenzuordnung (by track); numbers
    // beyond its range are skipped instead of read out of bounds.
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {1, 2}, 0);
    TZeilenBlock* b2 = Block(s, {3, 4}, 0);
    s.SetAktSysnr(1);
    s.SetAttribut(102, 1, false); // block 2 expanded: stays 102
    s.SetSonderverschiebung(1, 101, 30);
    ASSERT_NE(s.Sonderinfos->Finde(1, 102), nullptr);
    s.SetAttribut(36, 1, false);
    s.SetAttribut(1000, 1, false);
    s.SetSonderverschiebung(1, 32767, 7);
    s.SetAttribut(3, 1, false); // a real line entry after the block entries
    ASSERT_NO_THROW(s.InitSystemMitSonderinfos());
    // Entries 101 and 102 name expanded blocks and keep their numbers. Applying them changes
    // neither block's offset nor its lines; only track 3's entry takes effect.
    for (int k = 2; k <= 3; ++k) {
        EXPECT_EQ(b1->GetNZeile(k)->Sichtbar, 1);
        EXPECT_EQ(b1->GetNZeile(k)->Zusatzabstand, 0);
    }
    EXPECT_EQ(b2->GetNZeile(2)->Sichtbar, 0); // track 3's line
    EXPECT_EQ(b2->GetNZeile(3)->Sichtbar, 1);
    EXPECT_EQ(b1->Zusatzabstand, 0);
    EXPECT_EQ(b2->Zusatzabstand, 0);

    // Entries written straight into the chain (as a file would) too.
    auto& kette = s.Sonderinfos->Systeme[1];
    auto e = std::make_unique<TSystemSonderInfos>();
    e->Zeile = -4;
    e->Attribut = 1;
    e->nextInfo = std::move(kette);
    kette = std::move(e);
    ASSERT_NO_THROW(s.InitSystemMitSonderinfos());
    EXPECT_EQ(b1->GetNZeile(2)->Sichtbar, 1);
}

TEST(NotenSystem, ChangingTheSystemNumberResetsStoredModes) {
    TNotenSystem s;
    TZeilenBlock* b = Block(s, {1, 2}, 1);
    // SetMode with true leaves GespeicherterModus at 1 while the shown mode becomes 0.
    b->SetMode(0, true);
    s.SetAktSysnr(0); // unchanged: nothing happens
    EXPECT_EQ(b->Modus, 0);
    // A new system number restores each block's stored mode, so the block shows combined again.
    s.SetAktSysnr(1);
    EXPECT_EQ(b->Modus, 1);
    EXPECT_EQ(s.GetAktSysnr(), 1);
}

// --- Copies -----------------------------------------------------------------------------------

TEST(NotenSystem, KopieIsDeep) {
    TNotenSystem s;
    TZeilenBlock* b = Block(s, {1, 2}, 0);
    b->Name = "Streicher";
    s.SetTaktzahlvonSystem(2, 4);
    s.SchreibeZusatzDatenFuerZeile(2, 1, 10, -1);
    s.SetAktSysnr(3);
    s.SetAttribut(2, 1, false);
    s.SetMindestAbstandZumUnteren(80);

    // Kopie must clone blocks, both linked lists and Sonderinfos, and keep the current system and
    // Attributflag.
    std::unique_ptr<TNotenSystem> k = s.Kopie();
    ASSERT_EQ(k->GetAnzBloecke(), 1);
    EXPECT_NE(k->GetBlock(1), b);
    EXPECT_EQ(k->GetBlock(1)->Name, "Streicher");
    EXPECT_EQ(k->GetMindestAbstandZumUnteren(), 80);
    EXPECT_EQ(k->GetTaktzahlvonSystem(2), 4);
    EXPECT_EQ(k->LeseAbstandZurOberen(2, 1), 10);
    EXPECT_EQ(k->AktSysnr, 3);
    EXPECT_EQ(k->Attributflag, 1);
    ASSERT_NE(k->Sonderinfos, nullptr);
    EXPECT_NE(k->Sonderinfos.get(), s.Sonderinfos.get());
    EXPECT_NE(k->Sonderinfos->Finde(3, 2), nullptr);
    EXPECT_NE(k->Systemdaten.next.get(), s.Systemdaten.next.get());
    // The line assignment points at the copy's own lines.
    EXPECT_EQ(k->Zeilenzuordnung[2], k->GetBlock(1)->GetNZeile(3));
    EXPECT_EQ(k->Zeilenzuordnung[1], k->GetBlock(1)->GetNZeile(2));

    // Changing the original leaves the copy alone.
    s.EntferneBlock(1);
    s.SetTaktzahlvonSystem(2, 9);
    s.SetAttribut(2, 0, false);
    EXPECT_EQ(k->GetAnzBloecke(), 1);
    EXPECT_EQ(k->GetTaktzahlvonSystem(2), 4);
    EXPECT_NE(k->Sonderinfos->Finde(3, 2), nullptr);
    EXPECT_EQ(s.Zeilenzuordnung[2], nullptr); // cleared with the block

    TNotenSystem zugewiesen;
    // Copy assignment also repoints Zeilenzuordnung at its own lines, and it keeps working after k
    // is destroyed.
    zugewiesen = *k;
    EXPECT_EQ(zugewiesen.GetAnzBloecke(), 1);
    EXPECT_EQ(zugewiesen.Zeilenzuordnung[2], zugewiesen.GetBlock(1)->GetNZeile(3));
    k.reset();
    EXPECT_EQ(zugewiesen.GetBlock(1)->Name, "Streicher");
}

TEST(NotenSystem, LongChainsAreCopiedAndFreedWithoutRecursion) {
    // All three chains get 300001 nodes, so a node-by-node recursive copy or destruction would
    // need that many nested calls.
    constexpr int Laenge = 300000;
    auto s = std::make_unique<TNotenSystem>();
    TSystemdaten* p = &s->Systemdaten;
    for (int i = 1; i <= Laenge; ++i) {
        p->next = std::make_unique<TSystemdaten>();
        p = p->next.get();
        p->Nummer = i;
    }
    TSpezialZeilenInfo* z = nullptr;
    s->Systemdaten.SpezialZeilenInfo = std::make_unique<TSpezialZeilenInfo>();
    z = s->Systemdaten.SpezialZeilenInfo.get();
    for (int i = 1; i <= Laenge; ++i) {
        z->next = std::make_unique<TSpezialZeilenInfo>();
        z = z->next.get();
    }
    s->Sonderinfos = std::make_unique<TASystemSonderInfos>();
    s->Sonderinfos->Systeme[1] = std::make_unique<TSystemSonderInfos>();
    TSystemSonderInfos* e = s->Sonderinfos->Systeme[1].get();
    for (int i = 1; i <= Laenge; ++i) {
        e->nextInfo = std::make_unique<TSystemSonderInfos>();
        e = e->nextInfo.get();
        // Taking i modulo 30000 keeps each line number within int16_t.
        e->Zeile = static_cast<int16_t>(i % 30000);
    }
    auto k = s->Kopie();
    EXPECT_EQ(k->Systemdaten.GetAnzEintraege(), Laenge + 1);
    EXPECT_EQ(k->Systemdaten.SpezialZeilenInfo->GetAnzEintraege(), Laenge + 1);
    EXPECT_EQ(k->Sonderinfos->GetKette(1)->GetAnzEintraege(), Laenge + 1);
    // System 300000 has an entry, but its TaktZahl was never set, so it reads 0.
    EXPECT_EQ(k->GetTaktzahlvonSystem(Laenge), 0);
    // Both systems are destroyed here, so freeing the long chains runs inside this test.
    s.reset();
    k.reset();
}

// --- File clean-up -------------------------------------------------------------------------------

TEST(NotenSystem, CleanUpAfterReading) {
    TNotenSystem s;
    TZeilenBlock* b1 = Block(s, {2, 7}, 0);
    TZeilenBlock* b2 = Block(s, {7}, 0);
    TZeilenBlock* b3 = Block(s, {3});
    // Block 2 loses every line record it had.
    s.Bloecke[2]->Zeilen[1].reset(); // block 2: no line record at all
    b2->Zeilen[2].reset();
    b2->Unterzeilen[1].reset();
    // The limit is 4, so track 7 is dropped from block 1 and block 2. Block 2, without its line
    // records, is removed, and b3 moves into slot 2.
    EXPECT_EQ(s.EntferneUngueltigeSpuren(4), 2);
    EXPECT_EQ(s.GetAnzBloecke(), 2);
    EXPECT_EQ(s.GetBlock(1), b1);
    EXPECT_EQ(s.GetBlock(2), b3);
    EXPECT_EQ(b1->GetAnzSpur(), 1);
    // Block 1 keeps only track 2, on both its per-track line and its combined line.
    EXPECT_EQ(b1->GetNZeile(2)->Spuren[1], 2);
    EXPECT_EQ(b1->GetGesamtzeile()->AnzSpuren, 1);
    EXPECT_EQ(s.Bloecke[3], nullptr);

    // A block whose only track is invalid keeps its (now empty) combined line.
    TNotenSystem t;
    Block(t, {7});
    // An emptied block is kept here and left for EntferneLeereBloecke to remove.
    EXPECT_EQ(t.EntferneUngueltigeSpuren(4), 1);
    EXPECT_EQ(t.GetBlock(1)->GetAnzSpur(), 0);
    EXPECT_EQ(t.EntferneLeereBloecke(), 1);

    // A damaged count beyond the array is clamped.
    TNotenSystem u;
    Block(u, {1});
    u.AnzBloecke = 300;
    // The stored count of 300 is written back as the real count of 1.
    EXPECT_EQ(u.EntferneUngueltigeSpuren(), 1);
    EXPECT_EQ(u.AnzBloecke, 1);
}
