#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/CliAufruf.h"
#include "cli/CliOrdner.h"
#include "files/Partiturdatei.h"
#include "model/Harmonie.h"
#include "model/NeueKomposition.h"
#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"
#include "model/SymbolLokaleListen.h"

namespace fs = std::filesystem;

namespace {
class DateiBefehle : public TCliOrdner {};
} // namespace

TEST_F(DateiBefehle, NewWritesAFileWhoseDumpSurvivesAConversion) {
    ASSERT_EQ(Rufe({"new", "--voices", "3", "--bars", "3", "--key", "-2", "-o", Pfad("a.vlm")}).status, 0);
    const TCliErgebnis erst = Rufe({"dump", Pfad("a.vlm")});
    ASSERT_EQ(erst.status, 0) << erst.fehler;
    ASSERT_EQ(Rufe({"convert", Pfad("a.vlm"), "-o", Pfad("b.vlm")}).status, 0);
    const TCliErgebnis zweit = Rufe({"dump", Pfad("b.vlm")});
    ASSERT_EQ(zweit.status, 0) << zweit.fehler;
    auto a = nlohmann::json::parse(erst.aus), b = nlohmann::json::parse(zweit.aus);
    a.erase("file");
    b.erase("file");
    a.erase("work_number");
    b.erase("work_number");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a["voices"].size(), 3u);
    EXPECT_EQ(a["bars"].size(), 3u);
    EXPECT_EQ(a["bars"][0]["part"]["key_signature"], -2);
}

TEST_F(DateiBefehle, DamagedAndMissingFilesGiveOneLineAndStatus1) {
    ASSERT_EQ(Rufe({"new", "-o", Pfad("a.vlm")}).status, 0);
    std::ifstream ein(Pfad("a.vlm"), std::ios::binary);
    const std::string gut{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    std::ofstream(Pfad("kurz.vlm"), std::ios::binary) << gut.substr(0, gut.size() - 40);
    std::ofstream(Pfad("text.vlm"), std::ios::binary) << "hello, this is no score";
    for (const std::string& datei : {Pfad("kurz.vlm"), Pfad("text.vlm"), Pfad("fehlt.vlm")}) {
        const TCliErgebnis e = Rufe({"dump", datei});
        EXPECT_EQ(e.status, 1) << datei;
        EXPECT_TRUE(e.aus.empty());
        EXPECT_EQ(e.fehler.find('\n'), e.fehler.size() - 1) << e.fehler;
    }
    EXPECT_EQ(Rufe({"convert", Pfad("a.vlm")}).status, 2);
    EXPECT_EQ(Rufe({"convert", Pfad("a.vlm"), "-o", Pfad("b.png")}).status, 2);
    EXPECT_EQ(Rufe({"dump"}).status, 2);
}

TEST_F(DateiBefehle, DumpShowsTheSymbolsAndChordsOfEachSlice) {
    auto k = ErzeugeNeueKomposition(StandardVorgabe(2));
    T_PS* erster = k->GetErsterPlatz();
    TSymbolListe* text = SymbolAnfuegen(erster->Symbole, Symbolart::Text, -1, 0);
    text->Daten = std::make_unique<TSymboldata>("Adagio");
    text->Daten->HaengeAn(std::make_unique<TSymboldata>("cantabile"));
    text->ManuellY = -30;
    erster->LokaleSymbole = std::make_unique<TLokalListOFSymbolList>();
    SymbolAnfuegen(*erster->LokaleSymbole->Liste(2), Symbolart::Crescendo, 2, 0)->Laenge = 3360;
    T_PS* zweiter = erster->Nachfolger();
    zweiter->Harmonie = std::make_unique<THarmonie>();
    zweiter->Harmonie->DefinierterAkkord = std::make_unique<TAkkord>();
    zweiter->Harmonie->DefinierterAkkord->Grundton = 9;
    zweiter->Harmonie->DefinierterAkkord->Muster = (1u << 0) | (1u << 3) | (1u << 7);
    ASSERT_TRUE(SpeichereKomposition(Pfad("s.vlm"), *k).Hinweis.empty());

    const TCliErgebnis e = Rufe({"dump", Pfad("s.vlm")});
    ASSERT_EQ(e.status, 0) << e.fehler;
    const auto slices = nlohmann::json::parse(e.aus)["bars"][0]["slices"];
    const auto& symbol = slices[0]["symbols"][0];
    EXPECT_EQ(symbol["kind"], 28);
    EXPECT_EQ(symbol["voice"], -1);
    EXPECT_EQ(symbol["manual"], nlohmann::json({0, -30}));
    EXPECT_EQ(symbol["texts"], nlohmann::json({"Adagio", "cantabile"}));
    const auto& cresc = slices[0]["voice_symbols"]["2"][0];
    EXPECT_EQ(cresc["kind"], 19);
    EXPECT_EQ(cresc["length"], 3360);
    EXPECT_EQ(cresc["value"], 2);
    EXPECT_FALSE(slices[1].contains("symbols"));
    const auto& akkord = slices[1]["harmony"]["defined"];
    EXPECT_EQ(akkord["root"], 9);
    EXPECT_EQ(akkord["pattern"], nlohmann::json({0, 3, 7}));
    EXPECT_TRUE(akkord["bass"].is_null());
    EXPECT_TRUE(slices[1]["harmony"]["global"].is_null());
}
