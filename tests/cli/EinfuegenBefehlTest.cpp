/*
 * Exercises the insert command on a two-voice empty score that SetUp creates with new, in a folder
 * named after the process id. Each insert reads one file and writes another, so inserts are
 * chained by feeding each output into the next call. dump turns the result into JSON for the
 * checks. Refusals must leave the source untouched and write no output.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/CliAufruf.h"

namespace fs = std::filesystem;

namespace {
class EinfuegenBefehl : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("velmor-insert-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        ASSERT_EQ(Rufe({"new", "--voices", "2", "-o", Pfad("leer.vlm")}).status, 0);
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::string Pfad(const std::string& name) const { return (ordner / name).string(); }
    nlohmann::json Auszug(const std::string& datei) const {
        const TCliErgebnis e = Rufe({"dump", datei});
        EXPECT_EQ(e.status, 0) << e.fehler;
        return nlohmann::json::parse(e.aus);
    }
    static std::string Bytes(const std::string& datei) {
        std::ifstream ein(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }
    fs::path ordner;
};
} // namespace

TEST_F(EinfuegenBefehl, NotesEnteredOneAfterAnotherGrowTheScore) {
    std::string datei = Pfad("leer.vlm");
    int nr = 0;
    // Two half notes of 6720 ticks go into voice 2 of bar 1 at offsets 0 and 6720, so the second
    // one ends where the bar ends, at 13440.
    for (const char* versatz : {"0", "6720"}) {
        const std::string ziel = Pfad("n" + std::to_string(++nr) + ".vlm");
        const TCliErgebnis e = Rufe({"insert", datei, "-o", ziel, "--voice", "2", "--bar", "1",
                                     "--offset", versatz, "--pitch", "64", "--value", "6720"});
        ASSERT_EQ(e.status, 0) << e.fehler;
        datei = ziel;
    }
    const nlohmann::json auszug = Auszug(datei);
    ASSERT_EQ(auszug["bars"].size(),
              2u); // the second half note reached the end: a bar was appended
    int halbe = 0;
    // A slice without a voices key counts as empty, and a note counts only if voice, kind, pitch
    // and value all match.
    for (const auto& slice : auszug["bars"][0]["slices"])
        for (const auto& eintrag : slice.value("voices", nlohmann::json::array()))
            if (eintrag["voice"] == 2 && eintrag["kind"] == "note" && eintrag["pitch"] == 64 &&
                eintrag["value"] == 6720)
                ++halbe;
    EXPECT_EQ(halbe, 2);
}

TEST_F(EinfuegenBefehl, RefusalsWriteNothingAndSayWhy) {
    struct TFall {
        std::vector<std::string> optionen;
        int status;
    };
    // Status 1 covers inserts the score rejects: a tuplet value at offset 840, mode 3, bar 7 of a
    // one-bar score, an offset of 13440 at the bar's end, and voice 3 of two. Status 2 covers a
    // missing value, pitch 200 and mode 9.
    const std::vector<TFall> faelle{
        {{"--voice", "1", "--bar", "1", "--offset", "840", "--pitch", "60", "--value", "1120"}, 1},
        {{"--voice", "1", "--bar", "1", "--pitch", "60", "--value", "840", "--mode", "3"}, 1},
        {{"--voice", "1", "--bar", "7", "--pitch", "60", "--value", "840"}, 1},
        {{"--voice", "1", "--bar", "1", "--offset", "13440", "--pitch", "60", "--value", "840"}, 1},
        {{"--voice", "3", "--bar", "1", "--pitch", "60", "--value", "840"}, 1},
        {{"--voice", "1", "--bar", "1", "--pitch", "60"}, 2},
        {{"--voice", "1", "--bar", "1", "--pitch", "200", "--value", "840"}, 2},
        {{"--voice", "1", "--bar", "1", "--pitch", "60", "--value", "840", "--mode", "9"}, 2},
    };
    const std::string vorher = Bytes(Pfad("leer.vlm"));
    for (const TFall& fall : faelle) {
        std::vector<std::string> aufruf{"insert", Pfad("leer.vlm"), "-o", Pfad("aus.vlm")};
        aufruf.insert(aufruf.end(), fall.optionen.begin(), fall.optionen.end());
        const TCliErgebnis e = Rufe(aufruf);
        EXPECT_EQ(e.status, fall.status) << e.fehler;
        EXPECT_EQ(e.fehler.find('\n'), e.fehler.size() - 1) << e.fehler;
        // This is checked after each case, since any case that wrote aus.vlm would spoil the
        // checks of the later ones.
        EXPECT_FALSE(fs::exists(Pfad("aus.vlm"))) << e.fehler;
    }
    EXPECT_EQ(Bytes(Pfad("leer.vlm")), vorher);
}

// The message from the program's own check, which names the Triole, must reach standard error.
TEST_F(EinfuegenBefehl, RefusedTupletReportsTheProgramsMessage) {
    const TCliErgebnis e =
        Rufe({"insert", Pfad("leer.vlm"), "-o", Pfad("aus.vlm"), "--voice", "1", "--bar", "1",
              "--offset", "840", "--pitch", "60", "--value", "1120"});
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("Triole"), std::string::npos) << e.fehler;
}
