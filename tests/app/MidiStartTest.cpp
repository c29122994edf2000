// The MIDI devices at start: the saved devices are opened, and without any
// device the program starts, says once that there is no MIDI output and works.
#include <algorithm>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Mainform.h"
#include "app/NotenForm.h"
#include "app/QtUmgebung.h"
#include "app/Seitenansicht.h"
#include "app/Sprachen.h"
#include "app/fenster/Fensteroptionen.h"
#include "midi/Ausgabeports.h"
#include "midi/Eingabeton.h"
#include "midi/Geraetewahl.h"
#include "midi/LoopbackBackend.h"
#include "midi/MidiInput.h"
#include "model/Komposition.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"
#include "model/Slice.h"
#include "model/Sprachtexte.h"
#include "platform/midi/SystemMidi.h"

namespace {
// Fixture for the MIDI start. Each test builds its settings in its own temporary folder, then
// Starte hands a device backend to a fresh main window and collects every message the window would
// show.
class MidiStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The QApplication must exist before languages, settings or widgets are made.
        Anwendung();
        Sprachen().Laden(Sprachtexte().Sprachverzeichnis());
        // TestOrte puts every settings path below the fixture's temporary folder, so the machine's
        // own settings are neither read nor changed.
        einstellungen = std::make_unique<TSystemEinstellungen>(TestOrte(ordner.Pfad()));
        einstellungen->SystemEinstellungenLaden();
    }
    // The window gets the devices; they outlive it.
    TMainform& Starte(std::unique_ptr<TMidiBackend> geraete) {
        backend = std::move(geraete);
        fenster = std::make_unique<TMainform>(*einstellungen, nullptr, nullptr);
        // The hook is set before StarteMidi, so a message given while the devices are opened lands
        // in meldungen instead of a dialog.
        fenster->SetzeMeldung([this](const QString& text) { meldungen.push_back(text); });
        fenster->StarteMidi(*backend);
        return *fenster;
    }

    TTestordner ordner;
    std::unique_ptr<TSystemEinstellungen> einstellungen;
    // Declared before fenster: members are destroyed in reverse order, so the window goes first
    // and the backend it uses outlives it.
    std::unique_ptr<TMidiBackend> backend;
    std::unique_ptr<TMainform> fenster;
    std::vector<QString> meldungen;
};

TEST_F(MidiStartTest, WithoutAnyDeviceTheWindowSaysOnceThereIsNoOutputAndStillWorks) {
    // The system MIDI is asked for with a soundfont path that does not exist in the fresh folder;
    // its Geraete become the window's backend.
    TMainform& f = Starte(ErzeugeSystemMidi(ordner.Pfad() / "fehlt.sf2", false, false).Geraete);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], QString::fromUtf8(KeineMidiAusgabe));
    ASSERT_NE(f.MidiEingang(), nullptr);
    EXPECT_FALSE(f.MidiEingang()->IstOffen());
    // Every one of the AnzahlPorts outputs must have stayed closed; a failure prints the index.
    for (int index = 0; index < TAusgabeports::AnzahlPorts; ++index)
        EXPECT_FALSE(f.Ausgabeports()->Ausgang(index)->IstOffen()) << index;
    // Making a score form still succeeds, which is what "still works" means here.
    EXPECT_NE(f.ErzeugeMDIForm(nullptr), nullptr);
}

TEST_F(MidiStartTest, SavedDevicesAreOpenedAndTheInputStarted) {
    // Saved choice: port 1 (index 0) is Synth B, the second loopback output, and the input is
    // Keyboard B, the second loopback input.
    einstellungen->Ports()[0].Name = "Synth B";
    einstellungen->Eingabegeraet = "Keyboard B";
    auto loopback = std::make_unique<TLoopbackBackend>(std::vector<std::string>{"Synth A", "Synth B"},
                                                       std::vector<std::string>{"Keyboard A", "Keyboard B"});
    TLoopbackBackend& geraete = *loopback;
    TMainform& f = Starte(std::move(loopback));
    EXPECT_TRUE(meldungen.empty());
    TMidiOutput* port1 = f.Ausgabeports()->Ausgang(0);
    EXPECT_TRUE(port1->IstOffen());
    EXPECT_EQ(port1->GetProductName(), "Synth B");
    // Port 2 had no saved device. It is expected to get the one left over, Synth A, and to have
    // that name written back into the settings.
    EXPECT_EQ(einstellungen->Ports()[1].Name, "Synth A");
    EXPECT_TRUE(f.Ausgabeports()->Ausgang(1)->IstOffen());
    ASSERT_TRUE(f.MidiEingang()->IstOffen());
    EXPECT_EQ(f.MidiEingang()->GetProductName(), "Keyboard B");
    // Started: what the keyboard plays reaches the window's input.
    geraete.Spielen(1, {0x90, 60, 100});
    // Polls for up to 5 s while serving events, rather than expecting the message to be pending at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.MidiEingang()->PendingCount() > 0; }, 5000));
}

TEST_F(MidiStartTest, AnMpuDeviceIsNotTheFallbackForPortOne) {
    // "weg" is not among the loopback outputs, so port 1 must fall back to another device. The
    // first one listed is the MPU device, which must be passed over for Synth A.
    einstellungen->Ports()[0].Name = "weg";
    TMainform& f = Starte(std::make_unique<TLoopbackBackend>(std::vector<std::string>{"MPU-401 Uart", "Synth A"},
                                                             std::vector<std::string>{}));
    EXPECT_EQ(f.Ausgabeports()->Ausgang(0)->GetProductName(), "Synth A");
    // The fallback is stored in the settings as port 1's new name.
    EXPECT_EQ(einstellungen->Ports()[0].Name, "Synth A");
    EXPECT_TRUE(meldungen.empty());
}

// The program itself, with the machine's devices and the synthesiser left out.
TEST(MidiProgrammstartTest, ProgramWithoutMidiStartsAndSaysSoOnce) {
    // This test has no fixture, so it makes its own QApplication and temporary folder.
    Anwendung();
    TTestordner ordner;
    const QString basis = QString::fromStdString(ordner.Pfad().string());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The process id in the instance name keeps this run apart from any other running program.
    umgebung.insert(QStringLiteral("VELMOR_INSTANZ"),
                    QStringLiteral("velmor-miditest-%1").arg(QCoreApplication::applicationPid()));
    // Config, data and home all point into the temporary folder, so the started program sees no
    // saved settings.
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), basis + "/config");
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), basis + "/data");
    umgebung.insert(QStringLiteral("HOME"), basis);
    // System MIDI is switched off and the soundfont points at a missing file: these are the two
    // parts the comment above leaves out.
    umgebung.insert(QStringLiteral("VELMOR_SYSTEM_MIDI"), QStringLiteral("0"));
    umgebung.insert(QStringLiteral("VELMOR_SOUNDFONT"), basis + "/fehlt.sf2");
    QProcess velmor;
    velmor.setProcessEnvironment(umgebung);
    velmor.start(QStringLiteral(VELMOR_APP_PATH), {QStringLiteral("--new")});
    ASSERT_TRUE(velmor.waitForStarted(20000));
    const QString meldung = QString::fromUtf8(KeineMidiAusgabe);
    QString fehlerausgabe;
    // The start's messages are all written before the window's event loop runs.
    const bool gemeldet = QTest::qWaitFor(
        [&] {
            // readAllStandardError empties Qt's buffer, so each poll appends what arrived since
            // the last one. The wait ends at the message or when the program has exited.
            fehlerausgabe += QString::fromUtf8(velmor.readAllStandardError());
            return fehlerausgabe.contains(meldung) || velmor.state() == QProcess::NotRunning;
        },
        20000);
    // Read before the kill: the program must still be running after giving the message, not have
    // ended.
    const bool laeuft = velmor.state() == QProcess::Running;
    velmor.kill();
    velmor.waitForFinished(20000);
    // Output that arrived after the last poll is added, so the count below sees all of stderr.
    fehlerausgabe += QString::fromUtf8(velmor.readAllStandardError());
    EXPECT_TRUE(gemeldet);
    EXPECT_TRUE(laeuft) << fehlerausgabe.toStdString();
    // Exactly one occurrence, so the message is not repeated.
    EXPECT_EQ(fehlerausgabe.count(meldung), 1) << fehlerausgabe.toStdString();
}

// The entered tone sounds on the port and channel of the voice it was typed
// into and is switched off a moment later; with the option off nothing sounds.
TEST_F(MidiStartTest, TheEnteredToneSoundsOnTheVoicesPortAndStopsAMomentLater) {
    einstellungen->Ports()[0].Name = "Synth A";
    // EingabetonSpielen is switched on and automatic backup off for this window.
    einstellungen->Optionen().EingabetonSpielen = true;
    einstellungen->Optionen().AutomatischeSicherung = false;
    auto loopback = std::make_unique<TLoopbackBackend>(
        std::vector<std::string>{"Synth A", "Synth B"}, std::vector<std::string>{});
    TLoopbackBackend& geraete = *loopback;
    TMainform& f = Starte(std::move(loopback));
    auto k = ErzeugeNeueKomposition(StandardVorgabe(2));
    // Voice 2 goes to Synth B, loopback output index 1. Voice 1 keeps port 1's Synth A at index 0.
    k->GetStimmInfo(2)->Ausgangsname = "Synth B";
    TNotenForm* form = f.ErzeugeMDIForm(std::move(k));
    ASSERT_NE(form, nullptr);
    std::vector<QString> fenstermeldungen; // a dialog must not stop the test
    // Both hooks replace dialogs; the question hook always answers yes.
    form->SetzeMeldung([&](const QString& text) { fenstermeldungen.push_back(text); });
    form->SetzeFrage([&](const QString& text) {
        fenstermeldungen.push_back(text);
        return true;
    });
    // True when this exact message is among all those the loopback recorded for output geraet.
    const auto gesendet = [&](int geraet, std::vector<uint8_t> nachricht) {
        const auto alle = geraete.Gesendet(geraet);
        return std::find(alle.begin(), alle.end(), nachricht) != alle.end();
    };
    QTest::keyClick(form->Seitenansicht(), Qt::Key_C);
    // The note-on is already sent when keyClick returns. The note-off must not be there yet, but
    // must follow within 5 s.
    EXPECT_TRUE(gesendet(0, {0x90, 60, TEingabeton::Anschlag}));
    EXPECT_FALSE(gesendet(0, {0x80, 60, 0})) << "the tone sounds for a moment";
    EXPECT_TRUE(QTest::qWaitFor([&] { return gesendet(0, {0x80, 60, 0}); }, 5000));
    // Down moves entry to voice 2, as the expected status 0x91 (channel 2) on output 1 confirms.
    QTest::keyClick(form->Seitenansicht(), Qt::Key_Down);
    QTest::keyClick(form->Seitenansicht(), Qt::Key_D);
    EXPECT_TRUE(gesendet(1, {0x91, 62, TEingabeton::Anschlag}))
        << "voice 2: port of Synth B, channel 2";
    EXPECT_TRUE(QTest::qWaitFor([&] { return gesendet(1, {0x81, 62, 0}); }, 5000));

    // With the window option TonBeiEingabe off, E sends nothing, yet the loop below must still
    // find pitch 64 in voice 2.
    TNotenForm::Fensteroptionen().TonBeiEingabe = false;
    QTest::keyClick(form->Seitenansicht(), Qt::Key_E);
    EXPECT_FALSE(gesendet(1, {0x91, 64, TEingabeton::Anschlag}));
    bool eingetragen = false;
    // Walks every slice from the first and checks whether voice 2 holds a note of pitch 64.
    for (const T_PS* s = form->GetKomposition()->GetErsterPlatz(); s; s = s->Nachfolger())
        eingetragen = eingetragen || (s->GetNote(2) && s->GetNote(2)->GetTonhoehe() == 64);
    EXPECT_TRUE(eingetragen) << "the note is entered all the same";
    EXPECT_TRUE(fenstermeldungen.empty()) << fenstermeldungen.front().toStdString();
}
} // namespace
