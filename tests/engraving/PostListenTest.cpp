/*
 * Tests two symbol lists used while drawing: TPostZeichnen, which keeps symbols in numbered slots
 * with a value per entry, and Tpostboegen, which collects slurs up to AnzahlBoegen. Each test
 * builds its symbols with Symbole and calls Init before the first Insert. The tests then check how
 * slots are reused, how temporary and local entries are swept, and what happens once a list is
 * full.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engraving/PostZeichnen.h"
#include "engraving/Postboegen.h"
#include "model/SymbolArten.h"
#include "model/SymbolListe.h"

namespace {
// The vector owns the symbols so that the pointers handed to the lists stay valid for the whole
// test. Every symbol is a text symbol created with the same temporaer value.
std::vector<std::unique_ptr<TSymbolListe>> Symbole(int anzahl, int32_t temporaer = 0) {
    std::vector<std::unique_ptr<TSymbolListe>> symbole;
    for (int i = 0; i < anzahl; ++i)
        symbole.push_back(std::make_unique<TSymbolListe>(Symbolart::Text, temporaer));
    return symbole;
}

TEST(PostZeichnenTest, ASymbolKeepsItsSlotAndFreedSlotsAreReused) {
    TPostZeichnen liste;
    liste.Init();
    auto s = Symbole(3);
    liste.Insert(s[0].get(), nullptr, 0);
    liste.Insert(s[1].get(), nullptr, 0);
    liste.Insert(s[1].get(), nullptr, 2); // the same symbol again: same slot, new value
    EXPECT_EQ(liste.GetHoechsterIndex(), 2);
    EXPECT_EQ(liste.Platz(2)->Lokal, 2);

    liste.EntferneSymbol(s[0].get());
    EXPECT_FALSE(liste.SyminArray(s[0].get()));
    liste.Insert(s[1].get(), nullptr, 0); // slot 1 is free, yet the symbol stays in slot 2
    EXPECT_EQ(liste.Platz(1)->Symbol, nullptr);
    liste.Insert(s[2].get(), nullptr, 0);
    EXPECT_EQ(liste.Platz(1)->Symbol, s[2].get());
    EXPECT_EQ(liste.GetHoechsterIndex(), 2);
}

TEST(PostZeichnenTest, TemporarySymbolsTakeNewSlotsAndAreSwept) {
    TPostZeichnen liste;
    liste.Init();
    auto temp = Symbole(1, 1);
    auto fest = Symbole(1);
    liste.Insert(temp[0].get(), nullptr, 0);
    liste.Insert(temp[0].get(), nullptr, 0);
    liste.Insert(fest[0].get(), nullptr, 1);
    // Each insert of the temporary symbol took a new slot instead of reusing its old one. Two
    // temporary inserts plus the fixed one therefore reach index 3.
    EXPECT_EQ(liste.GetHoechsterIndex(), 3);
    // Only temporary entries are swept here. The fixed symbol, inserted with the value 1, stays
    // until LoescheLokaleSymbole removes it.
    liste.LoescheTempSymbole();
    EXPECT_FALSE(liste.SyminArray(temp[0].get()));
    EXPECT_TRUE(liste.SyminArray(fest[0].get()));
    liste.LoescheLokaleSymbole();
    EXPECT_FALSE(liste.SyminArray(fest[0].get()));
    EXPECT_TRUE(SyminArray(nullptr, fest[0].get()))
        << "without a list every symbol counts as recorded";
}

TEST(PostZeichnenTest, AFullListOverwritesItsLastSlot) {
    TPostZeichnen liste;
    liste.Init();
    auto s = Symbole(TPostZeichnen::AnzahlPlaetze + 2);
    for (auto& symbol : s)
        liste.Insert(symbol.get(), nullptr, 0);
    // Slots count from 1. With AnzahlPlaetze + 2 symbols the index stops at the last slot, and
    // every insert past it replaces that slot's content, so it ends up holding the final symbol.
    EXPECT_EQ(liste.GetHoechsterIndex(), TPostZeichnen::AnzahlPlaetze);
    EXPECT_EQ(liste.Platz(TPostZeichnen::AnzahlPlaetze)->Symbol, s.back().get());
    // s[798] sits untouched in slot 799. s[799] went into the last slot and was overwritten by the
    // two symbols after it, so only slots 1 to 800 exist, as the nullptr for 801 confirms.
    EXPECT_TRUE(liste.SyminArray(s[798].get()));
    EXPECT_FALSE(liste.SyminArray(s[799].get()));
    EXPECT_EQ(liste.Platz(0), nullptr);
    EXPECT_EQ(liste.Platz(801), nullptr);
}

TEST(PostboegenTest, TheHundredAndFirstSlurIsDroppedAndClearingStartsAnew) {
    Tpostboegen boegen;
    boegen.Init();
    auto s = Symbole(Tpostboegen::AnzahlBoegen + 1);
    for (int i = 0; i < Tpostboegen::AnzahlBoegen; ++i)
        EXPECT_TRUE(boegen.Insert(s[i].get(), nullptr));
    EXPECT_FALSE(boegen.Insert(s.back().get(), nullptr));
    // The refused 101st slur leaves the count at 100. Unlike Platz, Bogen counts from 0, and after
    // Loesche the next insert lands at 0 again.
    EXPECT_EQ(boegen.GetAnzahl(), 100);
    EXPECT_EQ(boegen.Bogen(99).Symbol, s[99].get());
    boegen.Loesche();
    EXPECT_EQ(boegen.GetAnzahl(), 0);
    EXPECT_TRUE(boegen.Insert(s.back().get(), nullptr));
    EXPECT_EQ(boegen.Bogen(0).Symbol, s.back().get());
}
} // namespace
