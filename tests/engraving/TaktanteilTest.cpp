// A note over a bar line is shown up to the line and tied on, and its rest
// at the next bar start; notes inside a bar keep their value.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engraving/Taktanteil.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NeueKomposition.h"
#include "model/NoteEinfuegen.h"

namespace {
T_PS* Taktanfang(const TKomposition& k, int takt) {
    int nummer = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->IstTaktanfang() && ++nummer == takt) return s;
    return nullptr;
}
} // namespace

TEST(Taktanteil, ANoteOverTheBarLineIsShownInBothBarsAndTied) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(1);
    vorgabe.Takte = 3;
    auto k = ErzeugeNeueKomposition(vorgabe);
    k->SetAktStimme(1);
    k->SetAktPlatz(Taktanfang(*k, 1));
    // dotted half, then a half over the bar line, then a dotted half
    for (const int32_t wert : {3 * Ticks::Viertel, Ticks::Halbe, 3 * Ticks::Viertel}) {
        TNoteR r;
        r.SetTonhoehe(67);
        r.SetNotenwert(wert);
        ASSERT_GE(NoteEinfuegen(*k, r, 0, false, 1), 0);
    }
    T_PS* takt2 = Taktanfang(*k, 2);
    const TTaktanteil erste = TaktanteilBei(*Taktanfang(*k, 1), 1);
    EXPECT_EQ(erste.Wert, 3 * Ticks::Viertel);
    EXPECT_FALSE(erste.LaeuftWeiter);

    const TTaktanteil vorDemStrich =
        TaktanteilBei(*Vorruecken(Taktanfang(*k, 1), 3 * Ticks::Viertel), 1);
    ASSERT_TRUE(vorDemStrich.Note);
    EXPECT_EQ(vorDemStrich.Wert, Ticks::Viertel) << "up to the bar line";
    EXPECT_TRUE(vorDemStrich.LaeuftWeiter);

    const TTaktanteil danach = TaktanteilBei(*takt2, 1);
    EXPECT_EQ(danach.Note, vorDemStrich.Note) << "the same note goes on";
    EXPECT_EQ(danach.Wert, Ticks::Viertel) << "its rest";
    EXPECT_FALSE(danach.LaeuftWeiter);

    EXPECT_FALSE(TaktanteilBei(*Vorruecken(takt2, Ticks::Achtel), 1).Note)
        << "inside a bar a continuation shows nothing";
}

namespace {
struct TGezeigt {
    int32_t versatz;
    int32_t wert;
    bool weiter;
    bool operator==(const TGezeigt&) const = default;
};

std::ostream& operator<<(std::ostream& aus, const TGezeigt& g) {
    return aus << "{" << g.versatz << "," << g.wert << "," << g.weiter << "}";
}

// What voice v shows in the first bar, piece by piece.
std::vector<TGezeigt> Gezeigt(const TKomposition& k, int v) {
    const T_PS* takt = Taktanfang(k, 1);
    const auto anteile = Taktanteile(*takt, v);
    std::vector<TGezeigt> gezeigt;
    int32_t versatz = 0;
    for (const T_PS* s = takt; s && (s == takt || !s->IstTaktanfang()); s = s->Nachfolger()) {
        if (const auto it = anteile.find(s); it != anteile.end())
            gezeigt.push_back({versatz, it->second.Wert, it->second.LaeuftWeiter});
        versatz += s->Dauer;
    }
    return gezeigt;
}

Taktart Gruppiert(int zaehler, int nenner, std::vector<int> gruppen) {
    Taktart t = MacheTaktart(zaehler, nenner);
    for (size_t i = 0; i < gruppen.size(); ++i)
        t.Gruppe[i + 1] = static_cast<int16_t>(gruppen[i]);
    return t;
}

struct TEingabe {
    int stimme;
    int32_t versatz;
    int32_t wert;
};
} // namespace

// Where the regrouping along the beat groups writes a note as tied pieces the
// page shows each piece tied to the next; a slice boundary inside a written
// piece (a split made for another voice, or by any time step) shows nothing.
TEST(Taktanteil, TheRegroupedPiecesAreShownTiedAndSliceSplitsAreNot) {
    struct TFall {
        const char* name;
        Taktart taktart;
        std::vector<TEingabe> eingaben;
        int32_t teilen;                 // a slice split at this offset afterwards (0: none)
        std::vector<TGezeigt> erwartet; // voice 1
    };
    const std::vector<TFall> faelle{
        {"half note across the beats of a 4/4 bar",
         MacheTaktart(4, 4),
         {{1, 1680, 6720}},
         0,
         {{0, 1680, false}, {1680, 1680, true}, {3360, 3360, true}, {6720, 1680, false}}},
        {"quarter across the group start of a 6/8 bar",
         Gruppiert(6, 8, {3, 3}),
         {{1, 3360, 3360}},
         0,
         {{0, 3360, false}, {3360, 1680, true}, {5040, 1680, false}}},
        {"half note over another voice's dotted eighth and sixteenth",
         MacheTaktart(4, 4),
         {{1, 0, 6720}, {2, 0, 2520}, {2, 2520, 840}},
         0,
         {{0, 6720, false}}},
        {"half note cut by a slice split",
         MacheTaktart(4, 4),
         {{1, 0, 6720}},
         2520,
         {{0, 6720, false}}},
        {"syncopated quarter cut by a slice split",
         MacheTaktart(4, 4),
         {{1, 0, 1680}, {1, 1680, 3360}},
         2520,
         {{0, 1680, false}, {1680, 3360, false}}},
    };
    for (const TFall& fall : faelle) {
        TNeueKompositionsVorgabe vorgabe = StandardVorgabe(2);
        vorgabe.Taktart_ = fall.taktart;
        vorgabe.Takte = 2;
        auto k = ErzeugeNeueKomposition(vorgabe);
        for (const TEingabe& e : fall.eingaben) {
            k->SetAktStimme(e.stimme);
            k->SetAktPlatz(Vorruecken(Taktanfang(*k, 1), e.versatz));
            TNoteR r;
            r.SetTonhoehe(e.stimme == 1 ? 67 : 48);
            r.SetNotenwert(e.wert);
            ASSERT_EQ(NoteEinfuegen(*k, r, 0, false, 1), 0) << fall.name;
        }
        if (fall.teilen) ASSERT_NE(Vorruecken(Taktanfang(*k, 1), fall.teilen), nullptr);
        auto gezeigt = Gezeigt(*k, 1);
        EXPECT_EQ(gezeigt, fall.erwartet) << fall.name;
    }
}
