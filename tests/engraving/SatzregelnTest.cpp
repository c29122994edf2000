// The engraving rules as plain geometry: where pitches, stems, heads,
// accidentals, rests and beams go.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engraving/Balkengruppen.h"
#include "engraving/Hals.h"
#include "engraving/Hilfslinien.h"
#include "engraving/Kopfseiten.h"
#include "engraving/Notenposition.h"
#include "engraving/Pausenlage.h"
#include "engraving/Vorzeichenspalten.h"
#include "model/Zeit.h"

namespace {
using S = TSchluesselart;

TEST(NotenpositionTest, PitchesLandOnTheirLinesAndShowWhatTheyNeed) {
    struct Fall {
        int tonhoehe, code, vorzeichen;
        S schluessel;
        int position, gezeigt;
    };
    const std::vector<Fall> faelle = {
        {64, 0, 0, S::Violin, 0, 0},   // E4 bottom line
        {77, 0, 0, S::Violin, 8, 0},   // F5 top line
        {60, 0, 0, S::Violin, -2, 0},  // C4 first ledger line below
        {43, 0, 0, S::Bass, 0, 0},     // G2
        {57, 0, 0, S::Bass, 8, 0},     // A3
        {60, 0, 0, S::Alt, 4, 0},      // C4 on the middle line
        {60, 0, 0, S::Tenor, 6, 0},    // C4 on the fourth line
        {60, 0, 0, S::Violin8, 5, 0},  // C4 in the third space under the tenor voice's clef
        {52, 0, 0, S::Violin8, 0, 0},  // E3 on its bottom line
        {61, 3, 0, S::Violin, -2, 3},  // C sharp 4
        {61, 1, 0, S::Violin, -1, 1},  // D flat 4
        {60, 3, 0, S::Violin, -3, 3},  // B sharp 3 sits on the B below C4
        {66, 0, 1, S::Violin, 1, 0},   // F sharp 4 under one sharp: no accidental
        {66, 0, 0, S::Violin, 1, 3},   // F sharp 4 without a signature gets one
        {65, 5, 1, S::Violin, 1, 5},   // F natural under one sharp
        {65, 0, 1, S::Violin, 1, 5},   // the same written without a code
        {47, 0, -3, S::Bass, 2, 5},    // B natural under three flats, not C flat
        {61, 0, -3, S::Violin, -1, 1}, // a black key under flats is a flat: D flat 4
        {88, 0, -3, S::Violin, 14, 5}, // E natural 6, not F flat
        {23, 0, 0, S::Bass, -12, 0},   // B0, far below
        {0, 3, 0, S::Bass, -26, 3},    // B sharp below key 0: the octave below zero counts down
    };
    for (const Fall& f : faelle) {
        const TNotenschreibung n = Notenschreibung(f.tonhoehe, f.code, f.vorzeichen, f.schluessel);
        EXPECT_EQ(n.Position, f.position) << f.tonhoehe << " code " << f.code;
        EXPECT_EQ(n.Vorzeichen, f.gezeigt) << f.tonhoehe << " code " << f.code;
    }
}

TEST(HalsTest, DirectionAndEndFollowTheHeadsAndTheVoiceRole) {
    struct Fall {
        int unten, oben;
        TStimmrolle rolle;
        int fahnen;
        THalsrichtung richtung;
        int ende;
    };
    using R = TStimmrolle;
    const auto auf = THalsrichtung::Auf, ab = THalsrichtung::Ab;
    const std::vector<Fall> faelle = {
        {8, 8, R::Allein, 0, ab, 1},    // top line: down, three and a half spaces
        {4, 4, R::Allein, 0, ab, -3},   // middle line: down
        {2, 2, R::Allein, 0, auf, 9},   // below the middle: up
        {-6, -6, R::Allein, 0, auf, 4}, // far below: up to the middle line
        {14, 14, R::Allein, 1, ab, 4},  // far above: down to the middle line
        {0, 9, R::Allein, 0, ab, -7},   // the top head is farther out
        {8, 8, R::Oben, 0, auf, 15},    // upper voice of a shared line
        {0, 0, R::Unten, 0, ab, -7},    // lower voice
        {2, 2, R::Allein, 3, auf, 10},  // three flags lengthen the stem
    };
    for (const Fall& f : faelle) {
        const THalsrichtung r = BestimmeHalsrichtung(f.unten, f.oben, f.rolle);
        EXPECT_EQ(r, f.richtung) << f.unten << ".." << f.oben;
        EXPECT_EQ(HalsendePosition(f.unten, f.oben, r, f.fahnen), f.ende)
            << f.unten << ".." << f.oben;
    }
}

TEST(KopfseitenTest, SecondsPutOneHeadOnTheOtherSide) {
    using V = std::vector<bool>;
    EXPECT_EQ(KoepfeAbseits({0, 1}, THalsrichtung::Auf), (V{false, true}));
    EXPECT_EQ(KoepfeAbseits({0, 1}, THalsrichtung::Ab), (V{true, false}));
    EXPECT_EQ(KoepfeAbseits({0, 1, 2}, THalsrichtung::Auf), (V{false, true, false}));
    EXPECT_EQ(KoepfeAbseits({0, 1, 2, 3}, THalsrichtung::Auf), (V{false, true, false, true}));
    EXPECT_EQ(KoepfeAbseits({0, 2, 3}, THalsrichtung::Auf), (V{false, false, true}));
    EXPECT_EQ(KoepfeAbseits({0, 2, 4}, THalsrichtung::Ab), (V{false, false, false}));
}

TEST(HilfslinienTest, LedgerLinesBetweenHeadAndStaff) {
    using V = std::vector<int>;
    EXPECT_EQ(Hilfslinienpositionen(-6), (V{-2, -4, -6}));
    EXPECT_EQ(Hilfslinienpositionen(-5), (V{-2, -4}));
    EXPECT_EQ(Hilfslinienpositionen(-1), V{});
    EXPECT_EQ(Hilfslinienpositionen(9), V{});
    EXPECT_EQ(Hilfslinienpositionen(13), (V{10, 12}));
    EXPECT_EQ(Hilfslinienpositionen(4), V{});
}

TEST(VorzeichenspaltenTest, AccidentalsThatWouldTouchNeverShareSpace) {
    const int breite = 8, kopf = 200, abstand = 2;
    const std::vector<std::vector<int>> akkorde = {
        {10, 8, 6, 4, 2, 0}, {9, 8, 7}, {12, 6, 0}, {7, 5, 3, 1, -1}};
    for (const auto& positionen : akkorde) {
        const std::vector<int> spalten = Vorzeichenspalten(positionen);
        const std::vector<int> x =
            VorzeichenX(spalten, std::vector<int>(positionen.size(), breite), kopf, abstand);
        for (size_t i = 0; i < positionen.size(); ++i) {
            EXPECT_LE(x[i] + breite, kopf - abstand) << "left of the heads";
            for (size_t j = i + 1; j < positionen.size(); ++j) {
                if (std::abs(positionen[i] - positionen[j]) >= VorzeichenAbstandOhneBeruehrung)
                    continue;
                const bool getrennt = x[i] + breite <= x[j] || x[j] + breite <= x[i];
                EXPECT_TRUE(getrennt) << positionen[i] << " and " << positionen[j];
            }
        }
    }
    EXPECT_EQ(Vorzeichenspalten({6, 0}), (std::vector<int>{0, 0}))
        << "a seventh apart they share a column";
    EXPECT_EQ(Vorzeichenspalten({8, 4, 0}), (std::vector<int>{0, 1, 0}))
        << "outer ones first, nearest the heads";
}

TEST(PausenlageTest, RestsStandAtTheirHeightsAndMoveApartForTwoVoices) {
    struct Fall {
        int32_t wert;
        TStimmrolle rolle;
        TPausenform form;
        int glyphe, position;
    };
    using R = TStimmrolle;
    using F = TPausenform;
    const std::vector<Fall> faelle = {
        {Ticks::Ganze, R::Allein, F::Ganze, 0, 6},
        {Ticks::Halbe, R::Allein, F::Halbe, 0, 4},
        {Ticks::Viertel, R::Allein, F::Glyphe, 17, 4},
        {Ticks::Achtel, R::Allein, F::Glyphe, 18, 4},
        {Ticks::Achtel * 3 / 2, R::Allein, F::Glyphe, 18, 4},
        {Ticks::Vierundsechzigstel, R::Allein, F::Glyphe, 21, 4},
        {Ticks::Viertel, R::Oben, F::Glyphe, 17, 8},
        {Ticks::Viertel, R::Unten, F::Glyphe, 17, 0},
        {Ticks::Ganze, R::Oben, F::Ganze, 0, 8},
        {Ticks::Ganze, R::Unten, F::Ganze, 0, 2},
    };
    for (const Fall& f : faelle) {
        const TPausenlage p = BestimmePausenlage(f.wert, f.rolle);
        EXPECT_EQ(p.Form, f.form) << f.wert;
        EXPECT_EQ(p.Glyphe, f.glyphe) << f.wert;
        EXPECT_EQ(p.Position, f.position) << f.wert;
    }
}

std::vector<TBalkenNote> Folge(const std::vector<int32_t>& werte,
                               const std::vector<bool>& pausen = {}) {
    std::vector<TBalkenNote> noten;
    int32_t beginn = 0;
    for (size_t i = 0; i < werte.size(); ++i) {
        noten.push_back({beginn, werte[i], i < pausen.size() && pausen[i]});
        beginn += werte[i];
    }
    return noten;
}

TEST(BalkengruppenTest, BeamsFollowTheBeatGroupsOfTheMetre) {
    using G = std::vector<std::vector<int>>;
    const int32_t a = Ticks::Achtel, s = Ticks::Sechzehntel, v = Ticks::Viertel;
    EXPECT_EQ(Balkengruppen(Folge({a, a, a, a, a, a, a, a}), MacheTaktart(4, 4)),
              (G{{0, 1, 2, 3}, {4, 5, 6, 7}}));
    EXPECT_EQ(Balkengruppen(Folge({s, s, s, s, a, a, a, a, a, a}), MacheTaktart(4, 4)),
              (G{{0, 1, 2, 3}, {4, 5}, {6, 7, 8, 9}}))
        << "sixteenths in the first half bar split it into beats";
    EXPECT_EQ(Balkengruppen(Folge({a, a, a, a, a, a}), MacheTaktart(6, 8)),
              (G{{0, 1, 2}, {3, 4, 5}}));
    EXPECT_EQ(Balkengruppen(Folge({a, a, a, a, a, a}), MacheTaktart(3, 4)),
              (G{{0, 1}, {2, 3}, {4, 5}}));
    EXPECT_EQ(Balkengruppen(Folge({a, a, a, a}, {false, true, false, false}), MacheTaktart(2, 4)),
              (G{{2, 3}}))
        << "a rest ends the beam; a lone note keeps its flag";
    EXPECT_EQ(Balkengruppen(Folge({v, a, a, v}), MacheTaktart(3, 4)), (G{{1, 2}}));
    EXPECT_EQ(Balkengruppen(Folge({a * 3 / 2, s, a * 3 / 2, s}), MacheTaktart(2, 4)),
              (G{{0, 1}, {2, 3}}));

    Taktart gruppiert = MacheTaktart(3, 4);
    gruppiert.Gruppe = {0, 2, 1, 0, 0, 0};
    EXPECT_EQ(Balkengruppen(Folge({a, a, a, a, a, a}), gruppiert), (G{{0, 1, 2, 3}, {4, 5}}))
        << "beat groups set with the metre win";
}
} // namespace
