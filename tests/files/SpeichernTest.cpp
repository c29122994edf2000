// Saving keeps the previous version; loading refuses what it cannot read.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <random>

#include "Hilfen.h"
#include "model/Sprachtexte.h"

namespace fs = std::filesystem;

namespace {
// Each test gets a folder named after the process id, so test processes running in parallel do not
// share files.
class Speichern : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("velmor-speichern-" + std::to_string(::getpid()));
        // Clears anything left by an earlier run that had the same process id before the folder is
        // made again.
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    // Reads a whole file as raw bytes. A file that cannot be opened gives an empty string.
    static std::string Inhalt(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    fs::path ordner;
};
} // namespace

// Saving under "stueck.vlm.VLM" must create "stueck.vlm". The second save must leave the first
// file's bytes as the .vb copy. At the end the folder holds exactly two files, so no temporary
// file is left behind.
TEST_F(Speichern, ThePreviousFileBecomesTheVbCopyAndDoubleExtensionsAreCut) {
    auto k = Neu(1, 1);
    const fs::path pfad = ordner / "stueck.vlm";
    SpeichereKomposition(ordner / "stueck.vlm.VLM", *k);
    ASSERT_TRUE(fs::exists(pfad));
    const std::string erste = Inhalt(pfad);
    k->Titel = {"Zweite Fassung"};
    SpeichereKomposition(pfad, *k);
    EXPECT_EQ(Inhalt(ordner / "stueck.vlm.vb"), erste);
    auto g = LadeKomposition(pfad);
    ASSERT_TRUE(g) << g.Fehler;
    EXPECT_EQ(g.Komposition->Titel, TTextblock{"Zweite Fassung"});
    EXPECT_EQ(g.Komposition->GetDateiname(), pfad.string());
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 2);
}

// A single-voice score of one bar is saved first. The four-voice score of 400 bars must be more
// than twice as large, so that a size limit just above the old file surely cuts its write short.
TEST_F(Speichern, AWriteFailingPartWayKeepsThePreviousFile) {
    const fs::path pfad = ordner / "stueck.vlm";
    SpeichereKomposition(pfad, *Neu(1, 1));
    const std::string vorher = Inhalt(pfad);
    auto gross = Neu(4, 400);
    ASSERT_GT(Bytes(*gross).size(), 2 * vorher.size());

    // The file size limit makes the write of the larger file stop part-way.
    rlimit alt{};
    // The old limit and signal handler are saved so that both can be restored before any
    // expectation runs. SIGXFSZ is ignored so that going over the limit makes the write fail
    // instead of ending the process.
    getrlimit(RLIMIT_FSIZE, &alt);
    const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze = alt;
    grenze.rlim_cur = vorher.size() + 100;
    setrlimit(RLIMIT_FSIZE, &grenze);
    std::string meldung;
    try {
        SpeichereKomposition(pfad, *gross);
    } catch (const ESonstigeException& e) {
        meldung = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, altesSignal);

    // The message must contain Text(376). The previous content must survive either under its own
    // name or as the .vb copy, and the file must still load.
    EXPECT_NE(meldung.find(Text(376)), std::string::npos) << meldung;
    const bool unterEigenemNamen = Inhalt(pfad) == vorher;
    const bool alsKopie = fs::exists(ordner / "stueck.vlm.vb") && Inhalt(ordner / "stueck.vlm.vb") == vorher;
    EXPECT_TRUE(unterEigenemNamen || alsKopie);
    EXPECT_TRUE(LadeKomposition(pfad)) << "the previous version still opens";
}

// 'É' exists in Windows-1252, but '♩' does not and is stored as '?'. That gives one replaced
// character and the hint Text(374). A score without such characters gets an empty hint.
TEST_F(Speichern, CharactersWindows1252CannotHoldAreReported) {
    auto k = Neu(1, 1);
    k->Titel = {"Étude ♩ = 60"};
    const TSpeicherergebnis e = SpeichereKomposition(ordner / "a.vlm", *k);
    EXPECT_EQ(e.ErsetzteZeichen, 1);
    EXPECT_EQ(e.Hinweis, Text(374));
    EXPECT_EQ(LadeKomposition(ordner / "a.vlm").Komposition->Titel, TTextblock{"Étude ? = 60"});
    EXPECT_TRUE(SpeichereKomposition(ordner / "b.vlm", *Neu(1, 1)).Hinweis.empty());
}

// A missing file is reported by DateiFehlt alone, with no error text, and still converts to false.
TEST_F(Speichern, FilesThatCannotBeReadGiveText38AndNoComposition) {
    const TLadeergebnis fehlt = LadeKomposition(ordner / "nicht-da.vlm");
    EXPECT_TRUE(fehlt.DateiFehlt);
    EXPECT_TRUE(fehlt.Fehler.empty());
    EXPECT_FALSE(fehlt);

    const std::string gut = Bytes(*Neu(2, 2));
    // The fixed seed 7 makes the 3000 noise bytes the same on every run.
    std::mt19937 zufall(7);
    std::string rauschen(3000, '\0');
    for (char& c : rauschen) c = static_cast<char>(zufall());
    std::string fremd = gut;
    fremd[0] = 'X';
    const std::string fuenfStimmen = [&] {
        std::string d = gut;
        // Inserts three copies of "IN>" right after the 'B' of the first "BI". The variable name
        // calls the result a five-voice file.
        const auto pos = d.find("BI");
        d.insert(pos + 1, "IN>IN>IN>");
        return d;
    }();
    std::string ohneP = gut;
    // Replaces the last "SP" in the file with "S)".
    ohneP.replace(ohneP.rfind("SP"), 2, "S)");
    for (const std::string& schlecht :
         {std::string(), std::string("Bris9"), rauschen, fremd, fuenfStimmen, ohneP}) {
        const TLadeergebnis e = LadeKomposition(AlsBytes(schlecht), "x.vlm");
        EXPECT_FALSE(e);
        // rfind(x, 0) == 0 tests whether Fehler starts with Text(38). The message must also stay
        // on a single line.
        EXPECT_EQ(e.Fehler.rfind(Text(38), 0), 0u) << e.Fehler;
        EXPECT_EQ(e.Fehler.find('\n'), std::string::npos);
    }
}

// The end of the file ends every open record: a file cut short gives what
// it holds, marked incomplete, when that passes the consistency check.
TEST_F(Speichern, AFileCutShortGivesWhatItHoldsMarkedIncomplete) {
    // Voice 1 gets a note on every slice, lasting that slice, and voice 2 gets one whole note in
    // bar 2. A cut anywhere therefore falls near some note.
    auto k = Neu(2, 3);
    for (T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger())
        SetzeNote(s, 1, 60, s->Dauer);
    SetzeNote(Takt(*k, 2), 2, 48, Ticks::Ganze);
    const std::string gut = Bytes(*k);
    const TLadeergebnis ganz = LadeKomposition(AlsBytes(gut), "x.vlm");
    ASSERT_TRUE(ganz);
    EXPECT_FALSE(ganz.Unvollstaendig);
    EXPECT_TRUE(ganz.Warnung.empty());

    // Counts, over all slices, each of voices 1 and 2 for which GetNote gives a note.
    auto noten = [](const TKomposition& c) {
        int n = 0;
        for (const T_PS* s = c.GetErsterPlatz(); s; s = s->Nachfolger())
            for (int v = 1; v <= 2; ++v)
                n += s->GetNote(v) ? 1 : 0;
        return n;
    };
    // Only the closing bytes missing: all of the music.
    for (size_t fehlend : {1u, 2u}) {
        const TLadeergebnis e =
            LadeKomposition(AlsBytes(gut.substr(0, gut.size() - fehlend)), "x.vlm");
        ASSERT_TRUE(e) << e.Fehler;
        EXPECT_TRUE(e.Unvollstaendig);
        EXPECT_EQ(e.Warnung, Text(386));
        EXPECT_EQ(noten(*e.Komposition), noten(*ganz.Komposition));
    }
    // The bare heading is an empty score of one bar.
    const TLadeergebnis kopf = LadeKomposition(AlsBytes(gut.substr(0, 7)), "x.vlm");
    ASSERT_TRUE(kopf) << kopf.Fehler;
    EXPECT_TRUE(kopf.Unvollstaendig);
    EXPECT_TRUE(kopf.Komposition->GetErsterPlatz()->IstTaktanfang());
    EXPECT_EQ(noten(*kopf.Komposition), 0);

    // Every cut opens, consistent and marked incomplete: a cut inside a note
    // leaves off the bars from the one where that note begins.
    for (size_t laenge = 7; laenge < gut.size(); ++laenge) {
        const TLadeergebnis e = LadeKomposition(AlsBytes(gut.substr(0, laenge)), "x.vlm");
        ASSERT_TRUE(e) << laenge << ": " << e.Fehler;
        EXPECT_TRUE(e.Unvollstaendig) << laenge;
        EXPECT_EQ(PruefeKonsistenz(*e.Komposition), std::nullopt) << laenge;
        EXPECT_LE(noten(*e.Komposition), noten(*ganz.Komposition));
    }
}

// A folder named like a score file must be refused with a message starting with Text(387). The
// folder and its file stay untouched, and no .vb copy is made.
TEST_F(Speichern, AFolderIsNoTargetAndOnlyARealPreviousVersionIsSaidToBeKept) {
    const fs::path mappe = ordner / "mappe.vlm";
    fs::create_directory(mappe);
    fs::path darin = mappe / "inhalt.txt";
    std::ofstream(darin) << "bleibt";
    try {
        SpeichereKomposition(mappe, *Neu(1, 1));
        ADD_FAILURE() << "a folder was taken as the target";
    } catch (const ESonstigeException& e) {
        EXPECT_EQ(std::string(e.what()).rfind(Text(387), 0), 0u) << e.what();
    }
    EXPECT_TRUE(fs::is_directory(mappe));
    EXPECT_EQ(Inhalt(darin), "bleibt");
    EXPECT_FALSE(fs::exists(ordner / "mappe.vlm.vb"));

    // A file that cannot be made, with no file there before.
    try {
        // The parent folder does not exist, so nothing was there before. The message starts with
        // Text(385) and must not contain Text(376), the wording the test name ties to a kept
        // previous version.
        SpeichereKomposition(ordner / "fehlt" / "neu.vlm", *Neu(1, 1));
        ADD_FAILURE() << "written into a missing folder";
    } catch (const ESonstigeException& e) {
        const std::string meldung = e.what();
        EXPECT_EQ(meldung.rfind(Text(385), 0), 0u) << meldung;
        EXPECT_EQ(meldung.find(Text(376)), std::string::npos) << meldung;
    }
}

// The note's fragment value is three eighths on an eighth note. Saving still produces bytes, but
// loading refuses them with Text(375).
TEST_F(Speichern, ANoteLongerThanItsBarIsRefusedAsInconsistent) {
    auto k = Neu(1, 1);
    SetzeNote(k->GetErsterPlatz(), 1, 60, Ticks::Achtel)->Fragmentwert = 3 * Ticks::Achtel;
    const TLadeergebnis e = LadeKomposition(AlsBytes(Bytes(*k)), "x.vlm");
    EXPECT_FALSE(e);
    EXPECT_NE(e.Fehler.find(Text(375)), std::string::npos) << e.Fehler;
}
