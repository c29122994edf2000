/*
 * Drives the command-line "keys" command end to end: each case makes a fresh score with "new",
 * types a key string into a second file, then reads that file back through "dump" and flattens one
 * voice into compact text to compare. Other cases check that bad usage and bad input end with
 * status 2 or 1, one line of error text and no output file, and that keys which change nothing are
 * reported on the error stream while the rest still apply. Each test gets a temporary folder that
 * TearDown deletes.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "cli/CliAufruf.h"

namespace fs = std::filesystem;

namespace {
class TastenBefehl : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name holds the process id, so test processes running at once use separate
        // folders; within one process each test reuses it and then deletes it.
        ordner = fs::temp_directory_path() / ("velmor-keys-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::string Pfad(const std::string& name) const { return (ordner / name).string(); }

    // Note and rest starts of one voice in the dump: "bar.offset:pitch/value"
    // with chord tones after "+".
    std::string Musik(const std::string& datei, int stimme = 1) {
        const TCliErgebnis e = Rufe({"dump", datei});
        EXPECT_EQ(e.status, 0) << e.fehler;
        std::string text;
        // The dump is JSON read from standard output; a parse failure throws and so fails the
        // test.
        const auto dump = nlohmann::json::parse(e.aus);
        // Bars are counted from 0 here and written from 1, so entries of the first bar start with
        // "1.".
        for (size_t takt = 0; takt < dump["bars"].size(); ++takt)
            for (const auto& slice : dump["bars"][takt]["slices"])
                for (const auto& eintrag : slice.value("voices", nlohmann::json::array())) {
                    if (eintrag["voice"] != stimme || eintrag["kind"] == "fragment") continue;
                    // A rest shows pitch -1, as the R key in the first case gives
                    // "1.9240:-1/3360".
                    text += (text.empty() ? "" : " ") + std::to_string(takt + 1) + "." +
                            std::to_string(slice["offset"].get<int>()) + ":" +
                            std::to_string(eintrag["pitch"].get<int>()) + "/" +
                            std::to_string(eintrag["value"].get<int>());
                    for (const auto& ton : eintrag.value("chord", nlohmann::json::array()))
                        text += "+" + std::to_string(ton.get<int>());
                }
        return text;
    }
    fs::path ordner;
};

TEST_F(TastenBefehl, TypedKeysGiveExactlyThatMusicInTheDump) {
    struct TFall {
        std::vector<std::string> neu;
        std::vector<std::string> wahl; // --voice / --bar
        const char* tasten;
        const char* musik;
        int stimme;
    };
    // First case traced: 8 sets eighths of 1680, so C sits at 0 and D at 1680; the dot makes E
    // 2520 long at 3360; 4 sets quarters of 3360, so F starts at 5880 and the rest R at 9240.
    const TFall faelle[] = {
        {{},
         {},
         "8 C D . E 4 F R",
         "1.0:60/1680 1.1680:62/1680 1.3360:64/2520 1.5880:65/3360 1.9240:-1/3360",
         1},
        {{"--key", "1"},
         {},
         "F F4 C E G F4 Right 2 Shift+C Ctrl+Z 4 H",
         "1.0:66/3360 1.3360:60/3360+64+67 1.6720:71/3360",
         1},
        {{"--bars", "3"}, {"--bar", "2"}, "2 C D", "2.0:60/6720 2.6720:62/6720", 1},
        {{"--voices", "2"}, {"--voice", "2"}, "1 Ctrl+G", "1.0:55/13440", 2},
        {{}, {}, "C D E F Home <", "1.0:60/6720 1.6720:64/3360 1.10080:65/3360", 1},
        {{}, {}, "F4 C E G Home PgUp F4 Right F Left # L", "1.0:72/3360+76+79 1.3360:65/3360", 1},
        {{}, {}, "C # D B E", "1.0:61/3360 1.3360:61/3360 1.6720:64/3360", 1},
    };
    // Each case starts from a new a.vlm, with its own options after the defaults, and both files
    // are removed at the end so no case sees another's score.
    for (const TFall& f : faelle) {
        std::vector<std::string> neu{"new", "--voices", "1", "-o", Pfad("a.vlm")};
        neu.insert(neu.end(), f.neu.begin(), f.neu.end());
        ASSERT_EQ(Rufe(neu).status, 0);
        std::vector<std::string> tasten{"keys", Pfad("a.vlm"), "-o", Pfad("b.vlm"), f.tasten};
        // The --voice or --bar options are passed after the key string.
        tasten.insert(tasten.end(), f.wahl.begin(), f.wahl.end());
        const TCliErgebnis e = Rufe(tasten);
        ASSERT_EQ(e.status, 0) << f.tasten << ": " << e.fehler;
        EXPECT_EQ(Musik(Pfad("b.vlm"), f.stimme), f.musik) << f.tasten;
        fs::remove(Pfad("a.vlm"));
        fs::remove(Pfad("b.vlm"));
    }
}

TEST_F(TastenBefehl, WrongUsageAndBadInputAreToldInOneLine) {
    ASSERT_EQ(Rufe({"new", "--voices", "2", "--bars", "2", "-o", Pfad("a.vlm")}).status, 0);
    struct TFall {
        std::vector<std::string> argumente;
        int status;
    };
    // Status 2 comes for an unknown key name, a missing -o or key string, and --voice 5; status 1
    // for a bar or voice past this two-voice, two-bar score and for a missing input file.
    const TFall faelle[] = {
        {{"keys", Pfad("a.vlm"), "-o", Pfad("b.vlm"), "C Foo"}, 2},
        {{"keys", Pfad("a.vlm"), "C D"}, 2},
        {{"keys", Pfad("a.vlm"), "-o", Pfad("b.vlm")}, 2},
        {{"keys", Pfad("a.vlm"), "-o", Pfad("b.vlm"), "--voice", "5", "C"}, 2},
        {{"keys", Pfad("a.vlm"), "-o", Pfad("b.vlm"), "--bar", "3", "C"}, 1},
        {{"keys", Pfad("a.vlm"), "-o", Pfad("b.vlm"), "--voice", "3", "C"}, 1},
        {{"keys", Pfad("fehlt.vlm"), "-o", Pfad("b.vlm"), "C"}, 1},
    };
    for (const TFall& f : faelle) {
        const TCliErgebnis e = Rufe(f.argumente);
        EXPECT_EQ(e.status, f.status) << f.argumente.back() << ": " << e.fehler;
        EXPECT_EQ(std::count(e.fehler.begin(), e.fehler.end(), '\n'), 1) << e.fehler;
        // No case may leave an output file, whatever its status.
        EXPECT_FALSE(fs::exists(Pfad("b.vlm")));
    }
}

// A key that changes nothing is said on standard error; typing goes on.
TEST_F(TastenBefehl, KeysThatChangeNothingAreReportedAndTypingGoesOn) {
    ASSERT_EQ(Rufe({"new", "--voices", "1", "-o", Pfad("a.vlm")}).status, 0);
    // The key handler's messages go to the command's error stream.
    const TCliErgebnis e =
        Rufe({"keys", Pfad("a.vlm"), "-o", Pfad("b.vlm"), "# C Right Right # D"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    const std::string& gemeldet = e.fehler;
    // This key string gives two reported lines, one of them for the # key.
    EXPECT_EQ(std::count(gemeldet.begin(), gemeldet.end(), '\n'), 2) << gemeldet;
    EXPECT_NE(gemeldet.find("keys: # changed nothing"), std::string::npos) << gemeldet;
    EXPECT_EQ(Musik(Pfad("b.vlm")), "1.0:60/3360 1.3360:-1/3360 1.6720:62/3360");
}
} // namespace
