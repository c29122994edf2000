#include <gtest/gtest.h>

#include <filesystem>

#include "FensterHilfen.h"
#include "model/Ausnahmen.h"
#include "model/Konsistenz.h"
#include "model/Navigation.h"
#include "model/NoteEinfuegen.h"

using namespace fenstertest;
namespace fs = std::filesystem;

namespace {
// A display that types a key whenever the window redraws a page, as a key
// arriving while an edit is still being drawn would.
struct TUngeduldigeAnzeige : TProtokoll {
    std::function<void()> BeimZeichnen;
    void SeiteNeuZeichnen(int seite) override {
        TProtokoll::SeiteNeuZeichnen(seite);
        if (BeimZeichnen) std::exchange(BeimZeichnen, nullptr)();
    }
};

TEST(Editierrahmen, AKeyDuringAnEditIsDroppedWithInputToFastAndLaterKeysWork) {
    TFenster f;
    TUngeduldigeAnzeige anzeige;
    f.Fenster.SetAnzeige(&anzeige);
    bool angenommen = true;
    anzeige.BeimZeichnen = [&] { angenommen = f.Tasten.Taste(f.Fenster, *LiesTaste("D")); };
    f.Tippe("C");
    EXPECT_FALSE(angenommen);
    ASSERT_EQ(anzeige.Meldungen, std::vector<std::string>{"Input to fast"});
    EXPECT_EQ(Musik(f.K()), "0:60/3360");
    EXPECT_FALSE(f.Fenster.BearbeitungLaeuft());
    f.Tippe("E");
    EXPECT_EQ(Musik(f.K()), "0:60/3360 3360:64/3360");
}

TEST(Editierrahmen, UndoDuringAnEditIsRefusedToo) {
    TFenster f;
    f.Fenster.Bearbeite({"Test"}, [&](TKomposition&) {
        EXPECT_THROW(f.Fenster.Rueckgaengig(), EZuSchnelleEingabeException);
        EXPECT_THROW(f.Fenster.Bearbeite({"innen"}, [](TKomposition&) {}), EZuSchnelleEingabeException);
    });
    EXPECT_FALSE(f.Fenster.BearbeitungLaeuft());
}

// The edit changes the score and then fails: the score is as before the
// edit, the frame is free again and the busy cursor gone.
TEST(Editierrahmen, AFailingEditLeavesTheScoreAsItWasAndFreesTheFrame) {
    TFenster f;
    f.Tippe("8 C D");
    const std::string vorher = f.Bytes();
    const int werknummer = f.K().GetWerknummer();
    TAktionsart art{"Test"};
    art.Beschaeftigt = true;
    EXPECT_THROW(f.Fenster.Bearbeite(art, [](TKomposition& k) {
        TNoteR r;
        r.SetTonhoehe(67);
        r.SetNotenwert(6720);
        ASSERT_EQ(NoteEinfuegen(k, r, Eingabemodus::Normal, false, 1), 0);
        k.NeueTakteAnhaengen(3, MacheTaktart(3, 4));
        throw EMetasatzException("Loop");
    }),
                 EMetasatzException);
    EXPECT_EQ(f.Bytes(), vorher);
    EXPECT_EQ(f.K().GetWerknummer(), werknummer);
    EXPECT_FALSE(f.Fenster.BearbeitungLaeuft());
    EXPECT_EQ(f.Anzeige.BeschaeftigtAn, 1);
    EXPECT_EQ(f.Anzeige.BeschaeftigtAus, 1);
    f.Tippe("E");
    EXPECT_EQ(Musik(f.K()), "0:60/1680 1680:62/1680 3360:64/1680");
}

TEST(Editierrahmen, EveryEditIsRecordedInTheFileRingAndMarksTheWindow) {
    TFenster f;
    EXPECT_FALSE(f.Fenster.IstFormZuSpeichern());
    f.Tippe("C D 4 Right");
    EXPECT_EQ(f.Ring.GetTiefe(), 2); // the cursor key is no edit
    EXPECT_TRUE(f.Fenster.IstFormZuSpeichern());
    TAktionsart ansicht{"Ansicht"};
    ansicht.AlsGeaendert = false;
    f.Fenster.SetzeZuSpeichern(false);
    f.Fenster.Bearbeite(ansicht, [](TKomposition&) {});
    EXPECT_FALSE(f.Fenster.IstFormZuSpeichern());
    EXPECT_TRUE(f.K().Aktionsname.empty());
}

// Edits that change notes outside the bars at the cursor: undo gives back
// the score from before the edit.
TEST(Editierrahmen, UndoGivesBackTheBarsAnEditChangedBeyondTheCursorsBar) {
    struct TFall {
        const char* vorher;
        int takt;
        const char* tasten;
    };
    // "2 C 1 D": a half C and a whole D tied over the bar line into bar 2
    const TFall faelle[] = {
        {"2 C 1 D", 2, "C"},         // shortens the D that began in bar 1
        {"2 C 1 D", 2, "Ctrl+Del"},  // empties the bar the D is tied into
        {"2 C 1 D", 1, "Ctrl+Del"},  // empties the bar the D begins in
        {"2 C 1 D", 1, "Shift+Del"}, // cuts it
        {"C", 2, "R"},               // an entry at a bar start fills the bar before with rests
    };
    for (const TFall& fall : faelle) {
        TFenster f(NeuePartitur(2));
        f.Tippe(fall.vorher);
        f.ZuTakt(fall.takt);
        const std::string vorher = f.Bytes();
        EXPECT_EQ(f.Tippe(fall.tasten), 1) << fall.tasten;
        EXPECT_NE(f.Bytes(), vorher);
        EXPECT_EQ(PruefeKonsistenz(f.K()), std::nullopt) << fall.takt << " " << fall.tasten;
        f.Tippe("Ctrl+Z");
        EXPECT_EQ(PruefeKonsistenz(f.K()), std::nullopt) << fall.takt << " " << fall.tasten;
        EXPECT_TRUE(f.Bytes() == vorher) << fall.vorher << " | " << fall.takt << " " << fall.tasten;
    }
}

// Del on a slice inside a note and Backspace at a bar start (the note before
// lies in the previous bar): undo gives back the note and the cursor.
TEST(Editierrahmen, UndoOfDeletingANoteGivesBackTheNoteAndTheCursor) {
    struct TFall {
        const char* vorher;
        int schritte; // slices from the head to put the cursor on
        const char* taste;
    };
    const TFall faelle[] = {{"2 C D", 1, "Del"}, {"C D E F", 8, "Backspace"}};
    for (const TFall& fall : faelle) {
        TFenster f(NeuePartitur(2));
        f.Tippe(fall.vorher);
        T_PS* cursor = f.K().GetErsterPlatz();
        for (int i = 0; i < fall.schritte; ++i)
            cursor = cursor->Nachfolger();
        f.Fenster.SetzeAktCursor(cursor);
        const std::string vorher = f.Bytes();
        EXPECT_EQ(f.Tippe(fall.taste), 1) << fall.taste;
        EXPECT_NE(f.Bytes(), vorher) << fall.taste;
        f.Tippe("Ctrl+Z");
        EXPECT_TRUE(f.Bytes() == vorher) << fall.taste;
        EXPECT_EQ(f.K().GetAktPlatz(), cursor) << fall.taste;
    }
}

using Sicherung = TMitOrdner;

TEST_F(Sicherung, TheBackupHoldsTheScoreFromBeforeEachEditAndUndoLoadsIt) {
    TFenster f;
    f.Optionen.AutomatischeSicherung = true;
    f.Optionen.Sicherungsverzeichnis = ordner;
    f.Tippe("C");
    const std::string nachC = f.Bytes();
    f.Tippe("D");
    ASSERT_TRUE(fs::exists(ordner / "UD1.vb"));
    ASSERT_TRUE(fs::exists(ordner / "UD2.vb"));
    TLadeergebnis zweite = LadeKomposition(ordner / "UD2.vb");
    ASSERT_TRUE(zweite) << zweite.Fehler;
    EXPECT_EQ(Musik(*zweite.Komposition), "0:60/3360");
    f.Tippe("Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), "0:60/3360");
}

TEST_F(Sicherung, FailedBackupsMoveToTheTemporaryFolderThenSwitchOffButNeverStopAnEdit) {
    TFenster f;
    f.Optionen.AutomatischeSicherung = true;
    f.Optionen.Sicherungsverzeichnis = ordner / "fehlt";
    f.Optionen.Temporaerverzeichnis = ordner / "auch-nicht";
    f.Tippe("C");
    EXPECT_EQ(f.Optionen.Sicherungsverzeichnis, ordner / "auch-nicht");
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());
    f.Tippe("D E");
    EXPECT_EQ(f.Anzeige.Meldungen.size(), 1u);
    EXPECT_TRUE(f.Optionen.AutomatischeSicherung);
    f.Tippe("F");
    EXPECT_FALSE(f.Optionen.AutomatischeSicherung);
    EXPECT_EQ(Musik(f.K()), "0:60/3360 3360:62/3360 6720:64/3360 10080:65/3360");

    TFenster g;
    g.Optionen.AutomatischeSicherung = true;
    g.Optionen.Sicherungsverzeichnis = ordner / "fehlt";
    g.Optionen.Temporaerverzeichnis = ordner;
    g.Tippe("C D");
    EXPECT_TRUE(fs::exists(ordner / "UD2.vb"));
    EXPECT_EQ(g.Fenster.GetRahmen().GetSicherungsfehler(), 1);
}
} // namespace
