// The score window on screen: keys typed into its page go through the key
// handler and edit frame, clicks on drawn notes move the cursor, the page is
// drawn into the back buffer, and what was typed is what is saved.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/NotenForm.h"
#include "app/QtUmgebung.h"
#include "app/Seitenansicht.h"
#include "app/Stimmseite.h"
#include "app/Titelformular.h"
#include "app/fenster/Fensteroptionen.h"
#include "app/fenster/Notenfenster.h"
#include "engraving/NotenTreffer.h"
#include "engraving/SymbolTreffer.h"
#include "files/Partiturdatei.h"
#include "model/Komposition.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"
#include "model/SymbolPosition.h"

namespace {
// A fresh one-voice composition from StandardVorgabe, with Takte set to 2.
std::unique_ptr<TKomposition> EinTakt() {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(1);
    vorgabe.Takte = 2;
    return ErzeugeNeueKomposition(vorgabe);
}

// Note starts and rests of voice 1 as "offset:pitch/value".
std::string Musik(const TKomposition& k) {
    std::string text;
    int64_t zeit = 0;
    // zeit starts at 0 and grows by each slice's Dauer, rests included, so a slice's offset is the
    // sum of all earlier durations; for example 1680 + 1680 + 2520 = 5880.
    for (const T_PS* s = k.GetErsterPlatz(); s; zeit += s->Dauer, s = s->Nachfolger())
        if (const TNotenPlatz* e = s->GetPlatz(1); e && e->IstNote())
            text += (text.empty() ? "" : " ") + std::to_string(zeit) + ":" + std::to_string(e->GetTonhoehe()) + "/" +
                    std::to_string(e->GetNotenwert());
    return text;
}

// True at the first pixel whose gray value is below 128 of 255. An image with no pixels gives
// false.
bool HatDunklePixel(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) return true;
    return false;
}

class NotenFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Anwendung();
        // Fensteroptionen is shared by every window, so each test starts from its default values.
        TNotenForm::Fensteroptionen() = {}; // no backups left over from another test's settings
        form = std::make_unique<TNotenForm>();
        // Messages are collected instead of shown, so tests can check them and never block on a
        // dialog.
        form->SetzeMeldung([this](const QString& text) { meldungen.push_back(text.toStdString()); });
        form->SetKomposition(EinTakt());
        // Shown, so that key clicks and mouse clicks reach the page.
        form->show();
    }
    void Tippe(Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(form->Seitenansicht(), taste, mod);
    }
    TTestordner ordner;
    std::unique_ptr<TNotenForm> form; // made in SetUp, once the application exists
    std::vector<std::string> meldungen;
};

TEST_F(NotenFormTest, TypedMelodyWithAnUndoIsWhatIsSaved) {
    // From the expected result: after 8, C and D get 1680; after Period, E gets 2520, which is
    // 1680 dotted; after 4, F gets 3360.
    for (Qt::Key taste : {Qt::Key_8, Qt::Key_C, Qt::Key_D, Qt::Key_Period, Qt::Key_E, Qt::Key_4, Qt::Key_F})
        Tippe(taste);
    Tippe(Qt::Key_G, Qt::ShiftModifier);
    // Ctrl+Z takes back the Shift+G note, and R then adds a 3360 rest at offset 9240.
    Tippe(Qt::Key_Z, Qt::ControlModifier);
    Tippe(Qt::Key_R);
    // No key may have been refused with a message.
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_TRUE(form->IstFormZuSpeichern());
    const std::string pfad = (ordner.Pfad() / "melodie.vlm").string();
    // Saving clears the to-save flag and makes the file name the title.
    form->Speichere(pfad);
    EXPECT_FALSE(form->IstFormZuSpeichern());
    EXPECT_EQ(form->Titel(), QStringLiteral("melodie.vlm"));
    TLadeergebnis gelesen = LadeKomposition(pfad);
    ASSERT_TRUE(gelesen) << gelesen.Fehler;
    // Reading the file back yields exactly the typed music.
    EXPECT_EQ(Musik(*gelesen.Komposition), "0:60/1680 1680:62/1680 3360:64/2520 5880:65/3360 9240:-1/3360");
}

TEST_F(NotenFormTest, ThePageIsDrawnAndAClickOnANoteMovesTheCursorThere) {
    for (Qt::Key taste : {Qt::Key_C, Qt::Key_D, Qt::Key_E}) Tippe(taste);
    TSeitenansicht& seite = *form->Seitenansicht();
    // The page has been painted into its back buffer, and something dark is on it.
    ASSERT_FALSE(seite.GetPuffer().isNull());
    EXPECT_TRUE(HatDunklePixel(seite.GetPuffer()));
    EXPECT_GE(seite.Cursorrechteck().x(), 0);

    TKomposition& k = *form->GetKomposition();
    const T_PS* erster = k.GetErsterPlatz();
    const int cursorVorher = seite.Cursorrechteck().x();
    // The first note's head, where the page painter recorded it.
    const TNotenTreffer* kopf = nullptr;
    for (const TNotenTreffer& t : seite.GetNotenTreffer().Alle())
        if (t.Slice == erster) kopf = &t;
    ASSERT_TRUE(kopf);
    // Clicks the middle of the box recorded for the first note's head.
    QTest::mouseClick(&seite, Qt::LeftButton, {}, QPoint((kopf->Links + kopf->Rechts) / 2, (kopf->Oben + kopf->Unten) / 2));
    EXPECT_EQ(k.GetAktPlatz(), erster);
    // The cursor moved left, back to the first note.
    EXPECT_LT(seite.Cursorrechteck().x(), cursorVorher);
    Tippe(Qt::Key_G);
    // G replaced the first note rather than being inserted: there are still three notes, and the
    // first is now 67.
    EXPECT_EQ(Musik(k), "0:67/3360 3360:62/3360 6720:64/3360");
}

TEST_F(NotenFormTest, ARefusedKeyIsToldAndTheNextOneWorks) {
    Tippe(Qt::Key_C);
    bool wiederholt = false;
    // Bearbeite runs the lambda as an edit. A key typed while the edit runs is refused with "Input
    // to fast", yet the lambda still runs to its end.
    form->GetFenster().Bearbeite({"Test"}, [&](TKomposition&) {
        Tippe(Qt::Key_D);
        wiederholt = true;
    });
    EXPECT_TRUE(wiederholt);
    EXPECT_EQ(meldungen, std::vector<std::string>{"Input to fast"});
    Tippe(Qt::Key_E);
    // D was never entered, so E follows C directly at 3360.
    EXPECT_EQ(Musik(*form->GetKomposition()), "0:60/3360 3360:64/3360");
}

TEST_F(NotenFormTest, PageTabsTurnThePagesAndTheZoomScalesThePage) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(4);
    // 160 bars in four voices, enough for more than one page.
    vorgabe.Takte = 160;
    form->SetKomposition(ErzeugeNeueKomposition(vorgabe));
    TNotenfenster& fenster = form->GetFenster();
    QTabBar& seiten = *form->Seitenregister();
    ASSERT_GT(fenster.GetAnzSeiten(), 1);
    // One tab per page. Tab indices start at 0 and GetSeite counts from 1, so tab 1 is page 2.
    EXPECT_EQ(seiten.count(), fenster.GetAnzSeiten());
    EXPECT_EQ(seiten.currentIndex(), 0);
    seiten.setCurrentIndex(1);
    EXPECT_EQ(fenster.GetSeite(), 2);
    // Turning the page from the window moves the tab as well.
    fenster.BlaetterzurSeite(1);
    EXPECT_EQ(seiten.currentIndex(), 0);

    const int breite100 = form->Seitenansicht()->GetPuffer().width();
    ASSERT_TRUE(fenster.SetZoom(200));
    // Zoom 200 is expected to double the buffer width, allowing 2 pixels for rounding.
    EXPECT_NEAR(form->Seitenansicht()->GetPuffer().width(), 2 * breite100, 2);

    // Ctrl and the wheel step the zoom down.
    QWheelEvent rad(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->Seitenansicht(), &rad);
    EXPECT_EQ(fenster.GetZoom(), 150);
}

TEST_F(NotenFormTest, ThePartExtractChoiceListsTheLayoutGroupsAndLaysTheScoreOutInTheChosenOne) {
    EXPECT_FALSE(form->Auszugwahl()->isVisibleTo(form.get())); // only the full score
    auto k = EinTakt();
    // The first new layout group gets number 1, while 0 stays current.
    const int gruppe = k->NeueLayoutgruppe();
    ASSERT_EQ(gruppe, 1);
    k->GetLayoutgruppe(gruppe)->Name = "Chor";
    k->SetAktLayoutNr(0);
    form->SetKomposition(std::move(k));
    QComboBox& wahl = *form->Auszugwahl();
    ASSERT_EQ(wahl.count(), 2);
    EXPECT_EQ(wahl.itemText(1), QStringLiteral("Chor"));
    EXPECT_TRUE(wahl.isVisibleTo(form.get()));
    // Emitting activated stands in for the user's choice: item 1 lays the score out in group 1,
    // and item 0 returns to group 0.
    emit wahl.activated(1);
    EXPECT_EQ(form->GetKomposition()->GetAktLayoutNr(), 1);
    emit wahl.activated(0);
    EXPECT_EQ(form->GetKomposition()->GetAktLayoutNr(), 0);
}

TEST_F(NotenFormTest, TheVoicePageStoresAVoicesDefinitionAsAnUndoableEdit) {
    TStimmseite& seite = *form->Stimmseite();
    // The composition has one voice, so the list has one entry.
    ASSERT_EQ(seite.Stimmwahl()->count(), 1);
    seite.Namensfeld()->setText(QStringLiteral("Flöte"));
    seite.Kanalfeld()->setValue(5);
    // The button named Uebernehmen stores name and channel as one edit.
    QTest::mouseClick(seite.findChild<QPushButton*>(QStringLiteral("Uebernehmen")), Qt::LeftButton);
    const TStimmInfo& info = *form->GetKomposition()->GetStimmInfo(1);
    EXPECT_EQ(info.Name, "Flöte");
    EXPECT_EQ(info.MidiKanal, 5);
    EXPECT_TRUE(form->GetFenster().IstFormZuSpeichern());
    // The voice list shows the new name.
    EXPECT_TRUE(seite.Stimmwahl()->currentText().contains(QStringLiteral("Flöte")));

    seite.Namensfeld()->clear();
    // An empty name is refused: Uebernehmen returns false, gives one message and keeps the stored
    // name.
    EXPECT_FALSE(seite.Uebernehmen());
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(form->GetKomposition()->GetStimmInfo(1)->Name, "Flöte");
}

TEST_F(NotenFormTest, AClickOnTheTitleOpensTheTitleTextsWhichAreStoredAsAnEdit) {
    TSeitenansicht& seite = *form->Seitenansicht();
    // The point halfway across the page and 10 pixels down must lie in the title area.
    ASSERT_TRUE(seite.IstTitelbereich(QPoint(seite.width() / 2, 10)));
    QTest::mouseClick(&seite, Qt::LeftButton, {}, QPoint(seite.width() / 2, 10));
    TTitelformular& titel = *form->Titelformular();
    EXPECT_TRUE(titel.isVisible());
    // The text field opens with the first title line.
    EXPECT_EQ(titel.Titelfeld()->toPlainText().toStdString(), form->GetKomposition()->Titel.GetZeilen().at(0));

    titel.Titelfeld()->setPlainText(QStringLiteral("Abendlied\nzu vier Stimmen"));
    QTest::mouseClick(titel.findChild<QPushButton*>(QStringLiteral("TitelUebernehmen")), Qt::LeftButton);
    // Each line of the text field becomes one title line.
    EXPECT_EQ(form->GetKomposition()->Titel.GetZeilen(), (std::vector<std::string>{"Abendlied", "zu vier Stimmen"}));
    EXPECT_TRUE(form->GetFenster().IstFormZuSpeichern());
    EXPECT_FALSE(titel.Uebernehmen()); // nothing changed since
}

TEST_F(NotenFormTest, AClickMarksASymbolAndDraggingItMovesIt) {
    // Home brings the cursor back to the first note.
    for (Qt::Key taste : {Qt::Key_C, Qt::Key_D, Qt::Key_Home}) Tippe(taste);
    TKomposition& k = *form->GetKomposition();
    // The fermata is attached to the first slice directly in the model. The redraw then records
    // its box on the page.
    TSymbolListe* fermate = SymbolAnhaengen(k.GetErsterPlatz(), Symbolart::Fermate, 0, 0);
    ASSERT_NE(fermate, nullptr);
    form->GetFenster().ZeichneNachStrukturAenderung();
    TSeitenansicht& seite = *form->Seitenansicht();
    const TSymbolTreffer* box = nullptr;
    for (const TSymbolTreffer& t : seite.GetSymbolTreffer().Alle())
        if (t.Symbol == fermate) box = &t;
    ASSERT_TRUE(box);
    const QPoint mitte((box->Box.Links + box->Box.Rechts) / 2, (box->Box.Oben + box->Box.Unten) / 2);
    QTest::mouseClick(&seite, Qt::LeftButton, {}, mitte);
    // A click in the middle of the box selects the symbol, and the page shows a selection
    // rectangle.
    EXPECT_EQ(form->GetFenster().GetSymbolauswahl().Symbol, fermate);
    EXPECT_FALSE(seite.Symbolrechteck().isNull());

    const int32_t x = GetSymbolX(*fermate, 0);
    // Press, then release 20 pixels to the right with no moves in between; the symbol's x at index
    // 0 grows by the same 20.
    QTest::mousePress(&seite, Qt::LeftButton, {}, mitte);
    QTest::mouseRelease(&seite, Qt::LeftButton, {}, mitte + QPoint(20, 0));
    EXPECT_EQ(GetSymbolX(*fermate, 0), x + 20);
    EXPECT_TRUE(form->GetFenster().IstFormZuSpeichern());
}
} // namespace

namespace {
// The register question is a real Yes/No dialog of the window: No keeps the
// note out, Yes enters it; the question names the voice.
TEST_F(NotenFormTest, TheRegisterQuestionAsksInADialogAndNoKeepsTheNoteOut) {
    // The range check is on, and voice 1's highest pitch is set to 65.
    TNotenForm::Fensteroptionen().Stimmumfangpruefung = true;
    form->GetKomposition()->GetStimmInfo(1)->Tonlage.Hoechster = 65;
    QString gefragt;
    // The real message box is answered with No while Shift+C is typed.
    MitDialogantwort(
        [&](QWidget* dialog) {
            auto* frage = qobject_cast<QMessageBox*>(dialog);
            ASSERT_TRUE(frage);
            gefragt = frage->text();
            frage->button(QMessageBox::No)->click();
        },
        [&] { Tippe(Qt::Key_C, Qt::ShiftModifier); });
    EXPECT_TRUE(
        gefragt.contains(QString::fromStdString(form->GetKomposition()->GetStimmInfo(1)->Name)))
        << gefragt.toStdString();
    // With No, voice 1 stays empty.
    EXPECT_EQ(Musik(*form->GetKomposition()), "");

    std::vector<QString> fragen;
    // From here on, the question hook answers yes without a dialog.
    form->SetzeFrage([&](const QString& text) {
        fragen.push_back(text);
        return true;
    });
    Tippe(Qt::Key_C, Qt::ShiftModifier);
    Tippe(Qt::Key_D);
    // 72 asks again; 62 is within 65 and asks nothing.
    EXPECT_EQ(fragen, std::vector<QString>{gefragt}) << "only the note out of range asks";
    EXPECT_EQ(Musik(*form->GetKomposition()), "0:72/3360 3360:62/3360");
    // The option is set back because Fensteroptionen is shared.
    TNotenForm::Fensteroptionen().Stimmumfangpruefung = false;
}

// Space and Enter do what the options say; playback and the note dialog the
// program does not have yet are said to be missing instead of doing nothing.
TEST_F(NotenFormTest, SpaceEntersARestOnlyWithTheOptionOrCtrlAndOtherwiseSaysWhatIsMissing) {
    std::vector<QString> fehlt;
    // NichtVerfuegbar carries the name of the missing command.
    QObject::connect(form.get(), &TNotenForm::NichtVerfuegbar,
                     [&](const QString& befehl) { fehlt.push_back(befehl); });
    TNotenForm::Fensteroptionen().PausenMitLeertaste = false;
    Tippe(Qt::Key_C);
    Tippe(Qt::Key_Space);
    // With the option off, Space asks for Play / Stop and Return for the note dialog; neither
    // enters anything.
    Tippe(Qt::Key_Return);
    EXPECT_EQ(Musik(*form->GetKomposition()), "0:60/3360");
    EXPECT_EQ(fehlt,
              (std::vector<QString>{QStringLiteral("Play / Stop"), QStringLiteral("Notendialog")}));
    // Ctrl+Space enters a rest even with the option off. With the option on, plain Space enters a
    // second rest, and nothing more is reported missing.
    Tippe(Qt::Key_Space, Qt::ControlModifier);
    TNotenForm::Fensteroptionen().PausenMitLeertaste = true;
    Tippe(Qt::Key_Space);
    EXPECT_EQ(Musik(*form->GetKomposition()), "0:60/3360 3360:-1/3360 6720:-1/3360");
    EXPECT_EQ(fehlt.size(), 2u);
    TNotenForm::Fensteroptionen().PausenMitLeertaste = false;
}
} // namespace
