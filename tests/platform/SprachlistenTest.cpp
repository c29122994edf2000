#include <gtest/gtest.h>

#include <map>

#include "model/Sprachtexte.h"

// The shipped German language folder: every named list exists, and the
// lists whose entries the program addresses by index have the size and order
// the program expects.
namespace {
const TSprachtexte& Deutsch() {
    static TSprachtexte texte = [] {
        TSprachtexte t;
        t.Laden(VELMOR_RESOURCES);
        return t;
    }();
    return texte;
}
} // namespace

TEST(Sprachlisten, EveryListIsThereAndReadsWithoutError) {
    EXPECT_TRUE(Deutsch().Fehler().empty()) << Deutsch().Fehler().front();
    for (std::string_view name : TSprachtexte::NamenDerListen()) {
        if (name == "names.txt" || name == "hints.txt") continue; // empty until forms exist
        const auto& liste = Deutsch().Liste(name);
        EXPECT_FALSE(liste.empty()) << name;
        for (std::size_t i = 0; i < liste.size(); ++i)
            EXPECT_FALSE(liste[i].empty()) << name << " line " << i;
    }
}

TEST(Sprachlisten, ListsAddressedByIndexHaveTheirSizes) {
    const std::map<std::string, std::size_t> groessen = {
        {"GtonB.txt", 12},    {"GtonK.txt", 12},       {"GtDoppel.txt", 12},
        {"GtonBK.txt", 17},   {"Skalen.txt", 50},      {"Interval.txt", 25},
        {"Intervab.txt", 12}, {"Vorzeichen.txt", 15},  {"notation.txt", 2},
        {"unterueb.txt", 2},  {"Operatyp.txt", 6},     {"moperato.txt", 6},
        {"undoder.txt", 2},   {"cbTonhoe.txt", 128},   {"Controler.txt", 128},
        {"Format.txt", 3},    {"TeilBes.txt", 4},      {"KompAnz.txt", 2},
        {"SeitenNr.txt", 7},  {"Notenschrift.txt", 3}, {"MainTabs.txt", 13},
        {"instgrup.txt", 16}, {"durmoll.txt", 2},      {"VorBmpList.txt", 9},
        {"Kopfform.txt", 13}, {"ZeilTakt.txt", 3},     {"Bezugton.txt", 35},
        {"bezmuste.txt", 6},  {"Lage.txt", 3},         {"SchriTyp.txt", 4},
    };
    for (const auto& [name, groesse] : groessen)
        EXPECT_EQ(Deutsch().Liste(name).size(), groesse) << name;
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(Deutsch().Liste("bank" + std::to_string(i) + ".txt").size(), 8u) << i;
    for (const char* name : {"Stufen1.txt", "Stufen2.txt", "Stufen3.txt", "Stufen4.txt",
                             "StufenK1.txt", "StufenK2.txt", "MStufen1.txt", "MStufen2.txt",
                             "MStufen3.txt", "MStufen4.txt", "MStufenK1.txt", "MStufenK2.txt"})
        EXPECT_EQ(Deutsch().Liste(name).size(), 13u) << name; // degrees 0..11 and "none"
}

TEST(Sprachlisten, ContentFollowsTheParts) {
    const auto& t = Deutsch();
    // Chord symbols: flat and sharp root names from C; "H" is B natural, "Bb" B flat.
    EXPECT_EQ(t.Liste("GtonB.txt")[10], "Bb");
    EXPECT_EQ(t.Liste("GtonB.txt")[11], "H");
    EXPECT_EQ(t.Liste("GtonK.txt")[1], "C#");
    // The 17-entry key-name list: sharp entries 1, 4, 8, 11, 14, flat 2, 5, 9, 12, 15.
    const auto& tonarten = t.Liste("GtonBK.txt");
    for (int k : {1, 4, 8, 11, 14})
        EXPECT_NE(tonarten[k].find('#'), std::string::npos) << k;
    for (int k : {2, 5, 9, 12, 15})
        EXPECT_EQ(tonarten[k].back(), 'b') << k;
    EXPECT_EQ(tonarten[16], "H");
    // Transposition: item i of Interval.txt stands for i semitones.
    EXPECT_EQ(t.Liste("Interval.txt")[0], "Prime");
    EXPECT_EQ(t.Liste("Interval.txt")[12], "Oktave");
    EXPECT_EQ(t.Liste("Interval.txt")[24], "doppelte Oktave");
    // Item i of Vorzeichen.txt is the key signature i − 7.
    EXPECT_EQ(t.Liste("Vorzeichen.txt")[7].rfind("keine", 0), 0u);
    EXPECT_EQ(t.Liste("Vorzeichen.txt")[0].rfind("7 b", 0), 0u);
    EXPECT_EQ(t.Liste("Vorzeichen.txt")[14].rfind("7 #", 0), 0u);
    EXPECT_EQ(t.Liste("notation.txt")[1], "transponiert, eine");
    EXPECT_EQ(t.Liste("unterueb.txt")[1], "über");
    // Scale names by scale number; layout dialog lists by value.
    EXPECT_EQ(t.Liste("Skalen.txt")[0], "nicht definiert");
    EXPECT_EQ(t.Liste("Skalen.txt")[37], "Eigene Skala 1");
    EXPECT_EQ(t.Liste("Notenschrift.txt")[1], "Klassisch");
    EXPECT_EQ(t.Liste("Format.txt")[0], "A4 Hochformat");
    EXPECT_EQ(t.Liste("Stufen1.txt")[6], "bV");
    // Pitch names with octaves by MIDI key.
    EXPECT_EQ(t.Liste("cbTonhoe.txt")[60], "c1");
    EXPECT_EQ(t.Liste("cbTonhoe.txt")[48], "c");
    EXPECT_EQ(t.Liste("cbTonhoe.txt")[47], "H");
    EXPECT_EQ(t.Liste("cbTonhoe.txt")[24], "C1");
    // Instruments and their General MIDI programs pair up line by line.
    for (const char* gruppe : {"Holz", "Blech", "gesang", "Perc", "Tast", "Streicher"}) {
        const auto& namen = t.Liste(std::string(gruppe) + ".txt");
        const auto& programme = t.Liste(std::string(gruppe) + "P.txt");
        ASSERT_EQ(namen.size(), programme.size()) << gruppe;
        for (const std::string& programm : programme) {
            const int p = std::stoi(programm);
            EXPECT_TRUE(p >= 1 && p <= 128) << gruppe << ": " << programm;
        }
    }
    EXPECT_EQ(t.Liste("Blattformate.txt").size(), t.Liste("Blattformate_mm.txt").size());
    EXPECT_EQ(t.Liste("Blattformate_mm.txt")[0], "210 297");
}
