// The composition's cursor, current voice and line, mark and block voices
//.
#include <gtest/gtest.h>

#include "NavigationTestHilfen.h"
#include "model/Konsistenz.h"
#include "model/NeueKomposition.h"
#include "model/NotenSystem.h"

using namespace navtest;

namespace {
// Builds a composition from the standard preset for the given number of voices, with the bar count
// overridden.
std::unique_ptr<TKomposition> NeuePartitur(int stimmen, int takte = 2) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(stimmen);
    vorgabe.Takte = takte;
    return ErzeugeNeueKomposition(vorgabe);
}

// Follows n successors from s and yields null once the chain ends, so a walk past the end returns
// null instead of failing.
T_PS* Nach(T_PS* s, int n) {
    for (int i = 0; i < n && s; ++i)
        s = s->Nachfolger();
    return s;
}

// Block voice entries are numbered from 1, so the loop reads 1 to GetAnzahl inclusive.
std::vector<int> Spuren(const TKomposition& k) {
    std::vector<int> spuren;
    for (int i = 1; i <= k.GetBlockStimmen().GetAnzahl(); ++i)
        spuren.push_back(k.GetBlockStimmen().GetSpur(i));
    return spuren;
}
} // namespace

// Sperre counts the holders of a slice: the cursor keeps one on its slice, moves it along and
// gives it up on leaving. With this preset a bar has eight slices, so Nach(a, 8) is the start of
// bar 2.
TEST(Cursor, UseCountsFollowTheCursor) {
    auto k = NeuePartitur(2);
    T_PS* a = k->GetErsterPlatz();
    T_PS* b = Nach(a, 3);
    EXPECT_EQ(k->GetAktPlatz(), a);
    EXPECT_EQ(a->Sperre, 1);
    EXPECT_EQ(b->Sperre, 0);

    // A plain move returns false, moves the count from a to b and requests a redraw.
    EXPECT_FALSE(k->SetAktPlatz(b));
    EXPECT_EQ(a->Sperre, 0);
    EXPECT_EQ(b->Sperre, 1);
    EXPECT_EQ(k->GetAktPlatz(), b);
    EXPECT_EQ(k->GetAktTaktbeginn(), a);
    EXPECT_TRUE(k->Neuzeichnen);

    // The same slice again (chord-tone mode off): no use count changes.
    k->SetAktPlatz(b);
    EXPECT_EQ(b->Sperre, 1);

    // Into the next bar: the bar start follows.
    T_PS* takt2 = Nach(a, 8);
    k->SetAktPlatz(Nach(takt2, 2));
    EXPECT_EQ(k->GetAktTaktbeginn(), takt2);
    EXPECT_EQ(b->Sperre, 0);
    EXPECT_EQ(Nach(takt2, 2)->Sperre, 1);
    EXPECT_FALSE(PruefeKonsistenz(*k).has_value());
}

// While recording, SetAktPlatz, SetAktStimme and SetAktZeile refuse and change nothing, but the
// redraw flag is still raised.
TEST(Cursor, NothingMovesWhileRecording) {
    auto k = NeuePartitur(2);
    T_PS* a = k->GetAktPlatz();
    T_PS* b = Nach(a, 2);
    k->Aufnahme = true;
    k->Neuzeichnen = false;
    EXPECT_FALSE(k->SetAktPlatz(b));
    EXPECT_TRUE(k->Neuzeichnen) << "the redraw request is set first";
    EXPECT_EQ(k->GetAktPlatz(), a);
    EXPECT_EQ(a->Sperre, 1);
    EXPECT_EQ(b->Sperre, 0);
    EXPECT_FALSE(k->SetAktStimme(2));
    EXPECT_EQ(k->GetAktStimme(), 1);
    EXPECT_FALSE(k->SetAktZeile(2));
    EXPECT_EQ(k->GetAktStimme(), 1);
    k->Aufnahme = false;
    EXPECT_TRUE(k->SetAktStimme(2));
}

// A null target keeps the cursor, and its count, on b, so the slice cannot be deleted under it,
// and still asks for a redraw.
TEST(Cursor, AnEmptySliceLeavesTheCursorWhereItIs) {
    auto k = NeuePartitur(1);
    T_PS* b = Nach(k->GetErsterPlatz(), 3);
    k->SetAktPlatz(b);
    k->Neuzeichnen = false;
    EXPECT_FALSE(k->SetAktPlatz(nullptr));
    EXPECT_TRUE(k->Neuzeichnen);
    EXPECT_EQ(k->GetCursorPlatz(), b);
    EXPECT_EQ(b->Sperre, 1) << "the slice stays protected from deletion";
    EXPECT_EQ(k->GetAktTaktbeginn(), k->GetErsterPlatz());
}

// SetzeKette drops the cursor and the bar start. The next GetAktPlatz settles on the new head,
// takes its count and makes it the bar start, so that getter changes state.
TEST(Cursor, ReplacingTheChainLetsGoOfTheCursor) {
    auto k = NeuePartitur(1);
    k->SetAktPlatz(Nach(k->GetErsterPlatz(), 3));
    auto kopf = std::make_unique<T_PS>();
    kopf->TaktInfo = std::make_unique<TTaktInfo>(MacheTaktart(4, 4));
    T_PS* neu = kopf.get();
    k->SetzeKette(std::move(kopf));
    EXPECT_EQ(k->GetCursorPlatz(), nullptr);
    EXPECT_EQ(k->GetAktTaktbeginn(), nullptr);
    // Read again, the cursor is the head of the new chain and holds its count.
    EXPECT_EQ(k->GetAktPlatz(), neu);
    EXPECT_EQ(neu->Sperre, 1);
    EXPECT_EQ(k->GetAktTaktbeginn(), neu);
}

// A note with two chord tones: each repeat of SetAktPlatz on the same slice marks the next
// fragment (note, first tone, second tone, then none) and returns true each time.
TEST(Cursor, ChordToneModeStepsThroughTheChordAtTheCursor) {
    auto k = NeuePartitur(1);
    T_PS* a = k->GetAktPlatz();
    TNote* note = LegeNote(a, 1, 60, 3360, {64, 67});
    k->Akkordtonmodus = true;
    std::vector<const TNotenPlatz*> markiert;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(k->SetAktPlatz(a));
        markiert.push_back(note->GetMarkiertesAkkordFragment());
        EXPECT_EQ(a->Sperre, 1) << "stepping the chord changes no use count";
    }
    EXPECT_EQ(markiert[0], note);
    EXPECT_EQ(markiert[1], note->GetAkkordton());
    EXPECT_EQ(markiert[2], note->GetAkkordton()->GetAkkordton());
    EXPECT_EQ(markiert[3], nullptr);

    // Leaving the slice unmarks a marked tone and says so.
    k->SetAktPlatz(a);
    ASSERT_NE(note->GetMarkiertesAkkordFragment(), nullptr);
    T_PS* b = Nach(a, 4);
    // One more step had marked the note again. Leaving returns true because it clears that mark,
    // and coming back to a returns false since nothing is marked.
    EXPECT_TRUE(k->SetAktPlatz(b));
    EXPECT_EQ(note->GetMarkiertesAkkordFragment(), nullptr);
    EXPECT_EQ(a->Sperre, 0);
    EXPECT_EQ(b->Sperre, 1);
    EXPECT_FALSE(k->SetAktPlatz(a));

    // Without the mode, re-setting the cursor does not step the chord.
    k->Akkordtonmodus = false;
    EXPECT_FALSE(k->SetAktPlatz(a));
    EXPECT_EQ(note->GetMarkiertesAkkordFragment(), nullptr);
}

// The mark holds its own count apart from the cursor. GetMarkierung writes the mark's line to its
// argument, or the current voice's line when there is no mark.
TEST(Cursor, MarkHoldsItsOwnUseCount) {
    auto k = NeuePartitur(2);
    T_PS* a = k->GetAktPlatz();
    T_PS* b = Nach(a, 5);
    T_PS* c = Nach(a, 9);
    int zeile = -1;
    EXPECT_EQ(k->GetMarkierung(zeile), nullptr);
    EXPECT_EQ(zeile, 1) << "without a mark the line reads as the current line";
    k->SetAktStimme(2);
    k->GetMarkierung(zeile);
    EXPECT_EQ(zeile, 2);

    k->SetMarkierung(b, 1);
    EXPECT_EQ(b->Sperre, 1);
    EXPECT_EQ(k->GetMarkierung(zeile), b);
    EXPECT_EQ(zeile, 1);
    k->SetMarkierung(c, 2);
    EXPECT_EQ(b->Sperre, 0);
    EXPECT_EQ(c->Sperre, 1);
    // Cursor and mark on one slice: two counts; each move takes its own.
    k->SetMarkierung(a, 2);
    EXPECT_EQ(c->Sperre, 0);
    EXPECT_EQ(a->Sperre, 2);
    k->SetMarkierung(a, 2);
    EXPECT_EQ(a->Sperre, 2);
    k->SetAktPlatz(b);
    EXPECT_EQ(a->Sperre, 1);
    EXPECT_EQ(b->Sperre, 1);
    // Clearing the mark frees its count, and the line then reads as voice 2's line, the current
    // one.
    k->SetMarkierung(nullptr, 0);
    EXPECT_EQ(a->Sperre, 0);
    EXPECT_EQ(k->GetMarkierung(zeile), nullptr);
    EXPECT_EQ(zeile, 2);
    EXPECT_FALSE(PruefeKonsistenz(*k).has_value());
}

// Only voices 1 and 2 exist, so refused numbers leave the current voice and GetVorigeStimme (0 at
// the start) as they were. An accepted change records the old voice as the previous one.
TEST(CursorStimme, RefusedVoicesChangeNothing) {
    auto k = NeuePartitur(2);
    EXPECT_EQ(k->GetAktStimme(), 1);
    for (int v : {5, 0, -1, 3, 4}) {
        EXPECT_FALSE(k->SetAktStimme(v)) << v;
        EXPECT_EQ(k->GetAktStimme(), 1);
        EXPECT_EQ(k->GetVorigeStimme(), 0);
    }
    EXPECT_TRUE(k->SetAktStimme(2));
    EXPECT_EQ(k->GetAktStimme(), 2);
    EXPECT_EQ(k->GetVorigeStimme(), 1);
    EXPECT_TRUE(k->SetAktStimme(1));
    EXPECT_EQ(k->GetVorigeStimme(), 2);
}

// The marked tone is cleared when the current voice changes, even though the cursor does not move.
TEST(CursorStimme, VoiceChangeUnmarksTheChordToneAtTheCursor) {
    auto k = NeuePartitur(2);
    T_PS* a = k->GetAktPlatz();
    TNote* note = LegeNote(a, 1, 60, 1680, {64});
    note->GetAkkordton()->Markiere_ATon(true);
    EXPECT_TRUE(k->SetAktStimme(2));
    EXPECT_EQ(note->GetMarkiertesAkkordFragment(), nullptr);
}

TEST(CursorZeile, LineChoiceMakesItsFirstVoiceCurrent) {
    auto k = NeuePartitur(3);
    int nummer = 0;
    ASSERT_NE(k->GetAktZeile(nummer), nullptr);
    EXPECT_EQ(nummer, 1);
    EXPECT_TRUE(k->SetAktZeile(3));
    EXPECT_EQ(k->GetAktStimme(), 3);
    k->GetAktZeile(nummer);
    EXPECT_EQ(nummer, 3);
    EXPECT_FALSE(k->SetAktZeile(0));
    EXPECT_FALSE(k->SetAktZeile(4));
    EXPECT_EQ(k->GetAktStimme(), 3);
    EXPECT_TRUE(k->SetAktZeile(1));
    EXPECT_EQ(k->GetAktStimme(), 1);
    EXPECT_EQ(k->GetVorigeStimme(), 3);
}

TEST(CursorZeile, LineThatCarriesTheVoiceKeepsIt) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(3);
    vorgabe.Stimmen[1].PolyphonMitVoriger = true; // voices 1 and 2 on one staff
    auto k = ErzeugeNeueKomposition(vorgabe);
    k->SetAktStimme(2);
    EXPECT_TRUE(k->SetAktZeile(1));
    EXPECT_EQ(k->GetAktStimme(), 2);
    EXPECT_TRUE(k->SetAktZeile(2));
    EXPECT_EQ(k->GetAktStimme(), 3);
    EXPECT_TRUE(k->SetAktZeile(1));
    EXPECT_EQ(k->GetAktStimme(), 1) << "the first voice of the line";
}

// The inserted block adds a third line whose first place holds no track, so choosing it is refused
// and neither the current nor the previous voice changes.
TEST(CursorZeile, EmptyLineIsRefused) {
    auto k = NeuePartitur(2);
    TNotenSystem* system = k->GetAktSystem();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->FuegeBlockEin(2), nullptr); // a block whose combined line lists nothing
    ASSERT_EQ(system->GetAnzZeilen(), 3);
    ASSERT_EQ(system->WelcheZeile(3)->SpurAnStelle(1), -1);
    EXPECT_FALSE(k->SetAktZeile(3));
    EXPECT_EQ(k->GetAktStimme(), 1);
    EXPECT_EQ(k->GetVorigeStimme(), 0);
}

// Track 4 has no voice in a two-voice composition, so its line is refused too.
TEST(CursorZeile, VoiceWithoutDescriptorOnALineIsRefused) {
    auto k = NeuePartitur(2);
    TNotenSystem* system = k->GetAktSystem();
    system->FuegeBlockEin(2)->FuegeNeueSpurEin(4); // track 4 has no voice descriptor
    EXPECT_FALSE(k->SetAktZeile(3));
    EXPECT_EQ(k->GetAktStimme(), 1);
}

// An empty system gives no line, and line number 0 for both the current line and the mark, and no
// block voices. Removing the system, or having no bars at all, gives no system, number 0 and
// refusals.
TEST(CursorZeile, SystemWithoutBlocksHasNoCurrentLine) {
    auto k = NeuePartitur(2);
    k->GetErsterPlatz()->TaktInfo->System = std::make_unique<TNotenSystem>();
    int nummer = -1;
    EXPECT_EQ(k->GetAktZeile(nummer), nullptr);
    EXPECT_EQ(nummer, 0);
    EXPECT_FALSE(k->SetAktZeile(1));
    int zeile = -1;
    EXPECT_EQ(k->GetMarkierung(zeile), nullptr);
    EXPECT_EQ(zeile, 0);
    EXPECT_EQ(k->FuelleBlockStimmen(), 0);

    // No system at all, and no bars at all.
    k->GetErsterPlatz()->TaktInfo->System.reset();
    EXPECT_EQ(k->GetAktSystem(), nullptr);
    EXPECT_EQ(k->GetAktZeile(nummer), nullptr);
    TKomposition leer;
    EXPECT_EQ(leer.GetAktSystem(), nullptr);
    EXPECT_EQ(leer.GetAktSystemNr(), 0);
    EXPECT_FALSE(leer.SetAktZeile(1));
    EXPECT_EQ(leer.FuelleBlockStimmen(), 0);
}

// Four bars of eight slices: bar 1 is set to 1, bar 2 to -1, bar 3 to 2 with a system that holds
// only track 2, and bar 4 to -2. Slice 10 lies in bar 2 and reads system 1; slice 27 lies in bar 4
// and reads system 2, the one set on bar 3.
TEST(CursorSystem, CurrentSystemFollowsTheCursorsBar) {
    auto k = NeuePartitur(2, 4);
    T_PS* takt1 = k->GetErsterPlatz();
    T_PS* takt3 = Nach(takt1, 16);
    TNotenSystem* erstes = k->GetAktSystem();
    ASSERT_EQ(erstes, takt1->TaktInfo->System.get());
    // From bar 3 on, one staff only.
    takt3->TaktInfo->System = std::make_unique<TNotenSystem>();
    takt3->TaktInfo->System->FuegeBlockEin(1)->FuegeNeueSpurEin(2);
    takt1->TaktInfo->SetSysNr(1, false);
    Nach(takt1, 8)->TaktInfo->SetSysNr(-1, false);
    takt3->TaktInfo->SetSysNr(2, false);
    Nach(takt1, 24)->TaktInfo->SetSysNr(-2, false);

    k->SetAktPlatz(Nach(takt1, 10));
    EXPECT_EQ(k->GetAktSystemNr(), 1);
    EXPECT_EQ(k->GetAktSystem(), erstes);
    k->SetAktPlatz(Nach(takt1, 27));
    EXPECT_EQ(k->GetAktSystemNr(), 2);
    EXPECT_EQ(k->GetAktSystem(), takt3->TaktInfo->System.get());
    int nummer = 0;
    EXPECT_EQ(k->GetAktZeile(nummer), takt3->TaktInfo->System->WelcheZeile(1));
    EXPECT_EQ(nummer, 1) << "voice 1 is not shown: the first line answers";

    // The part view shows the current voice's own system.
    k->SetAktStimme(2);
    k->SetEinzelstimmenmodus(true);
    EXPECT_EQ(k->GetAktSystem(), k->GetEinzelstimmenLayout(2).System.get());
    EXPECT_EQ(k->GetAktSystemNr(), 1); // SysNr2 is still -1
}

TEST(BlockStimmen, LinesFromCursorToMarkGiveTheirTracksOnce) {
    auto k = NeuePartitur(3);
    // Block 2 lists tracks 1 and 3 again, each on its own line.
    TNotenSystem* system = k->GetAktSystem();
    TZeilenBlock* block = system->FuegeBlockEin(2);
    block->FuegeNeueSpurEin(1);
    block->FuegeNeueSpurEin(3);
    block->SetMode(0, false);
    ASSERT_EQ(system->GetAnzZeilen(), 5);
    k->SetMarkierung(Nach(k->GetAktPlatz(), 3), 5);
    EXPECT_EQ(k->FuelleBlockStimmen(), 3);
    EXPECT_EQ(Spuren(*k), (std::vector<int>{1, 2, 3}));
    // Each entry keeps the voice's info next to its track.
    EXPECT_EQ(k->GetBlockStimmen().GetInfo(2), k->GetStimmInfo(2));

    // Hidden lines give nothing.
    system->WelcheZeile(2)->Sichtbar = 0;
    EXPECT_EQ(k->FuelleBlockStimmen(), 2);
    EXPECT_EQ(Spuren(*k), (std::vector<int>{1, 3}));
    system->WelcheZeile(2)->Sichtbar = 1;

    // A mark above the cursor's line spans the same lines.
    k->SetAktStimme(3);
    k->SetMarkierung(k->GetAktPlatz(), 1);
    EXPECT_EQ(k->FuelleBlockStimmen(), 3);
    // Cursor and mark on one line of one track.
    k->SetMarkierung(k->GetAktPlatz(), 3);
    EXPECT_EQ(k->FuelleBlockStimmen(), 1);
    EXPECT_EQ(Spuren(*k), (std::vector<int>{3}));
}

TEST(BlockStimmen, AtMostAsManyEntriesAsVoices) {
    auto k = NeuePartitur(4);
    TNotenSystem* system = k->GetAktSystem();
    TZeilenBlock* block = system->FuegeBlockEin(2);
    for (int spur : {4, 3, 2, 1})
        block->FuegeNeueSpurEin(spur);
    block->SetMode(0, false);
    k->SetMarkierung(k->GetAktPlatz(), 8);
    EXPECT_EQ(k->FuelleBlockStimmen(), 4);
    EXPECT_EQ(Spuren(*k), (std::vector<int>{1, 2, 3, 4}));
    // A default table takes tracks 1 to 4 once each. A repeat is refused, track 5 is refused even
    // when the table is empty, and GetSpur past the count yields 0.
    TBlockStimmen tabelle;
    for (int spur : {1, 2, 3, 4})
        EXPECT_TRUE(tabelle.Anfuegen(spur, nullptr));
    EXPECT_FALSE(tabelle.Anfuegen(1, nullptr));
    EXPECT_EQ(tabelle.GetSpur(5), 0);
    tabelle.Leeren();
    EXPECT_FALSE(tabelle.Anfuegen(5, nullptr));
    EXPECT_TRUE(tabelle.Anfuegen(2, nullptr));
    EXPECT_FALSE(tabelle.Anfuegen(2, nullptr));
    EXPECT_EQ(tabelle.GetAnzahl(), 1);
}

// On a polyphonic line only the current voice is taken once it has a note inside the span from
// cursor to mark; otherwise every voice of the line is taken.
TEST(BlockStimmen, PolyphonicLineActsOnTheCurrentVoiceWhenItHasNotes) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(3);
    vorgabe.Stimmen[1].PolyphonMitVoriger = true; // voices 1 and 2 on one staff
    auto k = ErzeugeNeueKomposition(vorgabe);
    T_PS* a = k->GetAktPlatz();
    k->SetAktStimme(2);
    k->SetMarkierung(Nach(a, 4), 1);
    // Voice 2 has nothing in the block yet: both voices of the line.
    EXPECT_EQ(k->FuelleBlockStimmen(), 2);
    EXPECT_EQ(Spuren(*k), (std::vector<int>{1, 2}));
    // A note of voice 2 beyond the block's end does not count...
    LegeNote(Nach(a, 4), 2, 55, 1680);
    EXPECT_EQ(k->FuelleBlockStimmen(), 2);
    // ...one inside it does.
    LegeNote(Nach(a, 2), 2, 55, 1680);
    EXPECT_EQ(k->FuelleBlockStimmen(), 1);
    EXPECT_EQ(Spuren(*k), (std::vector<int>{2}));
    // The same line with the ordinary roles is not a polyphonic line.
    TNotenZeile* zeile = k->GetAktSystem()->WelcheZeile(1);
    // As an ordinary line it gives both voices again, even though voice 2 has a note.
    zeile->Rolle[2] = TNotenZeile::RolleNormal;
    EXPECT_EQ(k->FuelleBlockStimmen(), 2);
    // A block over two lines.
    zeile->Rolle[2] = 2;
    k->SetMarkierung(Nach(a, 4), 2);
    EXPECT_EQ(k->FuelleBlockStimmen(), 3);
    EXPECT_EQ(Spuren(*k), (std::vector<int>{1, 2, 3}));
}

// A default-built composition starts with chord-tone mode and recording off and an empty block
// voice table.
TEST(Cursor, WindowFlagsStartOff) {
    TKomposition k;
    EXPECT_FALSE(k.Akkordtonmodus);
    EXPECT_FALSE(k.Aufnahme);
    EXPECT_EQ(k.GetBlockStimmen().GetAnzahl(), 0);
}
