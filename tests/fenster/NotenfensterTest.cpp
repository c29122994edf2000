#include <gtest/gtest.h>

#include <filesystem>

#include "FensterHilfen.h"
#include "engraving/Systemtabelle.h"
#include "model/Navigation.h"

using namespace fenstertest;
namespace fs = std::filesystem;

namespace {
// Typing from the start of an empty 4/4 bar, voice 1.
struct TTippfall {
    const char* tasten;
    const char* musik;
};

class Tippen : public ::testing::TestWithParam<TTippfall> {};

TEST_P(Tippen, GivesExactlyThatMusic) {
    TFenster f(NeuePartitur(2));
    f.Tippe(GetParam().tasten);
    EXPECT_EQ(Musik(f.K()), GetParam().musik) << GetParam().tasten;
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Tippen,
    ::testing::Values(
        TTippfall{"C D E", "0:60/3360 3360:62/3360 6720:64/3360"},
        TTippfall{"8 C . D E", "0:60/1680 1680:62/2520 4200:64/1680"},
        TTippfall{"Shift+. C D", "0:60/5880 5880:62/3360"},
        TTippfall{"8 , C D E", "0:60/2520 2520:62/840 3360:64/1680"},
        TTippfall{"2 R 4 G Space", "0:-1/6720 6720:67/3360"},
        TTippfall{"Ctrl+Space 6 Shift+2 A X", "0:-1/3360 3360:69/420 3780:-2/420"},
        TTippfall{"F4 C E G F4 Right D", "0:60/3360+64+67 3360:62/3360"},
        TTippfall{"C D Ctrl+Z E", "0:60/3360 3360:64/3360"},
        TTippfall{"C D Backspace", "0:60/3360 3360:-1/3360"},
        TTippfall{"C D Left + + Right -", "0:60/3360 3360:64/3360"},
        TTippfall{"C 1 D", "0:60/3360 3360:62/13440"},
        TTippfall{"Right Right C", "0:-1/3360 3360:60/3360"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(Notenfenster, UndoTakesBackEveryEntryInTurn) {
    TFenster f(NeuePartitur(1));
    const std::string leer = f.Bytes();
    f.Tippe("8 C D 2 E 1 F");
    EXPECT_EQ(Musik(f.K()), "0:60/1680 1680:62/1680 3360:64/6720 10080:65/13440");
    f.Tippe("Ctrl+Z Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), "0:60/1680 1680:62/1680");
    f.Tippe("Ctrl+Z Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), "");
    EXPECT_EQ(f.Bytes(), leer);
    f.Tippe("G"); // the current value is still the whole
    EXPECT_EQ(Musik(f.K()), "0:67/13440");
}

TEST(Notenfenster, PagesTurnWithTheCursorAndStayInRange) {
    TFenster f(NeuePartitur(200));
    const int seiten = f.Fenster.GetAnzSeiten();
    ASSERT_GT(seiten, 2);
    EXPECT_EQ(f.Fenster.GetSeite(), 1);
    EXPECT_FALSE(f.Fenster.ZurueckBlaettern());
    EXPECT_TRUE(f.Fenster.WeiterBlaettern());
    EXPECT_EQ(f.Fenster.GetSeite(), 2);
    f.Fenster.BlaetterzurSeite(1000);
    EXPECT_EQ(f.Fenster.GetSeite(), seiten);
    EXPECT_FALSE(f.Fenster.WeiterBlaettern());
    f.Tippe("Home");
    EXPECT_EQ(f.Fenster.GetSeite(), 1);
    f.Tippe("End C");
    EXPECT_EQ(f.Fenster.GetSeite(), f.Fenster.GetAnzSeiten());
    EXPECT_EQ(f.Anzeige.Seiten.back(), f.Fenster.GetSeite());
    f.Tippe("Home PgDown PgDown");
    const T_PS* cursor = f.K().GetAktPlatz();
    EXPECT_TRUE(cursor->IstTaktanfang());
    EXPECT_EQ(f.Fenster.GetSystemtabelle().GetSystemVon(cursor), 3);
    f.Tippe("PgUp");
    EXPECT_EQ(f.Fenster.GetSystemtabelle().GetSystemVon(f.K().GetAktPlatz()), 2);
}

TEST(Notenfenster, ZoomKeepsToItsStepsAndViewsLayTheScoreOutAgain) {
    TFenster f;
    EXPECT_FALSE(f.Fenster.SetZoom(110));
    EXPECT_EQ(f.Fenster.GetZoom(), 100);
    for (int i = 0; i < 10; ++i) f.Fenster.ZoomSchritt(+1);
    EXPECT_EQ(f.Fenster.GetZoom(), 200);
    f.Fenster.ZoomSchritt(-1);
    EXPECT_EQ(f.Fenster.GetZoom(), 150);
    for (int i = 0; i < 10; ++i) f.Fenster.ZoomSchritt(-1);
    EXPECT_EQ(f.Fenster.GetZoom(), 50);

    f.Fenster.SetArbeitsansicht(true);
    EXPECT_TRUE(f.Fenster.GetArbeitsansicht());
    f.Fenster.SetEinzelstimme(true);
    EXPECT_TRUE(f.Fenster.GetEinzelstimme());
    f.Tippe("C");
    EXPECT_EQ(Musik(f.K()), "0:60/3360");
    EXPECT_FALSE(f.Fenster.IstLeer());
}

using Speichern = TMitOrdner;

TEST_F(Speichern, TheCloseQuestionFollowsEditsSavesAndTheForcedFlag) {
    TFenster f;
    EXPECT_FALSE(f.Fenster.BrauchtSpeicherfrage()); // new and empty
    f.Fenster.Bearbeite({"nichts"}, [](TKomposition&) {});
    EXPECT_FALSE(f.Fenster.BrauchtSpeicherfrage()); // modified but still empty
    f.Tippe("C");
    EXPECT_TRUE(f.Fenster.BrauchtSpeicherfrage());
    EXPECT_EQ(f.Fenster.Speicherziel(), "");
    const std::string pfad = (ordner / "lied.vlm").string();
    f.Fenster.Speichere(pfad);
    EXPECT_FALSE(f.Fenster.BrauchtSpeicherfrage());
    EXPECT_EQ(f.Fenster.Speicherziel(), pfad);
    TLadeergebnis gelesen = LadeKomposition(pfad);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(Musik(*gelesen.Komposition), "0:60/3360");

    f.Fenster.SetKomposition(NeuePartitur(), "", {.Speichern = true});
    EXPECT_TRUE(f.Fenster.BrauchtSpeicherfrage());
    f.Fenster.SetKomposition(NeuePartitur(), pfad, {.Fehlerwiederherstellung = true});
    EXPECT_EQ(f.Fenster.Speicherziel(), (ordner / "lied_ER.vlm").string());
}

TEST_F(Speichern, TheAccidentalKeepingSettingReachesTheFile) {
    for (const bool behalten : {false, true}) {
        SCOPED_TRACE(behalten);
        TFenster f;
        f.Optionen.VorzeichenBeibehalten = behalten;
        f.Tippe("C");
        // An accidental the note has without the user having set it.
        TNote* note = f.K().GetErsterPlatz()->GetNote(1);
        ASSERT_TRUE(note);
        note->Tonhoehe = 61;
        note->Vorzeichen = 3;
        ASSERT_FALSE(note->IstVorgabe(Vorgabe::VorzeichenGesetzt) ||
                     note->IstVorgabe(Vorgabe::VorzeichenGezeigt));
        const std::string pfad = (ordner / "vorzeichen.vlm").string();
        f.Fenster.Speichere(pfad);
        TLadeergebnis gelesen = LadeKomposition(pfad);
        ASSERT_TRUE(gelesen);
        const TNote* zurueck = gelesen.Komposition->GetErsterPlatz()->GetNote(1);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(zurueck->Vorzeichen, behalten ? 3 : 0);
    }
}

TEST_F(Speichern, AFailedSaveKeepsTheWindowModified) {
    TFenster f;
    f.Tippe("C");
    EXPECT_ANY_THROW(f.Fenster.Speichere((ordner / "fehlt" / "x.vlm").string()));
    EXPECT_TRUE(f.Fenster.IstFormZuSpeichern());
    EXPECT_EQ(f.Fenster.GetDateiname(), "");
}
} // namespace

namespace {
TEST(Arbeitsflaeche, TheWorkingViewPageFollowsTheWindowArea) {
    TFenster f(NeuePartitur(8));
    f.Fenster.SetArbeitsansicht(true);
    f.Fenster.SetzeArbeitsflaeche(600, 400);
    const int schmal = f.Fenster.GetSystemtabelle().GetSystem(1).Breite;
    EXPECT_GT(schmal, 0);
    f.Fenster.SetzeArbeitsflaeche(1200, 400);
    EXPECT_GT(f.Fenster.GetSystemtabelle().GetSystem(1).Breite, schmal);
    const int16_t breite = f.K().GetAktLayout().ArbeitsBreite;
    f.Fenster.SetZoom(200); // the same window shows half as much of the page
    f.Fenster.SetzeArbeitsflaeche(1200, 400);
    EXPECT_NEAR(f.K().GetAktLayout().ArbeitsBreite, breite / 2, 1);
}
} // namespace

namespace {
// A score longer than the layout can hold is laid out up to the limit, and
// the window says so once, not after every key.
TEST(AbgeschnittenesLayout, IsToldOnceNotAfterEveryKey) {
    auto k = NeuePartitur(600);
    k->GetAktLayout().TaktAnzahl = 1;
    TFenster f(std::move(k));
    ASSERT_TRUE(f.Fenster.GetSystemtabelle().IstAbgeschnitten());
    EXPECT_EQ(f.Anzeige.Meldungen.size(), 1u);
    f.Tippe("C D");
    EXPECT_EQ(f.Anzeige.Meldungen.size(), 1u);
}
} // namespace
