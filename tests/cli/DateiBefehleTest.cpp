#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/CliAufruf.h"
#include "cli/CliOrdner.h"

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
