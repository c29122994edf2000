#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "cli/CliAufruf.h"

TEST(CliNew, PrintsBarsOfEighthSlicesForTheTimeSignature) {
    struct Fall {
        const char* zeit;
        size_t plaetze;
        int dauer;
    };
    for (Fall f : {Fall{"3/8", 3, 5040}, Fall{"5/16", 2, 16800}, Fall{"4/4", 8, 13440}}) {
        const TCliErgebnis e = Rufe({"new", "--time", f.zeit, "--bars", "2", "--json"});
        ASSERT_EQ(e.status, 0) << e.fehler;
        const auto json = nlohmann::json::parse(e.aus);
        ASSERT_EQ(json["bars"].size(), 2u);
        for (const auto& takt : json["bars"]) {
            EXPECT_EQ(takt["time_signature"], f.zeit);
            EXPECT_EQ(takt["duration"], f.dauer);
            ASSERT_EQ(takt["slices"].size(), f.plaetze) << f.zeit;
            for (const auto& platz : takt["slices"]) EXPECT_EQ(platz["duration"], 1680);
        }
    }
}

TEST(CliNew, VoicesKeyAndTempoReachTheComposition) {
    const TCliErgebnis e = Rufe({"new", "--voices", "2", "--key", "-2", "--tempo", "80", "--json"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    const auto json = nlohmann::json::parse(e.aus);
    ASSERT_EQ(json["voices"].size(), 2u);
    EXPECT_EQ(json["voices"][1]["voice"], 2);
    const auto& teil = json["bars"][0]["part"];
    EXPECT_EQ(teil["key_signature"], -2);
    EXPECT_EQ(teil["tempo"], 80);
    const auto& block = json["bars"][0]["system"]["blocks"][0];
    EXPECT_EQ(block["lines"].size(), 2u);
    EXPECT_EQ(block["lines"][1]["tracks"], nlohmann::json::array({2}));
    EXPECT_TRUE(json["layouts"]["full_score"].contains("note_size"));
}

TEST(CliNew, WrongUsageIsRefusedWithStatus2) {
    for (const std::vector<std::string>& falsch :
         {std::vector<std::string>{"new", "--voices", "0"}, {"new", "--voices", "five"},
          {"new", "--time", "3"}, {"new", "--time", "0/4"}, {"new", "--time", "4/100"},
          {"new", "--bars", "-1"}, {"new", "--key", "8"}, {"new", "--bars"},
          {"new", "--colour", "red"}, {"new", "extra"}, {"frobnicate"}, {}}) {
        const TCliErgebnis e = Rufe(falsch);
        EXPECT_EQ(e.status, 2) << (falsch.empty() ? "" : falsch.back());
        EXPECT_TRUE(e.aus.empty());
        EXPECT_FALSE(e.fehler.empty());
        EXPECT_EQ(e.fehler.find('\n'), e.fehler.size() - 1) << "one line: " << e.fehler;
    }
}

TEST(Cli, HelpAndVersion) {
    EXPECT_EQ(Rufe({"--version"}).status, 0);
    EXPECT_NE(Rufe({"--version"}).aus.find("velmor-cli"), std::string::npos);
    const TCliErgebnis hilfe = Rufe({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.aus.find("new"), std::string::npos);
}
