#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "theory/Tonart.h"
#include "theory/Tonarten.h"

using namespace testtonarten;

namespace {
// The count of the major key on each pitch class as the program's
// transposition spells it: D flat, G flat, A flat, E flat, B flat, F, C, G, D,
// A, E, B (never C sharp, F sharp or C flat).
const std::map<int, int> BevorzugteVorzeichen{{0, 0},  {1, -5}, {2, 2},   {3, -3},
                                              {4, 4},  {5, -1}, {6, -6},  {7, 1},
                                              {8, -4}, {9, 3},  {10, -2}, {11, 5}};

// The plain step walk, without any reduction of n.
int TransponiereWieBeschrieben(int anzahl, int n) {
    if (n % 12 == 0) return anzahl;
    if (n > 0)
        for (int i = 0; i < n; ++i)
            anzahl = anzahl > 0 ? anzahl - 5 : anzahl + 7;
    else
        for (int i = 0; i < -n; ++i)
            anzahl = anzahl > 0 ? anzahl - 7 : anzahl + 5;
    if (anzahl == 7) return -5;
    if (anzahl == -7) return 5;
    if (anzahl == 6) return -6;
    return anzahl;
}

const int ZuGrosseZahlen[] = {8, 9, 20, 100, 127, INT_MAX};
} // namespace

TEST(Tonart, TonicOfEverySignatureInBothModes) {
    for (const Tonartzeile& z : Alle) {
        EXPECT_EQ(GrundtonDerVorzeichen(z.Vorzeichen, Dur), Skala(z.Dur).front().Tonklasse)
            << z.Dur;
        EXPECT_EQ(GrundtonDerVorzeichen(z.Vorzeichen, Moll), Skala(z.Moll).front().Tonklasse)
            << z.Moll;
        TTonart dur = TonartDerVorzeichen(z.Vorzeichen, Dur);
        EXPECT_EQ(dur.Grundton, Skala(z.Dur).front().Tonklasse);
        EXPECT_EQ(dur.Geschlecht, Dur);
        EXPECT_EQ(dur.Vorzeichen, z.Vorzeichen);
        TTonart moll = TonartDerVorzeichen(z.Vorzeichen, Moll);
        EXPECT_EQ(moll.Grundton, Skala(z.Moll).front().Tonklasse);
        EXPECT_EQ(moll.Geschlecht, Moll);
    }
    // Counts outside -7..7 are clamped.
    EXPECT_EQ(GrundtonDerVorzeichen(100, Dur), 1);   // C sharp
    EXPECT_EQ(GrundtonDerVorzeichen(-100, Dur), 11); // C flat
    EXPECT_EQ(TonartDerVorzeichen(-128, Moll).Vorzeichen, -7);
}

TEST(Tonart, NewKeyRecordHasNoTonic) {
    TTonart t;
    EXPECT_EQ(t.Grundton, 12);
    EXPECT_EQ(t.Geschlecht, Dur);
    EXPECT_EQ(t.Vorzeichen, 0);
}

TEST(Tonart, ScaleDegreeInKey) {
    for (int tonika = 0; tonika < 12; ++tonika)
        for (int grundton = 0; grundton < 12; ++grundton)
            EXPECT_EQ(StufeInTonart(grundton, tonika), (grundton - tonika + 12) % 12);
    EXPECT_EQ(StufeInTonart(7, 0), 7); // G in C: V
    EXPECT_EQ(StufeInTonart(0, 7), 5); // C in G: IV
    EXPECT_EQ(StufeInTonart(12, 0), 12);
    EXPECT_EQ(StufeInTonart(0, 12), 12);
}

// --- accidental applied by the key signature ---------------------------------

TEST(Tonart, SignatureAccidentalOfEveryKeyUnderAll15Signatures) {
    for (const Tonartzeile& z : Alle) {
        // Each letter occurs once in the scale; its alteration there is what the
        // signature does to that natural step.
        std::map<int, int> alteration;
        for (const Note& n : Skala(z.Dur))
            alteration[n.Stammton] = n.Alteration;
        ASSERT_EQ(alteration.size(), 7u);
        for (const Note& n : Skala(z.Moll))
            EXPECT_EQ(alteration[n.Stammton], n.Alteration);
        for (int taste = 0; taste <= 127; ++taste) {
            int pc = taste % 12;
            int erwartet = 0;
            if (alteration.count(pc))
                erwartet = alteration[pc] > 0 ? 3 : alteration[pc] < 0 ? 1 : 0;
            EXPECT_EQ(VorzeichenDurchTonart(taste, z.Vorzeichen), erwartet)
                << "key " << taste << " count " << z.Vorzeichen;
            if (alteration.count(pc)) {
                EXPECT_EQ(AlterationDurchTonart(pc, z.Vorzeichen), alteration[pc]);
            }
        }
    }
}

TEST(Tonart, SignatureAccidentalEdgeCases) {
    EXPECT_EQ(VorzeichenDurchTonart(65, 1), 3);  // F with one sharp
    EXPECT_EQ(VorzeichenDurchTonart(71, -1), 1); // B with one flat
    EXPECT_EQ(VorzeichenDurchTonart(60, -6), 1); // C with six flats
    EXPECT_EQ(VorzeichenDurchTonart(60, -5), 0);
    EXPECT_EQ(VorzeichenDurchTonart(71, 6), 0); // B is the seventh sharp
    EXPECT_EQ(VorzeichenDurchTonart(71, 7), 3);
    EXPECT_EQ(VorzeichenDurchTonart(66, 7), 0); // a black key is no step
    EXPECT_EQ(VorzeichenDurchTonart(-1, 7), 0); // a rest
    EXPECT_EQ(VorzeichenDurchTonart(-2, -7), 0);
}

TEST(Tonart, SignatureAccidentalClampsCountsOutsideTheSevenEntries) {
    // The count is a signed byte: anything beyond seven must neither read past
    // the orders (the sanitizer build checks) nor behave differently from seven.
    for (int taste = 0; taste <= 127; ++taste) {
        for (int zahl : ZuGrosseZahlen) {
            EXPECT_EQ(VorzeichenDurchTonart(taste, zahl), VorzeichenDurchTonart(taste, 7));
            EXPECT_EQ(VorzeichenDurchTonart(taste, -zahl), VorzeichenDurchTonart(taste, -7));
        }
        EXPECT_EQ(VorzeichenDurchTonart(taste, -128), VorzeichenDurchTonart(taste, -7));
        EXPECT_EQ(VorzeichenDurchTonart(taste, INT_MIN), VorzeichenDurchTonart(taste, -7));
    }
    EXPECT_EQ(VorzeichenDurchTonart(71, 127), 3);
    EXPECT_EQ(VorzeichenDurchTonart(65, -128), 1);
}

// --- key-signature transposition ----------------------------------------------

TEST(Tonart, TransposeEverySignatureUpAndDownASemitone) {
    struct {
        int von, hoch, runter;
    } tabelle[] = {
        {-7, 0, -2}, // C flat  -> C,       B flat
        {-6, 1, -1}, // G flat  -> G,       F
        {-5, 2, 0},  // D flat  -> D,       C
        {-4, 3, 1},  // A flat  -> A,       G
        {-3, 4, 2},  // E flat  -> E,       D
        {-2, 5, 3},  // B flat  -> B,       A
        {-1, -6, 4}, // F       -> G flat,  E
        {0, -5, 5},  // C       -> D flat,  B
        {1, -4, -6}, // G       -> A flat,  G flat
        {2, -3, -5}, // D       -> E flat,  D flat
        {3, -2, -4}, // A       -> B flat,  A flat
        {4, -1, -3}, // E       -> F,       E flat
        {5, 0, -2},  // B       -> C,       B flat
        {6, 1, -1},  // F sharp -> G,       F
        {7, 2, 0},   // C sharp -> D,       C
    };
    for (auto z : tabelle) {
        EXPECT_EQ(TransponiereVorzeichenzahl(z.von, 1), z.hoch) << z.von;
        EXPECT_EQ(TransponiereVorzeichenzahl(z.von, -1), z.runter) << z.von;
    }
}

TEST(Tonart, TransposeAll15SignaturesByEveryInterval) {
    for (const Tonartzeile& z : Alle) {
        int durTonika = Skala(z.Dur).front().Tonklasse;
        int mollTonika = Skala(z.Moll).front().Tonklasse;
        for (int n = -24; n <= 24; ++n) {
            int ergebnis = TransponiereVorzeichenzahl(z.Vorzeichen, n);
            if (n % 12 == 0) {
                EXPECT_EQ(ergebnis, z.Vorzeichen) << n;
                continue;
            }
            SCOPED_TRACE(testing::Message() << z.Dur << " by " << n);
            EXPECT_GE(ergebnis, -6);
            EXPECT_LE(ergebnis, 5);
            // The result notates the transposed key, in major and in minor alike.
            int neueDurTonika = ((durTonika + n) % 12 + 12) % 12;
            EXPECT_EQ(GrundtonDerVorzeichen(ergebnis, Dur), neueDurTonika);
            EXPECT_EQ(GrundtonDerVorzeichen(ergebnis, Moll), ((mollTonika + n) % 12 + 12) % 12);
            EXPECT_EQ(ergebnis, BevorzugteVorzeichen.at(neueDurTonika));
        }
    }
}

TEST(Tonart, TransposeSignatureEdgeCases) {
    EXPECT_EQ(TransponiereVorzeichenzahl(0, 1), -5);
    EXPECT_EQ(TransponiereVorzeichenzahl(-6, 1), 1);
    EXPECT_EQ(TransponiereVorzeichenzahl(5, 1), 0);
    for (int c = -7; c <= 7; ++c) {
        EXPECT_EQ(TransponiereVorzeichenzahl(c, 12), c);
        EXPECT_EQ(TransponiereVorzeichenzahl(c, -24), c);
        EXPECT_EQ(TransponiereVorzeichenzahl(c, 0), c);
    }
    EXPECT_EQ(TransponiereVorzeichenzahl(7, 0), 7);   // kept even outside -6..5
    EXPECT_EQ(TransponiereVorzeichenzahl(0, 7), 1);   // C up a fifth: G
    EXPECT_EQ(TransponiereVorzeichenzahl(0, 2), 2);   // C up a tone: D
    EXPECT_EQ(TransponiereVorzeichenzahl(-3, -3), 0); // E flat down a minor third: C
}

TEST(Tonart, TransposeSignatureFollowsTheDescribedWalkForAnyN) {
    for (int c = -7; c <= 7; ++c)
        for (int n = -100; n <= 100; ++n)
            EXPECT_EQ(TransponiereVorzeichenzahl(c, n), TransponiereWieBeschrieben(c, n))
                << c << " " << n;
    // Huge n are bounded (and give the result of n mod 12).
    for (int c = -7; c <= 7; ++c) {
        EXPECT_EQ(TransponiereVorzeichenzahl(c, INT_MAX),
                  TransponiereWieBeschrieben(c, INT_MAX % 12));
        EXPECT_EQ(TransponiereVorzeichenzahl(c, INT_MIN),
                  TransponiereWieBeschrieben(c, INT_MIN % 12));
    }
}

TEST(Tonart, TransposeSignatureClampsCountsOutsideSeven) {
    for (int n = -13; n <= 13; ++n)
        for (int zahl : ZuGrosseZahlen) {
            EXPECT_EQ(TransponiereVorzeichenzahl(zahl, n), TransponiereVorzeichenzahl(7, n));
            EXPECT_EQ(TransponiereVorzeichenzahl(-zahl, n), TransponiereVorzeichenzahl(-7, n));
        }
    EXPECT_EQ(TransponiereVorzeichenzahl(100, 0), 7);
    EXPECT_EQ(TransponiereVorzeichenzahl(-128, 12), -7);
    EXPECT_EQ(TransponiereVorzeichenzahl(INT_MIN, 1), 0);
}

// --- note-name list for a key -----------------------------------------------------

TEST(Tonart, NameKindOfAll30KeysFollowsTheirSignature) {
    for (const Tonartzeile& z : Alle)
        for (int geschlecht : {0, 1}) {
            const char* text = geschlecht == 0 ? z.Dur : z.Moll;
            std::string s(text);
            int erwartet;
            if (s.find('#') != std::string::npos)
                erwartet = 2;
            else if (s.find('b') != std::string::npos)
                erwartet = 1;
            else
                erwartet = geschlecht == 0 ? 0 : 1; // C major neutral, A minor flat names
            TTonart t{static_cast<uint8_t>(Skala(text).front().Tonklasse),
                      static_cast<uint8_t>(geschlecht), z.Vorzeichen};
            EXPECT_EQ(NamensartFuerTonart(t), erwartet) << text;
        }
}

TEST(Tonart, NameKindByTonicWhenTheCountDoesNotNameTheKey) {
    // Analysis keys carry count 0: the tonic rule.
    const int dur[12] = {0, 1, 2, 1, 2, 1, 1, 2, 1, 2, 1, 2};
    const int moll[12] = {1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 1, 2};
    for (int tonika = 0; tonika < 12; ++tonika) {
        EXPECT_EQ(NamensartFuerTonart({static_cast<uint8_t>(tonika), Dur, 0}), dur[tonika]);
        EXPECT_EQ(NamensartFuerTonart({static_cast<uint8_t>(tonika), Moll, 0}), moll[tonika]);
    }
    EXPECT_EQ(NamensartFuerTonart({12, Dur, 0}), 1);
    EXPECT_EQ(NamensartFuerTonart({12, Moll, 0}), 1);
    // A count that names another key does not decide.
    EXPECT_EQ(NamensartFuerTonart({6, Dur, 3}), 1);   // tonic rule: G flat
    EXPECT_EQ(NamensartFuerTonart({11, Dur, -2}), 2); // tonic rule: B
    EXPECT_EQ(NamensartFuerTonart({8, Moll, 0}), 1);
    // Out-of-range counts are never read as a signature.
    EXPECT_EQ(NamensartFuerTonart({1, Dur, 100}), 1);
    EXPECT_EQ(NamensartFuerTonart({11, Dur, -100}), 2);
    // The enharmonic ends of the circle follow their signature.
    EXPECT_EQ(NamensartFuerTonart({6, Dur, 6}), 2);   // F sharp major
    EXPECT_EQ(NamensartFuerTonart({6, Dur, -6}), 1);  // G flat major
    EXPECT_EQ(NamensartFuerTonart({11, Dur, -7}), 1); // C flat major
    EXPECT_EQ(NamensartFuerTonart({11, Dur, 5}), 2);  // B major
    EXPECT_EQ(NamensartFuerTonart({8, Moll, 5}), 2);  // G sharp minor
    EXPECT_EQ(NamensartFuerTonart({8, Moll, -7}), 1); // A flat minor
}
