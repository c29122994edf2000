// The solfège key layout: syllable keys enter their notes; other keys and
// commands stay as they are.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "app/fenster/Solfege.h"

using namespace fenstertest;

namespace {
// Each syllable key becomes the letter of its note with Shift kept; Ctrl+R and keys outside the
// syllables, C and 4 among them, pass unchanged.
TEST(Solfege, SyllableKeysBecomeTheirLetters) {
    const std::pair<const char*, const char*> faelle[] = {
        {"D", "C"},           {"R", "D"}, {"M", "E"}, {"F", "F"},
        {"S", "G"},           {"L", "A"}, {"I", "H"}, {"Shift+S", "Shift+G"},
        {"Ctrl+R", "Ctrl+R"}, {"C", "C"}, {"4", "4"}, {"Left", "Left"},
    };
    for (const auto& [taste, erwartet] : faelle)
        EXPECT_EQ(SolfegeTaste(*LiesTaste(taste)), *LiesTaste(erwartet)) << taste;
}

// The last folder of the language path decides, in either case and with or without a trailing
// slash; an empty path is not solfège.
TEST(Solfege, TheLanguageFolderDo3SelectsIt) {
    EXPECT_TRUE(IstSolfegeSprache("/opt/velmor/Texte/do3"));
    EXPECT_TRUE(IstSolfegeSprache("/opt/velmor/Texte/DO3/"));
    EXPECT_FALSE(IstSolfegeSprache("/opt/velmor/Texte/Deutsch"));
    EXPECT_FALSE(IstSolfegeSprache(""));
}

TEST(Solfege, AWindowInTheSolfegeLayoutEntersTheScaleBySyllables) {
    TFenster f(NeuePartitur(2));
    f.Optionen.Solfege = true;
    // Shift+D enters 72, the C an octave above the 60 that D gives.
    f.Tippe("D R M F S L I Shift+D");
    EXPECT_EQ(Musik(f.K()),
              "0:60/3360 3360:62/3360 6720:64/3360 10080:65/3360 13440:67/3360 16800:69/3360 "
              "20160:71/3360 23520:72/3360");
}
} // namespace
