// Ornament symbols take their written-out notes from a realisation pattern
// file without disturbing the music clipboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Hilfen.h"
#include "files/Ablage.h"
#include "files/Verzierungsrealisierung.h"
#include "model/SymbolArten.h"
#include "model/VerzFragmentListe.h"

namespace {
namespace fs = std::filesystem;

// Gives each test its own empty temporary folder for pattern files and deletes it with everything
// in it after the test, so files from one test never reach another.
class Verzierungsrealisierung : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name ends in the running test's name, so each test writes under a different
        // path.
        ordner_ = fs::temp_directory_path() /
                  ("velmor-verz-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // A pattern of `anzahl` eighth notes rising from C, in track 1.
    fs::path Muster(int anzahl, int farbeDesLetzten = 0) {
        // The second argument is anzahl divided by eight and rounded up: 4 notes give 1, 40 give
        // 5, 3 give 1.
        auto k = Neu(1, (anzahl + 7) / 8);
        T_PS* s = k->GetErsterPlatz();
        T_PS* letzter = s;
        // The loop also stops when the places run out, and letzter keeps the last place that
        // really got a note.
        for (int i = 0; i < anzahl && s; ++i, s = s->Nachfolger()) {
            // Pitch wraps every twelve notes (i = 12 gives 60 again), and each note takes the
            // duration of its own place.
            TNote* n = SetzeNote(s, 1, 60 + i % 12, s->Dauer);
            // Only the last note carries the colour, which is how a pattern marks the ornament.
            if (i == anzahl - 1) n->Farbe = static_cast<uint8_t>(farbeDesLetzten);
            letzter = s;
        }
        TAblage a;
        // The pattern is built in a local TAblage, not the global one from GetAblage(), so writing
        // it cannot change the clipboard the first test compares.
        a.LegeAb(k->GetErsterPlatz(), letzter, TAblage::ArtSlices, 1);
        a.SetSpur(1, nullptr);
        // Every call writes the same file name, so a second call in one test overwrites the first
        // pattern once it has been read.
        const fs::path datei = ordner_ / "muster.vlp";
        a.SaveDatei(datei);
        return datei;
    }

    fs::path ordner_;
};

// Returns -1 when entry nr is not a note; entries count from 1, as the first test reads entries 1
// and 4 of four.
int Tonhoehe(const TVerzFragmentListe& l, int nr) {
    const TNote* n = l.GetEintrag(nr)->AlsNote();
    return n ? n->Tonhoehe : -1;
}

TEST_F(Verzierungsrealisierung, TakesTheFirstTracksNotesAndLeavesTheClipboardAlone) {
    auto kopiert = Neu(1, 1);
    SetzeNote(kopiert->GetErsterPlatz(), 1, 72, Ticks::Viertel);
    GetAblage().LegeAb(kopiert->GetErsterPlatz(), nullptr, TAblage::ArtSlices, 1);
    // Snapshot of the global clipboard, compared after the ornament has been realised.
    const std::string vorher = GetAblage().Save();

    TSymbolListe triller(Symbolart::Triller);
    ASSERT_TRUE(RealisiereVerzierung(triller, Muster(4)));
    ASSERT_TRUE(triller.Verzierung);
    ASSERT_EQ(triller.Verzierung->GetAnzahl(), 4);
    // Entries 1 and 4 are pitches 60 + 0 and 60 + 3 from the pattern.
    EXPECT_EQ(Tonhoehe(*triller.Verzierung, 1), 60);
    EXPECT_EQ(Tonhoehe(*triller.Verzierung, 4), 63);
    // Not marked, since Muster(4) leaves the last note at colour 0.
    EXPECT_FALSE(triller.Verzierung->Markiert);
    EXPECT_EQ(GetAblage().Save(), vorher);
    // Empties the global clipboard so later tests do not find this note in it.
    GetAblage().Loesche();
}

TEST_F(Verzierungsrealisierung, KeepsAtMost35NotesAndTheColourMark) {
    TSymbolListe lang(Symbolart::Triller);
    ASSERT_TRUE(RealisiereVerzierung(lang, Muster(40)));
    // Forty notes are written but only 35 are kept.
    EXPECT_EQ(lang.Verzierung->GetAnzahl(), 35);

    TSymbolListe markiert(Symbolart::Triller);
    // Colour 2 on the last of three notes makes the realised list marked.
    ASSERT_TRUE(RealisiereVerzierung(markiert, Muster(3, 2)));
    EXPECT_TRUE(markiert.Verzierung->Markiert);
}

TEST_F(Verzierungsrealisierung, UnreadablePatternsLeaveTheSymbolAlone) {
    // A file that exists but holds plain text instead of clipboard data.
    std::ofstream(ordner_ / "kaputt.vlp") << "keine Ablage";
    for (const fs::path& datei : {ordner_ / "fehlt.vlp", ordner_ / "kaputt.vlp"}) {
        TSymbolListe s(Symbolart::Triller);
        EXPECT_FALSE(RealisiereVerzierung(s, datei)) << datei;
        EXPECT_FALSE(s.Verzierung) << datei;
    }
}

TEST_F(Verzierungsrealisierung, TheHookReadsThePatternOfTheOrnamentIndex) {
    const fs::path datei = Muster(2);
    int gefragt = 0;
    // The hook asks the lambda for the pattern path of an ornament index; every index but 43 gets
    // an empty path here.
    auto haken = ::Verzierungsrealisierung([&](int index) {
        gefragt = index;
        return index == 43 ? datei : fs::path{};
    });
    TSymbolListe s(Symbolart::Triller), ohne(Symbolart::Triller);
    haken(s, 43);
    EXPECT_EQ(gefragt, 43);
    ASSERT_TRUE(s.Verzierung);
    // Index 7 gives an empty path, so no realisation is attached.
    haken(ohne, 7);
    EXPECT_FALSE(ohne.Verzierung);
}
} // namespace
