/*
 * Checks the file commands new -o, dump and convert against scores on disk in a fresh folder from
 * TCliOrdner. Scores are either written by the command line itself or built with the model
 * functions and saved; in one case they are altered byte by byte before the command line reads
 * them. The tests trace a round trip through convert, damaged, missing and shortened files, the
 * output name rules of convert, the --keep-accidentals switch, and the JSON that dump prints for
 * symbols and chords.
 */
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
#include "model/Note.h"
#include "model/Sprachtexte.h"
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
    // Only the file and work_number fields may differ between the two dumps; voices, bars, key and
    // everything else must survive convert unchanged.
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

// A file that is not a score and a file that does not exist are both read errors with status 1 and
// a one-line message. A missing -o, an output name that is not a score file and a missing input
// name are usage errors with status 2.
TEST_F(DateiBefehle, DamagedAndMissingFilesGiveOneLineAndStatus1) {
    ASSERT_EQ(Rufe({"new", "-o", Pfad("a.vlm")}).status, 0);
    std::ifstream ein(Pfad("a.vlm"), std::ios::binary);
    const std::string gut{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    std::ofstream(Pfad("text.vlm"), std::ios::binary) << "hello, this is no score";
    for (const std::string& datei : {Pfad("text.vlm"), Pfad("fehlt.vlm")}) {
        const TCliErgebnis e = Rufe({"dump", datei});
        EXPECT_EQ(e.status, 1) << datei;
        EXPECT_TRUE(e.aus.empty());
        EXPECT_EQ(e.fehler.find('\n'), e.fehler.size() - 1) << e.fehler;
    }
    EXPECT_EQ(Rufe({"convert", Pfad("a.vlm")}).status, 2);
    EXPECT_EQ(Rufe({"convert", Pfad("a.vlm"), "-o", Pfad("b.png")}).status, 2);
    EXPECT_EQ(Rufe({"dump"}).status, 2);
}

// Dropping the last byte keeps both bars, and keeping only the first seven bytes leaves one bar.
// Either way dump still succeeds and writes a warning on standard error that contains Text(386)
// and the file name.
TEST_F(DateiBefehle, AFileCutShortIsReadWithAWarningOnStandardError) {
    ASSERT_EQ(Rufe({"new", "--voices", "2", "--bars", "2", "-o", Pfad("a.vlm")}).status, 0);
    std::ifstream ein(Pfad("a.vlm"), std::ios::binary);
    const std::string gut{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    std::ofstream(Pfad("kurz.vlm"), std::ios::binary) << gut.substr(0, gut.size() - 1);
    std::ofstream(Pfad("kopf.vlm"), std::ios::binary) << gut.substr(0, 7);

    const TCliErgebnis ganz = Rufe({"dump", Pfad("a.vlm")});
    ASSERT_EQ(ganz.status, 0);
    // The intact file must give no warning, so any warning below comes from the cut alone.
    EXPECT_TRUE(ganz.fehler.empty()) << ganz.fehler;
    const struct {
        const char* datei;
        size_t takte;
    } faelle[] = {{"kurz.vlm", 2}, {"kopf.vlm", 1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const TCliErgebnis e = Rufe({"dump", Pfad(fall.datei)});
        ASSERT_EQ(e.status, 0) << e.fehler;
        EXPECT_NE(e.fehler.find(Text(386)), std::string::npos) << e.fehler;
        EXPECT_NE(e.fehler.find(fall.datei), std::string::npos) << e.fehler;
        EXPECT_EQ(nlohmann::json::parse(e.aus)["bars"].size(), fall.takte);
    }
    // convert of a cut file warns as well, but the file it writes is complete and loads without
    // the Unvollstaendig flag.
    const TCliErgebnis konvertiert = Rufe({"convert", Pfad("kurz.vlm"), "-o", Pfad("b.vlm")});
    ASSERT_EQ(konvertiert.status, 0) << konvertiert.fehler;
    EXPECT_NE(konvertiert.fehler.find(Text(386)), std::string::npos) << konvertiert.fehler;
    const TLadeergebnis b = LadeKomposition(fs::path(Pfad("b.vlm")));
    ASSERT_TRUE(b) << b.Fehler;
    EXPECT_FALSE(b.Unvollstaendig);
}

// The output extension is matched in any case. x.VLM is written as named, while y.vlm.VLM is
// written as y.vlm, so a doubled extension is not kept.
TEST_F(DateiBefehle, ConvertTakesTheScoreExtensionInAnyCaseAndRefusesAFolder) {
    ASSERT_EQ(Rufe({"new", "-o", Pfad("a.vlm")}).status, 0);
    EXPECT_EQ(Rufe({"convert", Pfad("a.vlm"), "-o", Pfad("x.VLM")}).status, 0);
    EXPECT_TRUE(fs::is_regular_file(Pfad("x.VLM")));
    EXPECT_EQ(Rufe({"convert", Pfad("a.vlm"), "-o", Pfad("y.vlm.VLM")}).status, 0);
    EXPECT_TRUE(fs::is_regular_file(Pfad("y.vlm")));
    EXPECT_FALSE(fs::exists(Pfad("y.vlm.VLM")));

    // A folder bearing the score name makes the write fail with status 1 and the message
    // Text(387). The folder stays in place, with no z.vlm.vb beside it.
    fs::create_directory(Pfad("z.vlm"));
    const TCliErgebnis e = Rufe({"convert", Pfad("a.vlm"), "-o", Pfad("z.vlm")});
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find(Text(387)), std::string::npos) << e.fehler;
    EXPECT_TRUE(fs::is_directory(Pfad("z.vlm")));
    EXPECT_FALSE(fs::exists(Pfad("z.vlm.vb")));
}

TEST_F(DateiBefehle, ConvertStoresEveryAccidentalOnlyWhenAsked) {
    // C sharp whose accidental is stored but was not set by hand: the
    // position record has v without the flags that say so.
    auto k = ErzeugeNeueKomposition(StandardVorgabe(1));
    T_PS* erster = k->GetErsterPlatz();
    auto note = std::make_unique<TNote>();
    note->Tonhoehe = 61;
    note->Notenwert = note->Fragmentwert = erster->Dauer;
    // The note is pitch 61 with accidental 3, and the bytes are written with VorzeichenBehalten so
    // that the accidental is stored.
    note->Vorzeichen = 3;
    erster->SetPlatz(1, std::move(note));
    int ersetzt = 0;
    std::string bytes = Partiturbytes(*k, false, {.VorzeichenBehalten = true}, ersetzt);
    // The run of bytes written for the set accidental is replaced by the shorter run without the
    // flag, which the load below confirms.
    const std::string mitFlag{'d', 0, 1, 'v', 3};
    const size_t stelle = bytes.find(mitFlag);
    ASSERT_NE(stelle, std::string::npos);
    bytes.replace(stelle, mitFlag.size(), std::string{'v', 3});
    std::ofstream(Pfad("kreuz.vlm"), std::ios::binary) << bytes;
    const TLadeergebnis quelle = LadeKomposition(fs::path(Pfad("kreuz.vlm")));
    ASSERT_TRUE(quelle) << quelle.Fehler;
    const TNote* gelesen = quelle.Komposition->GetErsterPlatz()->GetNote(1);
    ASSERT_TRUE(gelesen);
    ASSERT_EQ(gelesen->Vorzeichen, 3);
    // The loaded note now carries accidental 3 without VorzeichenGesetzt, which is the case
    // convert has to decide on.
    ASSERT_FALSE(gelesen->IstVorgabe(Vorgabe::VorzeichenGesetzt));

    // Without --keep-accidentals, convert drops such an accidental to 0; with it, the 3 is kept.
    for (const bool behalten : {false, true}) {
        SCOPED_TRACE(behalten);
        std::vector<std::string> aufruf{"convert", Pfad("kreuz.vlm"), "-o", Pfad("aus.vlm")};
        if (behalten) aufruf.push_back("--keep-accidentals");
        ASSERT_EQ(Rufe(aufruf).status, 0);
        const TLadeergebnis aus = LadeKomposition(fs::path(Pfad("aus.vlm")));
        ASSERT_TRUE(aus) << aus.Fehler;
        EXPECT_EQ(aus.Komposition->GetErsterPlatz()->GetNote(1)->Vorzeichen, behalten ? 3 : 0);
    }
}

TEST_F(DateiBefehle, DumpShowsTheSymbolsAndChordsOfEachSlice) {
    auto k = ErzeugeNeueKomposition(StandardVorgabe(2));
    T_PS* erster = k->GetErsterPlatz();
    // The first slice gets a text symbol for voice -1 with two chained texts and a manual y of
    // -30, plus a crescendo of 3360 ticks in the local list of voice 2. The second slice gets a
    // defined chord on root 9 whose pattern has bits 0, 3 and 7.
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
    // The save must come back without a Hinweis.
    ASSERT_TRUE(SpeichereKomposition(Pfad("s.vlm"), *k).Hinweis.empty());

    const TCliErgebnis e = Rufe({"dump", Pfad("s.vlm")});
    ASSERT_EQ(e.status, 0) << e.fehler;
    const auto slices = nlohmann::json::parse(e.aus)["bars"][0]["slices"];
    const auto& symbol = slices[0]["symbols"][0];
    EXPECT_EQ(symbol["kind"], 28);
    EXPECT_EQ(symbol["voice"], -1);
    EXPECT_EQ(symbol["manual"], nlohmann::json({0, -30}));
    EXPECT_EQ(symbol["texts"], nlohmann::json({"Adagio", "cantabile"}));
    // Symbols of a single voice are listed under voice_symbols, keyed by the voice number as a
    // string.
    const auto& cresc = slices[0]["voice_symbols"]["2"][0];
    EXPECT_EQ(cresc["kind"], 19);
    EXPECT_EQ(cresc["length"], 3360);
    EXPECT_EQ(cresc["value"], 2);
    EXPECT_FALSE(slices[1].contains("symbols"));
    const auto& akkord = slices[1]["harmony"]["defined"];
    EXPECT_EQ(akkord["root"], 9);
    // The pattern bits come out as the list of their positions, and an absent bass or global
    // harmony comes out as null. A slice with no symbols has no symbols key at all.
    EXPECT_EQ(akkord["pattern"], nlohmann::json({0, 3, 7}));
    EXPECT_TRUE(akkord["bass"].is_null());
    EXPECT_TRUE(slices[1]["harmony"]["global"].is_null());
}
