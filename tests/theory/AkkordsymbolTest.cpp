/*
 * Tests chord-type lookup and chord-symbol texts. Each test builds a TAkkord from a root, an
 * interval list and a bass, then compares Akkordsymbol strings or AkkordsymbolTeile parts. The
 * name set comes from one shared Namen call, and tests that flip its switches change their own
 * copy. Key counts, function readings and fixed spellings steer how the root is spelled.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "model/Akkord.h"
#include "theory/Akkordsymbol.h"
#include "theory/Akkordtyp.h"

namespace {
// Each interval sets its own bit, so {0, 4, 7} gives 1 + 16 + 128 = 145.
uint16_t Muster(std::initializer_list<int> intervalle) {
    uint16_t m = 0;
    for (int i : intervalle)
        m = static_cast<uint16_t>(m | (1u << i));
    return m;
}

// Bass defaults to 12, which produces no slash part in any case below.
std::unique_ptr<TAkkord> Akkord(int grundton, std::initializer_list<int> intervalle,
                                int bass = 12) {
    auto akkord = std::make_unique<TAkkord>();
    akkord->Grundton = static_cast<uint8_t>(grundton);
    akkord->Muster = Muster(intervalle);
    akkord->Bass = static_cast<uint8_t>(bass);
    return akkord;
}

TAkkordnamen Namen() {
    return AkkordnamenDerSprache(false, true);
}

// Each pattern must map to the listed type number, and the stream adds the mask to the failure
// message.
TEST(Akkordtyp, ExactMatchesComeBeforeContainedChords) {
    struct Fall {
        std::initializer_list<int> muster;
        int typ;
    };
    const Fall faelle[] = {
        {{0, 4, 7}, 0},         {{0, 3, 7}, 1},        {{0, 3, 6}, 7},      {{0, 3, 6, 11}, 24},
        {{0, 4, 7, 9, 10}, 37}, {{0, 4, 6, 7, 11}, 9}, {{0, 1, 4}, 0},      {{0, 5, 7, 10}, 25},
        {{0, 4, 7, 10, 11}, 8}, {{0, 3, 5}, 1},        {{0, 4, 10, 11}, 3},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Akkordtyp(Muster(fall.muster)), fall.typ) << Muster(fall.muster);
    // Akkordmuster maps a type back to its mask: 57 gives {0, 3, 6, 9}, that is 1 + 8 + 64 + 512 =
    // 585, and 68 gives 0.
    EXPECT_EQ(Akkordmuster(68), 0);
    EXPECT_EQ(Akkordmuster(57), Muster({0, 3, 6, 9}));
}

TEST(Akkordsymbol, OneLineSymbolsOfCommonChords) {
    struct Fall {
        int grundton;
        std::initializer_list<int> muster;
        int bass;
        std::string text;
    };
    // Edge rows: root 14 prints as D (14 mod 12 = 2), bass 0 equal to root 0 adds no slash, and an
    // empty pattern gives an empty text.
    const Fall faelle[] = {
        {0, {0, 4, 7}, 12, "C"},
        {0, {0, 3, 7}, 12, "Cm"},
        {0, {0, 4, 7, 10}, 12, "C7"},
        {0, {0, 4, 7, 11}, 12, "Cmaj7"},
        {9, {0, 3, 7, 10}, 12, "Am7"},
        {7, {0, 2, 4, 7, 10}, 12, "G7 (9)"},
        {2, {0, 1, 4, 7, 9, 10}, 12, "D7(b913)"},
        {11, {0, 3, 6, 10}, 12, "Hm7b5"},
        {0, {0, 3, 6, 9}, 12, "Co7b"},
        {0, {0, 3, 6}, 12, "Cmb5"},
        {0, {0, 4, 8}, 12, "C+"},
        {0, {0, 5, 7}, 12, "Csus4"},
        {0, {0, 5, 7, 10}, 12, "C7sus4"},
        {0, {0, 4, 7, 9}, 12, "C6"},
        {0, {0, 3, 7, 11}, 12, "Cm7#"},
        {0, {0, 4, 6}, 12, "C(b5)"},
        {0, {0, 4, 7}, 4, "C /E"},
        {0, {0, 4, 7, 11}, 0, "Cmaj7"},
        {14, {0, 4, 7}, 12, "D"},
        {0, {}, 12, ""},
    };
    const auto namen = Namen();
    for (const auto& fall : faelle) {
        auto akkord = Akkord(fall.grundton, fall.muster, fall.bass);
        // The two flags select root and extensions/bass, as the short-form test shows, and 0 is
        // the key-signature count.
        EXPECT_EQ(Akkordsymbol(*akkord, true, true, 0, namen), fall.text) << fall.text;
    }
}

TEST(Akkordsymbol, ShortFormHasNoExtensionsBassOrRootWhenAsked) {
    const auto namen = Namen();
    auto akkord = Akkord(7, {0, 2, 4, 7, 10}, 11);
    // With the third flag false, both the 9 and the bass 11 are dropped, and with the root flag
    // also false only "7" is left.
    EXPECT_EQ(Akkordsymbol(*akkord, true, false, 0, namen), "G7");
    EXPECT_EQ(Akkordsymbol(*akkord, false, false, 0, namen), "7");
    akkord->Flags = TAkkord::FlagAlteriert;
    // The altered flag inserts "alt", and bass 11 prints as H under the default names.
    EXPECT_EQ(Akkordsymbol(*akkord, true, true, 0, namen), "G7 alt(9) /H");
}

TEST(Akkordsymbol, NamingSwitchesChangeTheTexts) {
    auto namen = Namen();
    auto hm7b5 = Akkord(11, {0, 3, 6, 10});
    // Each switch changes one text: H becomes B, "m" becomes "-", and "o" becomes "dim".
    namen.HgleichB = true;
    EXPECT_EQ(Akkordsymbol(*hm7b5, true, true, 0, namen), "Bm7b5");
    namen.Mollzeichen = "-";
    auto am7 = Akkord(9, {0, 3, 7, 10});
    EXPECT_EQ(Akkordsymbol(*am7, true, true, 0, namen), "A-7");
    namen.Verminderttext = "dim";
    auto vermindert = Akkord(0, {0, 3, 6, 9});
    EXPECT_EQ(Akkordsymbol(*vermindert, true, true, 0, namen), "Cdim7b");
}

TEST(Akkordsymbol, RootSpellingFollowsSignatureQualityAndKey) {
    const auto namen = Namen();
    auto fisMoll = Akkord(6, {0, 3, 7});
    EXPECT_EQ(Akkordsymbol(*fisMoll, true, true, 0, namen), "F#m");
    EXPECT_EQ(Akkordsymbol(*fisMoll, true, true, 6, namen), "F#m");
    // A count of -6 spells pitch class 6 as G flat, while 0 and 6 give F sharp.
    EXPECT_EQ(Akkordsymbol(*fisMoll, true, true, -6, namen), "Gbm");

    // A major chord on C sharp / D flat: flat by its quality, sharp as the
    // third degree of A major when that reading has a scale.
    auto desDur = Akkord(1, {0, 4, 7});
    EXPECT_EQ(Akkordsymbol(*desDur, true, true, 0, namen), "Db");
    // A function reading with tonic 9 and degree 4 gives name kind 2, so pitch class 1 prints as
    // C#. Marking the reading as not considered brings back Db.
    TFunktion& f = *desDur->GetFunktion(1);
    f.Tonika = 9;
    f.Stufe = 4;
    f.Skala = 1;
    EXPECT_EQ(NamensartFuerAkkord(*desDur, 0), 2);
    EXPECT_EQ(Akkordsymbol(*desDur, true, true, 0, namen), "C#");
    f.NichtBeruecksichtigt = 1;
    EXPECT_EQ(Akkordsymbol(*desDur, true, true, 0, namen), "Db");

    // A fixed spelling wins over every rule.
    desDur->FesteSchreibweise = 1;
    // A fixed spelling overrides even the flat count -6.
    desDur->Schreibweise = 3;
    EXPECT_EQ(Akkordsymbol(*desDur, true, true, -6, namen), "C#");
}

TEST(AkkordsymbolTeile, RaisedPartsAreSplitOff) {
    struct Fall {
        int grundton;
        std::initializer_list<int> muster;
        int bass;
        TAkkordsymbolTeile teile;
    };
    // The parts are main text, raised text, extension, bass and a fifth part that holds sus4. G7
    // keeps a trailing space before its "9", root 10 prints as B, and an empty pattern gives
    // all-empty parts.
    const Fall faelle[] = {
        {0, {0, 4, 7, 11}, 12, {"C", "maj7", "", "", ""}},
        {11, {0, 3, 6, 10}, 12, {"Hm7", "b5", "", "", ""}},
        {0, {0, 3, 6}, 12, {"C", "o", "", "", ""}},
        {0, {0, 3, 6, 9}, 12, {"C", "o7", "", "", ""}},
        {7, {0, 2, 4, 7, 10}, 12, {"G7 ", "", "9", "", ""}},
        {2, {0, 1, 4, 7, 9, 10}, 12, {"D7", "", "b913", "", ""}},
        {0, {0, 5, 7, 10}, 4, {"C7", "", "", " /E", "sus4"}},
        {10, {0, 3, 7}, 12, {"Bm", "", "", "", ""}},
        {0, {}, 12, {}},
    };
    const auto namen = Namen();
    for (const auto& fall : faelle) {
        auto akkord = Akkord(fall.grundton, fall.muster, fall.bass);
        EXPECT_EQ(AkkordsymbolTeile(*akkord, 0, namen), fall.teile) << fall.teile.Haupttext;
    }
}

TEST(AkkordsymbolTeile, DimTextTakesTheSeventhIntoTheExtension) {
    auto namen = Namen();
    namen.Verminderttext = "dim";
    auto vermindert = Akkord(0, {0, 3, 6, 9});
    const auto teile = AkkordsymbolTeile(*vermindert, 0, namen);
    EXPECT_EQ(teile.Hochtext, "dim");
    EXPECT_EQ(teile.Erweiterung, "7");
    // "Bb = B" applies only without "H = B".
    auto b = Akkord(10, {0, 4, 7});
    // With count -2, root 10 prints as plain B under default names, and as Bb once H equals B.
    EXPECT_EQ(AkkordsymbolTeile(*b, -2, namen).Haupttext, "B");
    namen.HgleichB = true;
    EXPECT_EQ(AkkordsymbolTeile(*b, -2, namen).Haupttext, "Bb");
}
} // namespace
