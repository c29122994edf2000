/*
 * Exercises note entry on small scores built with the EingabeTestHilfen helpers: splitting a note,
 * clearing a voice over a span, filling and removing rests, checking tuplet placement, transposed
 * and refused pitches, and entry into the second voice of a shared line. Durations follow the
 * dotted-quarter comment below, 5040 = 1.5 × 3360, so 3360 is a quarter, 1680 an eighth, 840 a
 * sixteenth and 6720 a half. The first three tests also expect PruefeKonsistenz to return false
 * for the edited score.
 */
#include <gtest/gtest.h>

#include "EingabeTestHilfen.h"
#include "model/Konsistenz.h"
#include "model/SymbolEinfuegen.h"
#include "model/SymbolLokaleListen.h"

using namespace eingabetest;

TEST(Noteneingabe, NoteTeilenMakesTwoNotesWithTheChordAndFittingDivisions) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 1);
    T_PS* anfang = Takt(*k, 1);
    TNoteR r = Record(60, 5040);
    r.SetTeilung(1); // a dotted quarter
    ASSERT_EQ(NoteAmPlatzEinfuegen(anfang, 1, r, 0), 0);
    TNote* note = anfang->GetNote(1);
    note->AppendAkkordton(Record(64, 5040));
    // Splitting at 3360 after the start cuts the 5040 note into 3360 + 1680; the second part keeps
    // the pitch and the chord tone.
    T_PS* mitte = Vorruecken(anfang, 3360);
    NoteTeilen(mitte, 1);
    const TNote* zweite = mitte->GetNote(1);
    ASSERT_TRUE(zweite);
    EXPECT_EQ(note->Notenwert, 3360);
    EXPECT_EQ(note->Teilung, 0); // 3360 is not dotted
    EXPECT_EQ(zweite->Notenwert, 1680);
    EXPECT_EQ(zweite->Tonhoehe, 60);
    EXPECT_TRUE(zweite->TonhoeheExistiertImAkkord(64));
    EXPECT_FALSE(PruefeKonsistenz(*k));
}

TEST(Noteneingabe, ClearingTakesTheEntrySymbolsAndMergesOnlyEmptySlices) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 1, 2);
    T_PS* anfang = Takt(*k, 1);
    ASSERT_EQ(NoteAmPlatzEinfuegen(anfang, 1, Record(60, 840), 0), 0);
    ASSERT_EQ(NoteAmPlatzEinfuegen(Vorruecken(anfang, 840), 1, Record(62, 840), 0), 0);
    // Voice 2 ends on the sixteenth after the bar start: that boundary stays.
    ASSERT_EQ(NoteAmPlatzEinfuegen(anfang, 2, Record(48, 840), 0), 0);
    SymbolAnhaengen(anfang, 23, 1, 0);
    SymbolAnhaengen(anfang, 24, 1, 0);
    // Clearing voice 1 over 1680 removes both sixteenths and symbol 23 but keeps symbol 24, and
    // the first slice stays 840 long because the note of voice 2 still ends there.
    PlatzFreimachen(anfang, 1, 1680);
    EXPECT_FALSE(anfang->GetPlatz(1));
    EXPECT_FALSE(FindeArt(anfang->LokaleSymbole->GetListe(1), 23));
    EXPECT_TRUE(FindeArt(anfang->LokaleSymbole->GetListe(1), 24));
    EXPECT_EQ(anfang->Dauer, 840);
    EXPECT_FALSE(PruefeKonsistenz(*k));

    PlatzFreimachen(anfang, 2, 1680);
    EXPECT_EQ(anfang->Dauer, 1680); // now nothing needs the sixteenth boundary
    EXPECT_FALSE(PruefeKonsistenz(*k));
}

TEST(Noteneingabe, AutomaticRestsOfANonFillingVoiceAreColouredAndRemovedAlone) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 1);
    T_PS* anfang = Takt(*k, 1);
    T_PS* ende = Vorruecken(anfang, 6720);
    ASSERT_EQ(NoteAmPlatzEinfuegen(ende, 1, Record(60, 3360), 0), 0);
    ASSERT_EQ(NoteAmPlatzEinfuegen(anfang, 1, Record(-1, 3360), 0), 0); // a rest of the user
    // The gap from 3360 to the note at 6720 is filled with a rest, which this test recognises by
    // its Farbe of 7.
    FuelleMitPausen(anfang, 1, ende, true, false);
    const TNote* gefuellt = Vorruecken(anfang, 3360)->GetNote(1);
    ASSERT_TRUE(gefuellt);
    EXPECT_EQ(gefuellt->Tonhoehe, -1);
    EXPECT_EQ(gefuellt->Farbe, 7);

    // Only the filled rest goes; the rest entered at the start stays.
    AutoPausenEntfernen(anfang, ende, 1, true, false);
    EXPECT_TRUE(anfang->GetNote(1));
    EXPECT_FALSE(Vorruecken(anfang, 3360)->GetPlatz(1));
    EXPECT_FALSE(PruefeKonsistenz(*k));
}

TEST(Noteneingabe, TupletPlacementTest) {
    struct TFall {
        std::vector<std::pair<int32_t, int32_t>> davor; // offset, value entered first
        int32_t versatz;
        int32_t wert;
        bool angenommen;
        int32_t danach; // the value after an adjustment
    };
    const std::vector<TFall> faelle{
        {{}, 0, 1120, true, 1120},
        {{}, 840, 1120, false, 1120},
        {{{0, 1120}}, 1120, 1120, true, 1120},
        {{{0, 1120}, {1120, 1120}}, 2240, 1680, true, 1680},
        {{}, 3360, 336, true, 336},
        {{{0, 336}}, 336, 672, true, 336}, // adjusted to the quintuplet before
        {{}, 840, 1920, false, 1920},
        {{}, 0, 8960, false, 8960},
        {{}, 105, 1680, true, 1680},
    };
    for (const TFall& fall : faelle) {
        auto k = NeuePartitur(MacheTaktart(4, 4), 1);
        T_PS* anfang = Takt(*k, 1);
        for (auto [versatz, wert] : fall.davor)
            ASSERT_EQ(NoteAmPlatzEinfuegen(Vorruecken(anfang, versatz), 1, Record(60, wert), 0), 0);
        // TuplettPlatzPruefen takes the value by reference and may change it: 672 entered after a
        // 336 at the start comes back as 336.
        int32_t wert = fall.wert;
        EXPECT_EQ(
            TuplettPlatzPruefen(Vorruecken(anfang, fall.versatz), 1, wert, true, false, false),
            fall.angenommen)
            << fall.versatz << " " << fall.wert;
        EXPECT_EQ(wert, fall.danach);
    }
}

TEST(Noteneingabe, TranspositionPercussionAndPitchRange) {
    auto k = NeuePartitur();
    TStimmInfo& info = *k->GetStimmInfo(1);
    // With transposition 2, typed pitch 62 is stored as 60.
    info.Transposition[Partitur] = 2;
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(62, 3360)), 0);
    EXPECT_EQ(Takt(*k, 1)->GetNote(1)->Tonhoehe, 60);

    info.Schluessel[Partitur] = static_cast<int8_t>(253);
    ASSERT_EQ(Eingeben(*k, 1, 3360, Record(40, 3360)), 0);
    const TNote* trommel = Vorruecken(Takt(*k, 1), 3360)->GetNote(1);
    EXPECT_EQ(trommel->Kopfform, 12);
    EXPECT_EQ(trommel->Balken, 2);

    const std::string vorher = Abbild(*k);
    EXPECT_EQ(Eingeben(*k, 1, 6720, Record(1, 3360)), -1); // would sound below 0
    // The image is compared from its first newline on, so only its first line may differ after the
    // refused entry.
    EXPECT_EQ(Abbild(*k).substr(Abbild(*k).find('\n')), vorher.substr(vorher.find('\n')));
}

TEST(Noteneingabe, SecondVoiceOfTheLineTakesItsNoteWithTheTypedPitch) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(2);
    vorgabe.Stimmen[1].PolyphonMitVoriger = true;
    auto k = ErzeugeNeueKomposition(vorgabe);
    k->SetAktStimme(2);
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(50, 6720)), 0);
    k->SetAktStimme(1);
    k->SetAktPlatz(k->GetErsterPlatz());
    // The typed pitch 55 replaces that of the half note in voice 2, whose 6720 stays although 1680
    // was typed, and voice 1 gets no note.
    ASSERT_EQ(NoteEinfuegen(*k, Record(55, 1680), 0, true, 2), 0);
    const TNote* note = k->GetErsterPlatz()->GetNote(2);
    EXPECT_EQ(note->Tonhoehe, 55);
    EXPECT_EQ(note->Notenwert, 6720);
    EXPECT_FALSE(k->GetErsterPlatz()->GetPlatz(1));
}
