// Slice primitives: bar, voice and time steps, splitting.
#include <gtest/gtest.h>

#include "NavigationTestHilfen.h"
#include "model/Ausnahmen.h"
#include "model/Konsistenz.h"
#include "model/Schrittzaehler.h"

using namespace navtest;

namespace {
// The n-th slice (0-based) from s.
T_PS* Nach(T_PS* s, int n) {
    for (int i = 0; i < n && s; ++i)
        s = s->Nachfolger();
    return s;
}

void ErwarteKonsistent(const TKomposition& k) {
    const auto befund = PruefeKonsistenz(k);
    EXPECT_FALSE(befund.has_value()) << *befund;
}
} // namespace

TEST(NavigationTakt, BarStartEndAndTimeInBar) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    T_PS* takt2 = k.NeueTakteAnhaengen(1, MacheTaktart(3, 4));
    T_PS* fuenfter = Nach(takt1, 5);
    EXPECT_TRUE(IstTaktanfang(takt1));
    EXPECT_FALSE(IstTaktanfang(fuenfter));
    EXPECT_FALSE(IstTaktanfang(nullptr));
    EXPECT_EQ(GetTaktanfang(fuenfter), takt1);
    EXPECT_EQ(GetTaktanfang(takt2), takt2);
    EXPECT_EQ(GetTaktende(takt1), Nach(takt1, 7));
    EXPECT_EQ(GetTaktende(fuenfter), Nach(takt1, 7));
    EXPECT_EQ(GetTaktende(takt2), k.GetLetzterPlatz());
    EXPECT_EQ(GetZeitImTakt(fuenfter), 5 * 1680);
    EXPECT_EQ(GetZeitImTakt(takt2), 0);
    EXPECT_EQ(GetZeitImTakt(Nach(takt2, 3)), 3 * 1680);
    EXPECT_EQ(GetTaktanfang(nullptr), nullptr);
    EXPECT_EQ(GetTaktende(nullptr), nullptr);
    EXPECT_EQ(GetZeitImTakt(nullptr), 0);
}

TEST(NavigationTakt, BarStartIsSearchedAtMost400SlicesBack) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(1, 8));
    for (int i = 0; i < 450; ++i)
        k.GetLetzterPlatz()->HaengeAn(std::make_unique<T_PS>());
    EXPECT_EQ(GetTaktanfang(Nach(takt, 400)), takt);
    EXPECT_EQ(GetTaktanfang(Nach(takt, 401)), nullptr);
    // The time in the bar is still the sum back to the bar start.
    EXPECT_EQ(GetZeitImTakt(Nach(takt, 401)), 401 * 1680);
}

TEST(NavigationTakt, NearestBarStartSwitchesAtHalfTheBar) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(2, MacheTaktart(4, 4));
    T_PS* takt2 = Nach(takt1, 8);
    T_PS* vorher = Vorruecken(takt1, 6719);
    T_PS* mitte = Vorruecken(takt1, 6720);
    ASSERT_NE(vorher, nullptr);
    EXPECT_EQ(GetZeitImTakt(vorher), 6719);
    EXPECT_EQ(GetNaechsterTaktanfang(vorher), takt1);
    EXPECT_EQ(GetNaechsterTaktanfang(mitte), takt2);
    EXPECT_EQ(GetNaechsterTaktanfang(takt1), takt1);
    // In the last bar the second half has no next bar start.
    EXPECT_EQ(GetNaechsterTaktanfang(k.GetLetzterPlatz()), nullptr);
    EXPECT_EQ(GetNaechsterTaktanfang(nullptr), nullptr);
}

TEST(NavigationTakt, CountsBarStartsUpToTheEndOfTheLastBar) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(4, MacheTaktart(2, 4));
    T_PS* takt3 = Nach(takt1, 8);
    EXPECT_EQ(AnzTaktanfaenge(takt1, takt1), 1);
    EXPECT_EQ(AnzTaktanfaenge(takt1, Nach(takt3, 2)), 3);
    EXPECT_EQ(AnzTaktanfaenge(Nach(takt1, 1), takt3), 2);
    EXPECT_EQ(AnzTaktanfaenge(takt1, nullptr), 4);
    EXPECT_EQ(AnzTaktanfaenge(nullptr, takt3), 0);
}

TEST(NavigationZeit, StepForwardSplitsASliceWhenTheTimeFallsInside) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    T_PS* zweiter = takt->Nachfolger();
    T_PS* neu = Vorruecken(zweiter, 840);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(zweiter->Dauer, 840);
    EXPECT_EQ(neu->Dauer, 840);
    EXPECT_EQ(zweiter->Nachfolger(), neu);
    EXPECT_EQ(neu->Vorgaenger(), zweiter);
    EXPECT_EQ(k.AnzPlaetze(), 9);

    EXPECT_EQ(Vorruecken(zweiter, 0), zweiter);
    EXPECT_EQ(Vorruecken(zweiter, -1), nullptr);
    EXPECT_EQ(Vorruecken(nullptr, 10), nullptr);
    EXPECT_EQ(Vorruecken(takt, 1680), zweiter);
    EXPECT_EQ(Vorruecken(takt, 2520), neu);
    // The end of the chain is no slice start; beyond it there is nothing.
    EXPECT_EQ(Vorruecken(takt, 13440), nullptr);
    EXPECT_EQ(Vorruecken(takt, 20000), nullptr);
    T_PS* fast = Vorruecken(takt, 13440 - 70);
    EXPECT_EQ(fast, k.GetLetzterPlatz());
    EXPECT_EQ(k.GetLetzterPlatz()->Dauer, 70);
    ErwarteKonsistent(k);
}

TEST(NavigationZeit, StepBackSplitsLikewiseAndCrossesBars) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(2, MacheTaktart(3, 8));
    T_PS* takt2 = Nach(takt1, 3);
    EXPECT_EQ(Zurueckgehen(takt2, 0), takt2);
    EXPECT_EQ(Zurueckgehen(takt2, -5), nullptr);
    EXPECT_EQ(Zurueckgehen(takt2, 1680), Nach(takt1, 2));
    EXPECT_EQ(Zurueckgehen(takt2, 5040), takt1);
    EXPECT_EQ(Zurueckgehen(takt2, 5041), nullptr);
    T_PS* mitten = Zurueckgehen(Nach(takt2, 1), 2240); // 1120 ticks into the bar's last slice
    ASSERT_NE(mitten, nullptr);
    EXPECT_EQ(mitten->Dauer, 560);
    EXPECT_EQ(mitten->Vorgaenger()->Dauer, 1120);
    EXPECT_EQ(GetZeitImTakt(mitten), 4480);
    EXPECT_EQ(mitten->Nachfolger(), takt2);
    ErwarteKonsistent(k);
}

TEST(NavigationZeit, SplitKeepsTheDurationAndThePlatzflag) {
    T_PS s;
    s.Dauer = 3360;
    s.Platzflag = 1;
    EXPECT_EQ(Teile(&s, 0), nullptr);
    EXPECT_EQ(Teile(&s, 3360), nullptr);
    EXPECT_EQ(Teile(&s, -4000), nullptr);
    EXPECT_EQ(Teile(nullptr, 10), nullptr);
    EXPECT_EQ(s.Nachfolger(), nullptr);
    T_PS* neu = Teile(&s, -1120); // |t|
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Dauer, 1120);
    EXPECT_EQ(s.Dauer, 2240);
    EXPECT_EQ(neu->Platzflag, 1);
    EXPECT_FALSE(neu->IstTaktanfang());
    EXPECT_EQ(neu->Sperre, 0);
}

TEST(NavigationZeit, SplitGivesCoveringEntriesAFragmentOfTheirNote) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    // Voice 1: a half note C-E-G over the slices of beats 1 and 2.
    TNote* halbe = LegeNote(takt, 1, 60, 6720, {64, 67});
    // Voice 2: a quarter over two eighth slices; voice 3 nothing.
    TNote* viertel = LegeNote(takt, 2, 48, 3360);
    ErwarteKonsistent(k);

    // Split the second eighth slice 560 ticks in.
    T_PS* zweiter = takt->Nachfolger();
    T_PS* neu = Teile(zweiter, 1120);
    ASSERT_NE(neu, nullptr);
    ErwarteKonsistent(k);
    EXPECT_EQ(zweiter->GetPlatz(1)->Fragmentwert, 560);
    const TNotenPlatz* f1 = neu->GetPlatz(1);
    ASSERT_NE(f1, nullptr);
    EXPECT_FALSE(f1->IstNote());
    EXPECT_EQ(f1->GetNotenVerweis(), halbe);
    EXPECT_EQ(f1->Fragmentwert, 1120);
    EXPECT_EQ(f1->GetTonhoehe(), 60);
    // Chord positions follow the note's chord tones.
    ASSERT_EQ(f1->getAnzAkkordToene(), 2);
    EXPECT_EQ(f1->GetAkkordton()->GetTonhoehe(), 64);
    EXPECT_EQ(f1->GetAkkordton()->GetAkkordton()->GetTonhoehe(), 67);
    EXPECT_EQ(f1->GetAkkordton()->GetNotenVerweis(), halbe->GetAkkordton());
    EXPECT_EQ(neu->GetPlatz(2)->GetNotenVerweis(), viertel);
    EXPECT_EQ(neu->GetPlatz(3), nullptr);

    // Splitting the note's own slice cuts the note's entry and its chord.
    T_PS* dahinter = Teile(takt, 840);
    ErwarteKonsistent(k);
    EXPECT_EQ(halbe->Fragmentwert, 840);
    EXPECT_EQ(halbe->GetAkkordton()->Fragmentwert, 840);
    EXPECT_EQ(dahinter->GetPlatz(1)->Fragmentwert, 840);
    EXPECT_EQ(dahinter->GetPlatz(1)->GetNotenVerweis(), halbe);
}

TEST(NavigationZeit, SplitInsideAnEntryThatSpansSlices) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(2, 4));
    // A half note whose one entry covers all four eighth slices.
    TNote* lang = LegeLangeNote(takt, 1, 62, 6720);
    ErwarteKonsistent(k);
    T_PS* neu = Vorruecken(takt, 4200); // 840 into the third slice
    ASSERT_NE(neu, nullptr);
    ErwarteKonsistent(k);
    EXPECT_EQ(lang->Fragmentwert, 4200);
    ASSERT_NE(neu->GetPlatz(1), nullptr);
    EXPECT_EQ(neu->GetPlatz(1)->GetNotenVerweis(), lang);
    EXPECT_EQ(neu->GetPlatz(1)->Fragmentwert, 2520);
    EXPECT_EQ(GetNotenanfang(k.GetLetzterPlatz(), 1), takt);
}

TEST(NavigationStimme, EntriesAndNoteStarts) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    LegeNote(takt, 1, 60, 3360);
    T_PS* zweiter = takt->Nachfolger();
    EXPECT_TRUE(HatStimme(takt, 1));
    EXPECT_TRUE(HatStimme(zweiter, 1));
    EXPECT_TRUE(IstStimmanfang(takt, 1));
    EXPECT_FALSE(IstStimmanfang(zweiter, 1));
    EXPECT_FALSE(HatStimme(takt, 2));
    // The reserved fifth slot may be asked; beyond it nothing.
    EXPECT_FALSE(HatStimme(takt, 5));
    EXPECT_FALSE(HatStimme(takt, 6));
    EXPECT_FALSE(HatStimme(takt, 0));
    EXPECT_FALSE(HatStimme(takt, -1));
    EXPECT_FALSE(HatStimme(nullptr, 1));
    EXPECT_FALSE(IstStimmanfang(nullptr, 1));
    EXPECT_FALSE(IstStimmanfang(takt, 9));
}

TEST(NavigationStimme, PositionStartFindsTheCoveringEntry) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    LegeLangeNote(takt, 1, 60, 5040); // covers three eighth slices
    T_PS* dritter = Nach(takt, 2);
    T_PS* vierter = Nach(takt, 3);
    int32_t abstand = -1;
    EXPECT_EQ(GetPositionsanfang(dritter, 1, &abstand), takt);
    EXPECT_EQ(abstand, 3360);
    EXPECT_EQ(GetPositionsanfang(takt, 1), takt);
    EXPECT_EQ(GetPositionsanfang(vierter, 1), nullptr) << "the entry has ended";
    EXPECT_EQ(GetPositionsanfang(vierter, 2), nullptr);
    EXPECT_EQ(GetPositionsanfang(vierter, 7), nullptr);
    EXPECT_EQ(GetPositionsanfang(nullptr, 1), nullptr);
    EXPECT_EQ(GetNotenanfang(dritter, 1), takt);
    EXPECT_EQ(GetNotenanfang(vierter, 1), nullptr);
}

TEST(NavigationStimme, SearchesStopAtTheirLimits) {
    TKomposition k;
    T_PS* kopf = k.NeueTakteAnhaengen(1, MacheTaktart(1, 8));
    // One slice of 300000 ticks: more than the limit of the position search.
    LegeLangeNote(kopf, 1, 60, 400000);
    kopf->Dauer = 300000;
    k.GetLetzterPlatz()->HaengeAn(std::make_unique<T_PS>());
    T_PS* danach = kopf->Nachfolger();
    EXPECT_EQ(GetPositionsanfang(danach, 1), nullptr);
    kopf->Dauer = 268800;
    EXPECT_EQ(GetPositionsanfang(danach, 1), kopf);
    // The note-start search goes further (672,000 ticks).
    kopf->Dauer = 300000;
    EXPECT_EQ(GetNotenanfang(danach, 1), kopf);
    kopf->Dauer = 672001;
    kopf->GetNote(1)->Notenwert = 700000;
    EXPECT_EQ(GetNotenanfang(danach, 1), nullptr);
}

TEST(NavigationStimme, NoteStartSearchIsBoundedByTheNotesValue) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    TNote* note = LegeNote(takt, 1, 60, 5040);
    T_PS* dritter = Nach(takt, 2);
    EXPECT_EQ(GetNotenanfang(dritter, 1), takt);
    // A fragment that claims a shorter note than the distance to its start:
    // the walk stops at that value.
    note->Notenwert = 3000;
    EXPECT_EQ(GetNotenanfang(dritter, 1), nullptr);
}

TEST(NavigationStimme, PreviousAndNextEntryOverTupletsAndSplits) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(2, MacheTaktart(2, 4));
    // Voice 1: eighth triplets (1120) then a quarter; voice 2: a half note.
    T_PS* s = takt;
    for (int i = 0; i < 3; ++i) {
        LegeNote(s, 1, 60 + i, 1120);
        s = Vorruecken(s, 1120);
    }
    LegeNote(s, 1, 64, 3360);
    LegeNote(takt, 2, 48, 6720);
    ErwarteKonsistent(k);

    // Walking voice 1 entry by entry: notes and the fragments that continue
    // them where slices were split.
    std::vector<int32_t> zeiten, anfaenge;
    T_PS* p = takt;
    for (int i = 0; i < 10 && p; ++i) {
        zeiten.push_back(GetZeitImTakt(p));
        if (IstStimmanfang(p, 1)) anfaenge.push_back(GetZeitImTakt(p));
        T_PS* weiter = GetNaechstePosition(p, 1);
        if (!weiter || weiter->IstTaktanfang()) break;
        p = weiter;
    }
    EXPECT_EQ(zeiten, (std::vector<int32_t>{0, 1120, 1680, 2240, 3360, 5040}));
    EXPECT_EQ(anfaenge, (std::vector<int32_t>{0, 1120, 2240, 3360}));
    // The triplets split the eighth slices; voice 2 went along in fragments.
    EXPECT_EQ(Dauern(takt, Nach(takt, 7)),
              (std::vector<int32_t>{1120, 560, 560, 1120, 1680, 1680, 1680}));
    EXPECT_EQ(GetVorigePosition(p, 1), Nach(takt, 4));
    EXPECT_EQ(GetVorigePosition(Nach(takt, 2), 1), Nach(takt, 1));
    EXPECT_EQ(GetVorigePosition(takt, 1), nullptr);
    ErwarteKonsistent(k);

    // Voice 2: from the middle of its half note the next entry is bar 2.
    EXPECT_EQ(GetNaechstePosition(Nach(takt, 4), 2), Nach(takt, 5));
    T_PS* takt2 = GetNaechstePosition(Nach(takt, 5), 2);
    EXPECT_TRUE(IstTaktanfang(takt2));
    EXPECT_EQ(GetNaechstePosition(takt2, 2), nullptr) << "no entry in bar 2";
}

TEST(NavigationStimme, NextPositionSplitsWhereTheEntryEnds) {
    TKomposition k;
    T_PS* takt = k.NeueTakteAnhaengen(1, MacheTaktart(2, 4));
    // An entry that ends inside a slice (a triplet quarter over eighth slices).
    auto note = std::make_unique<TNote>();
    note->Tonhoehe = 60;
    note->Notenwert = 2240;
    note->Fragmentwert = 2240;
    takt->SetPlatz(1, std::move(note));
    EXPECT_TRUE(PruefeKonsistenz(k).has_value());
    T_PS* weiter = GetNaechstePosition(takt, 1);
    ASSERT_NE(weiter, nullptr);
    EXPECT_EQ(GetZeitImTakt(weiter), 2240);
    EXPECT_EQ(weiter->Dauer, 1120);
    ErwarteKonsistent(k);
    // Entries of value 0 or above 537,600 are not followed.
    takt->GetPlatz(1)->Fragmentwert = 0;
    EXPECT_EQ(GetNaechstePosition(takt, 1), nullptr);
    EXPECT_EQ(GetNaechstePosition(nullptr, 1), nullptr);
}

TEST(NavigationStimme, WalkOverCounterTimeSignaturesAndMultiBarRests) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(3, MacheTaktart(4, 4));
    T_PS* takt2 = Nach(takt1, 8);
    T_PS* takt3 = Nach(takt2, 8);
    // Bar 1: voice 2 runs in 3/4 against the bar's 4/4: its quarters last
    // 4480 ticks.
    takt1->TaktInfo->Settaktart(MacheTaktart(3, 4), 2);
    const int32_t viertel = takt1->TaktInfo->NominalInTicks(3360, 2);
    ASSERT_EQ(viertel, 4480);
    T_PS* s = takt1;
    for (int i = 0; i < 3; ++i) {
        LegeNote(s, 2, 55 + i, viertel);
        s = Vorruecken(s, viertel);
    }
    // Voice 1 in plain quarters.
    s = takt1;
    for (int i = 0; i < 4; ++i) {
        LegeNote(s, 1, 72, 3360);
        s = Vorruecken(s, 3360);
    }
    // Bar 2 stands for four bars of rest in voice 1: one whole-bar rest.
    takt2->TaktInfo->Status[1] = -4;
    LegeNote(takt2, 1, -1, 13440);
    // Bar 3: a whole note tied over from bar 3 into nothing else.
    LegeNote(takt3, 1, 60, 13440);
    ErwarteKonsistent(k);

    // Entry by entry, recording where notes start.
    std::vector<int32_t> v2;
    for (T_PS* p = takt1; p && !(p != takt1 && p->IstTaktanfang()); p = GetNaechstePosition(p, 2))
        if (IstStimmanfang(p, 2)) v2.push_back(GetZeitImTakt(p));
    EXPECT_EQ(v2, (std::vector<int32_t>{0, 4480, 8960}));
    std::vector<int32_t> v1;
    int eintraege = 0;
    for (T_PS* p = takt1; p; p = GetNaechstePosition(p, 1), ++eintraege)
        if (IstStimmanfang(p, 1)) v1.push_back(GetZeitImTakt(p));
    EXPECT_EQ(v1, (std::vector<int32_t>{0, 3360, 6720, 10080, 0, 0}));
    EXPECT_EQ(eintraege, k.AnzPlaetze());
    EXPECT_EQ(AnzTaktanfaenge(takt1, k.GetLetzterPlatz()), 3);
    EXPECT_EQ(GetNaechstePosition(GetTaktende(takt2), 1), takt3);
    EXPECT_EQ(GetNotenanfang(Nach(takt2, 5), 1), takt2);
    ErwarteKonsistent(k);
}

TEST(NavigationSchutz, CircularChainRaisesLoopInsteadOfHanging) {
    TKomposition k;
    T_PS* kopf = k.NeueTakteAnhaengen(2, MacheTaktart(4, 4));
    {
        TKreis kreis(k);
        // Walks without a time limit run round until the guard trips.
        SchrittzaehlerZuruecksetzen();
        int gefunden = 0;
        try {
            GetNaechstenSystemanfang(Nach(kopf, 9), false, gefunden);
            FAIL() << "no Loop";
        } catch (const EMetasatzException& e) {
            EXPECT_STREQ(e.what(), "Loop");
        }
        int nummer = 0;
        SchrittzaehlerZuruecksetzen();
        EXPECT_THROW(GetSystemanfang(Nach(kopf, 3), false, nummer), EMetasatzException);
        SchrittzaehlerZuruecksetzen();
        EXPECT_THROW(AnzTaktanfaenge(kopf, nullptr), EMetasatzException);
        // Walks bounded by time end on their own.
        EXPECT_EQ(GetPositionsanfang(kopf, 1), nullptr);
    }
    // Undone: the chain is whole again and is freed once.
    EXPECT_EQ(kopf->Vorgaenger(), nullptr);
    EXPECT_EQ(k.AnzPlaetze(), 16);
    ErwarteKonsistent(k);
}

TEST(NavigationSperre, UseCountsAreClamped) {
    T_PS s;
    for (int i = 0; i < 300; ++i)
        Sperren(&s);
    EXPECT_EQ(s.Sperre, 255);
    for (int i = 0; i < 300; ++i)
        Entsperren(&s);
    EXPECT_EQ(s.Sperre, 0);
    Sperren(nullptr);
    Entsperren(nullptr);
}
