/*
 * Drives note entry through NoteEinfuegen, Eingeben and NoteAmPlatzEinfuegen, and checks the slice
 * chain that results: entries per bar, cursor position, consistency, and the calls made on the
 * entry hook. The helpers build a score with NeuePartitur and read it with Takt, EintraegeImTakt
 * and Abbild. Entries compare as TEintrag triples of offset in the bar, length and kind letter
 * ('N' note, 'R' rest, 'F' fragment). TAufzeichnung counts undo saves, rule checks and respacing
 * requests, and keeps messages. A refusal is checked by comparing Abbild before and after.
 */
#include <gtest/gtest.h>

#include "EingabeTestHilfen.h"
#include "model/Konsistenz.h"
#include "model/Sprachtexte.h"

using namespace eingabetest;

namespace {
// Records what entry asked of the window and of the follow-up work.
class TAufzeichnung : public TEingabeHaken {
  public:
    // Each override records the request instead of acting on it, so a test can count undo saves
    // and rule checks and read the bar count and messages.
    void SichereFuerRueckgaengig(TKomposition&, T_PS*, int) override { ++Sicherungen; }
    void AbstaendeErneuern(TKomposition&, T_PS*, int anzahl) override { Abstandstakte = anzahl; }
    void Regelpruefung(TKomposition&, T_PS*) override { ++Regelpruefungen; }
    void Meldung(const std::string& text) override { Meldungen.push_back(text); }
    int Sicherungen = 0;
    int Abstandstakte = 0;
    int Regelpruefungen = 0;
    std::vector<std::string> Meldungen;
};

// The streamed message is built only when the check fails, so *befund is read only when a finding
// exists.
void ErwarteKonsistent(const TKomposition& k) {
    const auto befund = PruefeKonsistenz(k);
    EXPECT_FALSE(befund) << *befund;
}

// Adds up the durations from the first slice up to ziel, not counting ziel itself. If ziel is not
// in the chain, the result is the whole length.
int32_t ZeitVonKopf(const TKomposition& k, const T_PS* ziel) {
    int32_t zeit = 0;
    for (const T_PS* s = k.GetErsterPlatz(); s && s != ziel; s = s->Nachfolger())
        zeit += s->Dauer;
    return zeit;
}
} // namespace

TEST(NoteEinfuegen, EntryAtTheEndOfTheScoreAppendsBarsAndKeepsEveryNote) {
    auto k = NeuePartitur();
    k->SetAktPlatz(k->GetErsterPlatz());
    // Three half notes from the start: two fill the 13440-tick bar, and the third makes entry
    // append bar 2.
    for (int ton : {60, 62, 64})
        ASSERT_EQ(NoteEinfuegen(*k, Record(ton, 6720), 0, true, 1), 0);
    ErwarteKonsistent(*k);
    EXPECT_EQ(EintraegeImTakt(*k, 1), (std::vector<TEintrag>{{0, 6720, 'N'}, {6720, 6720, 'N'}}));
    EXPECT_EQ(EintraegeImTakt(*k, 2), (std::vector<TEintrag>{{0, 6720, 'N'}}));
    EXPECT_EQ(Takt(*k, 2)->GetNote(1)->Tonhoehe, 64);
    // After the third note the cursor stands at 13440 + 6720.
    EXPECT_EQ(ZeitVonKopf(*k, k->GetCursorPlatz()), 13440 + 6720);
}

TEST(NoteEinfuegen, WholeNoteOnBeatThreeOfTheLastBarIsTiedIntoANewBar) {
    auto k = NeuePartitur();
    // A whole note at offset 6720 has only 6720 left in bar 1. The rest goes into a new bar as an
    // 'F' fragment, and the note keeps its Notenwert of 13440.
    ASSERT_EQ(Eingeben(*k, 1, 6720, Record(60, 13440)), 0);
    ErwarteKonsistent(*k);
    const TNote* note = Vorruecken(Takt(*k, 1), 6720)->GetNote(1);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Notenwert, 13440);
    EXPECT_EQ(EintraegeImTakt(*k, 2).front(), (TEintrag{0, 6720, 'F'}));
    EXPECT_EQ(ZeitVonKopf(*k, k->GetCursorPlatz()), 6720 + 13440);
}

TEST(NoteEinfuegen, CursorOnTheLastSliceAppendsABarOfEightEighths) {
    auto k = NeuePartitur();
    const int vorher = k->AnzPlaetze();
    // 11760 is 13440 − 1680, the start of the last eighth. An eighth there ends the score, so a
    // bar is appended and the cursor lands on its first slice.
    ASSERT_EQ(Eingeben(*k, 1, 11760, Record(67, 1680)), 0);
    ErwarteKonsistent(*k);
    // At least eight more slices: the appended bar of eight eighths.
    EXPECT_GE(k->AnzPlaetze(), vorher + 8);
    EXPECT_EQ(k->GetCursorPlatz(), Takt(*k, 2));
}

TEST(NoteEinfuegen, AnyValueOnTheLastSliceAppendsABarFirst) {
    // However short the note, the cursor has a slice after it to move on to.
    for (const int32_t wert : {840, 420, 1120}) {
        auto k = NeuePartitur();
        T_PS* letzter = k->GetLetzterPlatz();
        // versatz is the start of the last slice, whatever its length, so each value is entered on
        // that slice.
        const int32_t versatz = 13440 - letzter->Dauer;
        ASSERT_EQ(Eingeben(*k, 1, versatz, Record(67, wert)), 0) << wert;
        ErwarteKonsistent(*k);
        ASSERT_NE(Takt(*k, 2), nullptr) << wert;
        EXPECT_EQ(ZeitVonKopf(*k, k->GetCursorPlatz()), versatz + wert) << wert;
        // Entry has added a bar after the note, so the cursor always has a successor.
        EXPECT_NE(k->GetCursorPlatz()->Nachfolger(), nullptr) << wert;
    }
}

TEST(NoteEinfuegen, TripletClearingMeasuresTheFollowingEntryCutAtTheNewNotesEnd) {
    // Triplet eighths at 0, 1120, 2240; an eighth at 0 clears the first
    // triplet and the second, measured up to the eighth's end (560 + 1680),
    // not the whole of the second (1120 + 1680, which would cut into the
    // third): the third triplet eighth stays whole.
    auto k = NeuePartitur(MacheTaktart(4, 4), 2);
    for (const int32_t versatz : {0, 1120, 2240})
        ASSERT_EQ(Eingeben(*k, 1, versatz, Record(60, 1120)), 0);
    ASSERT_EQ(Eingeben(*k, 1, 3360, Record(65, 3360)), 0);
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(62, 1680)), 0);
    ErwarteKonsistent(*k);
    // The eighth at 0 replaces the first two triplet eighths, leaving 2240–3360 to the third and
    // the quarter from 3360 untouched.
    EXPECT_EQ(EintraegeImTakt(*k, 1),
              (std::vector<TEintrag>{{0, 1680, 'N'}, {2240, 1120, 'N'}, {3360, 3360, 'N'}}));
}

TEST(NoteEinfuegen, WholeRestAtTheStartOfAThreeFourBarFillsTheBar) {
    auto k = NeuePartitur(MacheTaktart(3, 4), 2);
    // A rest of 13440 in a 3/4 bar is cut to the bar's 10080.
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(-1, 13440)), 0);
    ErwarteKonsistent(*k);
    EXPECT_EQ(EintraegeImTakt(*k, 1), (std::vector<TEintrag>{{0, 10080, 'R'}}));
}

TEST(NoteEinfuegen, SliceLevelRefusalsLeaveTheChainAsItWas) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 2);
    T_PS* takt = Takt(*k, 1);
    T_PS* ersatz = Vorruecken(takt, 1680);
    // Platzflag set to 1 makes this slice a spare slice.
    ersatz->Platzflag = 1;
    struct TFall {
        T_PS* platz;
        int32_t wert;
        int modus;
        int erwartet;
    };
    // Cases: a zero value, a value over GroessterEingabewert, a negative value, a spare slice,
    // three tuplets that do not fit where they are entered, and a grace note with no note to
    // attach to.
    const std::vector<TFall> faelle{
        {takt, 0, 0, Eingabeergebnis::OhneNeuePosition},
        {takt, GroessterEingabewert + 1, 0, Eingabeergebnis::WertUngueltig},
        {takt, -5, 0, Eingabeergebnis::WertUngueltig},
        {ersatz, 1680, 0, Eingabeergebnis::Platzhalterplatz},
        {Vorruecken(takt, 840), 1120, 0, Eingabeergebnis::TuplettAbgelehnt},
        {Vorruecken(takt, 840), 336, 0, Eingabeergebnis::TuplettAbgelehnt},
        {takt, 8960, 0, Eingabeergebnis::TuplettAbgelehnt},
        {takt, 840, Eingabemodus::Vorschlag, Eingabeergebnis::KeineNoteFuerVorschlag},
    };
    // The same score is used for every case; this works only because each refusal must leave
    // Abbild unchanged.
    for (const TFall& fall : faelle) {
        const std::string vorher = Abbild(*k);
        EXPECT_EQ(NoteAmPlatzEinfuegen(fall.platz, 1, Record(60, fall.wert), fall.modus),
                  fall.erwartet)
            << "value " << fall.wert;
        EXPECT_EQ(Abbild(*k), vorher) << "value " << fall.wert;
    }
}

TEST(NoteEinfuegen, RefusedTupletShowsItsTextAndChangesNothing) {
    struct TFall {
        int32_t versatz;
        int32_t wert;
        int teilung;
        std::string text;
    };
    const std::vector<TFall> faelle{
        {840, 1120, 0, Text(11)},
        {0, 8960, 0, Text(11)},
        {1680, 1920, 0, Text(12)},
        {1680, 672, 0, Text(13)},
    };
    // Each refused tuplet produces exactly one message, its own Text entry, and no undo save, so
    // nothing was committed.
    for (const TFall& fall : faelle) {
        auto k = NeuePartitur();
        TAufzeichnung aufzeichnung;
        TEingabeUmgebung umgebung;
        umgebung.Haken = &aufzeichnung;
        T_PS* platz = Vorruecken(Takt(*k, 1), fall.versatz);
        k->SetAktPlatz(platz);
        const std::string vorher = Abbild(*k);
        TNoteR r = Record(60, fall.wert);
        r.SetTeilung(static_cast<uint8_t>(fall.teilung));
        EXPECT_EQ(NoteEinfuegen(*k, r, 2, true, 1, umgebung), Eingabeergebnis::TuplettAbgelehnt);
        EXPECT_EQ(Abbild(*k), vorher) << fall.wert;
        EXPECT_EQ(aufzeichnung.Sicherungen, 0);
        ASSERT_EQ(aufzeichnung.Meldungen.size(), 1u);
        EXPECT_EQ(aufzeichnung.Meldungen.front(), fall.text);
        EXPECT_FALSE(fall.text.empty());
    }
}

TEST(NoteEinfuegen, QuietEntryShowsNoMessage) {
    auto k = NeuePartitur();
    TAufzeichnung aufzeichnung;
    TEingabeUmgebung umgebung;
    umgebung.Haken = &aufzeichnung;
    // Leise suppresses the message, but the result is still TuplettAbgelehnt.
    umgebung.Schalter.Leise = true;
    EXPECT_EQ(Eingeben(*k, 1, 840, Record(60, 1120), 0, &umgebung),
              Eingabeergebnis::TuplettAbgelehnt);
    EXPECT_TRUE(aufzeichnung.Meldungen.empty());
}

TEST(NoteEinfuegen, RegisterQuestionDeclinedLeavesTheScoreUnchanged) {
    for (bool antwort : {false, true}) {
        auto k = NeuePartitur();
        // Voice 1's lowest pitch is set to 47, so pitch 30 is outside its range. With
        // Stimmumfangpruefung on, entry asks TFesteAntwort, which gives the fixed answer. A
        // refusal returns -1 and changes nothing; acceptance enters 30.
        k->GetStimmInfo(1)->Tonlage.Tiefster = 47;
        TFesteAntwort frage(antwort);
        TEingabeUmgebung umgebung;
        umgebung.Schalter.Stimmumfangpruefung = true;
        umgebung.Frage = &frage;
        k->SetAktPlatz(k->GetErsterPlatz());
        const std::string vorher = Abbild(*k);
        const int ergebnis = NoteEinfuegen(*k, Record(30, 3360), 0, true, 1, umgebung);
        if (!antwort) {
            EXPECT_EQ(ergebnis, -1);
            EXPECT_EQ(Abbild(*k), vorher);
        } else {
            EXPECT_EQ(ergebnis, 0);
            EXPECT_EQ(k->GetErsterPlatz()->GetNote(1)->Tonhoehe, 30);
        }
    }
}

TEST(NoteEinfuegen, ChordTonesAreAddedRemovedAndRefusedBeyondTheLimit) {
    auto k = NeuePartitur();
    // A half note on beat 4, tied into the next bar.
    ASSERT_EQ(Eingeben(*k, 1, 10080, Record(60, 6720)), 0);
    T_PS* anfang = Vorruecken(Takt(*k, 1), 10080);
    // AkkordtonWeiter fills the chord up to the six-tone limit, and the fragment in bar 2 mirrors
    // every tone.
    for (int ton = 61; ton <= 66; ++ton)
        EXPECT_EQ(Eingeben(*k, 1, 10080, Record(ton, 6720), Eingabemodus::AkkordtonWeiter), 0);
    const TNote* note = anfang->GetNote(1);
    EXPECT_EQ(note->getAnzAkkordToene(), 6);
    const TNotenPlatz* fragment = Takt(*k, 2)->GetPlatz(1);
    ASSERT_TRUE(fragment && !fragment->IstNote());
    EXPECT_EQ(fragment->getAnzAkkordToene(), 6);
    ErwarteKonsistent(*k);

    TAufzeichnung aufzeichnung;
    TEingabeUmgebung umgebung;
    umgebung.Haken = &aufzeichnung;
    k->SetAktPlatz(anfang);
    const std::string vorher = Abbild(*k);
    // A seventh tone in Akkordton mode returns -1, leaves the score unchanged and shows one
    // message.
    EXPECT_EQ(NoteEinfuegen(*k, Record(70, 6720), Eingabemodus::Akkordton, true, 1, umgebung), -1);
    EXPECT_EQ(Abbild(*k), vorher);
    EXPECT_EQ(aufzeichnung.Meldungen.size(), 1u);

    // A pitch already in the chord leaves it, in the fragment too.
    EXPECT_EQ(Eingeben(*k, 1, 10080, Record(63, 6720), Eingabemodus::Akkordton), 0);
    EXPECT_FALSE(note->TonhoeheExistiertImAkkord(63));
    EXPECT_EQ(fragment->getAnzAkkordToene(), 5);
    EXPECT_FALSE(fragment->TonhoeheExistiertImAkkord(63));
    ErwarteKonsistent(*k);
}

TEST(NoteEinfuegen, ChordToneWithoutANoteEntersANote) {
    auto k = NeuePartitur();
    // Akkordton mode on an empty slice enters a plain note.
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(60, 3360), Eingabemodus::Akkordton), 0);
    EXPECT_EQ(k->GetErsterPlatz()->GetNote(1)->Tonhoehe, 60);
    ErwarteKonsistent(*k);
}

TEST(NoteEinfuegen, GraceNotesNeedANoteAndMarkTheSlice) {
    auto k = NeuePartitur();
    // A grace note with no note in the slice is refused with -3.
    EXPECT_EQ(Eingeben(*k, 1, 0, Record(62, 840), Eingabemodus::Vorschlag), -3);
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(60, 3360)), 0);
    EXPECT_EQ(Eingeben(*k, 1, 0, Record(62, 840), Eingabemodus::Vorschlag), 0);
    // VorschlagAkkordton adds 65 to the grace note just entered, not to the main note, so there is
    // still one ornament tone.
    EXPECT_EQ(Eingeben(*k, 1, 0, Record(65, 840), Eingabemodus::VorschlagAkkordton), 0);
    const TNote* note = k->GetErsterPlatz()->GetNote(1);
    EXPECT_EQ(note->AnzVerzierungsToene(), 1);
    EXPECT_TRUE(note->GetVerzierung()->TonhoeheExistiertImAkkord(65));
    ASSERT_TRUE(k->GetErsterPlatz()->LokaleSymbole);
    EXPECT_TRUE(FindeArt(k->GetErsterPlatz()->LokaleSymbole->GetListe(1), 24));
    EXPECT_EQ(k->GetCursorPlatz(), k->GetErsterPlatz()); // grace notes keep the cursor
}

TEST(NoteEinfuegen, PitchOnlyEntryChangesTheCoveringNote) {
    auto k = NeuePartitur();
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(60, 6720)), 0);
    const std::string vorher = Abbild(*k);
    TEingabeUmgebung umgebung;
    // With NurTonhoeheBeiTasten on, a key at offset 3360 inside the half note at 0 changes only
    // that note's pitch; the bar still holds a single 6720 note.
    umgebung.Schalter.NurTonhoeheBeiTasten = true;
    EXPECT_EQ(Eingeben(*k, 1, 3360, Record(67, 1680), Eingabemodus::Interaktiv, &umgebung), 0);
    EXPECT_EQ(k->GetErsterPlatz()->GetNote(1)->Tonhoehe, 67);
    EXPECT_EQ(EintraegeImTakt(*k, 1), (std::vector<TEintrag>{{0, 6720, 'N'}}));
}

TEST(NoteEinfuegen, RestsFillTheGapBeforeTheNoteUnlessTheBarIsLeftToTheUser) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 2);
    // A note on beat 4 leaves a gap of 10080 before it. This gap is filled by a rest at 0 that
    // continues as fragments at 3360 and 6720.
    ASSERT_EQ(Eingeben(*k, 1, 10080, Record(60, 3360)), 0);
    EXPECT_EQ(EintraegeImTakt(*k, 1),
              (std::vector<TEintrag>{
                  {0, 3360, 'R'}, {3360, 3360, 'F'}, {6720, 3360, 'F'}, {10080, 3360, 'N'}}));

    // With voice 1's Status in bar 2 set to -100, no rest is filled before the note.
    Takt(*k, 2)->TaktInfo->Status[1] = -100;
    ASSERT_EQ(Eingeben(*k, 2, 6720, Record(60, 3360)), 0);
    EXPECT_EQ(EintraegeImTakt(*k, 2), (std::vector<TEintrag>{{6720, 3360, 'N'}}));
    ErwarteKonsistent(*k);
}

TEST(NoteEinfuegen, StatusMinus101IsResetAndTheBarFilled) {
    auto k = NeuePartitur();
    // Entry resets -101 to 1 and fills the gap with a rest.
    Takt(*k, 1)->TaktInfo->Status[1] = -101;
    ASSERT_EQ(Eingeben(*k, 1, 3360, Record(60, 3360)), 0);
    EXPECT_EQ(Takt(*k, 1)->TaktInfo->Status[1], 1);
    EXPECT_EQ(EintraegeImTakt(*k, 1).front(), (TEintrag{0, 3360, 'R'}));
}

TEST(NoteEinfuegen, QuarterRestOnBeatTwoStaysOneQuarterRest) {
    auto k = NeuePartitur();
    // The gap before the rest gets a quarter rest of its own; the two rests are not merged.
    ASSERT_EQ(Eingeben(*k, 1, 3360, Record(-1, 3360)), 0);
    EXPECT_EQ(EintraegeImTakt(*k, 1), (std::vector<TEintrag>{{0, 3360, 'R'}, {3360, 3360, 'R'}}));
}

TEST(NoteEinfuegen, SpacingHookGetsTheBarsToReSpaceAlsoInBarsShorterThanAnEighth) {
    struct TFall {
        Taktart taktart;
        int erwartet; // 12 ÷ max(1, eighth slots) + 1, and one bar more for the spacing
    };
    for (const TFall& fall :
         {TFall{MacheTaktart(4, 4), 12 / 8 + 1 + 1}, TFall{MacheTaktart(1, 16), 12 + 1 + 1},
          TFall{MacheTaktart(3, 32), 12 + 1 + 1}}) {
        auto k = NeuePartitur(fall.taktart, 2);
        TAufzeichnung aufzeichnung;
        TEingabeUmgebung umgebung;
        umgebung.Haken = &aufzeichnung;
        ASSERT_EQ(Eingeben(*k, 1, 0, Record(60, 420), 0, &umgebung), 0);
        EXPECT_EQ(aufzeichnung.Abstandstakte, fall.erwartet);
        // Each entry makes one rule check and one undo save.
        EXPECT_EQ(aufzeichnung.Regelpruefungen, 1);
        EXPECT_EQ(aufzeichnung.Sicherungen, 1);
        ErwarteKonsistent(*k);
    }
}

TEST(NoteEinfuegen, VoiceInACounterTimeSignatureCountsItsOwnQuarters) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 2);
    // Voice 1 gets its own 3/4 inside the 4/4 bar, so each of its quarters covers 13440 / 3 = 4480
    // ticks. Three quarters fill the bar, and the cursor moves to bar 2.
    Takt(*k, 1)->TaktInfo->Settaktart(MacheTaktart(3, 4), 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Eingeben(*k, 1, i * 4480, Record(60 + i, 3360)), 0);
    ErwarteKonsistent(*k);
    EXPECT_EQ(EintraegeImTakt(*k, 1),
              (std::vector<TEintrag>{{0, 4480, 'N'}, {4480, 4480, 'N'}, {8960, 4480, 'N'}}));
    EXPECT_EQ(Takt(*k, 1)->GetNote(1)->GetFragmentwert(), 3360); // written as a quarter
    EXPECT_EQ(k->GetCursorPlatz(), Takt(*k, 2));
}

TEST(NoteEinfuegen, TiedEntryJoinsTheSameChordAndTiesADifferentOne) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 2);
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(60, 3360)), 0);
    TNoteR gebunden = Record(60, 3360);
    // A tied entry of the same pitch extends the note to 6720; its second quarter becomes a
    // fragment.
    gebunden.SetBindung(1);
    ASSERT_EQ(NoteEinfuegen(*k, gebunden, 0, true, 1), 0);
    EXPECT_EQ(k->GetErsterPlatz()->GetNote(1)->Notenwert, 6720);
    EXPECT_EQ(EintraegeImTakt(*k, 1), (std::vector<TEintrag>{{0, 3360, 'N'}, {3360, 3360, 'F'}}));
    ErwarteKonsistent(*k);

    TNoteR anders = Record(62, 3360);
    anders.SetBindung(1);
    // A tied entry of a different pitch leaves the first note at 6720, and the entry at 3360 now
    // carries a tie.
    ASSERT_EQ(NoteEinfuegen(*k, anders, 0, true, 1), 0);
    EXPECT_EQ(k->GetErsterPlatz()->GetNote(1)->Notenwert, 6720);
    EXPECT_NE(Vorruecken(Takt(*k, 1), 3360)->GetPlatz(1)->Haltebogen1 +
                  Vorruecken(Takt(*k, 1), 3360)->GetPlatz(1)->Haltebogen2,
              0);
    ErwarteKonsistent(*k);
}

TEST(NoteEinfuegen, FreeLengthBarGrowsWithTheNotes) {
    Taktart frei = MacheTaktart(4, 4);
    // OptionF = 1 makes the bar's length free. The whole note and the half note both stay in bar 1
    // (20160 ticks), no bar 2 is made, and the last slice gets Platzflag set.
    frei.OptionF = 1;
    auto k = NeuePartitur(frei, 1);
    ASSERT_EQ(Eingeben(*k, 1, 0, Record(60, 13440)), 0);
    ASSERT_EQ(NoteEinfuegen(*k, Record(62, 6720), 0, true, 1), 0);
    ErwarteKonsistent(*k);
    EXPECT_EQ(EintraegeImTakt(*k, 1), (std::vector<TEintrag>{{0, 13440, 'N'}, {13440, 6720, 'N'}}));
    EXPECT_EQ(Takt(*k, 2), nullptr);
    const T_PS* letzter = k->GetLetzterPlatz();
    EXPECT_TRUE(letzter->Platzflag);
}

TEST(NoteEinfuegen, EntryOnASpareSliceMovesToTheNextSlice) {
    auto k = NeuePartitur(MacheTaktart(4, 4), 1);
    T_PS* letzter = k->GetLetzterPlatz();
    letzter->Platzflag = 1;
    k->SetAktPlatz(letzter);
    // The spare slice is the last: there is no next slice to move to.
    EXPECT_EQ(NoteEinfuegen(*k, Record(60, 1680), 0, true, 1), Eingabeergebnis::Platzhalterplatz);
    ErwarteKonsistent(*k);
}

TEST(NoteEinfuegen, ShiftingEntryMovesTheFollowingNotesOn) {
    auto k = NeuePartitur();
    k->SetAktPlatz(k->GetErsterPlatz());
    for (int ton : {60, 62, 64, 65})
        ASSERT_EQ(NoteEinfuegen(*k, Record(ton, 3360), 0, true, 1), 0);
    ASSERT_EQ(Eingeben(*k, 1, 3360, Record(67, 3360), Eingabemodus::Verschieben), 0);
    ErwarteKonsistent(*k);
    std::vector<int> toene;
    for (T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger())
        if (const TNote* note = s->GetNote(1)) toene.push_back(note->Tonhoehe);
    EXPECT_EQ(toene, (std::vector<int>{60, 67, 62, 64, 65}));
    EXPECT_EQ(EintraegeImTakt(*k, 2).front(), (TEintrag{0, 3360, 'N'}));
    EXPECT_EQ(ZeitVonKopf(*k, k->GetCursorPlatz()), 6720);
}

TEST(NoteEinfuegen, GrowingAFreeLengthBarKeepsOtherVoicesTiedOverTheBarLine) {
    Taktart frei = MacheTaktart(4, 4);
    frei.OptionF = 1;
    auto k = NeuePartitur(frei, 2, 2);
    T_PS* beat4 = Vorruecken(Takt(*k, 1), 10080);
    // Voice 2 gets a half note on beat 4 that runs past the bar line into bar 2.
    ASSERT_EQ(NoteAmPlatzEinfuegen(beat4, 2, Record(48, 6720), 0), 0);
    ASSERT_FALSE(Takt(*k, 2)->GetPlatz(2)->IstNote()); // tied into bar 2
    // A whole note from 3360 ends at 16800, beyond 13440, so the free bar grows. Voice 2's note is
    // then split into two notes of 48 whose values still add up to 6720, and the first of them
    // carries a tie.
    ASSERT_EQ(Eingeben(*k, 1, 3360, Record(60, 13440)), 0);
    ErwarteKonsistent(*k);
    const TNote* vorne = beat4->GetNote(2);
    const TNote* hinten = Takt(*k, 2)->GetNote(2);
    ASSERT_TRUE(vorne && hinten);
    EXPECT_EQ(vorne->Notenwert + hinten->Notenwert, 6720);
    EXPECT_EQ(hinten->Tonhoehe, 48);
    EXPECT_NE(vorne->Haltebogen1 + vorne->Haltebogen2, 0);
}
