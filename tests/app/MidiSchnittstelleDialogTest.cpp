// The MIDI interface window: reached from the MIDI menu and from the
// new-composition dialog, it lists the devices, Cancel restores the port
// table and the devices, OK stores the choice in the settings, and the Test
// button sounds the test note on the chosen device.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/Befehle.h"
#include "app/Formnummern.h"
#include "app/Mainform.h"
#include "app/MidiSchnittstelleDialog.h"
#include "app/NeuDialog.h"
#include "app/QtUmgebung.h"
#include "app/Sprachen.h"
#include "midi/Ausgabeports.h"
#include "midi/LoopbackBackend.h"
#include "midi/MidiInput.h"
#include "midi/MidiSchnittstelle.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"

namespace {
// Each test gets a main form whose MIDI runs on a loopback backend with three outputs and two
// inputs, and whose settings live in a test folder of their own.
class MidiSchnittstelleDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Anwendung();
        // The language lines are loaded before any window is built, so the caption test can
        // compare the dialog against the same lines.
        Sprachen().Laden(Sprachtexte().Sprachverzeichnis());
        // The settings are kept in the test folder, so the OK test can read them back from the
        // same path with a second settings object.
        einstellungen = std::make_unique<TSystemEinstellungen>(TestOrte(ordner.Pfad()));
        einstellungen->SystemEinstellungenLaden();
        // These names are set after loading and override anything the file held; they match
        // loopback outputs 0 and 1 and input 0, which the menu test expects to be preselected.
        einstellungen->Ports()[0].Name = "Synth A";
        einstellungen->Ports()[1].Name = "Synth B";
        einstellungen->Eingabegeraet = "Keyboard A";
        fenster = std::make_unique<TMainform>(*einstellungen, nullptr, nullptr);
        // Messages are collected instead of shown, so tests can check that none, or exactly one,
        // appeared.
        fenster->SetzeMeldung([this](const QString& text) { meldungen.push_back(text); });
        // The MIDI-less test builds its own main form that skips this call.
        fenster->StarteMidi(geraete);
    }
    // Opens the dialog from the MIDI menu and lets `antwort` act on it.
    void MitSchnittstelle(const std::function<void(TMidiSchnittstelleDialog&)>& antwort) {
        MitDialogantwort(
            [&](QWidget* dialog) {
                // qobject_cast yields null for any other dialog, so only the interface dialog
                // reaches `antwort`.
                if (auto* schnittstelle = qobject_cast<TMidiSchnittstelleDialog*>(dialog)) antwort(*schnittstelle);
            },
            [&] { fenster->Aktion(TBefehl::MidiSchnittstelle)->trigger(); });
    }
    static QComboBox* Liste(QWidget& dialog, const char* name) {
        return dialog.findChild<QComboBox*>(QString::fromLatin1(name));
    }
    static QStringList Eintraege(QComboBox* liste) {
        QStringList namen;
        // A null list yields an empty result because of the `liste &&` check, so a missing child
        // fails the comparison instead of crashing.
        for (int i = 0; liste && i < liste->count(); ++i) namen << liste->itemText(i);
        return namen;
    }
    // As if the user picked entry index of the list.
    static void Waehle(QComboBox* liste, int index) {
        liste->setCurrentIndex(index);
        // Qt emits activated only on real user interaction, not on setCurrentIndex, so it is
        // emitted by hand to run the dialog's handling of a user choice.
        emit liste->activated(index);
    }
    // Dereferenced without a check; index 0 is the first output port of the main form.
    TMidiOutput& Port(int index) { return *fenster->Ausgabeports()->Ausgang(index); }

    TTestordner ordner;
    // Output index 2 is "Synth C" and input index 1 is "Keyboard B", the entries the tests pick.
    TLoopbackBackend geraete{{"Synth A", "Synth B", "Synth C"}, {"Keyboard A", "Keyboard B"}};
    std::unique_ptr<TSystemEinstellungen> einstellungen;
    std::unique_ptr<TMainform> fenster;
    std::vector<QString> meldungen;
};

TEST_F(MidiSchnittstelleDialogTest, MenuItemOpensTheDialogWithTheDevicesPreselected) {
    QAction* punkt = fenster->Aktion(TBefehl::MidiSchnittstelle);
    ASSERT_NE(punkt, nullptr);
    EXPECT_TRUE(punkt->isEnabled());
    int gezeigt = 0;
    MitSchnittstelle([&](TMidiSchnittstelleDialog& dialog) {
        ++gezeigt;
        const QStringList ausgaenge{"Synth A", "Synth B", "Synth C"};
        EXPECT_EQ(Eintraege(Liste(dialog, "Eingang")), (QStringList{"Keyboard A", "Keyboard B"}));
        EXPECT_EQ(Eintraege(Liste(dialog, "Ausgang1")), ausgaenge);
        EXPECT_EQ(Eintraege(Liste(dialog, "Ausgang2")), ausgaenge);
        EXPECT_EQ(Liste(dialog, "Ausgang1")->currentText(), "Synth A");
        EXPECT_EQ(Liste(dialog, "Ausgang2")->currentText(), "Synth B");
        EXPECT_EQ(Liste(dialog, "Eingang")->currentText(), "Keyboard A");
        // The dialog holds the devices closed while it is open.
        EXPECT_FALSE(Port(0).IstOffen());
        dialog.reject();
    });
    EXPECT_EQ(gezeigt, 1);
    // Opening and cancelling the dialog raises no message.
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(MidiSchnittstelleDialogTest, ChoiceFourOfTheNewDialogOpensTheInterfaceDialog) {
    int gezeigt = 0;
    MitDialogantwort(
        [&](QWidget* dialog) {
            if (auto* neu = qobject_cast<TNeuDialog*>(dialog)) {
                neu->SetzeWahl(TNeuDialog::MidiSchnittstelle);
                neu->accept();
            } else if (auto* schnittstelle = qobject_cast<TMidiSchnittstelleDialog*>(dialog)) {
                ++gezeigt;
                schnittstelle->reject();
            }
        },
        [&] { fenster->Neu1Click(); });
    EXPECT_EQ(gezeigt, 1);
    // Picking the interface choice in the new dialog opens no note window.
    EXPECT_TRUE(fenster->Notenfenster().empty());
}

TEST_F(MidiSchnittstelleDialogTest, CancelRestoresThePortTableAndReopensThePreviousDevices) {
    const int verzoegerung = einstellungen->Optionen().Synchronisationsverzoegerung;
    MitSchnittstelle([&](TMidiSchnittstelleDialog& dialog) {
        // The choice is written into the port table at once, as the next line checks, so Cancel
        // has to undo it.
        Waehle(Liste(dialog, "Ausgang1"), 2);
        EXPECT_EQ(einstellungen->Ports()[0].Name, "Synth C");
        // The synchronisation delay is changed too, so the test can check that Cancel restores
        // options as well as ports.
        dialog.findChild<QSpinBox*>(QStringLiteral("Synchronisation"))->setValue(verzoegerung + 250);
        dialog.reject();
    });
    EXPECT_EQ(einstellungen->Ports()[0].Name, "Synth A");
    EXPECT_EQ(einstellungen->Ports()[1].Name, "Synth B");
    EXPECT_EQ(einstellungen->Optionen().Synchronisationsverzoegerung, verzoegerung);
    // After Cancel, port 0 is open again on its earlier device, and so is the input.
    EXPECT_TRUE(Port(0).IstOffen());
    EXPECT_EQ(Port(0).GetProductName(), "Synth A");
    EXPECT_TRUE(fenster->MidiEingang()->IstOffen());
}

TEST_F(MidiSchnittstelleDialogTest, OkStoresTheChoiceInTheSettingsAndOpensIt) {
    MitSchnittstelle([&](TMidiSchnittstelleDialog& dialog) {
        Waehle(Liste(dialog, "Ausgang1"), 2);
        Waehle(Liste(dialog, "Eingang"), 1);
        dialog.accept();
    });
    EXPECT_EQ(einstellungen->Ports()[0].Name, "Synth C");
    EXPECT_EQ(einstellungen->Eingabegeraet, "Keyboard B");
    EXPECT_TRUE(Port(0).IstOffen());
    EXPECT_EQ(Port(0).GetProductName(), "Synth C");
    // ASSERT rather than EXPECT, because the next line reads the input's product name.
    ASSERT_TRUE(fenster->MidiEingang()->IstOffen());
    EXPECT_EQ(fenster->MidiEingang()->GetProductName(), "Keyboard B");
    // Written at once: a fresh start reads the new devices.
    TSystemEinstellungen neu(TestOrte(ordner.Pfad()));
    neu.SystemEinstellungenLaden();
    EXPECT_EQ(neu.Ports()[0].Name, "Synth C");
    // Port 1 was not touched in the dialog, so it keeps "Synth B".
    EXPECT_EQ(neu.Ports()[1].Name, "Synth B");
    EXPECT_EQ(neu.Eingabegeraet, "Keyboard B");
}

// Cancel pressed while the note sounds waits for the test to end, so the test
// cannot close the port that Cancel has reopened.
TEST_F(MidiSchnittstelleDialogTest, TestSoundsTheNoteOnTheChosenDeviceAndCancelWaitsForIt) {
    int schritt = 0;
    MitSchnittstelle([&](TMidiSchnittstelleDialog& dialog) {
        // `schritt` counts how often the dialog reaches this callback; only the first time runs
        // the test, and any later time cancels at once.
        if (schritt++ == 0) {
            Waehle(Liste(dialog, "Ausgang1"), 2);
            // Pressed while the test runs its message loop.
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
            dialog.findChild<QPushButton*>(QStringLiteral("Test1"))->click();
        } else {
            dialog.reject();
        }
    });
    // 0x90 is a note-on status byte for channel 1, followed by the test note at velocity 127.
    const std::vector<uint8_t> testton{0x90, TDLGMidiSchnittstelle::Testton, 127};
    // Messages that the loopback received on output 2, "Synth C", the device chosen before Test.
    const auto gesendet = geraete.Gesendet(2);
    EXPECT_NE(std::find(gesendet.begin(), gesendet.end(), testton), gesendet.end());
    EXPECT_GE(geraete.Rueckgesetzt(2), 1); // closing stopped the note
    EXPECT_TRUE(Port(0).IstOffen());
    EXPECT_EQ(Port(0).GetProductName(), "Synth A");
    // Cancel restored the table even though Test used the newly chosen device.
    EXPECT_EQ(einstellungen->Ports()[0].Name, "Synth A");
}

TEST_F(MidiSchnittstelleDialogTest, WithoutMidiStartedTheCommandExplainsWhyInsteadOfOpening) {
    // This main form never calls StarteMidi.
    TMainform ohne(*einstellungen, nullptr, nullptr);
    std::vector<QString> gemeldet;
    ohne.SetzeMeldung([&](const QString& text) { gemeldet.push_back(text); });
    int gezeigt = 0;
    MitDialogantwort(
        [&](QWidget* dialog) {
            ++gezeigt;
            static_cast<QDialog*>(dialog)->reject();
        },
        [&] { ohne.SchnittstelleClick(); }, 2000);
    // No dialog appeared; the command reported a message instead.
    EXPECT_EQ(gezeigt, 0);
    ASSERT_EQ(gemeldet.size(), 1u);
    // The check uses startsWith, so the message may carry more text after language text 283.
    EXPECT_TRUE(gemeldet[0].startsWith(QString::fromStdString(Text(283))));
}

TEST_F(MidiSchnittstelleDialogTest, CaptionsComeFromTheLanguageLines) {
    MitSchnittstelle([&](TMidiSchnittstelleDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), Sprachen().Name(TSprachen::Titelzeile(Formnummer::MidiSchnittstelle)).first);
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Test1"))->toolTip().toStdString(),
                  Sprachen().Hinweis(TSprachen::Zeile(Formnummer::MidiSchnittstelle, 5)).first);
        dialog.reject();
    });
}
} // namespace
