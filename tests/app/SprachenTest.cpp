// The form translation: line numbering, the two texts of a line, which
// component kinds take captions and hints, saving, and the translation dialog.
#include <fstream>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/QtUmgebung.h"
#include "app/Sprachen.h"
#include "app/Uebersetzungsdialog.h"

namespace {
// Writes one text per line so that entry nr lands on zero-based file line nr, and numbers not
// given become empty lines. For example {{10002, "Öffnet;Opens"}} yields 10003 lines of which only
// the last has text, and an empty list still writes one empty line.
void SchreibeListe(const std::filesystem::path& datei, const std::vector<std::pair<int, std::string>>& zeilen) {
    int hoechste = 0;
    for (const auto& [nr, text] : zeilen) hoechste = std::max(hoechste, nr);
    std::vector<std::string> liste(static_cast<size_t>(hoechste) + 1);
    for (const auto& [nr, text] : zeilen) liste[static_cast<size_t>(nr)] = text;
    std::ofstream aus(datei);
    for (const auto& zeile : liste) aus << zeile << "\n";
}

// Each test loads and saves through ordner.Pfad(), and SetUp calls Anwendung() before a test
// builds any widget.
class SprachenTest : public ::testing::Test {
  protected:
    void SetUp() override { Anwendung(); }
    TTestordner ordner;
    TSprachen sprachen;
};
} // namespace

// Teile splits only at the first semicolon, so later ones stay in the second text, and a line
// without one serves as both texts. Verbinde is its inverse and writes a pair of equal texts as
// one text without a separator.
TEST(SprachenTeile, SplitsAtTheFirstSeparatorAndUsesALineWithoutOneForBoth) {
    const struct {
        std::string zeile, erster, zweiter;
    } faelle[] = {
        {"Neu;New", "Neu", "New"},
        {"Nur", "Nur", "Nur"},
        {"a;b;c", "a", "b;c"},
        {";Zweiter", "", "Zweiter"},
        {"", "", ""},
    };
    for (const auto& fall : faelle) {
        const auto [erster, zweiter] = TSprachen::Teile(fall.zeile);
        EXPECT_EQ(erster, fall.erster) << fall.zeile;
        EXPECT_EQ(zweiter, fall.zweiter) << fall.zeile;
    }
    EXPECT_EQ(TSprachen::Verbinde("Neu", "New"), "Neu;New");
    EXPECT_EQ(TSprachen::Verbinde("Gleich", "Gleich"), "Gleich");
}

TEST_F(SprachenTest, MainWindowTakesItsCaptionFromLine10000AndComponentsFrom10001) {
    SchreibeListe(ordner.Pfad() / "names.txt", {{10000, "Hauptfenster;Main window"}, {10001, "Datei;File"},
                                                {10002, "Öffnen;Open"}});
    // A hint is given for the action's line, so the tool tip check below shows that the hint is
    // ignored rather than absent.
    SchreibeListe(ordner.Pfad() / "hints.txt", {{10002, "Öffnet;Opens"}});
    sprachen.Laden(ordner.Pfad());
    QWidget fenster;
    QMenu menue;
    QAction aktion(QStringLiteral("eingebaut"));
    const std::vector<QObject*> komponenten{&menue, &aktion};

    sprachen.Uebersetzen(TSprachen::Hauptfenster, komponenten, &fenster);
    EXPECT_EQ(fenster.windowTitle(), "Hauptfenster");
    EXPECT_EQ(menue.title(), "Datei");
    EXPECT_EQ(aktion.text(), "Öffnen");
    EXPECT_TRUE(aktion.toolTip().isEmpty() || aktion.toolTip() == "Öffnen") << "menu items take only the caption";

    // With the second text switched on, the same call takes the part after the semicolon from each
    // line.
    sprachen.SetzeZweiterText(true);
    sprachen.Uebersetzen(TSprachen::Hauptfenster, komponenten, &fenster);
    EXPECT_EQ(fenster.windowTitle(), "Main window");
    EXPECT_EQ(menue.title(), "File");
    EXPECT_EQ(aktion.text(), "Open");
}

TEST_F(SprachenTest, EachComponentKindTakesItsTextsAndMissingLinesKeepTheBuiltInOnes) {
    const int form = 7;
    SchreibeListe(ordner.Pfad() / "names.txt", {{701, "Etikett"}, {702, "Knopf"}, {703, "Feld"}, {704, "Gruppe"}});
    SchreibeListe(ordner.Pfad() / "hints.txt", {{701, "H1"}, {702, "H2"}, {703, "H3"}, {704, "H4"}});
    sprachen.Laden(ordner.Pfad());
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Eingebaut"));
    auto* etikett = new QLabel(QStringLiteral("l"), &fenster);
    auto* knopf = new QToolButton(&fenster);
    auto* feld = new QLineEdit(QStringLiteral("inhalt"), &fenster);
    auto* gruppe = new QGroupBox(QStringLiteral("g"), &fenster);
    auto* ohneZeile = new QPushButton(QStringLiteral("bleibt"), &fenster);
    ohneZeile->setToolTip(QStringLiteral("bleibt auch"));

    sprachen.Uebersetzen(form, {etikett, knopf, feld, gruppe, ohneZeile}, &fenster);

    EXPECT_EQ(fenster.windowTitle(), "Eingebaut") << "line 700 is missing";
    EXPECT_EQ(etikett->text(), "Etikett");
    EXPECT_EQ(etikett->toolTip(), "H1");
    EXPECT_EQ(knopf->text(), "Knopf");
    EXPECT_EQ(knopf->toolTip(), "H2");
    EXPECT_EQ(feld->text(), "inhalt") << "an edit takes only the hint";
    EXPECT_EQ(feld->toolTip(), "H3");
    EXPECT_EQ(gruppe->title(), "Gruppe");
    EXPECT_EQ(ohneZeile->text(), "bleibt");
    EXPECT_EQ(ohneZeile->toolTip(), "bleibt auch");
}

TEST_F(SprachenTest, AFormOtherThanTheMainWindowStopsBeforeTheNextFormsLines) {
    SchreibeListe(ordner.Pfad() / "names.txt", {{599, "Komponente 98"}, {600, "Titel der Form 6"}});
    sprachen.Laden(ordner.Pfad());
    std::vector<std::unique_ptr<QLabel>> etiketten;
    std::vector<QObject*> komponenten;
    for (int i = 0; i <= TSprachen::MaxKomponenten; ++i) {
        etiketten.push_back(std::make_unique<QLabel>(QStringLiteral("eingebaut")));
        komponenten.push_back(etiketten.back().get());
    }
    // A null window is passed, and only the components are checked.
    sprachen.Uebersetzen(5, komponenten, nullptr);
    EXPECT_EQ(etiketten[98]->text(), "Komponente 98");
    EXPECT_EQ(etiketten[99]->text(), "eingebaut") << "line 600 is the caption of form 6";
}

// Speichere writes both lists into the folder given to Laden, and a fresh TSprachen reads them
// back as pairs. A number past the end of a list yields two empty texts.
TEST_F(SprachenTest, SavedListsAreReadBackUnderTheSameNames) {
    sprachen.Laden(ordner.Pfad());
    sprachen.SetzeName(301, "Eins", "One");
    sprachen.SetzeHinweis(302, "Zwei", "Two");
    ASSERT_TRUE(sprachen.Speichere());

    TSprachen gelesen;
    gelesen.Laden(ordner.Pfad());
    EXPECT_EQ(gelesen.Name(301), std::make_pair(std::string("Eins"), std::string("One")));
    EXPECT_EQ(gelesen.Hinweis(302), std::make_pair(std::string("Zwei"), std::string("Two")));
    EXPECT_EQ(gelesen.Name(5000), std::make_pair(std::string(), std::string()));
}

TEST_F(SprachenTest, TranslationDialogWritesEditedPairsBack) {
    SchreibeListe(ordner.Pfad() / "names.txt", {{800, "Form"}, {801, "Alt;Old"}});
    sprachen.Laden(ordner.Pfad());
    QLabel etikett(QStringLiteral("x"));
    TUebersetzungsdialog dialog(sprachen, 8, {&etikett}, nullptr);
    QTableWidget* namen = dialog.Namentabelle();
    ASSERT_EQ(namen->rowCount(), 2);
    EXPECT_EQ(namen->item(1, 1)->text(), "Alt");
    EXPECT_EQ(namen->item(1, 2)->text(), "Old");

    namen->item(1, 2)->setText(QStringLiteral("Former"));
    dialog.Hinweistabelle()->item(1, 1)->setText(QStringLiteral("Hinweis"));
    // The edited cells reach sprachen only through this call.
    dialog.Uebernehmen();

    EXPECT_EQ(sprachen.Name(801), std::make_pair(std::string("Alt"), std::string("Former")));
    EXPECT_EQ(sprachen.Hinweis(801).first, "Hinweis");
    EXPECT_EQ(sprachen.Name(800).first, "Form") << "unchanged rows stay as they were";
}
