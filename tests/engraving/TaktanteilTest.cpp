// A note over a bar line is shown up to the line and tied on, and its rest
// at the next bar start; notes inside a bar keep their value.
#include <gtest/gtest.h>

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
