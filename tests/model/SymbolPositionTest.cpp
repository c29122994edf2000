// Where a symbol stands in the full score and in a single-voice part.
#include <gtest/gtest.h>

#include <vector>

#include "model/SymbolArten.h"
#include "model/SymbolPosition.h"

TEST(SymbolPosition, GlobalerTextJeStimmeVerschoben) {
    TSymbolListe text(Symbolart::Text);
    SetzeVerschiebung(text, 4, -8, 0);
    VerschiebeManuell(text, 1, 2, 0);
    // Moving it in voice 3's part changes only that part.
    SetzeVerschiebung(text, 10, 20, 3);
    VerschiebeManuell(text, 5, 6, 3);
    // Voice 0, the full score, adds up to x 4 + 1 = 5 and y -8 + 2 = -6. Voice 3 has its own 10 +
    // 5 = 15 and 20 + 6 = 26, and other voices read voice 0's.
    EXPECT_EQ(GetSymbolX(text, 0), 5);
    EXPECT_EQ(GetSymbolY(text, 0), -6);
    EXPECT_EQ(GetSymbolX(text, 3), 15);
    EXPECT_EQ(GetSymbolY(text, 3), 26);
    for (int stimme : {1, 2, 4}) {
        EXPECT_EQ(GetSymbolX(text, stimme), 5) << stimme;
        EXPECT_EQ(GetSymbolY(text, stimme), -6) << stimme;
    }
    EXPECT_EQ(GetManuellX(text, 3), 5);
    EXPECT_EQ(GetManuellX(text, 0), 1);
}

TEST(SymbolPosition, KleineXAenderungIgnoriert) {
    // For these kinds a manual x move of 1 is dropped while -2 is taken. The y move is taken
    // either way, and kind 7 keeps an x move of 1.
    for (int art : {26, 27, 50, 57, 102}) {
        TSymbolListe s(static_cast<uint8_t>(art));
        VerschiebeManuell(s, 1, 3, 0);
        EXPECT_EQ(s.ManuellX, 0) << art;
        EXPECT_EQ(s.ManuellY, 3) << art;
        VerschiebeManuell(s, -2, 3, 0);
        EXPECT_EQ(s.ManuellX, -2) << art;
    }
    TSymbolListe andere(7);
    VerschiebeManuell(andere, 1, 0, 0);
    EXPECT_EQ(andere.ManuellX, 1);
}

TEST(SymbolPosition, TaktstrichSymboleBleibenAufDerLinie) {
    // A y move on a bar-line kind is dropped, and even an OffsetY of 7 reads as y 0, while x is
    // taken.
    for (int art : {41, 42, 59, 60, 146, 147}) {
        TSymbolListe s(static_cast<uint8_t>(art));
        s.OffsetY = 7;
        VerschiebeManuell(s, 3, 9, 0);
        EXPECT_EQ(s.ManuellY, 0) << art;
        EXPECT_EQ(s.ManuellX, 3) << art;
        EXPECT_EQ(GetSymbolY(s, 0), 0) << art;
    }
    // In a part without its own displacement these kinds have no manual x;
    // the others (a system end, a dynamic) show the full score's.
    for (int art : {24, 35, 36, 41, 42, 59, 146, 147, 60, 9}) {
        TSymbolListe s(static_cast<uint8_t>(art));
        s.ManuellX = 4;
        const bool ohne = art != 60 && art != 9;
        EXPECT_EQ(GetManuellX(s, 2), ohne ? 0 : 4) << art;
        EXPECT_EQ(GetManuellX(s, 0), 4) << art;
    }
}

TEST(SymbolPosition, BogenWirdUmgeformtStattVerschoben) {
    TSymbolListe bogen(Symbolart::Bogen);
    bogen.OffsetY = 5;
    bogen.Wert = 10;
    // A Bogen takes the move into its offsets and shape. Wert grows by the change in OffsetY, 10 +
    // (12 - 5) = 17, and the manual fields stay 0.
    VerschiebeManuell(bogen, 3, 12, 0);
    EXPECT_EQ(bogen.OffsetX, 3);
    EXPECT_EQ(bogen.OffsetY, 12);
    EXPECT_EQ(bogen.Wert, 17);
    EXPECT_EQ(bogen.ManuellX, 0);
    EXPECT_EQ(bogen.ManuellY, 0);
    // Reading its height clears a manual y left from elsewhere.
    bogen.ManuellY = 4;
    EXPECT_EQ(GetSymbolY(bogen, 0), 12);
    EXPECT_EQ(bogen.ManuellY, 0);
    bogen.Platzierung = 2;
    EXPECT_EQ(GetSymbolX(bogen, 0), -2);
}

TEST(SymbolPosition, SonderfaelleDerArten) {
    TSymbolListe anzeige(Symbolart::Anzeige);
    anzeige.OffsetX = 40;
    // An Anzeige with OffsetX 40 reads x 10, and below, a y move of 35 on kind 50 sets Platzierung
    // to 36.
    EXPECT_EQ(GetSymbolX(anzeige, 0), 10);

    TSymbolListe fuenfzig(50);
    VerschiebeManuell(fuenfzig, 0, 35, 0);
    EXPECT_EQ(fuenfzig.Platzierung, 60 - 24);
}

TEST(SymbolPosition, VerzierungMerktSichDieVorgabe) {
    std::vector<std::vector<int32_t>> gemerkt;
    auto merken = [&](uint8_t art, int32_t x, int32_t y) { gemerkt.push_back({art, x, y}); };
    TSymbolListe verzierung(70);
    VerschiebeManuell(verzierung, 4, -5, 0, merken);
    TSymbolListe triller(Symbolart::Triller);
    VerschiebeManuell(triller, 4, -5, 0, merken);
    // The callback hears only kind 70, with its kind and move. The Triller moves without calling
    // it.
    EXPECT_EQ(gemerkt, (std::vector<std::vector<int32_t>>{{70, 4, -5}}));
    VerschiebeManuell(verzierung, 1, 1, 0); // nobody to tell: just moves
    EXPECT_EQ(verzierung.ManuellX, 1);
}

TEST(SymbolPosition, SymbolText) {
    TSymbolListe s(Symbolart::Text);
    // Without Daten the text is empty; with it, it is the text of Daten.
    EXPECT_EQ(GetSymbolText(s), "");
    s.Daten = std::make_unique<TSymboldata>("120");
    EXPECT_EQ(GetSymbolText(s), "120");
}
