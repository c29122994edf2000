// The main window: menus and their translation lines, tool-bar pages, the
// window limit, New, Open by extension, recent files, exit and window size.
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/Formnummern.h"
#include "app/Mainform.h"
#include "app/NeuDialog.h"
#include "app/NotenForm.h"
#include "app/Notenwertpalette.h"
#include "app/PartiturDialog.h"
#include "app/QtUmgebung.h"
#include "app/Seitenansicht.h"
#include "app/Sprachen.h"
#include "app/Textnummern.h"
#include "app/fenster/Fensteroptionen.h"
#include "app/fenster/Notenfenster.h"
#include "app/fenster/Taste.h"
#include "app/fenster/Tastenverarbeitung.h"
#include "files/Partiturdatei.h"
#include "model/Komposition.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"
#include "model/NotenPlatz.h"
#include "model/Slice.h"
#include "model/Sprachtexte.h"
#include "model/Vorgaben.h"
#include "model/Zeit.h"

namespace {
// Text nr in the loaded language as a QString, so expected captions and messages follow the same
// lists as the window.
QString T(int nr) { return QString::fromStdString(Text(nr)); }

TLadeergebnis LadeDatei(const std::string& pfad) {
    return LadeKomposition(pfad);
}

// Turns a failed load into an exception carrying the loader's message, so a test using the result
// stops with that text.
std::unique_ptr<TKomposition> LiesPartitur(const std::string& pfad) {
    TLadeergebnis ergebnis = LadeKomposition(pfad);
    if (!ergebnis) throw std::runtime_error(ergebnis.Fehler);
    return std::move(ergebnis.Komposition);
}

// Each test gets an empty folder, settings read from it and, through Fenster, a main window whose
// messages and questions are recorded instead of shown.
class MainformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The application object must exist before any widget, and the language lists are loaded
        // before the window so its captions are the translated ones.
        Anwendung();
        Sprachen().Laden(Sprachtexte().Sprachverzeichnis());
        einstellungen = std::make_unique<TSystemEinstellungen>(TestOrte(ordner.Pfad()));
        einstellungen->SystemEinstellungenLaden();
    }
    TMainform& Fenster(TMainform::TPartiturLeser leser = LadeDatei) {
        // A later call replaces the window made by an earlier one in the same test.
        fenster = std::make_unique<TMainform>(*einstellungen, nullptr, std::move(leser));
        fenster->SetzeMeldung([this](const QString& text) { meldungen.push_back(text); });
        // Questions are answered with antwortJa, so a test sets it before the action that asks.
        fenster->SetzeFrage([this](const QString& text) {
            fragen.push_back(text);
            return antwortJa;
        });
        return *fenster;
    }
    // A score file with `stimmen` voices.
    QString Partitur(const std::string& name, int stimmen = 2) {
        const auto pfad = ordner.Pfad() / name;
        // Saves a fresh composition; saving again under the same name leaves the earlier file as a
        // .vb backup, which the backup test relies on.
        SpeichereKomposition(pfad, *ErzeugeNeueKomposition(StandardVorgabe(stimmen)));
        return QString::fromStdString(pfad.string());
    }
    bool Gemeldet(int textnr) const {
        // Compared by prefix because messages carry details such as the file path after the text.
        for (const QString& text : meldungen)
            if (text.startsWith(T(textnr))) return true;
        return false;
    }

    TTestordner ordner;
    std::unique_ptr<TSystemEinstellungen> einstellungen;
    std::unique_ptr<TMainform> fenster;
    std::vector<QString> meldungen;
    std::vector<QString> fragen;
    bool antwortJa = true;
};

std::vector<QString> Menuetitel(QMainWindow& fenster) {
    std::vector<QString> titel;
    // Collects the title of each menu-bar action's menu, in bar order.
    for (QAction* aktion : fenster.menuBar()->actions()) titel.push_back(aktion->menu()->title());
    return titel;
}
} // namespace

TEST_F(MainformTest, MenuBarShowsTheGermanMenusInOrder) {
    TMainform& f = Fenster();
    const std::vector<QString> erwartet{"&Datei", "&Bearbeiten", "&Werkzeuge", "&Ansicht", "&Layout",
                                        "&MIDI",  "&Optionen",   "A&nalyse",   "&Fenster", "&Hilfe"};
    EXPECT_EQ(Menuetitel(f), erwartet);
    EXPECT_EQ(f.Aktion(TBefehl::Neu)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(f.Aktion(TBefehl::Oeffnen)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
}

// The form translation numbers components in creation order: an item added
// without its line in names.txt would shift every later caption.
TEST_F(MainformTest, EveryComponentOfTheMainWindowHasItsOwnLineInTheLanguageLists) {
    TSprachen gespeichert;
    gespeichert.Laden(Sprachtexte().Sprachverzeichnis());
    // With only built-in texts the window's captions are the program's own, which are then
    // compared with the stored lines.
    Sprachen() = TSprachen{}; // built-in texts only
    TMainform& f = Fenster();
    // Reloaded only after the window exists, so its captions stay built-in while later lookups use
    // the loaded lists again.
    Sprachen().Laden(Sprachtexte().Sprachverzeichnis());
    const auto& komponenten = f.Komponenten().Liste();
    // More than 300 components keep the loop from passing on an empty list.
    ASSERT_GT(komponenten.size(), 300u);
    for (size_t i = 0; i < komponenten.size(); ++i) {
        // Components are numbered in creation order; Zeile maps the form and that index to a line
        // of the language list.
        const int zeile = TSprachen::Zeile(Formnummer::Hauptfenster, static_cast<int>(i));
        QString eingebaut;
        if (auto* aktion = qobject_cast<QAction*>(komponenten[i])) eingebaut = aktion->text();
        else if (auto* menue = qobject_cast<QMenu*>(komponenten[i])) eingebaut = menue->title();
        else if (auto* knopf = qobject_cast<QToolButton*>(komponenten[i])) eingebaut = knopf->text();
        else continue;
        // Recent-file entries show their number and path, which no list line holds.
        if (eingebaut.contains(QStringLiteral(". "))) continue; // recent files show their file
        EXPECT_EQ(QString::fromStdString(gespeichert.Name(zeile).first), eingebaut) << "component " << i;
    }
}

TEST_F(MainformTest, CommandsWithoutFunctionAreDisabledWithAHintAndTheOthersAreEnabled) {
    TMainform& f = Fenster();
    int deaktiviert = 0;
    for (QAction* menue : f.menuBar()->actions())
        for (QAction* aktion : menue->menu()->findChildren<QAction*>()) {
            // Separators, submenu entries and captions starting with '&' are not checked; of the
            // rest, only disabled commands must carry the hint.
            if (aktion->isSeparator() || aktion->menu() || aktion->text().startsWith('&')) continue;
            if (aktion->isEnabled()) continue;
            ++deaktiviert;
            EXPECT_EQ(aktion->toolTip(), T(Textnr::NochNichtVerfuegbar)) << aktion->text().toStdString();
        }
    // More than 50 disabled commands must be found, so the check cannot pass on an empty menu.
    EXPECT_GT(deaktiviert, 50);
    for (TBefehl befehl : {TBefehl::Neu, TBefehl::Oeffnen, TBefehl::Beenden, TBefehl::Nebeneinander,
                           TBefehl::Ueberlappend, TBefehl::Info, TBefehl::Schliessen})
        EXPECT_TRUE(f.Aktion(befehl)->isEnabled()) << static_cast<int>(befehl);
}

TEST_F(MainformTest, OpenIsDisabledWhenTheProgramCannotReadScores) {
    // Without a reader the window cannot load scores, so Open is disabled and carries the hint.
    TMainform& f = Fenster(nullptr);
    EXPECT_FALSE(f.Aktion(TBefehl::Oeffnen)->isEnabled());
    EXPECT_EQ(f.Aktion(TBefehl::Oeffnen)->toolTip(), T(Textnr::NochNichtVerfuegbar));
}

TEST_F(MainformTest, OptionItemsShowAndChangeTheSettings) {
    // Settings are changed before the window exists, because the window reads them when it is
    // built.
    einstellungen->Optionen().Einfarbig = true;
    einstellungen->Optionen().MidiThru = false;
    TMainform& f = Fenster();
    QAction* einfarbig = nullptr;
    for (QAction* aktion : f.findChildren<QAction*>())
        if (aktion->text() == QStringLiteral("Notenblatt einfarbig")) einfarbig = aktion;
    ASSERT_NE(einfarbig, nullptr);
    EXPECT_TRUE(einfarbig->isChecked());
    // Triggering toggles the checked item and writes the setting back at once.
    einfarbig->trigger();
    EXPECT_FALSE(einstellungen->Optionen().Einfarbig);

    // Entry switches reach the score windows at once.
    for (QAction* aktion : f.findChildren<QAction*>())
        if (aktion->text() == QStringLiteral("Eingabeton spielen")) {
            // Checking the item without triggering it already reaches the options shared by all
            // score windows.
            aktion->setChecked(false);
            EXPECT_FALSE(TNotenForm::Fensteroptionen().TonBeiEingabe);
            aktion->setChecked(true);
            EXPECT_TRUE(TNotenForm::Fensteroptionen().TonBeiEingabe);
        }
}

// Switches whose effect the program does not have yet are shown with their
// stored state but cannot be changed; the hint says why.
TEST_F(MainformTest, SwitchesWithoutAnEffectYetAreShownDisabledWithTheHint) {
    einstellungen->Optionen().MidiThru = true;
    einstellungen->Optionen().Blaettern = false;
    TMainform& f = Fenster();
    // Each caption comes with a pointer to its TOptionen member, so the shown state is compared
    // with exactly that setting.
    const std::pair<const char*, bool TOptionen::*> schalter[] = {
        {"Midi-IN auf Midi-Out ausgeben", &TOptionen::MidiThru},
        {"Eingabe mit Midi-Keyboard (Step by Step)", &TOptionen::MidiStepEingabe},
        {"Cursor anzeigen beim Abspielen", &TOptionen::CursorBeimAbspielen},
        {"Cursor nach Abspielen zurücksetzen", &TOptionen::CursorZurueck},
        {"Blättern beim Abspielen", &TOptionen::Blaettern},
    };
    for (const auto& [text, option] : schalter) {
        QAction* aktion = nullptr;
        for (QAction* a : f.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(text)) aktion = a;
        ASSERT_NE(aktion, nullptr) << text;
        // Disabled but still checked as stored: MidiThru true and Blaettern false show both
        // states.
        EXPECT_FALSE(aktion->isEnabled()) << text;
        EXPECT_EQ(aktion->toolTip(), T(Textnr::NochNichtVerfuegbar)) << text;
        EXPECT_EQ(aktion->isChecked(), einstellungen->Optionen().*option) << text;
    }
}

// "Notenblatt einfarbig" draws the open pages again in one colour;
// "Pausenautomatik voreingestellt" reaches the next new composition.
TEST_F(MainformTest, SingleColourPageAndRestAutomaticTakeEffectAtOnce) {
    einstellungen->Optionen().Einfarbig = false;
    einstellungen->Optionen().Pausenautomatik = true;
    TMainform& f = Fenster();
    auto k = ErzeugeNeueKomposition(StandardVorgabe(2));
    // The working view with Seitenflag 1 draws the voices not being edited grey, so the staff of
    // voice 2 gives grey pixels.
    k->GetAktLayout().Arbeitsansicht = true;
    k->Seitenflag = 1; // grey the voices not being edited
    TNotenForm* form = f.ErzeugeMDIForm(std::move(k));
    ASSERT_NE(form, nullptr);
    // Counts the pixels of exactly qRgb(192, 192, 192) in the page buffer that the window draws
    // into.
    const auto grauePixel = [&] {
        const QImage& bild = form->Seitenansicht()->GetPuffer();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += bild.pixel(x, y) == qRgb(192, 192, 192);
        return n;
    };
    const int vorher = grauePixel();
    ASSERT_GT(vorher, 100) << "the staff of voice 2 is grey";
    const auto schalte = [&](const char* text) {
        for (QAction* a : f.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8(text)) {
                EXPECT_TRUE(a->isEnabled()) << text;
                a->trigger();
            }
    };
    schalte("Notenblatt einfarbig");
    EXPECT_TRUE(TNotenForm::Fensteroptionen().Einfarbig);
    // Single colour must remove at least nine tenths of the grey at once, with no further action.
    EXPECT_LT(grauePixel(), vorher / 10);
    schalte("Notenblatt einfarbig");
    // Switching back must redraw exactly the same amount of grey as before.
    EXPECT_EQ(grauePixel(), vorher);

    schalte("Pausenautomatik voreingestellt");
    EXPECT_FALSE(einstellungen->Optionen().Pausenautomatik);
    // With the rest automatic off, voice 1 of a new composition is set not to fill rests.
    EXPECT_TRUE(ErzeugeNeueKomposition(StandardVorgabe(1))->GetStimmInfo(1)->KeinePausenAuffuellen);
    schalte("Pausenautomatik voreingestellt");
    EXPECT_FALSE(
        ErzeugeNeueKomposition(StandardVorgabe(1))->GetStimmInfo(1)->KeinePausenAuffuellen);
}

// Space without the rest option asks for playback and Enter for the note
// dialog; the status bar says they are not there yet.
TEST_F(MainformTest, KeysForCommandsStillMissingSaySoInTheStatusBar) {
    // With LeertastePause off, Space means play and stop rather than a rest.
    einstellungen->Optionen().LeertastePause = false;
    TMainform& f = Fenster();
    TNotenForm* form = f.ErzeugeMDIForm(nullptr);
    ASSERT_NE(form, nullptr);
    QTest::keyClick(form->Seitenansicht(), Qt::Key_Space);
    EXPECT_EQ(f.statusBar()->currentMessage(),
              QStringLiteral("Play / Stop: ") + T(Textnr::NochNichtVerfuegbar));
    QTest::keyClick(form->Seitenansicht(), Qt::Key_Return);
    EXPECT_EQ(f.statusBar()->currentMessage(),
              QStringLiteral("Notendialog: ") + T(Textnr::NochNichtVerfuegbar));
    // Neither key changed the score.
    EXPECT_TRUE(form->GetFenster().IstLeer());
}

TEST_F(MainformTest, ToolBarHasThirteenNamedPagesAndEveryButtonAHint) {
    TMainform& f = Fenster();
    QTabBar* reiter = f.Werkzeugreiter();
    ASSERT_EQ(reiter->count(), 13);
    const auto& namen = Sprachtexte().Liste("MainTabs.txt");
    // Tab captions must equal the lines of MainTabs.txt in order.
    for (int i = 0; i < reiter->count(); ++i) EXPECT_EQ(reiter->tabText(i).toStdString(), namen.at(static_cast<size_t>(i)));
    for (int seite = 0; seite < f.Werkzeugseiten()->count(); ++seite) {
        const auto knoepfe = f.Werkzeugseiten()->widget(seite)->findChildren<QToolButton*>();
        EXPECT_FALSE(knoepfe.isEmpty()) << "page " << seite;
        // Every page needs buttons, and each button a hint; the button text names a failing one.
        for (QToolButton* knopf : knoepfe) EXPECT_FALSE(knopf->toolTip().isEmpty()) << knopf->text().toStdString();
    }
    reiter->setCurrentIndex(4);
    EXPECT_EQ(f.Werkzeugseiten()->currentIndex(), 4);
    // Switching the tab moves the stacked pages with it; the button for ending an edit stays
    // hidden.
    EXPECT_FALSE(f.BearbeitungBeenden()->isVisible());
}

TEST_F(MainformTest, ViewCommandsSwitchTheActiveScoreWindowAndThePageTabsFollowTheSetting) {
    einstellungen->Optionen().SeitenregisterOben = true;
    TMainform& f = Fenster();
    TNotenForm* form = f.ErzeugeMDIForm(nullptr);
    ASSERT_NE(form, nullptr);
    TNotenfenster& fenster = form->GetFenster();
    // View commands act on the active window, here the only one.
    f.Aktion(TBefehl::Druckansicht)->trigger();
    EXPECT_FALSE(fenster.GetArbeitsansicht());
    f.Aktion(TBefehl::Arbeitsansicht)->trigger();
    EXPECT_TRUE(fenster.GetArbeitsansicht());
    f.Aktion(TBefehl::Einzelstimmansicht)->trigger();
    EXPECT_TRUE(fenster.GetEinzelstimme());
    f.Aktion(TBefehl::Partituransicht)->trigger();
    EXPECT_FALSE(fenster.GetEinzelstimme());

    EXPECT_EQ(form->Seitenregister()->shape(), QTabBar::RoundedNorth);
    for (QAction* aktion : f.findChildren<QAction*>())
        if (aktion->text() == QStringLiteral("Seitenregister oben")) aktion->trigger();
    // The menu item turns the page-tabs-on-top setting off, and the open window's tabs move from
    // north to south at once.
    EXPECT_FALSE(einstellungen->Optionen().SeitenregisterOben);
    EXPECT_EQ(form->Seitenregister()->shape(), QTabBar::RoundedSouth);
}

TEST_F(MainformTest, TheToolBarZoomActsOnTheActiveWindowAndShowsItsZoom) {
    // The stored zoom 75 is what a new window starts with.
    einstellungen->Optionen().Zoom = 75;
    TMainform& f = Fenster();
    TNotenForm* erste = f.ErzeugeMDIForm(nullptr);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->GetFenster().GetZoom(), 75);
    QComboBox& zoom = *f.Zoomwahl();
    EXPECT_TRUE(zoom.isEnabled());
    // Emitting activated stands for the user's choice; findData(150) expects an entry whose data
    // is 150.
    emit zoom.activated(zoom.findData(150));
    EXPECT_EQ(erste->GetFenster().GetZoom(), 150);

    TNotenForm* zweite = f.ErzeugeMDIForm(nullptr);
    ASSERT_NE(zweite, nullptr);
    // A later window takes the zoom last chosen, not the stored 75.
    EXPECT_EQ(zweite->GetFenster().GetZoom(), 150); // the zoom last chosen
    zweite->GetFenster().SetZoom(50);
    // Setting a window's zoom directly updates the combo box, and the other window keeps its own
    // zoom.
    EXPECT_EQ(zoom.currentData().toInt(), 50);
    EXPECT_EQ(erste->GetFenster().GetZoom(), 150);
}

TEST_F(MainformTest, TheNoteValuePaletteSetsTheValueAndEntersRestsInTheActiveWindow) {
    TMainform& f = Fenster();
    TNotenForm* form = f.ErzeugeMDIForm(nullptr);
    ASSERT_NE(form, nullptr);
    // The input state is shared by all score windows; the note value is set first and restored at
    // the end, so other tests start from a quarter.
    TEingabezustand& zustand = TNotenForm::Tastenverarbeitung().GetZustand();
    zustand.SetNotenwert(Ticks::Viertel);
    f.Aktion(TBefehl::Notenwertpalette)->trigger();
    TNotenwertpalette* palette = f.Notenwertpalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    // Finds a palette button by caption; nullptr when there is none.
    auto knopf = [&](const char* text) {
        for (QToolButton* k : palette->findChildren<QToolButton*>())
            if (k->text() == QString::fromUtf8(text)) return k;
        return static_cast<QToolButton*>(nullptr);
    };
    EXPECT_TRUE(knopf("1/4")->isChecked());
    knopf("1/8")->click();
    EXPECT_EQ(zustand.GetNotenwert(), Ticks::Achtel);
    EXPECT_TRUE(knopf("1/8")->isChecked());
    // The rest button enters a rest of the chosen eighth value into voice 1 of the first slice,
    // with pitch -1.
    knopf("Pause")->click();
    const TNotenPlatz* pause = form->GetKomposition()->GetErsterPlatz()->GetPlatz(1);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->GetTonhoehe(), -1);
    EXPECT_EQ(pause->GetNotenwert(), Ticks::Achtel);
    zustand.SetNotenwert(Ticks::Viertel);

    f.Aktion(TBefehl::Notenwertpalette)->trigger();
    EXPECT_FALSE(palette->isVisible());
    // Alt pressed alone on the page brings it back.
    QTest::keyClick(form->Seitenansicht(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(palette->isVisible());
}

TEST_F(MainformTest, TheFixedToolBarSwitchesTheViewsAndUndoesInTheActiveWindow) {
    TMainform& f = Fenster();
    TNotenForm* form = f.ErzeugeMDIForm(nullptr);
    ASSERT_NE(form, nullptr);
    TNotenfenster& fenster = form->GetFenster();
    auto knopf = [&](const char* text) {
        for (QToolButton* k : f.findChildren<QToolButton*>())
            if (k->text() == QString::fromUtf8(text)) return k;
        return static_cast<QToolButton*>(nullptr);
    };
    // Records the current view, since the button toggles it rather than setting one view.
    const bool arbeitsansicht = fenster.GetArbeitsansicht();
    knopf("Ansicht")->click();
    EXPECT_NE(fenster.GetArbeitsansicht(), arbeitsansicht);
    knopf("Stimme")->click();
    EXPECT_TRUE(fenster.GetEinzelstimme());
    knopf("Stimme")->click();
    EXPECT_FALSE(fenster.GetEinzelstimme());

    TTastenverarbeitung& tasten = TNotenForm::Tastenverarbeitung();
    // Typing C enters a note in voice 1, which the Zurück button takes back.
    tasten.Taste(fenster, *LiesTaste("C"));
    ASSERT_NE(form->GetKomposition()->GetErsterPlatz()->GetNote(1), nullptr);
    knopf("Zurück")->click();
    EXPECT_EQ(form->GetKomposition()->GetErsterPlatz()->GetNote(1), nullptr);
}

TEST_F(MainformTest, AFifthScoreWindowIsRefusedWithAMessage) {
    TMainform& f = Fenster();
    // MaxFenster windows open without any message.
    for (int i = 0; i < TMainform::MaxFenster; ++i) ASSERT_NE(f.ErzeugeMDIForm(nullptr), nullptr);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(f.ErzeugeMDIForm(nullptr), nullptr);
    // The refused window adds nothing; four remain.
    EXPECT_EQ(f.Notenfenster().size(), 4u);
    EXPECT_TRUE(Gemeldet(Textnr::VierFensterOffen));
}

TEST_F(MainformTest, ASecondWindowIsRefusedWhenTheSettingsAllowOneComposition) {
    // With only one composition allowed, the second window is refused with its own message.
    einstellungen->Optionen().MehrereKompositionen = false;
    TMainform& f = Fenster();
    ASSERT_NE(f.ErzeugeMDIForm(nullptr), nullptr);
    EXPECT_EQ(f.ErzeugeMDIForm(nullptr), nullptr);
    EXPECT_TRUE(Gemeldet(Textnr::NurEineKomposition));
}

TEST_F(MainformTest, OpeningAScoreShowsItsFileNameAndPutsItFirstInTheRecentFiles) {
    TMainform& f = Fenster();
    // A three-voice score file, opened by its path.
    const QString pfad = Partitur("Choral.vlm", 3);
    ASSERT_TRUE(f.OeffneDatei(pfad));
    TNotenForm* form = f.AktivesNotenfenster();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Titel(), "Choral.vlm");
    // The file name, not the path, is the title of both the form and its MDI subwindow.
    EXPECT_EQ(form->parentWidget()->windowTitle(), "Choral.vlm");
    EXPECT_EQ(form->GetKomposition()->AnzStimmen(), 3);
    // The full path goes first into the stored recent files and into the first recent-file item.
    EXPECT_EQ(einstellungen->LetzteDateien()[0], pfad.toStdString());
    EXPECT_TRUE(f.Aktion(TBefehl::Zuletzt, 0)->text().contains(pfad));
}

TEST_F(MainformTest, OpeningAnOpenScoreAgainBringsItsWindowForwardInsteadOfLoadingItTwice) {
    TMainform& f = Fenster();
    const QString erste = Partitur("Erste.vlm");
    ASSERT_TRUE(f.OeffneDatei(erste));
    TNotenForm* ersteForm = f.AktivesNotenfenster();
    ASSERT_TRUE(f.OeffneDatei(Partitur("Zweite.vlm")));
    // Opening the first file again returns false, loads nothing and brings its window forward with
    // a message.
    EXPECT_FALSE(f.OeffneDatei(erste));
    EXPECT_EQ(f.Notenfenster().size(), 2u);
    EXPECT_EQ(f.AktivesNotenfenster(), ersteForm);
    EXPECT_TRUE(Gemeldet(Textnr::SchonGeoeffnet));
}

TEST_F(MainformTest, OpenRoutesEachExtension) {
    TMainform& f = Fenster();
    const QString partitur = Partitur("Lied.vlm");
    // Ohne has no extension; Open adds .vlm and finds Ohne.vlm.
    const auto ohneEndung = ordner.Pfad() / "Ohne";
    SpeichereKomposition(ordner.Pfad() / "Ohne.vlm", *ErzeugeNeueKomposition(StandardVorgabe(1)));
    const struct {
        QString pfad;
        int meldung; // 0: none
        bool geoeffnet;
    } faelle[] = {
        {QString::fromStdString(ohneEndung.string()), 0, true},
        {QStringLiteral("/x/lied.mid"), Textnr::MidiImportFehlt, false},
        {QStringLiteral("/x/lied.XML"), Textnr::MusicXmlFehlt, false},
        {QStringLiteral("/x/bild.png"), 0, false},
        {QString::fromStdString((ordner.Pfad() / "fehlt.vlm").string()), Textnr::NichtLesbar, false},
    };
    // A case with message 0 must leave the message list empty: the picture file is refused
    // silently, while a missing score is reported as unreadable.
    for (const auto& fall : faelle) {
        meldungen.clear();
        EXPECT_EQ(f.OeffneDatei(fall.pfad), fall.geoeffnet) << fall.pfad.toStdString();
        if (fall.meldung) {
            EXPECT_TRUE(Gemeldet(fall.meldung)) << fall.pfad.toStdString();
        } else {
            EXPECT_TRUE(meldungen.empty()) << fall.pfad.toStdString();
        }
    }
}

TEST_F(MainformTest, ABackupIsLoadedOnlyAfterConfirmationAndKeepsItsOriginalName) {
    const QString partitur = Partitur("Satz.vlm", 4);
    Partitur("Satz.vlm", 2); // the second save keeps the first as Satz.vlm.vb
    const QString sicherung = partitur + ".vb";
    // The backup holds the four-voice score, since the second save kept the first file.
    ASSERT_TRUE(std::filesystem::exists(sicherung.toStdString()));
    TMainform& f = Fenster();

    // Answering No refuses the backup after exactly one question.
    antwortJa = false;
    EXPECT_FALSE(f.OeffneDatei(sicherung));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_TRUE(fragen[0].startsWith(T(Textnr::SicherungLaden)));

    antwortJa = true;
    ASSERT_TRUE(f.OeffneDatei(sicherung));
    EXPECT_EQ(f.AktivesNotenfenster()->GetKomposition()->AnzStimmen(), 4);
    // The loaded backup has four voices, and its title does not end in .vb.
    EXPECT_FALSE(f.AktivesNotenfenster()->Titel().endsWith(".vb"));
}

TEST_F(MainformTest, SaveAsWritesScoresOnlyAndTheWrittenFileOpensAgain) {
    TMainform& f = Fenster();
    // Save as is tried with type 2 (.mid), 3 (.xml) and 1 (.vlm); only the score type writes a
    // file, the others report a message.
    TNotenForm* form = f.ErzeugeMDIForm(ErzeugeNeueKomposition(StandardVorgabe(3)));
    const std::string basis = (ordner.Pfad() / "Neu").string();
    const struct {
        int typ;
        const char* endung;
        int meldung;
        bool geschrieben;
    } faelle[] = {
        {2, ".mid", Textnr::MidiNichtSpeicherbar, false},
        {3, ".xml", Textnr::MusicXmlAusgabeFehlt, false},
        {1, ".vlm", 0, true},
    };
    for (const auto& fall : faelle) {
        meldungen.clear();
        // The base path has no extension; each type adds its own.
        EXPECT_EQ(f.SpeichereAls(form, QString::fromStdString(basis), fall.typ), fall.geschrieben) << fall.endung;
        EXPECT_EQ(std::filesystem::exists(basis + fall.endung), fall.geschrieben) << fall.endung;
        if (fall.meldung) {
            EXPECT_TRUE(Gemeldet(fall.meldung)) << fall.endung;
        }
    }
    // After the score save, both the title and the first recent file are Neu.vlm.
    EXPECT_EQ(form->Titel(), "Neu.vlm");
    EXPECT_EQ(einstellungen->LetzteDateien()[0], basis + ".vlm");

    form->parentWidget()->close();
    // Processing events lets the close finish before the file is opened again.
    QApplication::processEvents();
    ASSERT_TRUE(f.OeffneDatei(QString::fromStdString(basis + ".vlm")));
    EXPECT_EQ(f.AktivesNotenfenster()->GetKomposition()->AnzStimmen(), 3);
}

TEST_F(MainformTest, AScoreCutShortOpensWithAWarningAndCountsAsChanged) {
    TMainform& f = Fenster();
    const QString ganz = Partitur("Ganz.vlm", 2);
    std::ifstream ein(ganz.toStdString(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    const QString kurz = QString::fromStdString((ordner.Pfad() / "Kurz.vlm").string());
    // The cut file is the intact file without its last byte.
    std::ofstream(kurz.toStdString(), std::ios::binary) << bytes.substr(0, bytes.size() - 1);

    ASSERT_TRUE(f.OeffneDatei(ganz));
    EXPECT_TRUE(meldungen.empty());
    // An intact file opens without a message and unchanged.
    EXPECT_FALSE(f.AktivesNotenfenster()->IstFormZuSpeichern());

    ASSERT_TRUE(f.OeffneDatei(kurz));
    ASSERT_EQ(meldungen.size(), 1u);
    // A single warning, text 386 together with the file path, reports the cut file.
    EXPECT_TRUE(meldungen[0].startsWith(QString::fromStdString(Text(386))));
    EXPECT_TRUE(meldungen[0].contains(kurz));
    TNotenForm* form = f.AktivesNotenfenster();
    EXPECT_EQ(form->GetKomposition()->AnzStimmen(), 2);
    // A cut score counts as changed, so the window asks before closing.
    EXPECT_TRUE(form->IstFormZuSpeichern()) << "saving writes a whole file again";
    EXPECT_TRUE(form->GetFenster().BrauchtSpeicherfrage());
}

TEST_F(MainformTest, SavingStoresAccidentalsAsTheSettingSays) {
    for (const bool behalten : {false, true}) {
        SCOPED_TRACE(behalten);
        // Both values of VorzeichenBeibehalten are tried, each with a fresh window.
        einstellungen->Optionen().VorzeichenBeibehalten = behalten;
        TMainform& f = Fenster();
        auto k = ErzeugeNeueKomposition(StandardVorgabe(1));
        T_PS* erster = k->GetErsterPlatz();
        // C sharp whose accidental the user never set.
        auto note = std::make_unique<TNote>();
        note->Tonhoehe = 61;
        note->Notenwert = note->Fragmentwert = erster->Dauer;
        // Code 3 is a sharp on 61.
        note->Vorzeichen = 3;
        erster->SetPlatz(1, std::move(note));
        TNotenForm* form = f.ErzeugeMDIForm(std::move(k));
        const std::string pfad = (ordner.Pfad() / "Kreuz.vlm").string();
        ASSERT_TRUE(f.SpeichereAls(form, QString::fromStdString(pfad), 1));
        TLadeergebnis gelesen = LadeKomposition(pfad);
        ASSERT_TRUE(gelesen) << gelesen.Fehler;
        // The sharp stays in the file only when the setting keeps accidentals; otherwise code 0 is
        // stored.
        EXPECT_EQ(gelesen.Komposition->GetErsterPlatz()->GetNote(1)->Vorzeichen, behalten ? 3 : 0);
        // Clears the changed flag before the next round replaces the window.
        form->GetFenster().SetzeZuSpeichern(false);
    }
}

TEST_F(MainformTest, SavingOntoAFolderIsRefusedWithAClearMessage) {
    TMainform& f = Fenster();
    TNotenForm* form = f.ErzeugeMDIForm(ErzeugeNeueKomposition(StandardVorgabe(1)));
    const auto ordnerZiel = ordner.Pfad() / "Mappe.vlm";
    // A folder carries the score's name, so the save target is a directory.
    std::filesystem::create_directory(ordnerZiel);
    EXPECT_FALSE(f.SpeichereAls(form, QString::fromStdString(ordnerZiel.string()), 1));
    EXPECT_TRUE(Gemeldet(Textnr::NichtGespeichert));
    ASSERT_FALSE(meldungen.empty());
    // The last message carries text 387.
    EXPECT_TRUE(meldungen.back().contains(QString::fromStdString(Text(387))));
    EXPECT_TRUE(std::filesystem::is_directory(ordnerZiel));
    EXPECT_FALSE(std::filesystem::exists(ordnerZiel.string() + ".vb"));
    // The folder is untouched, no backup is made beside it, and the form keeps no file name.
    EXPECT_TRUE(form->Dateiname().empty());
}

TEST_F(MainformTest, RecentFileItemsOpenTheirFiles) {
    const QString pfad = Partitur("Alt.vlm");
    // The entry is stored before the window is built, so the menu shows it; the second item stays
    // hidden with only one file stored.
    einstellungen->NeuesFileEinfuegen(pfad.toStdString());
    TMainform& f = Fenster();
    QAction* erste = f.Aktion(TBefehl::Zuletzt, 0);
    ASSERT_TRUE(erste->isEnabled());
    EXPECT_FALSE(f.Aktion(TBefehl::Zuletzt, 1)->isVisible());
    erste->trigger();
    ASSERT_EQ(f.Notenfenster().size(), 1u);
    EXPECT_EQ(f.AktivesNotenfenster()->Titel(), "Alt.vlm");
}

TEST_F(MainformTest, NewAssemblesTheScoreFromTheChosenVoicesAndTheSettingsPresets) {
    // Six measures is the preset for new scores.
    einstellungen->Optionen().TakteNeuePartitur = 6;
    TMainform& f = Fenster();
    // MitDialogantwort answers each dialog the action opens: the New dialog chooses a new score,
    // and the score dialog unchecks the fourth voice row, renames the first voice and picks 3/4.
    MitDialogantwort(
        [](QWidget* dialog) {
            if (auto* neu = qobject_cast<TNeuDialog*>(dialog)) {
                neu->SetzeWahl(TNeuDialog::NeuePartitur);
                neu->accept();
            } else if (auto* partitur = qobject_cast<TPartiturDialog*>(dialog)) {
                partitur->Stimmzeilen()[3].an->setChecked(false);
                partitur->Stimmzeilen()[0].name->setText(QStringLiteral("Sopran"));
                partitur->Taktartwahl()->setCurrentText(QStringLiteral("3/4"));
                partitur->accept();
            }
        },
        [&] { f.Neu1Click(); });
    ASSERT_EQ(f.Notenfenster().size(), 1u);
    TNotenForm* form = f.AktivesNotenfenster();
    EXPECT_EQ(form->GetKomposition()->AnzStimmen(), 3);
    EXPECT_EQ(form->GetKomposition()->GetStimmInfo(1)->Name, "Sopran");
    EXPECT_TRUE(form->Uebersicht().contains(QStringLiteral("3/4")));
    EXPECT_TRUE(form->Uebersicht().contains(T(Textnr::Takte) + ": 6"));
    // Assembling a score from the presets does not mark the new composition changed.
    EXPECT_FALSE(form->IstFormZuSpeichern()) << "a new, unchanged composition may close without a question";
}

TEST_F(MainformTest, CancellingTheNewDialogCreatesNoWindow) {
    TMainform& f = Fenster();
    // Rejecting the first dialog ends New without a window.
    MitDialogantwort([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); }, [&] { f.Neu1Click(); });
    EXPECT_TRUE(f.Notenfenster().empty());
}

// Answers every save question with `knopf`, recording the question.
std::function<void(QWidget*)> KlickeImSpeicherdialog(QMessageBox::StandardButton knopf, std::vector<QString>& fragen) {
    // Other dialogs are left alone; the question texts go into fragen, which must outlive the
    // handler.
    return [knopf, &fragen](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            fragen.push_back(box->text());
            box->button(knopf)->click();
        }
    };
}

TEST_F(MainformTest, ExitAsksToSaveAndCancelKeepsEveryWindowWithItsWork) {
    TMainform& f = Fenster();
    f.show();
    f.ErzeugeMDIForm(nullptr);
    // Only the second window has unsaved work.
    TNotenForm* geaendert = f.ErzeugeMDIForm(nullptr);
    geaendert->SetzeZuSpeichern(true);
    std::vector<QString> gefragt;
    // Cancel on the save question makes close return false and keeps both windows.
    MitDialogantwort(KlickeImSpeicherdialog(QMessageBox::Cancel, gefragt), [&] { EXPECT_FALSE(f.close()); });
    ASSERT_EQ(gefragt.size(), 1u) << "only the window with unsaved work asks";
    // The question starts with text 45.
    EXPECT_TRUE(gefragt[0].startsWith(T(45))) << gefragt[0].toStdString();
    EXPECT_EQ(f.Notenfenster().size(), 2u);
    EXPECT_TRUE(geaendert->IstFormZuSpeichern()) << "cancel keeps the unsaved work";

    // No is the user's consent to lose the changes.
    MitDialogantwort(KlickeImSpeicherdialog(QMessageBox::No, gefragt), [&] { EXPECT_TRUE(f.close()); });
    // Processing events lets the closed subwindows go before the count is checked.
    QApplication::processEvents();
    EXPECT_TRUE(f.Notenfenster().empty());
}

TEST_F(MainformTest, YesInTheCloseQuestionSavesTheScoreBeforeItsWindowCloses) {
    TMainform& f = Fenster();
    f.show();
    const QString pfad = Partitur("Lied.vlm", 1);
    ASSERT_TRUE(f.OeffneDatei(pfad));
    TNotenForm* form = f.AktivesNotenfenster();
    // The test settings have no backup folder; the backup's message must not
    // wait for a click (a failed backup never stops the edit).
    form->SetzeMeldung([](const QString&) {});
    std::string unbekannt;
    // The two typed keys C and E enter two notes into voice 1; unrecognised keys would be
    // collected in unbekannt.
    const auto tasten = LiesTasten("C E", unbekannt);
    ASSERT_TRUE(tasten);
    for (const TTaste& taste : *tasten)
        TNotenForm::Tastenverarbeitung().Taste(form->GetFenster(), taste);
    ASSERT_TRUE(form->IstFormZuSpeichern());

    std::vector<QString> gefragt;
    // Yes in the close question saves to the opened file before the window closes.
    MitDialogantwort(KlickeImSpeicherdialog(QMessageBox::Yes, gefragt), [&] { form->parentWidget()->close(); });
    QApplication::processEvents();
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_TRUE(gefragt[0].contains(QStringLiteral("Lied.vlm")));
    EXPECT_TRUE(f.Notenfenster().empty());
    int noten = 0;
    const auto gelesen = LiesPartitur(pfad.toStdString());
    // The file is read back and the notes of voice 1 are counted slice by slice; both typed notes
    // must be there.
    for (const T_PS* s = gelesen->GetErsterPlatz(); s; s = s->Nachfolger())
        if (const TNotenPlatz* e = s->GetPlatz(1); e && e->IstNote()) ++noten;
    EXPECT_EQ(noten, 2);
}

TEST_F(MainformTest, WindowSizeIsRestoredFromAndSavedToTheSettings) {
    einstellungen->Optionen().Fensterbreite = 900;
    einstellungen->Optionen().Fensterhoehe = 640;
    TMainform& f = Fenster();
    EXPECT_EQ(f.size(), QSize(900, 640));
    f.show();
    // Resizing and then closing writes the new size into the settings file.
    f.resize(1000, 700);
    ASSERT_TRUE(f.close());

    // A fresh settings object on the same folder reads what closing wrote.
    TSystemEinstellungen gelesen(TestOrte(ordner.Pfad()));
    gelesen.SystemEinstellungenLaden();
    EXPECT_EQ(gelesen.Optionen().Fensterbreite, 1000);
    EXPECT_EQ(gelesen.Optionen().Fensterhoehe, 700);
}

TEST_F(MainformTest, SavedSizesOfAtMost200AreIgnored) {
    einstellungen->Optionen().Fensterbreite = 150;
    einstellungen->Optionen().Fensterhoehe = 900;
    TMainform& f = Fenster();
    EXPECT_GT(f.width(), 200);
    // The width 150 is at most 200, and the valid height 900 is not used either.
    EXPECT_NE(f.height(), 900);
}
