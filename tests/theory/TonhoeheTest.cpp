/*
 * Checks the pitch helpers of theory/Tonhoehe.h against tables the tests compute themselves. The
 * helpers cover pitch class, natural steps, clamping of a stored pitch, transposing a class, a
 * key's class relative to a root, and splitting the distance between two keys. Each test loops
 * over whole ranges of keys or classes and compares with plain modulo arithmetic. It then adds the
 * edge cases at both ends of int.
 */
#include <gtest/gtest.h>

#include <climits>

#include "theory/Tonhoehe.h"

TEST(Tonhoehe, PitchClassOfKeysAndRests) {
    for (int taste = 0; taste <= 127; ++taste)
        EXPECT_EQ(Tonklasse(taste), taste % 12) << taste;
    EXPECT_EQ(Tonklasse(60), 0);
    EXPECT_EQ(Tonklasse(71), 11);
    EXPECT_EQ(Tonklasse(Pausentonhoehe), KeineTonklasse);
    EXPECT_EQ(Tonklasse(OhneTonhoehe), KeineTonklasse);
}

TEST(Tonhoehe, NaturalSteps) {
    // The index is the pitch class counted from C; true marks the seven natural steps 0, 2, 4, 5,
    // 7, 9 and 11.
    const bool erwartet[12] = {true,  false, true,  false, true,  true,
                               false, true,  false, true,  false, true};
    for (int pc = 0; pc < 12; ++pc)
        EXPECT_EQ(IstStammton(pc), erwartet[pc]) << pc;
    EXPECT_FALSE(IstStammton(12));
    EXPECT_FALSE(IstStammton(-1));
}

// Every value above 127 becomes 127. The values -1 and -2 pass unchanged, and anything below -2
// becomes -2, so no stored pitch lies below -2.
TEST(Tonhoehe, StoredPitchIsClampedTo127) {
    struct {
        int ein, aus;
    } faelle[] = {{0, 0},         {60, 60}, {127, 127}, {128, 127}, {300, 127},
                  {INT_MAX, 127}, {-1, -1}, {-2, -2},   {-3, -2},   {INT_MIN, -2}};
    for (auto f : faelle)
        EXPECT_EQ(BegrenzeTonhoehe(f.ein), f.aus) << f.ein;
}

TEST(Tonhoehe, TransposePitchClassTable) {
    // Every pitch class by every n the program uses: the sounding result.
    for (int pc = 0; pc < 12; ++pc)
        for (int n = -12; n <= 12; ++n)
            EXPECT_EQ(TransponiereTonklasse(pc, n), (pc + n + 24) % 12) << pc << " " << n;
}

TEST(Tonhoehe, TransposePitchClassEdgeCases) {
    EXPECT_EQ(TransponiereTonklasse(12, 5), 12); // none stays none
    for (int n = -12; n <= 12; ++n)
        EXPECT_EQ(TransponiereTonklasse(12, n), 12);
    EXPECT_EQ(TransponiereTonklasse(11, 1), 0);
    EXPECT_EQ(TransponiereTonklasse(0, -1), 11);
    // 3 + 25 = 28, and 28 mod 12 is 4; 3 - 25 = -22, which wraps to 2.
    EXPECT_EQ(TransponiereTonklasse(3, 25), 4); // beyond the usual range
    EXPECT_EQ(TransponiereTonklasse(3, -25), 2);
    // The expected values reduce n before adding so the test itself cannot overflow. INT_MAX % 12
    // is 7, which gives 10. INT_MIN % 12 is -8 in C++, which gives -5, and the extra +12 lifts
    // that to 7.
    EXPECT_EQ(TransponiereTonklasse(3, INT_MAX), (3 + INT_MAX % 12) % 12);
    EXPECT_EQ(TransponiereTonklasse(3, INT_MIN), ((3 + INT_MIN % 12) % 12 + 12) % 12);
    EXPECT_EQ(TransponiereTonklasse(-1, 3), 12); // a rest has no pitch class
    // 62 has class 2, and 2 + 3 = 5.
    EXPECT_EQ(TransponiereTonklasse(62, 3), 5);  // a key is reduced to its class
}

TEST(Tonhoehe, RelativePitchClassTable) {
    for (int grundton = 0; grundton < 12; ++grundton)
        for (int taste = 0; taste <= 127; ++taste)
            EXPECT_EQ(TonklasseRelativ(taste, grundton), (taste % 12 - grundton + 12) % 12);
    EXPECT_EQ(TonklasseRelativ(64, 0), 4);
    // Counting from root 7, key 60 (class 0) gives 0 - 7 + 12 = 5.
    EXPECT_EQ(TonklasseRelativ(60, 7), 5);
    // A root outside 0..11, or a negative key, yields -1 instead of a class.
    EXPECT_EQ(TonklasseRelativ(60, 12), -1);
    EXPECT_EQ(TonklasseRelativ(-1, 0), -1);
    EXPECT_EQ(TonklasseRelativ(-2, 0), -1);
    EXPECT_EQ(TonklasseRelativ(60, 13), -1);
    EXPECT_EQ(TonklasseRelativ(60, -1), -1);
}

// Each expected triple is direction, semitones within the octave, and octaves. For example, 40 to
// 79 spans 39 = 3·12 + 3, and 0 to 127 spans 127 = 10·12 + 7.
TEST(Tonhoehe, IntervalTable) {
    struct {
        int a, b;
        TIntervall erwartet;
    } faelle[] = {
        {60, 60, {false, 0, 0}}, {60, 67, {true, 7, 0}},  {67, 60, {false, 7, 0}},
        {60, 72, {true, 0, 1}},  {72, 60, {false, 0, 1}}, {60, 76, {true, 4, 1}},
        {40, 79, {true, 3, 3}},  {79, 40, {false, 3, 3}}, {0, 127, {true, 7, 10}},
        {61, 60, {false, 1, 0}},
    };
    for (auto f : faelle)
        EXPECT_EQ(BestimmeIntervall(f.a, f.b), f.erwartet) << f.a << " " << f.b;
    for (int a = 0; a <= 127; a += 5)
        for (int b = 0; b <= 127; b += 3) {
            TIntervall i = BestimmeIntervall(a, b);
            EXPECT_EQ(i.Aufwaerts, a < b);
            // Octaves times 12 plus size must give back the absolute distance, so the size stays
            // in 0..11; equal keys count as not upward.
            EXPECT_EQ(i.Oktaven * 12 + i.Groesse, a < b ? b - a : a - b);
        }
    // The span from INT_MIN to INT_MAX is 4294967295, which does not fit in int, so the expected
    // values are computed in long long. 4294967295 = 12·357913941 + 3, which gives size 3.
    TIntervall gross = BestimmeIntervall(INT_MIN, INT_MAX); // no overflow
    EXPECT_TRUE(gross.Aufwaerts);
    EXPECT_EQ(gross.Groesse, static_cast<int>(4294967295LL % 12));
    EXPECT_EQ(gross.Oktaven, static_cast<int>(4294967295LL / 12));
}
