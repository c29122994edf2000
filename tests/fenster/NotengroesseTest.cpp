// < and Shift+<: the note at the cursor at twice or half its value.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "model/Konsistenz.h"

using namespace fenstertest;

namespace {
TEST(Notengroesse, LessThanDoublesAndShiftLessThanHalvesTheNoteAtTheCursor) {
    struct TFall {
        const char* vorher;
        const char* tasten;
        const char* musik;
        int angenommen;
    };
    const TFall faelle[] = {
        // a longer note takes the room of what follows it
        {"C D E F Home", "<", "0:60/6720 6720:64/3360 10080:65/3360", 1},
        {"C D E F Home", "< <", "0:60/13440", 2},
        // a shorter one leaves a rest behind it
        {"2 C D Home", "Shift+<", "0:60/3360 3360:-1/3360 6720:62/6720", 1},
        {"2 C D Home", "Shift+< Shift+<", "0:60/1680 1680:-1/1680 3360:-1/3360 6720:62/6720", 2},
        // the chord and the cursor stay with the note
        {"F4 C E F4 Right D Home", "< Shift+<", "0:60/3360+64 3360:-1/3360", 2},
        {"R D Home", "<", "0:-1/6720", 1},
        // no note value beyond the double whole or below the 128th
        {"1 Shift+4 C Home", "Shift+< Shift+<", "0:60/105 105:-1/105", 1},
    };
    for (const TFall& fall : faelle) {
        TFenster f(NeuePartitur(2));
        f.Tippe(fall.vorher);
        const std::string vorher = f.Bytes();
        T_PS* platz = f.K().GetAktPlatz();
        EXPECT_EQ(f.Tippe(fall.tasten), fall.angenommen) << fall.tasten;
        EXPECT_EQ(Musik(f.K()), fall.musik) << fall.vorher << " | " << fall.tasten;
        EXPECT_EQ(f.K().GetAktPlatz(), platz) << fall.tasten;
        EXPECT_TRUE(f.Anzeige.Meldungen.empty()) << fall.tasten;
        for (int i = 0; i < fall.angenommen; ++i)
            f.Tippe("Ctrl+Z");
        EXPECT_EQ(f.Bytes(), vorher) << fall.vorher << " | " << fall.tasten;
    }
}
// The doubled chord crosses the bar line (and, in bar 2, the middle of the
// bar): every piece of it keeps the chord.
TEST(Notengroesse, EveryPieceOfADoubledChordKeepsItsChordTones) {
    TFenster f(NeuePartitur(1));
    f.Tippe("4 G 2 F4 C E G F4 <");
    ASSERT_EQ(Musik(f.K()), "0:67/3360 3360:60/13440+64+67");
    ASSERT_EQ(PruefeKonsistenz(f.K()), std::nullopt);
    int stuecke = 0;
    for (const T_PS* s = f.K().GetErsterPlatz(); s; s = s->Nachfolger())
        if (const TNotenPlatz* e = s->GetPlatz(1); e && !e->IstNote()) {
            ++stuecke;
            EXPECT_EQ(e->getAnzAkkordToene(), 2);
            EXPECT_TRUE(e->GetAkkordton() && e->GetAkkordton()->GetTonhoehe() == 64);
        }
    EXPECT_GE(stuecke, 1);
}
} // namespace
