/*
 * Checks the built-in glyph table, the round trip from font character back to glyph, names taken
 * from a list, and user glyphs. User glyphs are read through TDaten, a key/value map, and loaded
 * through TLader, which returns a 4 by 3 bitmap or nothing. The fixture gives each test its own
 * temporary file so that a file path can exist. The last test checks which font name follows from
 * the start font and SetFont.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engraving/BenutzerSymbolDaten.h"
#include "engraving/BitmapLader.h"
#include "engraving/UrsprungsSymbole.h"

namespace {
// This text is passed to the table as the name for undefined entries, and the tests compare names
// and paths against it.
constexpr const char* Undefiniert = "nicht definiert";

TEST(UrsprungsSymbole, TableEntriesAsBuilt) {
    const TUrsprungsSymbole tabelle;
    EXPECT_EQ(tabelle.GetZeichen(113), 48);
    EXPECT_EQ(tabelle.GetGroesse(113), 67);
    EXPECT_EQ(tabelle.GetVersatz(113), -105);
    EXPECT_EQ(tabelle.GetDateiname(22), "bViolin.BMP");
    EXPECT_FALSE(tabelle.HatSchriftzeichen(15)); // whole rest: bitmap only
    EXPECT_EQ(tabelle.GetDateiname(15), "d1p.BMP");
    // Lookups of glyphs without an entry, or outside the table, give KeinZeichen, a size of 0 or
    // an empty name rather than failing.
    EXPECT_EQ(tabelle.GetZeichen(16), TUrsprungsSymbole::KeinZeichen); // no entry
    EXPECT_EQ(tabelle.GetZeichen(0), TUrsprungsSymbole::KeinZeichen);
    EXPECT_EQ(tabelle.GetGroesse(166), 0);
    EXPECT_EQ(tabelle.GetName(-3), "");
}

// Every character of each font draws exactly one glyph, which the font layer
// relies on to find the glyph from the character code.
TEST(UrsprungsSymbole, EveryFontCharacterLeadsBackToItsGlyph) {
    const TUrsprungsSymbole tabelle;
    int mitZeichen = 0;
    for (int g = 1; g <= TUrsprungsSymbole::AnzahlGlyphen; ++g) {
        if (!tabelle.HatSchriftzeichen(g)) continue;
        ++mitZeichen;
        // Glyphs after LetzteMusikschriftglyphe are looked up in the other font, so one character
        // code can lead to different glyphs depending on the flag.
        const bool professionell = g > TUrsprungsSymbole::LetzteMusikschriftglyphe;
        EXPECT_EQ(tabelle.GlypheZuZeichen(tabelle.GetZeichen(g), professionell), g) << "glyph " << g;
    }
    EXPECT_GT(mitZeichen, 100);
    // An unknown character code yields an empty optional rather than a glyph.
    EXPECT_FALSE(tabelle.GlypheZuZeichen(200, false).has_value());
}

TEST(UrsprungsSymbole, NamesComeFromTheListByGlyphNumber) {
    // Only entry 3 of the list is set, so glyph 60 shows how an unset entry reads back: as the
    // Undefiniert text.
    std::vector<std::string> namen(166);
    namen[3] = "Viertelnote";
    const TUrsprungsSymbole tabelle(namen, Undefiniert);
    EXPECT_EQ(tabelle.GetName(3), "Viertelnote");
    EXPECT_EQ(tabelle.GetName(60), Undefiniert);
}

class TDaten : public TBenutzerSymbolDaten {
  public:
    std::map<std::string, std::string> werte;
    // Gives the caller's default for any key not in werte, so keys left out exercise the table's
    // defaults.
    std::string Lies(const std::string& schluessel, const std::string& vorgabe) const override {
        const auto it = werte.find(schluessel);
        return it == werte.end() ? vorgabe : it->second;
    }
};

class TLader : public TBitmapLader {
  public:
    bool gelingt = true;
    // Ignores the path. Setting gelingt to false makes every load fail.
    std::optional<TBitmap> Lade(const std::string&) const override {
        if (!gelingt) return std::nullopt;
        return TBitmap(4, 3);
    }
};

class BenutzerglyphenTest : public ::testing::Test {
  protected:
    // Tests of this fixture run in parallel, so the file name joins the test name and process id.
    // One byte is written so the file exists.
    void SetUp() override {
        // CTest runs the tests of this fixture side by side: a file of their own each.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        datei = std::filesystem::temp_directory_path() /
                ("velmor_benutzerglyphe_" + test + "_" + std::to_string(::getpid()) + ".bmp");
        std::ofstream(datei) << "x";
    }
    void TearDown() override { std::filesystem::remove(datei); }
    std::filesystem::path datei;
    // Built with an empty name list, so user glyph names come only from the data read in
    // LadeBenutzerglyphen.
    TUrsprungsSymbole tabelle{{}, Undefiniert};
    TDaten daten;
    TLader lader;
};

TEST_F(BenutzerglyphenTest, AGlyphWithoutFileIsTenTenthsSquareAndUndefined) {
    // W61 and Name61 are given, but because the file is missing the glyph keeps the 10 by 10 size
    // and reads as undefined.
    daten.werte = {{"BMPPath61", "/does/not/exist.bmp"}, {"W61", "30"}, {"Name61", "Mein Zeichen"}};
    tabelle.LadeBenutzerglyphen(daten, lader);
    EXPECT_EQ(tabelle.GetBenutzerBreite(61), 10);
    EXPECT_EQ(tabelle.GetBenutzerHoehe(61), 10);
    EXPECT_EQ(tabelle.GetName(61), Undefiniert);
    EXPECT_EQ(tabelle.GetBenutzerPfad(61), Undefiniert);
    EXPECT_EQ(tabelle.GetBenutzerBitmap(61), nullptr);
}

TEST_F(BenutzerglyphenTest, AnExistingFileIsLoadedWithItsSizeAndName) {
    daten.werte = {{"BMPPath70", datei.string()}, {"W70", "25"}, {"H70", "x7"}, {"Name70", "Mein Zeichen"}};
    tabelle.LadeBenutzerglyphen(daten, lader);
    EXPECT_EQ(tabelle.GetBenutzerBreite(70), 25);
    EXPECT_EQ(tabelle.GetBenutzerHoehe(70), 10); // damaged number keeps the default
    EXPECT_EQ(tabelle.GetName(70), "Mein Zeichen");
    ASSERT_NE(tabelle.GetBenutzerBitmap(70), nullptr);
    // The width 4 comes from TLader's bitmap, not from the W70 value.
    EXPECT_EQ(tabelle.GetBenutzerBitmap(70)->GetBreite(), 4);
}

TEST_F(BenutzerglyphenTest, AFailedLoadLeavesTheGlyphWithoutBitmap) {
    // The file exists, yet a failing loader still leaves no bitmap.
    lader.gelingt = false;
    daten.werte = {{"BMPPath70", datei.string()}};
    tabelle.LadeBenutzerglyphen(daten, lader);
    EXPECT_EQ(tabelle.GetBenutzerBitmap(70), nullptr);
}

TEST_F(BenutzerglyphenTest, InitBitmappNamesUserGlyphsButOnlyRecordsBuiltInFiles) {
    tabelle.InitBitmapp(80, "neu.bmp");
    EXPECT_EQ(tabelle.GetName(80), TUrsprungsSymbole::NameOhneName);
    EXPECT_EQ(tabelle.GetBenutzerBitmap(80), nullptr);
    tabelle.InitBitmapp(3, "andere.bmp");
    EXPECT_EQ(tabelle.GetDateiname(3), "andere.bmp");
    tabelle.InitBitmappByPath(80, Undefiniert, lader);
    EXPECT_EQ(tabelle.GetBenutzerBitmap(80), nullptr);
    // No expectation follows; the call only has to pass without effect.
    tabelle.InitBitmappByPath(999, datei.string(), lader); // not a user glyph: ignored
}

TEST(UrsprungsSymbole, FontChoice) {
    TUrsprungsSymbole tabelle;
    tabelle.WaehleStartschrift(true);
    EXPECT_EQ(tabelle.getAFontName(), "Ruvex");
    tabelle.SetFont(2);
    EXPECT_EQ(tabelle.getAFontName(), "RuvexJazz");
    tabelle.SetFont(0);
    EXPECT_EQ(tabelle.getAFontName(), "Ruvex");

    // Without a start font, no font name is set, but the chosen font number is still recorded.
    TUrsprungsSymbole ohne;
    ohne.WaehleStartschrift(false);
    ohne.SetFont(2);
    EXPECT_EQ(ohne.getAFontName(), "");
    EXPECT_EQ(ohne.GetFontWahl(), 2);
}
} // namespace
