#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <set>
#include <unistd.h>

#include "model/Sprachtexte.h"

namespace fs = std::filesystem;

namespace {
fs::path TempOrdner(const std::string& name) {
    // The process id keeps parallel test runs apart, and remove_all clears anything left behind by
    // an aborted earlier run.
    fs::path ordner = fs::temp_directory_path() / ("velmor_" + name + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner / "Texte");
    return ordner;
}

void Schreibe(const fs::path& datei, const std::string& inhalt) {
    // Binary mode writes "\r\n" byte for byte, which the CR-stripping check below depends on.
    std::ofstream(datei, std::ios::binary) << inhalt;
}
} // namespace

TEST(Sprachtexte, MissingLinesReadEmptyAndFailuresAreReportedPerList) {
    fs::path ordner = TempOrdner("texte");
    // Mixed line endings, and a last line without a newline that must still be read.
    Schreibe(ordner / "Texte" / "texte.txt", "null\r\neins\nzwei");
    Schreibe(ordner / "Texte" / "Skalen.txt", "Dur\nMoll\n");

    TSprachtexte texte;
    texte.Laden(ordner);
    EXPECT_EQ(texte.Text(0), "null");
    EXPECT_EQ(texte.Text(1), "eins"); // CR stripped
    EXPECT_EQ(texte.Text(2), "zwei");
    // A number past the last line and a negative number both give an empty string rather than
    // failing.
    EXPECT_EQ(texte.Text(3), "");
    EXPECT_EQ(texte.Text(-1), "");
    // A missing list does not stop the lists after it from being read.
    EXPECT_EQ(texte.Liste("Skalen.txt"), (std::vector<std::string>{"Dur", "Moll"}));
    // GtonB.txt is never written, so its list is empty and an error is recorded for it.
    EXPECT_TRUE(texte.Liste("GtonB.txt").empty());
    ASSERT_FALSE(texte.Fehler().empty());
    // rfind with start position 0 is a starts-with test on the first message.
    EXPECT_EQ(texte.Fehler().front().rfind("Dateifehler bei Zugriff auf ", 0), 0u);
    for (const std::string& f : texte.Fehler())
        EXPECT_EQ(f.find("Notenschrift.txt"), std::string::npos) << "optional list reported";
    EXPECT_EQ(texte.StandardErweiterung(), "vlm");
    fs::remove_all(ordner);
}

TEST(Sprachtexte, LanguageDirectoryComesFromLine192) {
    fs::path ordner = TempOrdner("sprache");
    std::string haupt;
    // 192 empty lines put the folder name at index 192 when Text(0) is the first line; the
    // trailing backslash ends the folder name.
    for (int i = 0; i < 192; ++i) haupt += "\n";
    haupt += "Englisch\\\n";
    Schreibe(ordner / "Texte" / "texte.txt", haupt);
    // The language folder sits beside Texte, not inside it, and Skalen.txt is read from there.
    fs::create_directories(ordner / "Englisch");
    Schreibe(ordner / "Englisch" / "Skalen.txt", "major\n");

    TSprachtexte texte;
    texte.Laden(ordner);
    EXPECT_EQ(texte.Liste("Skalen.txt"), std::vector<std::string>{"major"});
    fs::remove_all(ordner);
}

namespace {
// The numbers of every call Text(<digits>) in a source text.
std::vector<int> TextnummernIn(const std::string& inhalt) {
    std::vector<int> nummern;
    const std::string aufruf = "Text(";
    // Searching again from pos + 1 visits every occurrence, including ones that overlap.
    for (size_t pos = inhalt.find(aufruf); pos != std::string::npos; pos = inhalt.find(aufruf, pos + 1)) {
        // A match preceded by a letter, digit or underscore is part of a longer name and is
        // skipped.
        const bool ganzesWort = pos == 0 || !(std::isalnum(static_cast<unsigned char>(inhalt[pos - 1])) || inhalt[pos - 1] == '_');
        size_t ende = pos + aufruf.size();
        while (ende < inhalt.size() && std::isdigit(static_cast<unsigned char>(inhalt[ende]))) ++ende;
        // Example: "Text(12)" yields 12; "Text(n)" has no digits and "Text(12" runs to the end of
        // input, so both are skipped.
        if (ganzesWort && ende > pos + aufruf.size() && ende < inhalt.size() && inhalt[ende] == ')')
            nummern.push_back(std::stoi(inhalt.substr(pos + aufruf.size(), ende - pos - aufruf.size())));
    }
    return nummern;
}
} // namespace

// Every text number the program asks for must exist in the German main list.
TEST(Sprachtexte, EveryNumberTheCodeUsesHasAGermanText) {
    TSprachtexte texte;
    texte.Laden(VELMOR_RESOURCES);
    std::set<int> fehlend;
    int gefunden = 0;
    // The sources are looked up in the src folder beside the resource folder.
    for (const auto& eintrag : fs::recursive_directory_iterator(fs::path(VELMOR_RESOURCES).parent_path() / "src")) {
        if (!eintrag.is_regular_file()) continue;
        std::ifstream ein(eintrag.path());
        const std::string inhalt((std::istreambuf_iterator<char>(ein)), {});
        for (int nr : TextnummernIn(inhalt)) {
            ++gefunden;
            // An existing but blank line counts as missing too.
            if (texte.Text(nr).empty()) fehlend.insert(nr);
        }
    }
    // This guards against a wrong path: finding no calls would otherwise pass.
    EXPECT_GT(gefunden, 0);
    // gtest builds the streamed message only on failure, so begin() is dereferenced only when the
    // set is not empty.
    EXPECT_TRUE(fehlend.empty()) << "first missing text: " << *fehlend.begin();
}
