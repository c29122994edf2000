/*
 * Checks DarfSchliessen, which decides whether a score window may close, against a scripted
 * dialog. TAntworten builds that dialog from three callbacks: the question gets a fixed answer,
 * save-as saves to a set path or answers false when none is set, and messages are recorded. The
 * tests cover a saved score under each answer, a new score going through save-as, a save that
 * fails, a score with nothing to save, and a window with no dialog at all.
 */
#include "app/fenster/Schliessfrage.h"

#include "FensterHilfen.h"

namespace {
using namespace fenstertest;

// A dialog with a fixed answer that records what it was asked.
struct TAntworten {
    explicit TAntworten(TSchliessantwort antwort = TSchliessantwort::Abbrechen, std::string speichernUnterPfad = {})
        : Antwort(antwort), SpeichernUnterPfad(std::move(speichernUnterPfad)) {}
    TSchliessantwort Antwort;
    std::string SpeichernUnterPfad; // empty: the user cancels "save as"
    std::vector<std::string> Fragen, Meldungen;
    int SpeichernUnterAufrufe = 0;

    // The callbacks hold this and the window by reference, so both must outlive each use of the
    // returned dialog.
    TSchliessdialog Dialog(TNotenfenster& fenster) {
        return {[this](const std::string& frage) {
                    Fragen.push_back(frage);
                    return Antwort;
                },
                [this, &fenster] {
                    ++SpeichernUnterAufrufe;
                    if (SpeichernUnterPfad.empty()) return false;
                    fenster.Speichere(SpeichernUnterPfad);
                    return true;
                },
                [this](const std::string& text) { Meldungen.push_back(text); }};
    }
};

using Schliessen = TMitOrdner;

TEST_F(Schliessen, YesSavesNoDiscardsCancelKeepsTheWindowOfASavedScore) {
    struct TFall {
        TSchliessantwort antwort;
        bool schliesst;
        bool gespeichert;
    };
    for (const TFall& fall : {TFall{TSchliessantwort::Ja, true, true}, TFall{TSchliessantwort::Nein, true, false},
                              TFall{TSchliessantwort::Abbrechen, false, false}}) {
        TFenster f;
        const std::string pfad = (ordner / "lied.vlm").string();
        f.Fenster.Speichere(pfad);
        f.Tippe("C D");
        TAntworten antworten(fall.antwort);
        EXPECT_EQ(DarfSchliessen(f.Fenster, antworten.Dialog(f.Fenster)), fall.schliesst);
        ASSERT_EQ(antworten.Fragen.size(), 1u);
        // The question names the saved file in quotes.
        EXPECT_NE(antworten.Fragen[0].find("\"lied.vlm\""), std::string::npos) << antworten.Fragen[0];
        // A score that already has a file is saved to it directly, never through save-as.
        EXPECT_EQ(antworten.SpeichernUnterAufrufe, 0);
        EXPECT_EQ(f.Fenster.IstFormZuSpeichern(), !fall.gespeichert);
        TLadeergebnis gelesen = LadeKomposition(pfad);
        ASSERT_TRUE(gelesen);
        // The file was saved before C D were typed, so it holds their music only when the answer
        // was yes.
        EXPECT_EQ(Musik(*gelesen.Komposition), fall.gespeichert ? "0:60/3360 3360:62/3360" : "");
        EXPECT_EQ(Musik(f.K()), "0:60/3360 3360:62/3360") << "the window's music is never touched";
    }
}

TEST_F(Schliessen, ANewScoreIsSavedThroughSaveAsAndStaysOpenWhenThatIsCancelled) {
    TFenster f;
    f.Tippe("E");
    TAntworten abgebrochen(TSchliessantwort::Ja);
    // Yes on a new score goes to save-as; cancelled there, the window may not close and stays
    // modified.
    EXPECT_FALSE(DarfSchliessen(f.Fenster, abgebrochen.Dialog(f.Fenster)));
    EXPECT_EQ(abgebrochen.SpeichernUnterAufrufe, 1);
    EXPECT_TRUE(f.Fenster.IstFormZuSpeichern());

    TAntworten gespeichert(TSchliessantwort::Ja, (ordner / "neu.vlm").string());
    EXPECT_TRUE(DarfSchliessen(f.Fenster, gespeichert.Dialog(f.Fenster)));
    TLadeergebnis gelesen = LadeKomposition(ordner / "neu.vlm");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(Musik(*gelesen.Komposition), "0:64/3360");
}

TEST_F(Schliessen, AFailedSaveKeepsTheWindowOpenAndSaysWhy) {
    TFenster f;
    f.Fenster.Speichere((ordner / "lied.vlm").string());
    f.Tippe("C");
    // With the folder gone, saving to the known path fails.
    std::filesystem::remove_all(ordner);
    TAntworten antworten(TSchliessantwort::Ja);
    EXPECT_FALSE(DarfSchliessen(f.Fenster, antworten.Dialog(f.Fenster)));
    // The failure reaches the dialog as one message that names the file.
    ASSERT_EQ(antworten.Meldungen.size(), 1u);
    EXPECT_NE(antworten.Meldungen[0].find("lied.vlm"), std::string::npos);
    EXPECT_TRUE(f.Fenster.IstFormZuSpeichern());
}

TEST_F(Schliessen, NothingToSaveClosesWithoutAQuestionAndNoOneToAskKeepsTheWindow) {
    TFenster leer;
    TAntworten antworten;
    EXPECT_TRUE(DarfSchliessen(leer.Fenster, antworten.Dialog(leer.Fenster)));
    EXPECT_TRUE(antworten.Fragen.empty()) << "a new, empty score closes without a question";

    TFenster geaendert;
    geaendert.Tippe("C");
    // A modified score with an empty dialog has no one to ask, so closing is refused.
    EXPECT_FALSE(DarfSchliessen(geaendert.Fenster, TSchliessdialog{}));
}
} // namespace
