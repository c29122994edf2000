// The consistency check of a composition (Konsistenz.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "NavigationTestHilfen.h"
#include "model/Ausnahmen.h"
#include "model/Konsistenz.h"
#include "model/NeueKomposition.h"
#include "model/Schrittzaehler.h"

using namespace navtest;
using ::testing::HasSubstr;

namespace {
T_PS* Nach(T_PS* s, int n) {
    for (int i = 0; i < n && s; ++i)
        s = s->Nachfolger();
    return s;
}

// The first slice of bar n.
T_PS* Takt(const TKomposition& k, int n) {
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->IstTaktanfang() && --n == 0) return s;
    return nullptr;
}

std::string Befund(const TKomposition& k) {
    const auto befund = PruefeKonsistenz(k);
    return befund ? *befund : std::string("consistent");
}

// Four bars over four voices: tuplets, a chord tied over the bar line, a
// voice in a counter time signature, a multi-bar rest and an entry that
// spans slices.
std::unique_ptr<TKomposition> Satz() {
    auto k = ErzeugeNeueKomposition(StandardVorgabe(4));
    k->NeueTakteAnhaengen(3, MacheTaktart(4, 4));
    T_PS* takt1 = k->GetErsterPlatz();
    T_PS* takt2 = Takt(*k, 2);
    T_PS* takt3 = Nach(takt2, 8);
    T_PS* takt4 = Nach(takt3, 8);
    // Voice 1: a quarter, eighth triplets, a half tied over into bar 2 as a chord.
    LegeNote(takt1, 1, 60, 3360);
    T_PS* s = Bei(takt1, 3360);
    for (int i = 0; i < 3; ++i) {
        LegeNote(s, 1, 62 + i, 1120);
        s = Vorruecken(s, 1120);
    }
    TNote* gebunden = LegeNote(Bei(takt1, 6720), 1, 67, 6720, {71, 74});
    TNote* weiter = LegeNote(takt2, 1, 67, 6720, {71, 74});
    gebunden->Haltebogen1 = 1;
    (void)weiter;
    // Voice 2 in 3/4 against the bar's 4/4 in bar 2.
    takt2->TaktInfo->Settaktart(MacheTaktart(3, 4), 2);
    for (int i = 0; i < 3; ++i)
        LegeNote(Bei(takt2, 4480 * i), 2, 55, 4480);
    // Voice 3: a whole-bar rest standing for three bars in bar 3, quintuplet
    // sixteenths in bar 4.
    takt3->TaktInfo->Status[3] = -3;
    LegeNote(takt3, 3, -1, 13440);
    for (int i = 0; i < 5; ++i)
        LegeNote(Bei(takt4, 672 * i), 3, 50 + i, 672);
    // Voice 4: one entry covering a dotted half over six slices.
    LegeLangeNote(takt4, 4, 40, 10080);
    return k;
}
} // namespace

TEST(Konsistenz, EmptyAndNewCompositionsAreConsistent) {
    TKomposition leer;
    EXPECT_EQ(Befund(leer), "consistent");
    auto k = ErzeugeNeueKomposition(StandardVorgabe(3));
    EXPECT_EQ(Befund(*k), "consistent");
}

TEST(Konsistenz, AScoreWithEverythingIsConsistent) {
    auto k = Satz();
    EXPECT_EQ(Befund(*k), "consistent");
}

TEST(Konsistenz, SplittingAnywhereKeepsTheScoreConsistent) {
    auto k = Satz();
    std::mt19937 zufall(1234);
    for (int runde = 0; runde < 300; ++runde) {
        T_PS* kopf = k->GetErsterPlatz();
        const int anzahl = k->AnzPlaetze();
        T_PS* s = Nach(kopf, static_cast<int>(zufall() % static_cast<unsigned>(anzahl)));
        const int32_t t = static_cast<int32_t>(zufall() % 20000);
        if (zufall() % 2)
            Vorruecken(s, t);
        else
            Zurueckgehen(s, t);
        ASSERT_EQ(Befund(*k), "consistent") << "round " << runde;
    }
    // The durations still add up to the four bars.
    int64_t summe = 0;
    for (const T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger())
        summe += s->Dauer;
    EXPECT_EQ(summe, 4 * 13440);
}

TEST(Konsistenz, EntryByEntryWalksSplitNothingInAConsistentScore) {
    auto k = Satz();
    const int vorher = k->AnzPlaetze();
    for (int v = 1; v <= 4; ++v)
        for (T_PS* p = k->GetErsterPlatz(); p; p = GetNaechstePosition(p, v))
            if (!HatStimme(p, v)) break;
    EXPECT_EQ(k->AnzPlaetze(), vorher);
    EXPECT_EQ(Befund(*k), "consistent");
}

TEST(Konsistenz, ReportsBrokenChainsAndBars) {
    {
        auto k = Satz();
        Nach(k->GetErsterPlatz(), 3)->Dauer = 0;
        EXPECT_THAT(Befund(*k), HasSubstr("slice 4 (bar 1): the duration 0 is not positive"));
    }
    {
        auto k = Satz();
        Nach(k->GetErsterPlatz(), 5)->Sperre = 256;
        EXPECT_THAT(Befund(*k), HasSubstr("use count 256"));
        Nach(k->GetErsterPlatz(), 5)->Sperre = -1;
        EXPECT_THAT(Befund(*k), HasSubstr("use count -1"));
    }
    {
        auto k = Satz();
        Takt(*k, 3)->TaktInfo->VorigerTakt = nullptr;
        EXPECT_THAT(Befund(*k), HasSubstr("bar 3): the bar's link to the previous bar"));
    }
    {
        auto k = Satz();
        Takt(*k, 3)->TaktInfo->Teilanfang = nullptr;
        EXPECT_THAT(Befund(*k), HasSubstr("link to the start of its part"));
    }
    {
        TKomposition k;
        k.SetzeKette(std::make_unique<T_PS>());
        EXPECT_THAT(Befund(k), HasSubstr("not a bar start"));
    }
    {
        auto k = Satz();
        T_PS fremd;
        k->Markierung = &fremd;
        EXPECT_THAT(Befund(*k), HasSubstr("the mark points at a slice outside the chain"));
        k->Markierung = nullptr;
    }
}

TEST(Konsistenz, ReportsAWrongPredecessorLink) {
    auto k = Satz();
    T_PS* b = Nach(k->GetErsterPlatz(), 4);
    T_PS* c = b->Nachfolger();
    // Point c's predecessor link at a slice outside the chain, through the
    // raw links, and repair it afterwards.
    T_PS fremd;
    fremd.HaengeAn(std::unique_ptr<T_PS>(c));
    (void)fremd.TrenneNachfolger().release(); // c's link is cleared again...
    EXPECT_THAT(Befund(*k), HasSubstr("slice 6: its predecessor link"));
    std::unique_ptr<T_PS> rest = b->TrenneNachfolger();
    b->HaengeAn(std::move(rest)); // ...and set right
    EXPECT_EQ(Befund(*k), "consistent");
}

TEST(Konsistenz, ReportsBrokenNoteData) {
    {
        auto k = Satz();
        // Bar 1, slice 2: the fragment of voice 1's quarter.
        T_PS* s = Nach(k->GetErsterPlatz(), 1);
        s->GetPlatz(1)->SetNotenVerweis(nullptr);
        EXPECT_THAT(Befund(*k),
                    HasSubstr("voice 1, slice 2 (bar 1): the fragment points at no note"));
    }
    {
        auto k = Satz();
        T_PS* takt2 = Takt(*k, 2);
        Nach(takt2, 1)->GetPlatz(2)->SetNotenVerweis(takt2->GetNote(1));
        EXPECT_THAT(Befund(*k), HasSubstr("points at a note of voice 1"));
    }
    {
        auto k = Satz();
        TNote fremd;
        Nach(k->GetErsterPlatz(), 1)->GetPlatz(1)->SetNotenVerweis(&fremd);
        EXPECT_THAT(Befund(*k), HasSubstr("a note that is not in the score"));
    }
    {
        auto k = Satz();
        // The tied half's second slice points at the note of bar 2.
        T_PS* takt1 = k->GetErsterPlatz();
        T_PS* takt2 = Takt(*k, 2);
        TNotenPlatz* f = Bei(takt1, 10080)->GetPlatz(1);
        f->SetNotenVerweis(takt2->GetNote(1));
        EXPECT_THAT(Befund(*k), HasSubstr("does not directly continue"));
    }
    {
        auto k = Satz();
        k->GetErsterPlatz()->GetNote(1)->Notenwert = 5040;
        EXPECT_THAT(Befund(*k),
                    HasSubstr("the note's value is 5040 but its fragment values add up to 3360"));
    }
    {
        auto k = Satz();
        k->GetErsterPlatz()->GetNote(1)->Notenwert = 1680;
        EXPECT_THAT(Befund(*k), HasSubstr("exceed the note's value 1680"));
    }
    {
        auto k = Satz();
        k->GetErsterPlatz()->GetNote(1)->Fragmentwert = 1000;
        EXPECT_THAT(Befund(*k),
                    HasSubstr("voice 1, slice 1 (bar 1): the entry ends inside slice 1"));
    }
    {
        auto k = Satz();
        // The last entry of voice 1 in bar 1 reaches into bar 2.
        T_PS* takt2 = Takt(*k, 2);
        takt2->Vorgaenger()->GetPlatz(1)->Fragmentwert = 3360;
        Bei(k->GetErsterPlatz(), 6720)->GetNote(1)->Notenwert = 8400;
        EXPECT_THAT(Befund(*k), HasSubstr("runs over the bar line at slice"));
    }
    {
        auto k = Satz();
        // Voice 4's long entry overlaps an entry put inside it.
        T_PS* takt4 = Takt(*k, 4);
        auto note = std::make_unique<TNote>();
        note->Notenwert = 840;
        note->Fragmentwert = 840;
        Bei(takt4, 3360)->SetPlatz(4, std::move(note));
        EXPECT_THAT(Befund(*k), HasSubstr("begins before the entry at"));
    }
    {
        auto k = Satz();
        // A chord position of the tied chord's fragment points elsewhere.
        T_PS* takt1 = k->GetErsterPlatz();
        TNotenPlatz* f = Bei(takt1, 8400)->GetPlatz(1);
        ASSERT_EQ(f->getAnzAkkordToene(), 2);
        f->GetAkkordton()->SetNotenVerweis(Takt(*k, 2)->GetNote(1));
        EXPECT_THAT(Befund(*k), HasSubstr("chord position"));
    }
    {
        auto k = Satz();
        TNote* lang = Takt(*k, 4)->GetNote(4);
        lang->Fragmentwert = 20000;
        lang->Notenwert = 20000;
        EXPECT_THAT(Befund(*k), HasSubstr("runs past the end of the chain"));
    }
}

TEST(Konsistenz, CircularChainRaisesLoop) {
    auto k = Satz();
    {
        TKreis kreis(*k);
        try {
            PruefeKonsistenz(*k);
            FAIL() << "no Loop";
        } catch (const EMetasatzException& e) {
            EXPECT_STREQ(e.what(), "Loop");
        }
        // The walks of the primitives trip the guard too.
        SchrittzaehlerZuruecksetzen();
        EXPECT_THROW(AnzTaktanfaenge(k->GetErsterPlatz(), nullptr), EMetasatzException);
    }
    EXPECT_EQ(Befund(*k), "consistent");
}

TEST(Konsistenz, CheckResetsTheWalkCounter) {
    auto k = Satz();
    SchrittzaehlerZuruecksetzen();
    for (int i = 0; i < MaxSchritte - 5; ++i)
        ZaehleSchritt();
    EXPECT_EQ(Befund(*k), "consistent");
}
