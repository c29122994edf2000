/*
 * Exercises TKomposition as a chain of slices linked by Nachfolger and Vorgaenger. Bar-start
 * slices carry TaktInfo, which is linked back through VorigerTakt. The tests cover defaults, how
 * bars become eighth slices, inserting and deleting slices and bars, voice slots, the cursor's use
 * count (Sperre) that blocks deletion, layout groups, the MIDI mixer and identity numbers. They
 * also cover file names, the global step counter that stops runaway walks, deep copies of slices
 * with their bars, harmonies and notes, and the part index that TeileVerketten uses to relink the
 * chain.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "model/NotenSystem.h"
#include "model/Schrittzaehler.h"
#include "model/Sprachtexte.h"
#include "model/Vorgaben.h"

namespace {
// Counts from the given slice to the end of the chain; a null start gives 0.
int Plaetze(const T_PS* s) {
    int n = 0;
    for (; s; s = s->Nachfolger()) ++n;
    return n;
}

std::vector<int32_t> Dauern(const TKomposition& k) {
    std::vector<int32_t> d;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger()) d.push_back(s->Dauer);
    return d;
}
} // namespace

// An empty composition has no slices and no voices, but every one of the four voices already has
// its part-extract layout.
TEST(Komposition, NewCompositionHasItsDefaults) {
    TKomposition k;
    EXPECT_EQ(k.GetErsterPlatz(), nullptr);
    EXPECT_EQ(k.GetAktPlatz(), nullptr);
    EXPECT_EQ(k.GetAktStimme(), 1);
    EXPECT_EQ(k.AnzStimmen(), 0);
    EXPECT_EQ(k.LetzteStimme(), 0);
    EXPECT_EQ(k.ErsteStimme(), 4);
    EXPECT_EQ(k.GetAnzLayouts(), 0);
    EXPECT_EQ(&k.GetAktLayout(), &k.GetHauptlayout());
    EXPECT_EQ(k.GetHauptlayout().Name, Text(5));
    EXPECT_EQ(k.Titel, TTextblock{Text(4)});
    EXPECT_EQ(k.Komponist, TTextblock{Text(9)});
    EXPECT_EQ(k.Anmerkung, TTextblock{Text(8)});
    EXPECT_EQ(k.BearbeitetVon, TTextblock{Text(10)});
    // The default file name joins Text(4) with the program start counter taken from the settings.
    EXPECT_EQ(k.GetDateiname(), Text(4) + std::to_string(Vorgaben().Programmstartzaehler));
    EXPECT_GE(k.GetWerknummer(), 1);
    EXPECT_LE(k.GetWerknummer(), 32767);
    EXPECT_EQ(k.Rand, (std::array<int32_t, 4>{0, 0, 0, -70}));
    // Every voice has its part-extract layout with one block holding its track.
    for (int stimme = 1; stimme <= 4; ++stimme) {
        TNotenSystem& system = *k.GetEinzelstimmenLayout(stimme).System;
        ASSERT_EQ(system.GetAnzBloecke(), 1);
        EXPECT_TRUE(system.SpurExistiert(stimme));
        EXPECT_EQ(system.GetBlock(1)->GetMode(), 1);
    }
}

// Every slice is 1680 ticks whatever the metre, and a bar gets at least one. For example, 4/4
// gives 8 slices, 3/4 gives 6, 5/16 gives 2, and 7/128 and 3/0 each give 1.
TEST(Komposition, BarsAreEighthGridsOfTheirMetre) {
    struct Fall {
        int zaehler, nenner, plaetze;
    };
    for (Fall f : {Fall{4, 4, 8}, Fall{3, 8, 3}, Fall{5, 16, 2}, Fall{3, 4, 6}, Fall{6, 8, 6},
                   Fall{2, 2, 8}, Fall{7, 128, 1}, Fall{3, 0, 1}, Fall{1, 16, 1}}) {
        TKomposition k;
        T_PS* erster = k.NeueTakteAnhaengen(2, MacheTaktart(f.zaehler, f.nenner));
        SCOPED_TRACE(std::to_string(f.zaehler) + "/" + std::to_string(f.nenner));
        EXPECT_EQ(erster, k.GetErsterPlatz());
        EXPECT_EQ(k.AnzPlaetze(), 2 * f.plaetze);
        for (int32_t dauer : Dauern(k)) EXPECT_EQ(dauer, 1680);
        int taktanfaenge = 0;
        for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger()) taktanfaenge += s->IstTaktanfang();
        EXPECT_EQ(taktanfaenge, 2);
    }
}

TEST(Komposition, NewBarsAreLinkedToTheBarsAroundThem) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    T_PS* takt3 = k.NeueTakteAnhaengen(1, MacheTaktart(3, 4));
    // A bar inserted in the middle: after the last slice of bar 1.
    T_PS* ende1 = takt1;
    while (ende1->Nachfolger() != takt3) ende1 = ende1->Nachfolger();
    T_PS* takt2 = k.NeuerTakt(ende1, MacheTaktart(2, 4));
    EXPECT_EQ(takt2->TaktInfo->VorigerTakt, takt1->TaktInfo.get());
    EXPECT_EQ(takt3->TaktInfo->VorigerTakt, takt2->TaktInfo.get());
    // From bar 1 to the end there are 8 slices of 4/4, 4 of 2/4 and 6 of 3/4, which is 18.
    EXPECT_EQ(Plaetze(takt1), 8 + 4 + 6);
    EXPECT_EQ(takt3->Vorgaenger()->Nachfolger(), takt3);
    // A bar before the head becomes the new head.
    T_PS* takt0 = k.NeuerTakt(nullptr, MacheTaktart(1, 4));
    EXPECT_EQ(k.GetErsterPlatz(), takt0);
    EXPECT_EQ(takt1->TaktInfo->VorigerTakt, takt0->TaktInfo.get());
    EXPECT_EQ(takt0->Nachfolger()->Nachfolger(), takt1);
}

// Only four voice slots exist; a fifth is refused with -1 and does not replace one. For absent
// numbers, channel and program both report 1.
TEST(Komposition, VoiceSlotsAndQueriesForAbsentVoices) {
    TKomposition k;
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(k.NeueStimme(std::make_unique<TStimmInfo>()), n);
    auto fuenfte = std::make_unique<TStimmInfo>();
    fuenfte->Name = "zu viel";
    EXPECT_EQ(k.NeueStimme(std::move(fuenfte)), -1);
    EXPECT_EQ(k.AnzStimmen(), 4);
    EXPECT_EQ(k.GetStimmInfo(4)->Name, Text(2));
    EXPECT_EQ(k.GetStimmInfo(1)->Gruppe, Text(3));
    for (int n : {0, 5, -3, 99}) {
        EXPECT_FALSE(k.StimmeExistiert(n));
        EXPECT_EQ(k.GetStimmInfo(n), nullptr);
        EXPECT_EQ(k.GetMidiKanal(n), 1);
        EXPECT_EQ(k.GetProgramm(n), 1);
    }
}

// A raw stored number outside the existing voices is still read back as an existing voice, while a
// valid number is kept.
TEST(Komposition, CurrentVoiceIsAlwaysAUsableVoice) {
    TKomposition k;
    k.NeueStimme(std::make_unique<TStimmInfo>());
    k.NeueStimme(std::make_unique<TStimmInfo>());
    for (int gespeichert : {0, 9, -1, 3}) {
        k.SetAktStimmeRoh(gespeichert);
        const int stimme = k.GetAktStimme();
        EXPECT_TRUE(k.StimmeExistiert(stimme)) << gespeichert;
    }
    k.SetAktStimmeRoh(2);
    EXPECT_EQ(k.GetAktStimme(), 2);
}

// The cursor holds a use count on its slice. Moving the cursor releases the old slice and counts
// the new one.
TEST(Komposition, CursorKeepsUseCountsAndBarStart) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(2, MacheTaktart(4, 4));
    EXPECT_EQ(k.GetAktPlatz(), takt1);
    EXPECT_EQ(takt1->Sperre, 1);
    T_PS* dritter = takt1->Nachfolger()->Nachfolger();
    k.SetAktPlatz(dritter);
    EXPECT_EQ(takt1->Sperre, 0);
    EXPECT_EQ(dritter->Sperre, 1);
    EXPECT_EQ(k.GetAktTaktbeginn(), takt1);

    // A slice in use cannot be freed; once the cursor has left, it can.
    EXPECT_THROW(
        {
            try {
                // Deleting a slice with a nonzero count throws an EMetasatzException whose text is
                // DS.
                k.LoescheSlice(dritter);
            } catch (const EMetasatzException& e) {
                EXPECT_STREQ(e.what(), "DS");
                throw;
            }
        },
        EMetasatzException);
    // The refused delete left both 4/4 bars whole: 2 × 8 = 16 slices.
    EXPECT_EQ(k.AnzPlaetze(), 16);
    k.SetAktPlatz(takt1);
    k.LoescheSlice(dritter);
    EXPECT_EQ(k.AnzPlaetze(), 15);
    EXPECT_EQ(takt1->Nachfolger()->Nachfolger()->Vorgaenger(), takt1->Nachfolger());

    // The count saturates at 255 and stops at 0, so 300 calls either way neither wraps nor goes
    // negative.
    for (int i = 0; i < 300; ++i) takt1->Sperren();
    EXPECT_EQ(takt1->Sperre, 255);
    for (int i = 0; i < 300; ++i) takt1->Entsperren();
    EXPECT_EQ(takt1->Sperre, 0);
}

// Each 1/8 bar is a single slice, so each slice is a bar start. Deleting one relinks the next
// bar's VorigerTakt past it, and deleting the head makes the next slice the head.
TEST(Komposition, RemovingABarStartRelinksTheFollowingBar) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(3, MacheTaktart(1, 8));
    T_PS* takt2 = takt1->Nachfolger();
    T_PS* takt3 = takt2->Nachfolger();
    k.SetAktPlatz(takt3);
    k.LoescheSlice(takt2);
    EXPECT_EQ(takt3->TaktInfo->VorigerTakt, takt1->TaktInfo.get());
    k.LoescheSlice(takt1);
    EXPECT_EQ(k.GetErsterPlatz(), takt3);
    EXPECT_EQ(takt3->Vorgaenger(), nullptr);
    EXPECT_EQ(takt3->TaktInfo->VorigerTakt, nullptr);
}

// NeueLayoutgruppe returns the new group's number, or 0 when refused. It refuses in single-voice
// mode and after 20 groups.
TEST(Komposition, LayoutGroupsAreLimitedAndRefusedInSingleVoiceMode) {
    TKomposition k;
    k.SetEinzelstimmenmodus(true);
    EXPECT_EQ(k.NeueLayoutgruppe(), 0);
    EXPECT_EQ(&k.GetAktLayout(), &k.GetEinzelstimmenlayout());
    k.SetEinzelstimmenmodus(false);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(k.NeueLayoutgruppe(), i);
    EXPECT_EQ(k.NeueLayoutgruppe(), 0);
    EXPECT_EQ(k.GetAnzLayouts(), 20);
    EXPECT_EQ(&k.GetAktLayout(), k.GetLayoutgruppe(20));

    // Deleting the current group makes the full score current again, which is number 0.
    k.LoescheLayoutgruppe(20);
    EXPECT_EQ(k.GetAnzLayouts(), 19);
    EXPECT_EQ(&k.GetAktLayout(), &k.GetHauptlayout());
    EXPECT_EQ(k.GetAktLayoutNr(), 0);
    // A selection beyond the groups falls back to the full score.
    k.SetAktLayoutNr(42);
    EXPECT_EQ(&k.GetAktLayout(), &k.GetHauptlayout());
    EXPECT_EQ(k.GetAktLayoutNr(), 0);
}

// The mixer is read and set by two indexes.
TEST(Komposition, MidiMixerDefaultsAndLimits) {
    TKomposition k;
    EXPECT_EQ(k.Midi().GetProgramm(1, 1), 1);
    EXPECT_EQ(k.Midi().GetProgramm(2, 1), 57);
    EXPECT_EQ(k.Midi().GetProgramm(16, 2), 37);
    EXPECT_EQ(k.Midi().GetLautstaerke(5, 2), 90);
    EXPECT_EQ(k.Midi().GetPan(5, 1), 63);
    EXPECT_EQ(k.Midi().GetChorus(5, 1), 0);
    EXPECT_EQ(k.Midi().GetHall(5, 1), 63);
    // A program of 0 is ignored, and the earlier 58 stays.
    k.Midi().SetProgramm(3, 1, 0);
    EXPECT_EQ(k.Midi().GetProgramm(3, 1), 58) << "program 0 must leave the old value";
    k.Midi().SetProgramm(3, 1, 41);
    EXPECT_EQ(k.Midi().GetProgramm(3, 1), 41);
    // A first index of 17 or a second of 3 lies outside the table, so the write is dropped and a
    // read there gives 0.
    k.Midi().SetLautstaerke(17, 1, 5); // ignored, no out-of-range write
    k.Midi().SetLautstaerke(1, 3, 5);
    EXPECT_EQ(k.Midi().GetLautstaerke(17, 1), 0);
}

// The setting is read when the composition is built, so resetting it right afterwards still leaves
// 74 in the mixer. The reset also restores the global setting for the tests that follow.
TEST(Komposition, DefaultInstrumentsFromTheSettingsReplaceThePresets) {
    Vorgaben().Standardinstrument[2][4] = 74;
    TKomposition k;
    Vorgaben().Standardinstrument[2][4] = 0;
    EXPECT_EQ(k.Midi().GetProgramm(4, 2), 74);
    EXPECT_EQ(k.Midi().GetProgramm(4, 1), 59);
}

// 360 compositions stay open at once across three start counters. Each must get a distinct number
// from 1 to 32767, and the set's size proves no repeats.
TEST(Komposition, OpenCompositionsHaveDistinctIdentitiesThatFitTheFileField) {
    const int32_t alt = Vorgaben().Programmstartzaehler;
    std::vector<std::unique_ptr<TKomposition>> offen;
    std::set<int32_t> nummern;
    for (int32_t zaehler : {1, 1000, 40000}) {
        Vorgaben().Programmstartzaehler = zaehler;
        for (int i = 0; i < 120; ++i) {
            offen.push_back(std::make_unique<TKomposition>());
            const int32_t n = offen.back()->GetWerknummer();
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 32767);
            nummern.insert(n);
        }
    }
    Vorgaben().Programmstartzaehler = alt;
    EXPECT_EQ(nummern.size(), offen.size());
}

// Dokumentname drops the .vlm ending. A .vb name is stored with .vlm instead, and a name without
// an ending is kept as given.
TEST(Komposition, DocumentNameIgnoresBackupNames) {
    TKomposition k;
    k.SetDateiname("/home/a/Choral.vlm");
    EXPECT_EQ(k.Dokumentname(), "/home/a/Choral");
    k.SetDateiname("/home/a/Choral.vb");
    EXPECT_EQ(k.GetDateiname(), "/home/a/Choral.vlm");
    k.SetDateiname("/home/a/Lied");
    EXPECT_EQ(k.Dokumentname(), "/home/a/Lied");
}

// MaxSchritte - 1 steps pass. The next step throws Loop and resets the counter to 0, so a later
// walk works again.
TEST(Komposition, RunawayWalkRaisesLoop) {
    TKomposition k;
    T_PS* kopf = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    SchrittzaehlerZuruecksetzen();
    for (int32_t i = 1; i < MaxSchritte; ++i) GetNachfolger(kopf);
    try {
        GetNachfolger(kopf);
        FAIL() << "no Loop after " << MaxSchritte << " steps";
    } catch (const EMetasatzException& e) {
        EXPECT_STREQ(e.what(), "Loop");
    }
    EXPECT_EQ(Schrittzaehlerstand(), 0);
    EXPECT_NO_THROW(GetVorgaenger(kopf));
}

// 125000 bars of 8 slices give a million. Destroying the composition must free them all without
// exhausting the stack, even with the cursor on the last slice.
TEST(Komposition, LongChainsAreFreedWithoutDeepRecursion) {
    auto k = std::make_unique<TKomposition>();
    k->NeueTakteAnhaengen(125000, MacheTaktart(4, 4)); // a million slices
    EXPECT_EQ(k->AnzPlaetze(), 1000000);
    k->SetAktPlatz(k->GetLetzterPlatz());
    k.reset();
}

// The copy keeps Dauer and WertR but starts with a use count of 0 and no successor. TaktInfo comes
// along only when asked for, with its own Teil object.
TEST(Komposition, CopiedSliceTakesDurationValueAndOptionallyTheBar) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(3, 4));
    takt->Dauer = 840;
    takt->WertR = 7;
    takt->Sperre = 3;
    takt->TaktInfo->Teil = std::make_unique<TTeilInfo>();
    takt->TaktInfo->Teil->Name = "A";
    takt->TaktInfo->Status[2] = -4;
    auto ohne = k.KopiereSlice(*takt, false);
    EXPECT_EQ(ohne->Dauer, 840);
    EXPECT_EQ(ohne->WertR, 7);
    EXPECT_EQ(ohne->Sperre, 0);
    EXPECT_FALSE(ohne->TaktInfo);
    auto mit = k.KopiereSlice(*takt, true);
    ASSERT_TRUE(mit->TaktInfo);
    EXPECT_EQ(mit->TaktInfo->GetTaktart().Zaehler, 3);
    EXPECT_EQ(mit->TaktInfo->Status[2], -4);
    ASSERT_TRUE(mit->TaktInfo->Teil);
    EXPECT_NE(mit->TaktInfo->Teil.get(), takt->TaktInfo->Teil.get());
    EXPECT_EQ(mit->Nachfolger(), nullptr);
}

// Only DefinierterAkkord is copied; GlobalerAkkord is dropped. In the copy, Quellwert and
// Quellmarke are 0, each function is a new object, and an empty function stays empty.
TEST(Komposition, CopiedSliceTakesOnlyTheDefinedChordOfItsHarmony) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(3, 4));
    EXPECT_FALSE(k.KopiereSlice(*takt, false)->Harmonie);
    takt->Harmonie = std::make_unique<THarmonie>();
    takt->Harmonie->GlobalerAkkord = std::make_unique<TAkkord>();
    EXPECT_FALSE(k.KopiereSlice(*takt, false)->Harmonie) << "the analysis' chords are not copied";
    takt->Harmonie->DefinierterAkkord = std::make_unique<TAkkord>(5);
    TAkkord& definiert = *takt->Harmonie->DefinierterAkkord;
    definiert.Grundton = 2;
    definiert.Muster = 0b10001001;
    definiert.Quellmarke = 1;
    definiert.GetFunktion(1)->Stufe = 4;
    definiert.SetFunktion(2, nullptr);
    auto kopie = k.KopiereSlice(*takt, false);
    ASSERT_TRUE(kopie->Harmonie && kopie->Harmonie->DefinierterAkkord);
    EXPECT_FALSE(kopie->Harmonie->GlobalerAkkord);
    const TAkkord& a = *kopie->Harmonie->DefinierterAkkord;
    EXPECT_NE(&a, &definiert);
    EXPECT_EQ(a.Grundton, 2);
    EXPECT_EQ(a.Muster, 0b10001001);
    EXPECT_EQ(a.Quellwert, 0);
    EXPECT_EQ(a.Quellmarke, 0);
    ASSERT_TRUE(a.GetFunktion(1));
    EXPECT_NE(a.GetFunktion(1), definiert.GetFunktion(1));
    EXPECT_EQ(a.GetFunktion(1)->Stufe, 4);
    EXPECT_FALSE(a.GetFunktion(2));
}

namespace {
// Three bars of one eighth slice each, bars 2 and 3 starting parts.
T_PS* DreiTeile(TKomposition& k) {
    // Each 1/8 bar is one slice. The index has to be rebuilt with TeilindexAktualisieren after the
    // Teil entries are set.
    T_PS* kopf = k.NeueTakteAnhaengen(3, MacheTaktart(1, 8));
    kopf->Nachfolger()->TaktInfo->Teil = std::make_unique<TTeilInfo>();
    kopf->Nachfolger()->Nachfolger()->TaktInfo->Teil = std::make_unique<TTeilInfo>();
    k.TeilindexAktualisieren();
    return kopf;
}
} // namespace

// Entry 1 is the head and entries 2 and 3 are the part starts; numbers outside 1 to AnzTeile give
// null.
TEST(Komposition, PartIndexListsTheHeadAndEveryPartStart) {
    TKomposition k;
    T_PS* kopf = DreiTeile(k);
    EXPECT_EQ(k.AnzTeile(), 3);
    EXPECT_EQ(k.GetTeilanfang(1), kopf);
    EXPECT_EQ(k.GetTeilanfang(3), kopf->Nachfolger()->Nachfolger());
    EXPECT_EQ(k.GetTeilanfang(4), nullptr);
    EXPECT_EQ(k.GetTeilanfang(0), nullptr);
}

// Swapping entries 2 and 3 and relinking reorders the chain to a, c, b, and the bars' VorigerTakt
// links follow the new order.
TEST(Komposition, PartsAreRelinkedInIndexOrder) {
    TKomposition k;
    T_PS* a = DreiTeile(k);
    T_PS* b = a->Nachfolger();
    T_PS* c = b->Nachfolger();
    k.SetTeilanfang(2, c);
    k.SetTeilanfang(3, b);
    k.TeileVerketten();
    EXPECT_EQ(k.GetErsterPlatz(), a);
    EXPECT_EQ(a->Nachfolger(), c);
    EXPECT_EQ(c->Nachfolger(), b);
    EXPECT_EQ(b->Vorgaenger(), c);
    EXPECT_EQ(c->TaktInfo->VorigerTakt, a->TaktInfo.get());
    EXPECT_EQ(b->TaktInfo->VorigerTakt, c->TaktInfo.get());

    // An emptied entry drops that part; the cursor inside it is let go.
    k.SetAktPlatz(c);
    // The emptied entry removes part c's single slice, leaving 2. The cursor that was on c is
    // moved to the head.
    k.SetTeilanfang(2, nullptr);
    k.TeileVerketten();
    EXPECT_EQ(k.AnzPlaetze(), 2);
    EXPECT_EQ(k.GetErsterPlatz()->Nachfolger(), b);
    EXPECT_EQ(k.GetAktPlatz(), a);
}

// The head plus 449 part starts gives 450 entries.
TEST(Komposition, IndexHasNoFixedLimitOfParts) {
    TKomposition k;
    T_PS* kopf = k.NeueTakteAnhaengen(450, MacheTaktart(1, 8));
    for (T_PS* s = kopf->Nachfolger(); s; s = s->Nachfolger())
        s->TaktInfo->Teil = std::make_unique<TTeilInfo>(true);
    k.TeilindexAktualisieren();
    EXPECT_EQ(k.AnzTeile(), 450);
}

namespace {
TNoteR Ton(int tonhoehe, int32_t wert) {
    TNoteR r;
    r.SetTonhoehe(tonhoehe);
    r.SetNotenwert(wert);
    return r;
}
} // namespace

// A half note with a chord tone and a grace note over four eighth slices:
// the note at the first slice, fragments pointing back at it in the others.
TEST(Komposition, SlicesOwnTheirNotesAndCopiesAreDeep) {
    // The note goes into voice 2 of the first eighth slice. Each of the next three slices gets a
    // fragment that refers back to it, so 4 × 1680 = 6720 ticks are covered.
    auto k = std::make_unique<TKomposition>();
    T_PS* s = k->NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    auto note = std::make_unique<TNote>(Ton(60, 6720));
    note->Fragmentwert = 1680;
    ASSERT_EQ(note->AppendAkkordton(Ton(64, 6720)), TAnfuegeErgebnis::Angefuegt);
    ASSERT_EQ(note->AppendVerzierung(Ton(62, 210)), TAnfuegeErgebnis::Angefuegt);
    TNote* original = note.get();
    ASSERT_TRUE(s->SetPlatz(2, std::move(note)));
    T_PS* t = s;
    for (int i = 1; i < 4; ++i) {
        t = t->Nachfolger();
        auto fragment = std::make_unique<TNotenPlatz>();
        fragment->Fragmentwert = 1680;
        fragment->SetNotenVerweis(original);
        t->SetPlatz(2, std::move(fragment));
    }
    EXPECT_EQ(s->GetNote(2), original);
    // A fragment made with SetNotenVerweis reports fragment kind 1. Voice 1 is empty, and voice 9
    // is outside the slots, so both give null.
    EXPECT_EQ(t->GetPlatz(2)->GetFragmentart(), 1);
    EXPECT_EQ(s->GetPlatz(1), nullptr);
    EXPECT_EQ(s->GetPlatz(9), nullptr);

    // The copy owns a new note with its chord tone and grace note. Destroying the copy leaves the
    // original's grace note in place.
    auto kopie = k->KopiereSlice(*s, false);
    ASSERT_NE(kopie->GetNote(2), nullptr);
    EXPECT_NE(kopie->GetNote(2), original);
    EXPECT_EQ(kopie->GetNote(2)->GetTonhoehe(), 60);
    EXPECT_TRUE(kopie->GetNote(2)->HatAkkordton());
    EXPECT_EQ(kopie->GetNote(2)->AnzVerzierungsToene(), 1);
    kopie.reset();
    EXPECT_EQ(original->AnzVerzierungsToene(), 1);
    k.reset(); // the sanitizer build checks that nothing leaks or is freed twice
}
