/*
 * Tests the 12-bit pitch-class set, in which bit i stands for pitch class i. It covers building a
 * set from a list, membership, subsets, counting, rotation by n semitones in both directions, and
 * the file encoding that puts class 0 in the highest of twelve bits. Counting, rotating and
 * encoding ignore bits 12..15 and never produce them. A hand-written rotation and exhaustive loops
 * over all sets serve as the reference.
 */
#include <gtest/gtest.h>

#include <climits>

#include "theory/Tonklassenmenge.h"

namespace {
// This is the reference rotation, which moves bit i to (i + n) mod 12. The double modulo maps a
// negative result into 0..11: for i = 0 and n = -1 it gives 11. Only bits 0..11 are read, so high
// bits vanish.
TTonklassenmenge VonHand(TTonklassenmenge menge, int n) {
    unsigned ziel = 0;
    for (int i = 0; i < 12; ++i)
        if (menge & (1u << i)) ziel |= 1u << (((i + n) % 12 + 12) % 12);
    return static_cast<TTonklassenmenge>(ziel);
}
const TTonklassenmenge CDur = Tonklassenmenge({0, 2, 4, 5, 7, 9, 11});
} // namespace

TEST(Tonklassenmenge, MembersAndSubsets) {
    // Classes 0, 4 and 7 set bits of weight 1, 16 and 128, for a total of 145.
    EXPECT_EQ(Tonklassenmenge({0, 4, 7}), 0b1001'0001);
    EXPECT_EQ(Tonklassenmenge({}), 0);
    // 12 and -1 are dropped without error, so only class 3 sets a bit.
    EXPECT_EQ(Tonklassenmenge({12, -1, 3}), 0b1000); // non-members are left out
    // The bits for 0, 2, 4, 5, 7, 9 and 11 sum to 0x800 + 0x200 + 0x80 + 0x20 + 0x10 + 0x4 + 0x1 =
    // 0xAB5.
    EXPECT_EQ(CDur, 0xAB5);
    EXPECT_TRUE(Enthaelt(CDur, 11));
    EXPECT_FALSE(Enthaelt(CDur, 10));
    EXPECT_FALSE(Enthaelt(0xFFFF, 12));
    EXPECT_TRUE(IstTeilmenge(Tonklassenmenge({0, 4, 7}), CDur));
    EXPECT_FALSE(IstTeilmenge(Tonklassenmenge({0, 3, 7}), CDur));
    EXPECT_TRUE(IstTeilmenge(0, 0));
}

TEST(Tonklassenmenge, CountUsesBits0To11Only) {
    EXPECT_EQ(Anzahl(0), 0);
    EXPECT_EQ(Anzahl(CDur), 7);
    EXPECT_EQ(Anzahl(VolleTonklassenmenge), 12);
    EXPECT_EQ(Anzahl(0xF000), 0);
    EXPECT_EQ(Anzahl(0xFFFF), 12);
    // The loop runs over every 16-bit value, so all high-bit patterns are included. ASSERT stops
    // at the first mismatch so a fault does not flood the output.
    for (unsigned v = 0; v <= 0xFFFF; ++v) {
        int erwartet = 0;
        for (int i = 0; i < 12; ++i)
            erwartet += (v >> i) & 1u;
        ASSERT_EQ(Anzahl(static_cast<TTonklassenmenge>(v)), erwartet) << v;
    }
}

TEST(Tonklassenmenge, RotateUpAndDownForEverySet) {
    for (unsigned v = 0; v <= VolleTonklassenmenge; ++v) {
        auto menge = static_cast<TTonklassenmenge>(v);
        // A range of -13..13 goes one step past a full octave in each direction.
        for (int n = -13; n <= 13; ++n) {
            ASSERT_EQ(Verschiebe(menge, n), VonHand(menge, n)) << v << " " << n;
            ASSERT_EQ(VerschiebeZurueck(menge, n), VonHand(menge, -n)) << v << " " << n;
            // The round trip must give back the set exactly; this holds here because the loop's
            // sets carry no high bits.
            ASSERT_EQ(VerschiebeZurueck(Verschiebe(menge, n), n), menge);
        }
    }
}

TEST(Tonklassenmenge, RotationExamplesAndHighBits) {
    // The C major triad rotated up by 7 is the G major triad: G, B, D.
    EXPECT_EQ(Verschiebe(Tonklassenmenge({0, 4, 7}), 7), Tonklassenmenge({7, 11, 2}));
    // The C major scale seen from E.
    EXPECT_EQ(VerschiebeZurueck(CDur, 4), Tonklassenmenge({0, 1, 3, 5, 7, 8, 10}));
    // A shift by 12 or by 0 leaves the set as it is, so n acts modulo 12.
    EXPECT_EQ(Verschiebe(CDur, 12), CDur);
    EXPECT_EQ(Verschiebe(CDur, 0), CDur);
    // Bits 12..15 are ignored and never produced.
    EXPECT_EQ(Verschiebe(0xF001, 1), 0x0002);
    // Without its high bits, 0xF001 is just class 0: up by 1 it becomes class 1 (0x0002), and down
    // by 1 it becomes class 11 (0x0800).
    EXPECT_EQ(VerschiebeZurueck(0xF001, 1), 0x0800);
    EXPECT_EQ(Verschiebe(0xFFFF, 5) & 0xF000, 0);
    // Any n, also the extremes.
    EXPECT_EQ(Verschiebe(1, INT_MAX), VonHand(1, INT_MAX % 12));
    // INT_MIN % 12 is -8, so moving down by INT_MIN equals moving up by 8. The reference gets the
    // reduced shift so that it does no overflowing addition.
    EXPECT_EQ(VerschiebeZurueck(1, INT_MIN), VonHand(1, -(INT_MIN % 12)));
}

TEST(Tonklassenmenge, ReversedBitFileEncoding) {
    struct {
        TTonklassenmenge menge;
        uint16_t zahl;
    } faelle[] = {
        {Tonklassenmenge({0}), 2048}, // the root alone
        {Tonklassenmenge({11}), 1},
        {Tonklassenmenge({10}), 2},
        {Tonklassenmenge({0, 4, 7}), 2192},     // major triad: 2048 + 128 + 16
        {Tonklassenmenge({0, 3, 7}), 2320},     // minor triad: 2048 + 256 + 16
        {Tonklassenmenge({0, 4, 7, 10}), 2194}, // dominant seventh
        {CDur, 2773},
        {VolleTonklassenmenge, 4095},
        {0, 0},
    };
    // Class i is written with weight 2^(11-i). C major therefore gives 2048 + 512 + 128 + 64 + 16
    // + 4 + 1 = 2773.
    for (auto f : faelle) {
        EXPECT_EQ(SetzeAlsZahl(f.menge), f.zahl) << f.menge;
        EXPECT_EQ(ZahlAlsSet(f.zahl), f.menge) << f.zahl;
    }
    for (unsigned v = 0; v <= VolleTonklassenmenge; ++v) {
        auto menge = static_cast<TTonklassenmenge>(v);
        uint16_t zahl = SetzeAlsZahl(menge);
        ASSERT_LE(zahl, 4095);
        for (int i = 0; i < 12; ++i)
            ASSERT_EQ(Enthaelt(menge, i), ((zahl >> (11 - i)) & 1u) != 0) << v << " " << i;
        ASSERT_EQ(ZahlAlsSet(zahl), menge);
        // This also checks the reverse round trip for every 12-bit file value.
        ASSERT_EQ(SetzeAlsZahl(ZahlAlsSet(static_cast<uint16_t>(v))), v);
    }
    // High bits of a set are not written; high weights of a file value name nothing.
    EXPECT_EQ(SetzeAlsZahl(0xF000 | 1), 2048);
    // Weights above 4095 are dropped when reading. When writing, 0xF000 | 1 keeps only class 0,
    // which gives 2048.
    EXPECT_EQ(ZahlAlsSet(0xF000 | 2048), Tonklassenmenge({0}));
}
