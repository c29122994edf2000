#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "LayoutHilfen.h"
#include "files/Partiturdatei.h"

using namespace layouttest;

namespace {
const std::filesystem::path Korpus =
    std::filesystem::path(VELMOR_TESTS_DIR) / "fuzz" / "corpus" / "score_reader";

std::vector<uint8_t> Lies(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Lays out whatever the reader accepts, in the print and the working view,
// full score and single voice; damaged values may end the layout early but
// never crash it or make it run away.
void LayoutUeberlebt(std::span<const uint8_t> bytes) {
    TLadeergebnis e = LadeKomposition(bytes, "fuzz.vlm");
    if (!e) return;
    TKomposition& k = *e.Komposition;
    for (bool arbeitsansicht : {false, true}) {
        for (bool einzelstimme : {false, true}) {
            k.SetEinzelstimmenmodus(einzelstimme);
            k.GetAktLayout().Arbeitsansicht = arbeitsansicht;
            if (arbeitsansicht)
                k.GetAktLayout().ArbeitsBreite = k.GetAktLayout().ArbeitsHoehe = 150;
            TSystemtabelle t;
            BerechneLayout(k, t);
            // every system takes at least one bar, every page a system
            EXPECT_LE(t.GetAnzSysteme(), AnzTakte(k));
            EXPECT_LE(t.GetAnzSeiten(), t.GetAnzSysteme());
        }
    }
}

TEST(LayoutRobustheit, SeedFilesAndTheirMutationsLayOut) {
    ASSERT_TRUE(std::filesystem::is_directory(Korpus)) << Korpus;
    int dateien = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(Korpus)) {
        SCOPED_TRACE(eintrag.path().filename().string());
        std::vector<uint8_t> bytes = Lies(eintrag.path());
        ASSERT_FALSE(bytes.empty());
        ++dateien;
        LayoutUeberlebt(bytes);
        std::mt19937 zufall(static_cast<unsigned>(bytes.size()));
        for (int runde = 0; runde < 150; ++runde) {
            std::vector<uint8_t> kaputt = bytes;
            for (int n = 0; n < 3; ++n)
                kaputt[zufall() % kaputt.size()] = static_cast<uint8_t>(zufall());
            LayoutUeberlebt(kaputt);
        }
    }
    EXPECT_GT(dateien, 0);
}

// The relayout after an edit recomputes only the stretch that changed; the
// result must be the same as laying out everything again.
TEST(LayoutRobustheit, RelayoutAfterAnEditMatchesAFullLayout) {
    auto k = Notenpartitur(120, 1680);
    TSystemtabelle t;
    BerechneLayout(*k, t);
    T_PS* takt = Takt(*k, 61);
    for (int v = 1; v <= 4; ++v)
        takt->SetPlatz(v, nullptr);
    navtest::LegeNote(takt, 1, 61, 420);
    for (int v = 1; v <= 4; ++v)
        navtest::LegeNote(navtest::Bei(takt, 420), v, 50 + v, 1260);
    AktualisiereLayout(*k, t, takt);

    std::vector<int32_t> schnell;
    for (const T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger())
        schnell.push_back(s->XPos);
    const int systeme = t.GetAnzSysteme();
    TSystemtabelle neu;
    BerechneLayout(*k, neu);
    std::vector<int32_t> voll;
    for (const T_PS* s = k->GetErsterPlatz(); s; s = s->Nachfolger())
        voll.push_back(s->XPos);
    EXPECT_EQ(schnell, voll);
    EXPECT_EQ(systeme, neu.GetAnzSysteme());
}
} // namespace
