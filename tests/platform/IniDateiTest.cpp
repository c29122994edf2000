/*
 * Checks the ini reader and writer. Text is parsed into sections and keys that are looked up
 * without regard to letter case, and the text can be written back. Reading is lenient: empty,
 * damaged or random input never fails, while writing refuses names and values it could not store.
 * Unchanged lines keep their exact form, new keys go after the last key of their section, and new
 * sections go at the end. Saving leaves no temporary file behind, and a file larger than
 * HoechstGroesse reads as empty.
 */
#include <gtest/gtest.h>

#include <random>

#include "TestOrdner.h"
#include "platform/IniDatei.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(IniDatei, ReadsSectionsAndKeysIgnoringLetterCase) {
    TIniDatei ini;
    ini.AusText("[Velmor]\nZoom=100\n Fenster = 640 \n[Andere]\nZoom=7\n");
    EXPECT_EQ(ini.Lies("Velmor", "Zoom"), "100");
    EXPECT_EQ(ini.Lies("velmor", "ZOOM"), "100");
    EXPECT_EQ(ini.Lies("Velmor", "Fenster"), "640"); // blanks around key and value dropped
    EXPECT_EQ(ini.Lies("Andere", "Zoom"), "7");
    EXPECT_FALSE(ini.Lies("Velmor", "Fehlt").has_value());
    EXPECT_FALSE(ini.Lies("Fehlt", "Zoom").has_value());
}

TEST(IniDatei, FirstOccurrenceOfAKeyCountsAndRepeatedSectionsAreOne) {
    TIniDatei ini;
    // S has two a keys, and a later [s] merges with S. The first a=1 wins, and Schluessel lists
    // each name once, in order.
    ini.AusText("[S]\na=1\na=2\n[T]\nb=3\n[s]\nc=4\na=5\n");
    EXPECT_EQ(ini.Lies("S", "a"), "1");
    EXPECT_EQ(ini.Lies("S", "c"), "4");
    EXPECT_EQ(ini.Schluessel("S"), (std::vector<std::string>{"a", "c"}));
    ASSERT_TRUE(ini.Entferne("S", "a"));
    EXPECT_FALSE(ini.Lies("S", "a").has_value()); // every occurrence removed
}

TEST(IniDatei, DamagedInputNeverFails) {
    const std::string muell[] = {
        "",
        "\n\n\n",
        "[Velmor",                     // header without ]
        "=wert\n[Velmor]\n=x\nZoom\n", // keys missing, lines without =
        "[Velmor]\nZoom=1\0\0\xff\xfe=2\n"s,
        "\xEF\xBB\xBF[Velmor]\r\nZoom=42\r\n", // BOM and CRLF
        std::string(100000, 'x'),
    };
    for (const std::string& text : muell) {
        TIniDatei ini;
        ini.AusText(text);
        (void)ini.Lies("Velmor", "Zoom");
        (void)ini.AlsText();
    }
    TIniDatei ini;
    ini.AusText("\xEF\xBB\xBF[Velmor]\r\nZoom=42\r\n");
    // The byte order mark and CR line ends are dropped, so the value is 42 with no trailing CR.
    EXPECT_EQ(ini.Lies("Velmor", "Zoom"), "42");

    // Random bytes: parsing, lookups and writing back must not crash.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 300; ++runde) {
        // Lengths run from 0 to 399. sizeof counts the closing NUL as well, so NUL bytes are drawn
        // from two entries of the set.
        std::string text(static_cast<std::size_t>(zufall() % 400), '\0');
        const char zeichen[] = "[]=;#\n\r \tabcXYZ\"\0\xff";
        for (char& c : text)
            c = zeichen[zufall() % (sizeof zeichen)];
        TIniDatei zufaellig;
        zufaellig.AusText(text);
        (void)zufaellig.Lies("a", "b");
        // Writing must still work on whatever parsed, and it must be readable right away.
        zufaellig.Schreibe("a", "b", "c");
        EXPECT_EQ(zufaellig.Lies("a", "b"), "c");
    }
}

TEST(IniDatei, WritingKeepsEverythingElse) {
    TIniDatei ini;
    const std::string vorher = "; Kommentar\n[Velmor]\nR1 = /a/b.rlv\n\n[Fremd]\nx=1\n";
    ini.AusText(vorher);
    EXPECT_EQ(ini.AlsText(), vorher); // unchanged lines keep their form
    ASSERT_TRUE(ini.Schreibe("Velmor", "Zoom", "150"));
    ASSERT_TRUE(ini.Schreibe("Neu", "k", "v"));
    const std::string nachher = ini.AlsText();
    // Zoom goes after R1, before the blank line that ends Velmor. The new section follows the last
    // one after a blank line.
    EXPECT_EQ(nachher,
              "; Kommentar\n[Velmor]\nR1 = /a/b.rlv\nZoom=150\n\n[Fremd]\nx=1\n\n[Neu]\nk=v\n");
    // Matching ignores case, so this rewrites R1 in place rather than adding r1.
    ASSERT_TRUE(ini.Schreibe("velmor", "r1", "/c.rlv"));
    EXPECT_EQ(ini.Lies("Velmor", "R1"), "/c.rlv");
}

TEST(IniDatei, ValuesComeBackUnchanged) {
    // Blanks at either end, quotes, the = ; # characters and backslashes must all come back byte
    // for byte through AlsText and AusText.
    const std::string werte[] = {"",        " vorne", "hinten ", "\"zitiert\"",
                                 "a=b;c#d", "\"",     "Gerät 1", "C:\\Velmor\\Titel\\"};
    TIniDatei ini;
    for (std::size_t i = 0; i < std::size(werte); ++i)
        ASSERT_TRUE(ini.Schreibe("S", "k" + std::to_string(i), werte[i]));
    TIniDatei wieder;
    wieder.AusText(ini.AlsText());
    for (std::size_t i = 0; i < std::size(werte); ++i)
        EXPECT_EQ(wieder.Lies("S", "k" + std::to_string(i)), werte[i]) << i;
}

TEST(IniDatei, RefusesWhatCannotBeStored) {
    TIniDatei ini;
    // Refused are a line break or NUL in a value, = in a key, an empty key, a key with a leading
    // blank, and ] in a section name. None of them is stored.
    EXPECT_FALSE(ini.Schreibe("S", "k", "zwei\nZeilen"));
    EXPECT_FALSE(ini.Schreibe("S", "k", "nul\0"s));
    EXPECT_FALSE(ini.Schreibe("S", "a=b", "v"));
    EXPECT_FALSE(ini.Schreibe("S", "", "v"));
    EXPECT_FALSE(ini.Schreibe("S", " k", "v"));
    EXPECT_FALSE(ini.Schreibe("S]", "k", "v"));
    EXPECT_TRUE(ini.Leer());
}

TEST(IniDatei, SavesAtomicallyAndReportsFailure) {
    TTestOrdner ordner;
    const fs::path datei = ordner / "voda.ini";
    TIniDatei ini;
    EXPECT_FALSE(ini.Laden(datei)); // missing
    ini.Schreibe("Velmor", "Zoom", "100");
    std::string fehler;
    ASSERT_TRUE(ini.Speichern(datei, &fehler)) << fehler;
    TIniDatei wieder;
    ASSERT_TRUE(wieder.Laden(datei));
    EXPECT_EQ(wieder.Lies("Velmor", "Zoom"), "100");
    // After the save, only voda.ini may be left in the folder.
    int dateien = 0;
    for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner.Pfad()))
        ++dateien;
    EXPECT_EQ(dateien, 1) << "temporary file left behind";

    // A folder that cannot exist (below a plain file) cannot be written, not even by root.
    SchreibeDatei(ordner / "datei", "x");
    EXPECT_FALSE(ini.Speichern(ordner / "datei" / "voda.ini", &fehler));
    // The failure comes with a message in fehler.
    EXPECT_FALSE(fehler.empty());
}

TEST(IniDatei, TooLargeFileReadsAsEmpty) {
    TTestOrdner ordner;
    const fs::path datei = ordner / "gross.ini";
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << "[Velmor]\nZoom=1\n";
        // The header plus HoechstGroesse more bytes goes past the limit, so even the readable key
        // at the start is not seen.
        aus << std::string(TIniDatei::HoechstGroesse, 'x');
    }
    TIniDatei ini;
    EXPECT_FALSE(ini.Laden(datei));
    EXPECT_FALSE(ini.Lies("Velmor", "Zoom").has_value());
}
