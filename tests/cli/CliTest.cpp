/*
 * Drives velmor-cli in process through Rufe and checks its exit status, standard output and
 * standard error. The options of new are traced into the JSON composition it prints with --json:
 * time signature, bar count, voices, key, tempo, staves, clefs, an upbeat and the title lines.
 * Usage errors must give status 2, exactly one line on standard error and nothing on standard
 * output. Each command's --help must show its own usage.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "cli/CliAufruf.h"

// Slices are eighths of 1680 ticks. So 3/8 gives 3 slices and a bar of 3 × 1680 = 5040, and 4/4
// gives 8 slices and a bar of 8 × 1680 = 13440.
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
        // --bars 2 must yield exactly two bars, and every bar carries the same signature and slice
        // layout.
        ASSERT_EQ(json["bars"].size(), 2u);
        for (const auto& takt : json["bars"]) {
            EXPECT_EQ(takt["time_signature"], f.zeit);
            EXPECT_EQ(takt["duration"], f.dauer);
            ASSERT_EQ(takt["slices"].size(), f.plaetze) << f.zeit;
            for (const auto& platz : takt["slices"]) EXPECT_EQ(platz["duration"], 1680);
        }
    }
}

// Voices are numbered from 1 in the dump, so the second entry is voice 2. The first bar's block
// has one line per voice, carrying that voice's track.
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
    // A default layout is part of the dump even though no layout option was given.
    EXPECT_TRUE(json["layouts"]["full_score"].contains("note_size"));
}

TEST(CliNew, WrongUsageIsRefusedWithStatus2) {
    // Covers malformed numbers, out-of-range values, an option without its value, unknown options
    // and commands, a stray extra word and an empty command line. It also covers clefs with an
    // unknown name, no voice or a voice past the count, staff lists that run backwards, have an
    // empty part or a trailing slash, or disagree with the voice count, and upbeats that are zero,
    // a full bar or not a number.
    for (const std::vector<std::string>& falsch : {std::vector<std::string>{"new", "--voices", "0"},
                                                   {"new", "--voices", "five"},
                                                   {"new", "--time", "3"},
                                                   {"new", "--time", "0/4"},
                                                   {"new", "--time", "4/100"},
                                                   {"new", "--bars", "-1"},
                                                   {"new", "--key", "8"},
                                                   {"new", "--bars"},
                                                   {"new", "--colour", "red"},
                                                   {"new", "extra"},
                                                   {"frobnicate"},
                                                   {},
                                                   {"new", "--clef", "1:soprano"},
                                                   {"new", "--clef", "bass"},
                                                   {"new", "--voices", "2", "--clef", "3:bass"},
                                                   {"new", "--staves", "2,1"},
                                                   {"new", "--staves", "1,,2"},
                                                   {"new", "--staves", "1/2/3/4/5"},
                                                   {"new", "--staves", "1,2/"},
                                                   {"new", "--staves", "1,2", "--voices", "3"},
                                                   {"new", "--pickup", "0"},
                                                   {"new", "--pickup", "13440"},
                                                   {"new", "--pickup", "100"},
                                                   {"new", "--time", "3/4", "--pickup", "10080"},
                                                   {"new", "--pickup", "x"},
                                                   {"new", "--title"}}) {
        const TCliErgebnis e = Rufe(falsch);
        // The last argument names the failing case; the empty command line has no last argument,
        // so it prints nothing.
        EXPECT_EQ(e.status, 2) << (falsch.empty() ? "" : falsch.back());
        EXPECT_TRUE(e.aus.empty());
        EXPECT_FALSE(e.fehler.empty());
        // The first newline must be the last character, so the message is exactly one line ending
        // in a newline. The check before rules out an empty message, for which both sides would be
        // npos.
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

// The settings of the New dialog and the voice page: staves shared by
// voices, clefs, an upbeat, and the title lines of the form.
TEST(CliNew, StavesClefsUpbeatAndTitleLinesReachTheComposition) {
    // Voices 1 and 2 share the first staff and voices 3 and 4 the second. Voice 2 is set to alto
    // and voices 3 and 4 to bass, and 3360 ticks of upbeat precede two 3/4 bars.
    const TCliErgebnis e =
        Rufe({"new",    "--staves", "1,2/3,4", "--clef",     "3:bass",    "--clef", "4:bass",
              "--clef", "2:alto",   "--time",  "3/4",        "--bars",    "2",      "--pickup",
              "3360",   "--title",  "Choral",  "--composer", "J. Muster", "--json"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    const auto json = nlohmann::json::parse(e.aus);
    ASSERT_EQ(json["voices"].size(), 4u);
    // The expected clef per voice: voice 1 keeps the default 0, alto gives 2 and bass gives 1. The
    // same clef must hold in the score, part and working contexts.
    const int schluessel[] = {0, 2, 1, 1};
    for (size_t v = 0; v < 4; ++v)
        for (const char* kontext : {"score", "part", "working"})
            EXPECT_EQ(json["voices"][v]["clef"][kontext], schluessel[v])
                << "voice " << v + 1 << " " << kontext;
    const auto& bloecke = json["bars"][0]["system"]["blocks"];
    ASSERT_EQ(bloecke.size(), 2u);
    // Block b combines voices 2b+1 and 2b+2 onto one shown staff, giving tracks [1,2] and [3,4].
    for (size_t b = 0; b < 2; ++b) {
        EXPECT_EQ(bloecke[b]["mode"], "combined") << b;
        EXPECT_EQ(bloecke[b]["staves_shown"], 1) << b;
        EXPECT_EQ(bloecke[b]["combined_line"]["tracks"], nlohmann::json::array({2 * b + 1, 2 * b + 2}));
    }
    // The upbeat is its own first bar, so two full bars make three. Its slices add up to 3360, and
    // the next bar is a full 3/4 bar of 6 × 1680 = 10080.
    ASSERT_EQ(json["bars"].size(), 3u) << "the upbeat and two full bars";
    int auftakt = 0;
    for (const auto& platz : json["bars"][0]["slices"])
        auftakt += platz["duration"].get<int>();
    EXPECT_EQ(auftakt, 3360);
    EXPECT_EQ(json["bars"][1]["duration"], 10080);
    EXPECT_EQ(json["header"]["title"], nlohmann::json::array({"Choral"}));
    EXPECT_EQ(json["header"]["composer"], nlohmann::json::array({"J. Muster"}));

    // Single staves keep one block; a pair after them opens its own.
    const auto gemischt = nlohmann::json::parse(Rufe({"new", "--staves", "1/2/3,4", "--json"}).aus);
    const auto& b2 = gemischt["bars"][0]["system"]["blocks"];
    ASSERT_EQ(b2.size(), 2u);
    EXPECT_EQ(b2[0]["mode"], "expanded");
    EXPECT_EQ(b2[0]["staves_shown"], 2);
    EXPECT_EQ(b2[1]["staves_shown"], 1);
    EXPECT_EQ(b2[1]["combined_line"]["tracks"], nlohmann::json::array({3, 4}));
}

TEST(Cli, EachCommandsHelpShowsItsOwnLines) {
    const TCliErgebnis layout = Rufe({"layout", "--help"});
    EXPECT_EQ(layout.status, 0);
    // rfind at position 0 tests that the help starts with the usage line. The word glyphs must not
    // appear, so the output holds no lines beyond the command's own.
    EXPECT_EQ(layout.aus.rfind("usage: velmor-cli layout FILE", 0), 0u) << layout.aus;
    EXPECT_EQ(layout.aus.find("glyphs"), std::string::npos) << "only the command's own lines";
#ifdef VELMOR_MIT_QT
    const TCliErgebnis render = Rufe({"render", "--help"});
    EXPECT_EQ(render.status, 0);
    EXPECT_EQ(render.aus.rfind("usage: velmor-cli render FILE", 0), 0u) << render.aus;
    EXPECT_NE(render.aus.find("a PDF is one"), std::string::npos) << render.aus;
    EXPECT_EQ(render.aus.find("glyphs"), std::string::npos) << "only the command's own lines";
#endif
    const TCliErgebnis neu = Rufe({"new", "--help"});
    EXPECT_NE(neu.aus.find("--pickup TICKS"), std::string::npos) << neu.aus;
    EXPECT_NE(neu.aus.find("--staves"), std::string::npos);
}
