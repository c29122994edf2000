// Page text blocks: setting their lines keeps each line's font and
// placement.
#include <gtest/gtest.h>

#include "model/SymbolArten.h"
#include "model/SymbolDaten.h"
#include "model/SymbolListenOperationen.h"
#include "model/Textblock.h"

namespace {
// Two symbols: an upper one in Arial with two lines, a lower one placed 3
// with one line in Courier.
TTextblock Zweiteilig() {
    TSymbolListenbau bau;
    TSymbolListe* oben = bau.Anhaengen(std::make_unique<TSymbolListe>(Symbolart::Text));
    oben->Daten = std::make_unique<TSymboldata>("Titel");
    oben->Daten->SetSchriftname("Arial");
    // The second line is a copy of the first with only its text changed, and the test cases expect
    // it in Arial, so the copy keeps the font.
    oben->Daten->HaengeAn(oben->Daten->KopiereZeile())->Text = "Untertitel";
    TSymbolListe* unten = bau.Anhaengen(std::make_unique<TSymbolListe>(Symbolart::Text));
    unten->Platzierung = 3;
    unten->Daten = std::make_unique<TSymboldata>("Fuss");
    unten->Daten->SetSchriftname("Courier");
    // The builder appends in order, so the Arial symbol comes first and the Courier symbol placed
    // 3 comes second.
    return TTextblock(bau.Fertig());
}

struct Zeile {
    std::string Text, Schrift;
    int Platzierung;
    bool operator==(const Zeile&) const = default;
};

// Flattens the block into one entry per data line: it walks the symbols and, inside each, its
// chain of lines, and pairs every line with its symbol's placement.
std::vector<Zeile> Zeilen(const TTextblock& b) {
    std::vector<Zeile> z;
    for (const TSymbolListe* s = b.GetSymbole(); s; s = s->GetNaechstes())
        for (const TSymboldata* d = s->Daten.get(); d; d = d->GetNaechste())
            z.push_back({d->Text, d->GetSchriftname(), s->Platzierung});
    return z;
}

TEST(Textblock, SettingLinesKeepsTheLookOfEachPlace) {
    struct Fall {
        std::vector<std::string> zeilen;
        std::vector<Zeile> erwartet;
    };
    // Three lines use Arial's two slots and then Courier's. A fourth line, past the last slot,
    // takes the last symbol's font and placement. One line leaves only Arial, and no lines leave
    // nothing.
    const Fall faelle[] = {
        {{"A", "B", "C"}, {{"A", "Arial", 0}, {"B", "Arial", 0}, {"C", "Courier", 3}}},
        {{"A"}, {{"A", "Arial", 0}}},
        {{"A", "B", "C", "D"},
         {{"A", "Arial", 0}, {"B", "Arial", 0}, {"C", "Courier", 3}, {"D", "Courier", 3}}},
        {{}, {}},
    };
    for (const Fall& fall : faelle) {
        // Each case starts from a fresh block, because SetzeZeilen changes the block it is called
        // on.
        TTextblock b = Zweiteilig();
        b.SetzeZeilen(fall.zeilen);
        EXPECT_EQ(Zeilen(b), fall.erwartet) << fall.zeilen.size() << " lines";
        EXPECT_EQ(b.GetZeilen(), fall.zeilen);
    }
}

// A block with no symbols still takes lines, and they come back as Text symbols.
TEST(Textblock, LinesOfAnEmptyBlockBecomeTextSymbols) {
    TTextblock b;
    b.SetzeZeilen({"Ohne Titel", "2"});
    ASSERT_TRUE(b.GetSymbole());
    EXPECT_EQ(b.GetSymbole()->Art, Symbolart::Text);
    EXPECT_EQ(b.GetZeilen(), (std::vector<std::string>{"Ohne Titel", "2"}));
}
} // namespace
