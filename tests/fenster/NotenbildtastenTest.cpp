// The keys that change how the note or bar at the cursor is written (stem,
// head, accidentals, tuplet bracket, bar record display), as the key handler
// carries them out: each is one edit that undo takes back whole.
#include <gtest/gtest.h>

#include <functional>

#include "FensterHilfen.h"
#include "files/Rueckgaengigstapel.h"
#include "model/Navigation.h"
#include "model/TaktInfo.h"

using namespace fenstertest;

namespace {
using TFeld = std::function<int(TKomposition&)>;

const TNote& Note(TKomposition& k) {
    return *k.GetAktPlatz()->GetNote(k.GetAktStimme());
}
TTaktInfo& Takt(TKomposition& k) {
    return *GetTaktanfang(k.GetAktPlatz())->TaktInfo;
}

// 0 while the stem is automatic, else the direction set (1 up, 2 down).
const TFeld Hals = [](TKomposition& k) {
    return Note(k).IstVorgabe(Vorgabe::Hals) ? Note(k).Notenhals : 0;
};
const TFeld Halslaenge = [](TKomposition& k) { return int(Note(k).HalsOffset); };
const TFeld Kopflage = [](TKomposition& k) { return int(Note(k).Kopfverschiebung); };
const TFeld Kopfform = [](TKomposition& k) { return int(Note(k).Kopfform); };
// pitch × 10 + accidental code
const TFeld Ton = [](TKomposition& k) { return Note(k).GetTonhoehe() * 10 + Note(k).Vorzeichen; };
const TFeld Versatz = [](TKomposition& k) { return int(Takt(k).Einzug); };
const TFeld Anzeige = [](TKomposition& k) { return int(Takt(k).GetTaktart().Anzeige); };
const TFeld ZweiteAnzeige = [](TKomposition& k) { return int(Takt(k).GetTaktart().OptionS); };

struct TFall {
    const char* vorher; // typed first, ends with the cursor on the note
    const char* tasten;
    const TFeld* feld;
    int erwartet;
    int angenommen; // keys that changed something
};

class Notenbildtasten : public ::testing::TestWithParam<TFall> {};

TEST_P(Notenbildtasten, ChangeTheNoteOrBarAtTheCursorAndUndoTakesItBack) {
    const TFall& fall = GetParam();
    TFenster f;
    f.Tippe(fall.vorher);
    const std::string bytes = f.Bytes();
    const int vorher = (*fall.feld)(f.K());
    EXPECT_EQ(f.Tippe(fall.tasten), fall.angenommen) << fall.tasten;
    EXPECT_EQ((*fall.feld)(f.K()), fall.erwartet) << fall.tasten;
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());
    // the composition keeps only so many snapshots (the typed note took one)
    if (fall.angenommen >= TStack::KompositionsGroesse) return;
    for (int i = 0; i < fall.angenommen; ++i)
        f.Tippe("Ctrl+Z");
    EXPECT_EQ((*fall.feld)(f.K()), vorher) << fall.tasten;
    EXPECT_EQ(f.Bytes(), bytes) << fall.tasten;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Notenbildtasten,
    ::testing::Values(
        // I turns the stem the engraving would draw: up below the middle line, down above
        TFall{"C Home", "I", &Hals, 2, 1}, TFall{"Shift+C Home", "I", &Hals, 1, 1},
        TFall{"C Home", "I I", &Hals, 1, 2}, TFall{"C Home", "O", &Hals, 1, 1},
        TFall{"C Home", "U U", &Hals, 2, 1}, TFall{"C Home", "U O", &Hals, 1, 2},
        TFall{"C Home", "P P", &Halslaenge, -2, 2}, TFall{"C Home", "Shift+P", &Halslaenge, 1, 1},
        TFall{"C Home", "P P P P P P P", &Halslaenge, -6, 6}, // the stem keeps half a space
        TFall{"R Home", "I O P", &Hals, 0, 0},                // a rest has no stem
        // J and K: by hand left (4) or right (5); the other key brings the head back
        TFall{"C Home", "J", &Kopflage, 4, 1}, TFall{"C Home", "K", &Kopflage, 5, 1},
        TFall{"C Home", "J J", &Kopflage, 4, 1}, TFall{"C Home", "J K", &Kopflage, 2, 2},
        TFall{"C Home", "K J J", &Kopflage, 4, 3},
        // M steps through 13 head forms, N brings back the normal head
        TFall{"C Home", "M M M", &Kopfform, 3, 3},
        TFall{"C Home", "M M M M M M M M M M M M M", &Kopfform, 0, 13},
        TFall{"C Home", "M M N N", &Kopfform, 0, 3},
        // L takes the accidental off and the tone back to its written step
        TFall{"F Home", "# L", &Ton, 650, 2}, TFall{"F Home", "# # L", &Ton, 650, 3},
        TFall{"E Home", "B L", &Ton, 640, 2}, TFall{"E Home", "L", &Ton, 640, 0},
        // Q and ; on the bar record
        TFall{"C Home", "Q", &Anzeige, 1, 1}, TFall{"C Home", "Q Q Q", &Anzeige, 0, 3},
        TFall{"C Home", "Q Shift+Q", &Anzeige, 2, 2},
        TFall{"C Home", "Shift+Q Shift+Q", &Versatz, 2, 2},
        TFall{"C Home", "Ctrl+Q", &Versatz, -1, 1}, TFall{"C Home", ";", &ZweiteAnzeige, 1, 1},
        TFall{"C Home", "; ;", &ZweiteAnzeige, 0, 2}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(Notenbildtasten, ChordTonesFollowTheNoteUnlessOneIsMarked) {
    TFenster f;
    f.Tippe("F4 C E G F4 Home");
    TNote& note = *f.K().GetAktPlatz()->GetNote(1);
    ASSERT_EQ(note.getAnzAkkordToene(), 2);
    f.Tippe("U M");
    note.FuerAkkord([](const TNotenPlatz& ton) {
        EXPECT_EQ(ton.Notenhals, 2);
        EXPECT_TRUE(ton.IstVorgabe(Vorgabe::Hals));
        EXPECT_EQ(ton.GetKopfform(), 1);
    });
    note.GetAkkordton()->Markiere_ATon(true);
    f.Tippe("J");
    EXPECT_EQ(note.Kopfverschiebung, 2);
    EXPECT_EQ(note.GetAkkordton()->Kopfverschiebung, 4);
}

TEST(Notenbildtasten, YSwitchesTheBracketOfATupletOnly) {
    TFenster f;
    f.Tippe("C D Home");
    EXPECT_EQ(f.Tippe("Y"), 0) << "no tuplet, no bracket";
    TNote& note = *f.K().GetAktPlatz()->GetNote(1);
    ASSERT_TRUE(note.SetTeiler(2, 3));
    struct TSchritt {
        const char* taste;
        int klammer;
    };
    for (const TSchritt& s :
         {TSchritt{"Y", 1}, {"Shift+Y", 2}, {"Shift+Y", 1}, {"Y", 0}, {"Shift+Y", 1}}) {
        EXPECT_EQ(f.Tippe(s.taste), 1) << s.taste;
        EXPECT_EQ(note.Triolenklammer, s.klammer) << s.taste;
    }
    f.Tippe("Ctrl+Z Ctrl+Z");
    const TNote& zurueck = *f.K().GetAktPlatz()->GetNote(1);
    EXPECT_EQ(zurueck.Triolenklammer, 1) << "undo takes back the last two switches";
    EXPECT_EQ(zurueck.GetNenner(), 3);
}

TEST(Notenbildtasten, AKeyDuringAnEditIsRefused) {
    TFenster f;
    f.Tippe("C Home");
    const std::string vorher = f.Bytes();
    bool angenommen = true;
    f.Fenster.Bearbeite(
        {"Test"}, [&](TKomposition&) { angenommen = f.Tasten.Taste(f.Fenster, *LiesTaste("U")); });
    EXPECT_FALSE(angenommen);
    EXPECT_EQ(f.Anzeige.Meldungen, std::vector<std::string>{"Input to fast"});
    EXPECT_EQ(Hals(f.K()), 0);
    EXPECT_EQ(f.Bytes(), vorher);
}
} // namespace
