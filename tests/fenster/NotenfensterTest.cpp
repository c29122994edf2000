/*
 * Drives a score window with key lists and direct calls, and checks what comes out: the music of a
 * voice as Musik text, the page and system under the cursor, zoom steps and views, the save
 * question, saved and reloaded files, and the tones played on entry. Each test builds its own
 * TFenster, whose recording display keeps messages and redrawn pages, so an empty message list
 * shows the window reported nothing. In the expected texts a quarter is 3360 ticks and a 4/4 bar
 * 13440. The saving tests write into the private folder of TMitOrdner, which is removed after each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FensterHilfen.h"
#include "engraving/Systemtabelle.h"
#include "model/Navigation.h"
#include "model/Vorgaben.h"

using namespace fenstertest;
namespace fs = std::filesystem;

namespace {
// Typing from the start of an empty 4/4 bar, voice 1.
struct TTippfall {
    // Keys as TFenster::Tippe reads them; an unknown key fails the test there.
    const char* tasten;
    // The expected Musik text of voice 1; a pitch of -1 is a rest, so "2 R 4 G Space" gives a half
    // rest "0:-1/6720" before G.
    const char* musik;
};

class Tippen : public ::testing::TestWithParam<TTippfall> {};

TEST_P(Tippen, GivesExactlyThatMusic) {
    TFenster f(NeuePartitur(2));
    f.Tippe(GetParam().tasten);
    EXPECT_EQ(Musik(f.K()), GetParam().musik) << GetParam().tasten;
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());
}

// Values and offsets add up: in "8 C . D E" C is an eighth of 1680, the dot makes D 1680 × 1.5 =
// 2520 and E is a plain eighth again, so a dot counts for one note only; "Shift+. C D" gives C
// 3360 + 1680 + 840 = 5880 and D back to 3360; in "C D Ctrl+Z E" the undo takes D back, so E
// starts at 3360.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Tippen,
    ::testing::Values(TTippfall{"C D E", "0:60/3360 3360:62/3360 6720:64/3360"},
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
                      TTippfall{"Right Right C", "0:-1/3360 3360:60/3360"},
                      // A sign typed straight after a letter belongs to the note just typed,
                      // even where the cursor now stands on another note.
                      TTippfall{"C # E B D", "0:61/3360 3360:63/3360 6720:62/3360"},
                      TTippfall{"C D E Home C #", "0:61/3360 3360:62/3360 6720:64/3360"},
                      TTippfall{"C # #", "0:61/3360"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(Notenfenster, UndoTakesBackEveryEntryInTurn) {
    TFenster f(NeuePartitur(1));
    const std::string leer = f.Bytes();
    f.Tippe("8 C D 2 E 1 F");
    // E starts at 1680 + 1680 = 3360 and F at 3360 + 6720 = 10080.
    EXPECT_EQ(Musik(f.K()), "0:60/1680 1680:62/1680 3360:64/6720 10080:65/13440");
    f.Tippe("Ctrl+Z Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), "0:60/1680 1680:62/1680");
    // After the fourth undo the bytes equal those of the empty score, so each note was one undo
    // step and the value keys 8, 2 and 1 added none.
    f.Tippe("Ctrl+Z Ctrl+Z");
    EXPECT_EQ(Musik(f.K()), "");
    EXPECT_EQ(f.Bytes(), leer);
    f.Tippe("G"); // the current value is still the whole
    EXPECT_EQ(Musik(f.K()), "0:67/13440");
}

TEST(Notenfenster, PagesTurnWithTheCursorAndStayInRange) {
    // 200 bars are enough for more than two pages.
    TFenster f(NeuePartitur(200));
    const int seiten = f.Fenster.GetAnzSeiten();
    ASSERT_GT(seiten, 2);
    EXPECT_EQ(f.Fenster.GetSeite(), 1);
    // On page 1 there is nothing to turn back to, and the call answers false.
    EXPECT_FALSE(f.Fenster.ZurueckBlaettern());
    EXPECT_TRUE(f.Fenster.WeiterBlaettern());
    EXPECT_EQ(f.Fenster.GetSeite(), 2);
    // A page past the end is clamped to the last one.
    f.Fenster.BlaetterzurSeite(1000);
    EXPECT_EQ(f.Fenster.GetSeite(), seiten);
    EXPECT_FALSE(f.Fenster.WeiterBlaettern());
    f.Tippe("Home");
    EXPECT_EQ(f.Fenster.GetSeite(), 1);
    f.Tippe("End C");
    // Entering at the end keeps the window on the last page, and the display's last redraw is that
    // page.
    EXPECT_EQ(f.Fenster.GetSeite(), f.Fenster.GetAnzSeiten());
    EXPECT_EQ(f.Anzeige.Seiten.back(), f.Fenster.GetSeite());
    // PgDown and PgUp move by system: two steps from Home reach the first bar of system 3, one
    // step back reaches system 2.
    f.Tippe("Home PgDown PgDown");
    const T_PS* cursor = f.K().GetAktPlatz();
    EXPECT_TRUE(cursor->IstTaktanfang());
    EXPECT_EQ(f.Fenster.GetSystemtabelle().GetSystemVon(cursor), 3);
    f.Tippe("PgUp");
    EXPECT_EQ(f.Fenster.GetSystemtabelle().GetSystemVon(f.K().GetAktPlatz()), 2);
}

TEST(Notenfenster, ZoomKeepsToItsStepsAndViewsLayTheScoreOutAgain) {
    TFenster f;
    // 110 is not one of the zoom steps, so it is refused and 100 stays.
    EXPECT_FALSE(f.Fenster.SetZoom(110));
    EXPECT_EQ(f.Fenster.GetZoom(), 100);
    // Steps stop at 200 however many are asked for; one step down from 200 is 150, and the bottom
    // is 50.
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
    // Saving clears the question and makes the path the save target, which was empty while the
    // score had no file.
    f.Fenster.Speichere(pfad);
    EXPECT_FALSE(f.Fenster.BrauchtSpeicherfrage());
    EXPECT_EQ(f.Fenster.Speicherziel(), pfad);
    TLadeergebnis gelesen = LadeKomposition(pfad);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(Musik(*gelesen.Komposition), "0:60/3360");

    // The Speichern flag makes the window ask even though nothing was edited.
    f.Fenster.SetKomposition(NeuePartitur(), "", {.Speichern = true});
    EXPECT_TRUE(f.Fenster.BrauchtSpeicherfrage());
    // Loaded as error recovery, the target is the same name with _ER before the extension:
    // lied.vlm becomes lied_ER.vlm.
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
        // Pitch and accidental are set straight on the note, not by keys, so neither Vorgabe flag
        // is set.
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
        // The option alone decides whether such an accidental reaches the file: 3 with it on, 0
        // with it off.
        EXPECT_EQ(zurueck->Vorzeichen, behalten ? 3 : 0);
    }
}

TEST_F(Speichern, AFailedSaveKeepsTheWindowModified) {
    TFenster f;
    f.Tippe("C");
    // The folder fehlt does not exist, so the write throws; the window stays modified and takes on
    // no file name.
    EXPECT_ANY_THROW(f.Fenster.Speichere((ordner / "fehlt" / "x.vlm").string()));
    EXPECT_TRUE(f.Fenster.IstFormZuSpeichern());
    EXPECT_EQ(f.Fenster.GetDateiname(), "");
}
} // namespace

namespace {
TEST(Arbeitsflaeche, TheWorkingViewPageFollowsTheWindowArea) {
    TFenster f(NeuePartitur(8));
    f.Fenster.SetArbeitsansicht(true);
    // In working view the window area sets the system width: a wider area gives wider systems.
    f.Fenster.SetzeArbeitsflaeche(600, 400);
    const int schmal = f.Fenster.GetSystemtabelle().GetSystem(1).Breite;
    EXPECT_GT(schmal, 0);
    f.Fenster.SetzeArbeitsflaeche(1200, 400);
    EXPECT_GT(f.Fenster.GetSystemtabelle().GetSystem(1).Breite, schmal);
    const int16_t breite = f.K().GetAktLayout().ArbeitsBreite;
    f.Fenster.SetZoom(200); // the same window shows half as much of the page
    f.Fenster.SetzeArbeitsflaeche(1200, 400);
    // At zoom 200 ArbeitsBreite is half of that at 100, give or take one for rounding.
    EXPECT_NEAR(f.K().GetAktLayout().ArbeitsBreite, breite / 2, 1);
}
} // namespace

namespace {
// A piece of more than 499 systems is laid out to its end: the cursor goes
// to the last bar and its page is shown, and typing there keeps every bar
// laid out without any message.
TEST(LangesStueck, LastBarIsLaidOutAndReachable) {
    constexpr int Takte = 520;
    auto k = NeuePartitur(Takte);
    // Set before the window lays out the piece; with it each bar gets its own system, as the next
    // check asserts: 520 bars, 520 systems.
    k->GetAktLayout().TaktAnzahl = 1;
    TFenster f(std::move(k));
    const TSystemtabelle& t = f.Fenster.GetSystemtabelle();
    ASSERT_EQ(t.GetAnzSysteme(), Takte);
    f.Tippe("End");
    EXPECT_EQ(t.GetSystemVon(GetTaktanfang(f.K().GetAktPlatz())), Takte);
    EXPECT_EQ(f.Fenster.GetSeite(), f.Fenster.GetAnzSeiten());
    EXPECT_EQ(t.GetLetztesSystem(f.Fenster.GetSeite()), Takte);
    f.Tippe("C");
    // Bar starts counted by hand: whatever typing did to the number of bars, the table must hold
    // one system for each.
    int takte = 0;
    for (const T_PS* s = f.K().GetErsterPlatz(); s; s = s->Nachfolger())
        takte += s->IstTaktanfang() ? 1 : 0;
    EXPECT_EQ(t.GetAnzSysteme(), takte);
    EXPECT_TRUE(f.Anzeige.Meldungen.empty());
}
} // namespace

namespace {
// The entered tone sounds as the voice sounds: a transposing voice plays
// the typed key lowered by its transposition; nothing sounds with the option off.
TEST(Notenfenster, TheEnteredToneIsPlayedAsTheVoiceSoundsWhenTheOptionIsOn) {
    // A display that also records each tone it is asked to play, as key and voice.
    struct TTonprotokoll : TProtokoll {
        std::vector<std::pair<int, int>> Toene;
        void TonSpielen(int taste, int stimme) override { Toene.emplace_back(taste, stimme); }
    } anzeige;
    TFenster f(NeuePartitur(1, 0, 2));
    f.Fenster.SetAnzeige(&anzeige);
    // Every entry of voice 2's transposition is 2.
    f.K().GetStimmInfo(2)->Transposition.fill(2);
    f.Tippe("C Down D");
    EXPECT_TRUE(anzeige.Toene.empty());
    f.Optionen.TonBeiEingabe = true;
    f.Tippe("Up E Down E R");
    // Only keys typed with the option on sound: E in voice 1 as 64, E in voice 2 as 64 − 2 = 62,
    // and the rest R not at all.
    EXPECT_EQ(anzeige.Toene, (std::vector<std::pair<int, int>>{{64, 1}, {62, 2}}));
    f.Fenster.SetAnzeige(nullptr);
}

// Without the preset "Pausenautomatik voreingestellt" a new voice keeps its
// rests apart: the rests entry fills in are marked as filled in.
TEST(Notenfenster, TheRestAutomaticPresetDecidesHowFilledRestsAreMarked) {
    // The preset is shared by every window, so its value is kept and put back after the loop.
    const bool vorher = Vorgaben().PausenautomatikVoreingestellt;
    for (const bool an : {true, false}) {
        Vorgaben().PausenautomatikVoreingestellt = an;
        TFenster f;
        // The two Right keys leave the first quarter empty, and entering C fills it with a rest,
        // as in the Tippen case "Right Right C".
        f.Tippe("Right Right C");
        const TNotenPlatz* pause = f.K().GetErsterPlatz()->GetPlatz(1);
        ASSERT_TRUE(pause && pause->GetTonhoehe() == -1);
        // Colour 7 marks the filled-in rest, and only when the preset is off.
        EXPECT_EQ(pause->Farbe == 7, !an) << an;
    }
    Vorgaben().PausenautomatikVoreingestellt = vorher;
}
} // namespace
