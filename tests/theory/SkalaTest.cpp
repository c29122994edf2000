#include <gtest/gtest.h>

#include <climits>

#include "theory/Skala.h"
#include "theory/Tonarten.h"

using namespace testtonarten;

namespace {
const TTonklassenmenge DurSkala = Tonklassenmenge({0, 2, 4, 5, 7, 9, 11});
const TTonklassenmenge HarmonischMoll = Tonklassenmenge({0, 2, 3, 5, 7, 8, 11});
const TTonklassenmenge MelodischMoll = Tonklassenmenge({0, 2, 3, 5, 7, 9, 11});

// The written sizes that ask for a second, third, ..., seventh.
struct Intervallnummer {
    int Schritte;              // scale steps: 1 = second, ..., 6 = seventh
    std::vector<int> Groessen; // written semitone sizes that ask for it
};
const std::vector<Intervallnummer> Intervalle{{1, {1, 2}}, {2, {3, 4}}, {3, {5}},
                                              {4, {7}},    {5, {8, 9}}, {6, {10, 11}}};

// Scale tone number i of a seven-tone scale (any integer i), as a MIDI key.
int Skalenton(const std::vector<int>& tasten, int i) {
    int oktave = i >= 0 ? i / 7 : -((-i + 6) / 7);
    return tasten[static_cast<size_t>(i - 7 * oktave)] + 12 * oktave;
}

std::vector<int> TastenAusMenge(int tonika, TTonklassenmenge menge) {
    std::vector<int> tasten;
    for (int k = 0; k < 12; ++k)
        if (Enthaelt(menge, k)) tasten.push_back(60 + tonika + k);
    return tasten;
}

// Every scale tone of the octave from the tonic (and one octave lower), every
// interval number, both directions, every written size: the step lands on the
// scale tone that many steps away.
void PruefeSchritte(const std::vector<int>& tasten, TTonklassenmenge skala, int tonika,
                    int hoechsteSchritte, const std::string& name) {
    ASSERT_EQ(tasten.size(), 7u) << name;
    for (int i = -7; i < 7; ++i) {
        int taste = Skalenton(tasten, i);
        for (const Intervallnummer& iv : Intervalle) {
            if (iv.Schritte > hoechsteSchritte) continue;
            for (int groesse : iv.Groessen) {
                for (int von : {48, 60, 61, 70}) {
                    EXPECT_EQ(Skalenschritt(taste, von, von + groesse, skala, tonika),
                              Skalenton(tasten, i + iv.Schritte))
                        << name << ": up " << groesse << " from " << taste;
                    EXPECT_EQ(Skalenschritt(taste, von + groesse, von, skala, tonika),
                              Skalenton(tasten, i - iv.Schritte))
                        << name << ": down " << groesse << " from " << taste;
                }
            }
        }
    }
}
} // namespace

TEST(Skala, StepSizeTable) {
    struct {
        int n;
        std::initializer_list<int> muster;
        int erwartet;
    } tabelle[] = {
        {0, {0, 1, 2}, 0},
        {1, {0, 1, 2, 3}, 1},
        {1, {0, 2, 3}, 2},
        {1, {0, 3}, 3},
        {1, {0}, 2},
        {2, {0, 1, 2, 3}, 1},
        {2, {0, 2, 3}, 2},
        {2, {0, 3}, 3},
        {2, {0}, 2},
        {3, {3, 4}, 3},
        {3, {4}, 4},
        {3, {}, 4},
        {4, {3, 4}, 3},
        {4, {4}, 4},
        {4, {}, 4},
        {5, {4, 5, 6}, 5},
        {5, {4, 6}, 6},
        {5, {4}, 4},
        {5, {}, 2},
        {6, {5, 6, 7}, 6},
        {6, {5, 7}, 5},
        {6, {7}, 7},
        {6, {}, 2},
        {7, {6, 7, 8}, 7},
        {7, {6, 8}, 6},
        {7, {8}, 8},
        {7, {}, 2},
        {8, {7, 8, 9}, 8},
        {8, {7, 9}, 9},
        {8, {7}, 7},
        {8, {}, 2},
        {9, {8, 9, 10}, 8},
        {9, {9, 10}, 9},
        {9, {10}, 10},
        {9, {}, 2},
        {10, {9, 10, 11}, 10},
        {10, {9, 11}, 11},
        {10, {9}, 9},
        {10, {}, 2},
        {11, {9, 10, 11}, 10},
        {11, {9, 11}, 11},
        {11, {9}, 9},
        {11, {}, 2},
        {12, {}, 12},
        {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12},
        {13, {1, 2, 3}, 2},
        {-1, {1, 2, 3}, 2},
        {INT_MAX, {}, 2},
        {INT_MIN, {}, 2},
    };
    for (auto z : tabelle)
        EXPECT_EQ(Schrittweite(z.n, Tonklassenmenge(z.muster)), z.erwartet) << "n = " << z.n;
    // Bits 12..15 of a pattern are no members.
    EXPECT_EQ(Schrittweite(2, 0xF000), 2);
}

TEST(Skala, StepFromTheThirdOfMajorIsASemitone) {
    // The step from E to F in C major.
    EXPECT_EQ(Schrittweite(2, VerschiebeZurueck(DurSkala, 4)), 1);
    EXPECT_EQ(Skalenschritt(64, 60, 62, DurSkala, 0), 65);
    EXPECT_EQ(Skalenschritt(65, 62, 60, DurSkala, 0), 64);
    EXPECT_EQ(Skalenschritt(60, 62, 60, DurSkala, 0), 59);
}

TEST(Skala, DiatonicStepsInAll15MajorKeys) {
    for (const Tonartzeile& z : Alle) {
        std::vector<Note> skala = Skala(z.Dur);
        ASSERT_EQ(RelativeMenge(skala), DurSkala) << z.Dur;
        PruefeSchritte(Tasten(skala), DurSkala, skala.front().Tonklasse, 6, z.Dur);
    }
}

TEST(Skala, DiatonicStepsInAll15MinorKeys) {
    const TTonklassenmenge natuerlichMoll = Tonklassenmenge({0, 2, 3, 5, 7, 8, 10});
    for (const Tonartzeile& z : Alle) {
        std::vector<Note> skala = Skala(z.Moll);
        ASSERT_EQ(RelativeMenge(skala), natuerlichMoll) << z.Moll;
        PruefeSchritte(Tasten(skala), natuerlichMoll, skala.front().Tonklasse, 6, z.Moll);
    }
}

TEST(Skala, SecondsInHarmonicAndMelodicMinorOfAll15Keys) {
    // The size table is built for seconds in every scale (the augmented second
    // of harmonic minor included); larger intervals are exact for the
    // diatonic modes only, as the table gives them.
    for (const Tonartzeile& z : Alle) {
        int tonika = Skala(z.Moll).front().Tonklasse;
        PruefeSchritte(TastenAusMenge(tonika, HarmonischMoll), HarmonischMoll, tonika, 1,
                       std::string("harmonic ") + z.Moll);
        PruefeSchritte(TastenAusMenge(tonika, MelodischMoll), MelodischMoll, tonika, 1,
                       std::string("melodic ") + z.Moll);
    }
    // A harmonic minor: F up a second is G sharp, G sharp down a second is F.
    EXPECT_EQ(Skalenschritt(65, 60, 62, HarmonischMoll, 9), 68);
    EXPECT_EQ(Skalenschritt(68, 62, 60, HarmonischMoll, 9), 65);
}

TEST(Skala, ScaleStepEdgeCases) {
    EXPECT_EQ(Skalenschritt(64, -1, 62, DurSkala, 0), 64); // no step
    EXPECT_EQ(Skalenschritt(64, 62, 62, DurSkala, 0), 64); // same reference key
    EXPECT_EQ(Skalenschritt(64, 60, 72, DurSkala, 0), 64); // an octave asks for size 0
    EXPECT_EQ(Skalenschritt(64, 72, 60, DurSkala, 0), 64);
    EXPECT_EQ(Skalenschritt(64, 60, 74, DurSkala, 0), 65);  // a ninth counts as a second
    EXPECT_EQ(Skalenschritt(64, 60, 62, DurSkala, 12), 64); // no key
    EXPECT_EQ(Skalenschritt(-1, 60, 62, DurSkala, 0), -1);  // a rest
    EXPECT_EQ(Skalenschritt(64, 60, -1, DurSkala, 0), 64);
    // A step that would leave 0..127 is not made.
    EXPECT_EQ(Skalenschritt(127, 60, 62, DurSkala, 0), 127); // G up to A: 129
    EXPECT_EQ(Skalenschritt(0, 62, 60, DurSkala, 0), 0);
    EXPECT_EQ(Skalenschritt(126, 60, 62, DurSkala, 0), 127); // F sharp up to G
    EXPECT_EQ(Skalenschritt(125, 60, 62, DurSkala, 0), 127);
    EXPECT_EQ(Skalenschritt(2, 62, 60, DurSkala, 0), 0);
    // The scale is relative to its tonic: G major from F sharp and from E.
    EXPECT_EQ(Skalenschritt(66, 60, 62, DurSkala, 7), 67);
    EXPECT_EQ(Skalenschritt(64, 60, 62, DurSkala, 7), 66);
    EXPECT_EQ(Skalenschritt(67, 62, 60, DurSkala, 7), 66);
    // A chromatic key steps to a scale tone (F sharp in C major: up G, down E).
    EXPECT_EQ(Skalenschritt(66, 60, 62, DurSkala, 0), 67);
    EXPECT_EQ(Skalenschritt(66, 62, 60, DurSkala, 0), 64);
}
