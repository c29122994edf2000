/*
 * Builds random scores and enters random records in random modes at random slices of voice 1 or 2,
 * thousands of times over, checking each result. ZufallsPartitur, ZufallsRecord, ZufallsModus and
 * ZufallsPlatz all draw from the one seeded generator, so the whole run repeats exactly. After
 * every NoteEinfuegen, PruefeKonsistenz must report nothing. A refused entry (a result below -1)
 * must leave the Abbild text unchanged.
 */
#include <gtest/gtest.h>

#include <random>

#include "EingabeTestHilfen.h"
#include "model/Konsistenz.h"

using namespace eingabetest;

namespace {
// A score of a few bars in mixed time signatures: grouped and ungrouped
// metres, bars shorter than an eighth, free-length bars and voices with
// counter time signatures.
std::unique_ptr<TKomposition> ZufallsPartitur(std::mt19937& zufall) {
    // Eleven metres are drawn uniformly, including bars of 1/16 and 3/32 that hold less than one
    // 1680-tick eighth.
    const std::vector<Taktart> taktarten{
        MacheTaktart(4, 4), MacheTaktart(3, 4),      Gruppiert(4, 4, {2, 2}), MacheTaktart(2, 2),
        Gruppiert(6, 8, {3, 3}), Gruppiert(5, 8, {3, 2}), MacheTaktart(7, 8), MacheTaktart(1, 16),
        MacheTaktart(3, 32), Gruppiert(12, 8, {3, 3, 3, 3}), MacheTaktart(9, 16)};
    const std::vector<Taktart> gegentakte{MacheTaktart(3, 4), MacheTaktart(6, 8), MacheTaktart(5, 4)};
    // Returns a uniform index from 0 to n-1, so n must be at least 1.
    auto wahl = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(zufall); };
    // The score starts with one bar and two voices, then gets 1 to 5 more bars.
    auto k = NeuePartitur(taktarten[wahl(taktarten.size())], 1, 2);
    const int takte = 1 + static_cast<int>(wahl(5));
    for (int i = 0; i < takte; ++i) {
        Taktart t = taktarten[wahl(taktarten.size())];
        // One appended bar in eight is marked OptionF, which the regrouping tests show as a
        // free-length bar.
        if (wahl(8) == 0) t.OptionF = 1;
        T_PS* neu = k->NeueTakteAnhaengen(1, t);
        // One bar in six gets one of three counter time signatures for voice 1 or voice 2.
        if (wahl(6) == 0) neu->TaktInfo->Settaktart(gegentakte[wahl(gegentakte.size())], 1 + int(wahl(2)));
    }
    return k;
}

TNoteR ZufallsRecord(std::mt19937& zufall) {
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    TNoteR r;
    // Three draws in ten give a rest (pitch -1); the others give a pitch from 36 to 90.
    r.SetTonhoehe(zahl(0, 9) < 3 ? -1 : zahl(36, 90));
    // The index runs from 0 to 34, so Notenwerte::Zulaessig must hold at least 35 values.
    int32_t wert = Notenwerte::Zulaessig[static_cast<size_t>(zahl(0, 34))];
    // One record in twenty gets a value from outside the table, with zero and negatives possible.
    if (zahl(0, 19) == 0) wert = zahl(-10, 30000);
    if (zahl(0, 29) == 0) wert = 8960;
    r.SetNotenwert(wert);
    if (zahl(0, 9) == 0) r.SetBindung(static_cast<uint8_t>(zahl(1, 2)));
    if (zahl(0, 9) == 0) r.SetTeilung(static_cast<uint8_t>(std::array{1, 2, 5}[size_t(zahl(0, 2))]));
    if (zahl(0, 19) == 0) r.SetOhneGruppenfragmentierung(1);
    return r;
}

int ZufallsModus(std::mt19937& zufall) {
    // The weights come from repetition: mode 0 is drawn 4 times in 14, modes 2, 4 and 5 twice
    // each, and modes 1, 3, 6 and 7 once each.
    constexpr std::array modi{0, 0, 0, 0, 2, 2, 1, 3, 4, 4, 5, 5, 6, 7};
    return modi[std::uniform_int_distribution<size_t>(0, modi.size() - 1)(zufall)];
}

T_PS* ZufallsPlatz(TKomposition& k, std::mt19937& zufall) {
    const int anzahl = k.AnzPlaetze();
    // The walk stops early at the last slice, so a count that is too high still yields a live
    // slice.
    int n = std::uniform_int_distribution<int>(0, anzahl - 1)(zufall);
    T_PS* s = k.GetErsterPlatz();
    while (n-- > 0 && s->Nachfolger()) s = s->Nachfolger();
    // Now and then a place inside a slice, which entry must split.
    if (std::uniform_int_distribution<int>(0, 4)(zufall) == 0 && s->Dauer > 420)
        if (T_PS* innen = Vorruecken(s, 420)) s = innen;
    return s;
}
} // namespace

// Thousands of entries of every kind at random places; after each the
// composition must be consistent and the cursor on a live slice.
TEST(EingabeZufall, EveryEntryLeavesAConsistentScore) {
    // A fixed seed makes the failing step number in a message reproducible.
    std::mt19937 zufall(20261212);
    auto k = ZufallsPartitur(zufall);
    int ausgefuehrt = 0;
    for (int schritt = 0; schritt < 4000; ++schritt) {
        // The score is rebuilt whenever it has grown past 300 slices, which bounds the cost of
        // each step.
        if (k->AnzPlaetze() > 300) k = ZufallsPartitur(zufall);
        const int stimme = 1 + std::uniform_int_distribution<int>(0, 1)(zufall);
        k->SetAktStimme(stimme);
        k->SetAktPlatz(ZufallsPlatz(*k, zufall));
        const TNoteR r = ZufallsRecord(zufall);
        const int modus = ZufallsModus(zufall);
        const std::string vorher = Abbild(*k);
        const int ergebnis = NoteEinfuegen(*k, r, modus, true, 1);
        if (ergebnis == 0) ++ausgefuehrt;
        const auto befund = PruefeKonsistenz(*k);
        // gtest only builds the streamed message on failure, so befund is dereferenced only when
        // it is set. The ASSERT stops the run at the first inconsistent step.
        ASSERT_FALSE(befund) << "step " << schritt << " mode " << modus << " pitch " << r.GetTonhoehe()
                             << " value " << r.GetNotenwert() << ": " << *befund << "\nbefore:\n"
                             << vorher << "after:\n" << Abbild(*k);
        // Only 0 counts as executed, and only results below -1 are held to an unchanged picture. A
        // result of -1 is checked for consistency alone.
        if (ergebnis < -1) {
            EXPECT_EQ(Abbild(*k), vorher) << "refused step " << schritt << " changed the score";
        }
    }
    // More than a quarter of the steps must succeed, so mass refusal cannot pass the test.
    EXPECT_GT(ausgefuehrt, 1000);
}
