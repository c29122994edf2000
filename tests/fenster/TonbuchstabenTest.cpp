/*
 * Checks how typed note letters become MIDI pitches. Grundtaste picks the C that a letter counts
 * from, by Shift, Ctrl and clef. TasteFuerBuchstabe alters a letter by the key signature. Typing
 * in a window combines both with the key and the transposition of the voice at the cursor.
 */
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "app/fenster/Tonbuchstaben.h"

using namespace fenstertest;

namespace {
TEST(Tonbuchstaben, BaseNoteByShiftStateAndClef) {
    struct TFall {
        bool shift, strg;
        int schluessel;
        int erwartet;
    };
    // In clef 0, C is 60, Shift raises it an octave to 72, and Ctrl lowers it an octave to 48.
    // Clefs 1 and 2 start from 48.
    const TFall faelle[] = {
        {false, false, 0, 60}, {true, false, 0, 72},  {false, true, 0, 48},
        {false, false, 1, 48}, {true, false, 1, 60},  {false, false, 2, 48},
        {true, false, 253, 60}, {false, true, -3, 60}, {false, false, 251, 60},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(Grundtaste(f.shift, f.strg, f.schluessel), f.erwartet)
            << f.shift << f.strg << " clef " << f.schluessel;
}

TEST(Tonbuchstaben, TheKeySignatureAltersTheLettersItNames) {
    struct TFall {
        char buchstabe;
        int vorzeichen;
        int erwartet;
    };
    // With base 60: F under one sharp gives 66, C needs two sharps to become 61, and H under one
    // flat gives 70. Letters outside C to H, such as B and X, give -1.
    const TFall faelle[] = {
        {'C', 0, 60}, {'H', 0, 71}, {'F', 1, 66},  {'C', 1, 60},  {'C', 2, 61}, {'H', -1, 70},
        {'E', -2, 63}, {'A', -2, 69}, {'H', 7, 72}, {'F', -7, 64}, {'B', 0, -1}, {'X', 3, -1},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(TasteFuerBuchstabe(f.buchstabe, 60, f.vorzeichen), f.erwartet)
            << f.buchstabe << " under " << f.vorzeichen;
}

TEST(Tonbuchstaben, LettersFollowTheKeyAtTheCursorAsTheVoiceWritesIt) {
    TFenster g(NeuePartitur(2, 1)); // G major
    g.Tippe("F");
    // Under G major, F is entered as F sharp, 66.
    EXPECT_EQ(Musik(g.K()), "0:66/3360");

    auto transponiert = NeuePartitur(1, 0);
    transponiert->GetStimmInfo(1)->Transposition[Partitur] = 2; // written a tone above: D major
    TFenster b(std::move(transponiert));
    // The key at the cursor is counted as the voice writes it, so the transposed voice reports two
    // sharps.
    EXPECT_EQ(VorzeichenzahlAmCursor(b.K()), 2);
    b.Tippe("F C");
    // Typed as written F sharp and C sharp; stored sounding, a tone lower.
    EXPECT_EQ(Musik(b.K()), "0:64/3360 3360:59/3360");

    auto ohneTonart = NeuePartitur(1, 3);
    // With KeineTonart set for the voice, F stays natural at 65.
    ohneTonart->GetStimmInfo(1)->KeineTonart[Partitur] = 1;
    TFenster c(std::move(ohneTonart));
    c.Tippe("F");
    EXPECT_EQ(Musik(c.K()), "0:65/3360");
}

TEST(Tonbuchstaben, ABassClefVoiceTypesAnOctaveLower) {
    auto k = NeuePartitur();
    // Clef 1 moves every base an octave down: C gives 48, Shift+C 60 and Ctrl+C 36. Each note
    // lasts 3360 ticks, so the offsets run 0, 3360, 6720.
    k->GetStimmInfo(1)->Schluessel[Partitur] = 1;
    TFenster f(std::move(k));
    f.Tippe("C Shift+C Ctrl+C");
    EXPECT_EQ(Musik(f.K()), "0:48/3360 3360:60/3360 6720:36/3360");
}
} // namespace
