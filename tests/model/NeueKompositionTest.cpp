/*
 * Checks that ErzeugeNeueKomposition turns a TNeueKompositionsVorgabe into a score whose voice
 * count, slice chain, first-bar part and staff system match the settings. Each test starts from
 * StandardVorgabe, changes some fields and inspects the composition it gets back. Bar lengths are
 * read by summing slice durations from one slice carrying TaktInfo to the next. The last test
 * writes the global Vorgaben() preset and restores the old value at its end, so other tests still
 * see that value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/Konsistenz.h"
#include "model/NeueKomposition.h"
#include "model/NotenSystem.h"
#include "model/Vorgaben.h"

TEST(NeueKomposition, PlainScoreGivesEveryVoiceItsOwnStaff) {
    // Three voices; the fields below replace the preset's metre, bar count, key signature (flats
    // as a negative count) and tempo.
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(3);
    vorgabe.Taktart_ = MacheTaktart(3, 4);
    vorgabe.Takte = 2;
    vorgabe.Vorzeichen = -3;
    vorgabe.Tempo = 72;
    auto k = ErzeugeNeueKomposition(vorgabe);

    EXPECT_EQ(k->AnzStimmen(), 3);
    EXPECT_EQ(k->GetStimmInfo(2)->MidiKanal, 2);
    // Two bars of 3/4 give 12 slices here, six per bar.
    EXPECT_EQ(k->AnzPlaetze(), 12);
    EXPECT_EQ(k->GetAktPlatz(), k->GetErsterPlatz());

    const TTaktInfo& takt = *k->GetErsterPlatz()->TaktInfo;
    ASSERT_TRUE(takt.Teil);
    EXPECT_EQ(takt.Teil->Vorzeichen, -3);
    EXPECT_EQ(takt.Teil->Grundton, 3); // E flat
    EXPECT_EQ(takt.Teil->Tempo, 72);
    EXPECT_FALSE(takt.Teil->isBehilfsteil());
    EXPECT_EQ(k->AnzTeile(), 1);

    ASSERT_TRUE(takt.System);
    const TNotenSystem& system = *takt.System;
    ASSERT_EQ(system.GetAnzBloecke(), 1);
    const TZeilenBlock& block = *system.GetBlock(1);
    EXPECT_TRUE(block.TaktstricheDurch);
    EXPECT_EQ(block.GetMode(), TZeilenBlock::ModusEinzeln);
    EXPECT_EQ(block.GetAnzZeilen(), 3);
    int nummer = 0;
    system.GetAktzeile(3, nummer);
    EXPECT_EQ(nummer, 3);
    // Every later bar finds the first bar's system and part.
    for (T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->TaktInfo) {
            EXPECT_EQ(s->TaktInfo->Get_AktSystem(), &system);
            EXPECT_EQ(s->TaktInfo->GetTeilInForce(), takt.Teil.get());
        }
}

TEST(NeueKomposition, VoiceChoicesShapeTheBlocks) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(4);
    vorgabe.Stimmen[0].Gesang = true;       // a vocal part alone in block 1
    vorgabe.Stimmen[1].EigenerBlock = true; // voices 2 and 3 share a staff
    vorgabe.Stimmen[2].PolyphonMitVoriger = true;
    auto k = ErzeugeNeueKomposition(vorgabe);
    const TNotenSystem& system = *k->GetErsterPlatz()->TaktInfo->System;

    // There are three blocks: voice 1 alone as a vocal block, voices 2 and 3 on one shared line in
    // ModusZusammen, and voice 4.
    ASSERT_EQ(system.GetAnzBloecke(), 3);
    EXPECT_TRUE(system.GetBlock(1)->Gesangsoption);
    // The vocal block does not draw bar lines through its staves.
    EXPECT_FALSE(system.GetBlock(1)->TaktstricheDurch);
    const TZeilenBlock& polyphon = *system.GetBlock(2);
    EXPECT_EQ(polyphon.GetMode(), TZeilenBlock::ModusZusammen);
    EXPECT_EQ(polyphon.GetAnzZeilen(), 1);
    // On the shared line, voices 2 and 3 take roles 1 and 2 in voice order.
    EXPECT_EQ(polyphon.GetGesamtzeile()->GetRolle(2), 1);
    EXPECT_EQ(polyphon.GetGesamtzeile()->GetRolle(3), 2);
    // The voice after a shared staff opens a block of its own.
    EXPECT_TRUE(system.GetBlock(3)->EnthaeltSpur(4));
}

TEST(NeueKomposition, AtMostFourVoices) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(4);
    // A fifth voice is appended, but the score still has four. StandardVorgabe likewise clamps 9
    // to 4 voices and 0 to 1.
    vorgabe.Stimmen.push_back(vorgabe.Stimmen.front());
    auto k = ErzeugeNeueKomposition(vorgabe);
    EXPECT_EQ(k->AnzStimmen(), 4);
    EXPECT_EQ(k->GetErsterPlatz()->TaktInfo->System->GetAnzSpurenGesamt(), 4);
    EXPECT_EQ(StandardVorgabe(9).Stimmen.size(), 4u);
    EXPECT_EQ(StandardVorgabe(0).Stimmen.size(), 1u);
}

// An upbeat is a first bar shorter than its metre; the full bars follow it
// and notes can be entered into it.
TEST(NeueKomposition, AnUpbeatOpensWithAShortBarBeforeTheFullBars) {
    // The upbeat lengths are a quarter, an eighth plus a sixteenth, and 210 ticks, each shorter
    // than the 10080-tick 3/4 bar.
    for (const int32_t auftakt : {Ticks::Viertel, Ticks::Achtel + Ticks::Sechzehntel, 210}) {
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(1);
        vorgabe.Taktart_ = MacheTaktart(3, 4);
        vorgabe.Takte = 2;
        vorgabe.Auftakt = auftakt;
        auto k = ErzeugeNeueKomposition(vorgabe);
        std::vector<int32_t> takte;
        for (T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger()) {
            // Each slice with TaktInfo starts a new sum; takte.back() relies on the first slice
            // carrying TaktInfo.
            if (s->TaktInfo) takte.push_back(0);
            takte.back() += s->Dauer;
        }
        EXPECT_EQ(takte, (std::vector<int32_t>{auftakt, 10080, 10080})) << auftakt;
        // The first bar's TaktInfo still reports the full metre length of 10080, not the upbeat's.
        EXPECT_EQ(k->GetErsterPlatz()->TaktInfo->GetTaktDauer(), 10080);
        EXPECT_EQ(PruefeKonsistenz(*k), std::nullopt) << auftakt;
    }
    // None of these counts as an upbeat: zero, a negative value, 100, a full bar, and more than a
    // bar. For each, IstAuftakt refuses it and the score has the same 6 slices.
    for (const int32_t keiner : {0, -210, 100, 10080, 20000}) {
        EXPECT_FALSE(IstAuftakt(MacheTaktart(3, 4), keiner)) << keiner;
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(1);
        vorgabe.Taktart_ = MacheTaktart(3, 4);
        vorgabe.Auftakt = keiner;
        EXPECT_EQ(ErzeugeNeueKomposition(vorgabe)->AnzPlaetze(), 6) << keiner;
    }
}

// The program's preset "Pausenautomatik voreingestellt" decides whether the
// voices of a new composition have their rests filled automatically.
TEST(NeueKomposition, TheRestAutomaticPresetReachesEveryNewVoice) {
    // The preset is global, so its old value is saved here and put back after both passes.
    const bool vorher = Vorgaben().PausenautomatikVoreingestellt;
    for (const bool an : {true, false}) {
        Vorgaben().PausenautomatikVoreingestellt = an;
        auto k = ErzeugeNeueKomposition(StandardVorgabe(3));
        for (int v = 1; v <= 3; ++v)
            EXPECT_EQ(k->GetStimmInfo(v)->KeinePausenAuffuellen, !an) << v;
    }
    Vorgaben().PausenautomatikVoreingestellt = vorher;
}
