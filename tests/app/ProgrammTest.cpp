// The program itself, started as a separate process on the offscreen
// platform: a second start hands its file to the running Velmor, and a missing
// language folder ends the start with a clear message.
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Einzelinstanz.h"
#include "app/Mainform.h"
#include "app/NotenForm.h"
#include "app/QtUmgebung.h"
#include "app/Sprachen.h"
#include "app/Textnummern.h"
#include "files/Partiturdatei.h"
#include "model/NeueKomposition.h"
#include "model/Sprachtexte.h"

namespace {
// Every wait in these tests gives up after 20 s.
constexpr int GrenzeMs = 20000;

class ProgrammTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Anwendung();
        // The process id keeps parallel runs from sharing an instance name.
        name = QStringLiteral("velmor-prozesstest-%1").arg(QCoreApplication::applicationPid());
    }
    // Environment for a started Velmor: offscreen platform, the fixture's instance name, and
    // config, data and home inside the test folder.
    QProcessEnvironment Umgebung() const {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("VELMOR_INSTANZ"), name);
        const QString basis = QString::fromStdString(ordner.Pfad().string());
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), basis + "/config");
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), basis + "/data");
        umgebung.insert(QStringLiteral("HOME"), basis);
        return umgebung;
    }
    // Writes a fresh two-voice score named datei into the test folder and returns its path.
    QString Partitur(const std::string& datei) const {
        const auto pfad = ordner.Pfad() / datei;
        SpeichereKomposition(pfad, *ErzeugeNeueKomposition(StandardVorgabe(2)));
        return QString::fromStdString(pfad.string());
    }
    // Starts velmor and waits (serving this process's events) until it ends.
    static bool LaufeBisEnde(QProcess& prozess) {
        // Polls while serving this process's events; returns false if the process still runs after
        // GrenzeMs.
        return QTest::qWaitFor([&] { return prozess.state() == QProcess::NotRunning; }, GrenzeMs);
    }

    TTestordner ordner;
    QString name;
};
} // namespace

TEST_F(ProgrammTest, SecondStartHandsItsFileToTheRunningProgramWhichOpensIt) {
    Sprachen().Laden(Sprachtexte().Sprachverzeichnis());
    TSystemEinstellungen einstellungen(TestOrte(ordner.Pfad()));
    TMainform hauptfenster(einstellungen, nullptr,
                           [](const std::string& pfad) { return LadeKomposition(pfad); });
    TEinzelinstanz instanz(einstellungen, name);
    // No one else holds the name, so this test process takes the first role and serves it itself.
    ASSERT_EQ(instanz.Starte({}).Rolle, TEinzelinstanz::TRolle::Erste);
    // Queued, so the handoff reaches the main window only when the event loop runs, which the
    // qWaitFor below provides.
    QObject::connect(&instanz, &TEinzelinstanz::DateiUebergeben, &hauptfenster, &TMainform::DateiUebergeben,
                     Qt::QueuedConnection);

    const QString datei = Partitur("Uebergabe.vlm");
    QProcess zweiter;
    zweiter.setProcessEnvironment(Umgebung());
    zweiter.start(QStringLiteral(VELMOR_APP_PATH), {datei});
    ASSERT_TRUE(LaufeBisEnde(zweiter));
    EXPECT_EQ(zweiter.exitCode(), 0) << zweiter.readAllStandardError().toStdString();
    // The second start prints the text Uebergeben on stdout and ends with 0.
    EXPECT_TRUE(QString::fromUtf8(zweiter.readAllStandardOutput()).contains(QString::fromStdString(Text(Textnr::Uebergeben))));

    // Waits until the handed file has become the window's one score window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hauptfenster.Notenfenster().size() == 1; }, GrenzeMs));
    EXPECT_EQ(hauptfenster.AktivesNotenfenster()->Titel(), "Uebergabe.vlm");
}

TEST_F(ProgrammTest, ProgramStartedOnAFileServesTheNextStart) {
    QProcess erster;
    erster.setProcessEnvironment(Umgebung());
    erster.start(QStringLiteral(VELMOR_APP_PATH), {Partitur("Erster.vlm")});
    ASSERT_TRUE(erster.waitForStarted(GrenzeMs));
    const bool lauscht = QTest::qWaitFor(
        [&] {
            // A new socket on each poll. Connecting within 100 ms shows the first program is
            // listening on the name; its exit also ends the wait.
            QLocalSocket probe;
            probe.connectToServer(name);
            return probe.waitForConnected(100) || erster.state() == QProcess::NotRunning;
        },
        GrenzeMs);
    ASSERT_TRUE(lauscht && erster.state() == QProcess::Running) << erster.readAllStandardError().toStdString();

    QProcess zweiter;
    zweiter.setProcessEnvironment(Umgebung());
    zweiter.start(QStringLiteral(VELMOR_APP_PATH), {Partitur("Zweiter.vlm")});
    ASSERT_TRUE(LaufeBisEnde(zweiter));
    EXPECT_EQ(zweiter.exitCode(), 0) << zweiter.readAllStandardError().toStdString();
    // The second start ended with 0 while the first keeps running.
    EXPECT_EQ(erster.state(), QProcess::Running);

    erster.terminate();
    // terminate asks the program to end; if it has not ended within GrenzeMs, it is killed and
    // awaited again.
    EXPECT_TRUE(LaufeBisEnde(erster) || (erster.kill(), LaufeBisEnde(erster)));
}

TEST_F(ProgrammTest, MissingLanguageFolderEndsTheStartWithAMessage) {
    QProcessEnvironment umgebung = Umgebung();
    // The resources point to a folder that does not exist.
    umgebung.insert(QStringLiteral("VELMOR_RESOURCES"), QString::fromStdString((ordner.Pfad() / "fehlt").string()));
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(VELMOR_APP_PATH), {});
    ASSERT_TRUE(LaufeBisEnde(prozess));
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    // A missing language folder is a normal exit with code 1, and stderr names the Sprachordner.
    EXPECT_EQ(prozess.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(prozess.readAllStandardError()).contains(QStringLiteral("Sprachordner")));
}

TEST_F(ProgrammTest, UnknownOptionIsAUsageError) {
    QProcess prozess;
    prozess.setProcessEnvironment(Umgebung());
    prozess.start(QStringLiteral(VELMOR_APP_PATH), {QStringLiteral("--gibtsnicht")});
    ASSERT_TRUE(LaufeBisEnde(prozess));
    // An unknown option ends with exit code 2.
    EXPECT_EQ(prozess.exitCode(), 2);
}
