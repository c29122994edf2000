// Single instance: the first start listens, a later one hands over its path
// through the settings store and the socket; a failed hand-over is reported.
#include <future>
#include <random>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Einzelinstanz.h"
#include "app/QtUmgebung.h"

namespace {
// A server name drawn at random for each fixture, so tests and parallel runs never meet each
// other's listening instance.
QString EinmaligerName() {
    std::random_device zufall;
    return QStringLiteral("velmor-test-%1").arg(zufall());
}

class EinzelinstanzTest : public ::testing::Test {
  protected:
    void SetUp() override { Anwendung(); }
    TTestordner ordner;
    // Two settings objects on the same test folder stand for the stores of the first and the
    // second start.
    TSystemEinstellungen ersteEinstellungen{TestOrte(ordner.Pfad())};
    TSystemEinstellungen zweiteEinstellungen{TestOrte(ordner.Pfad())};
    QString name = EinmaligerName();
};

// Runs the second start on its own thread while this thread serves the first.
TEinzelinstanz::TErgebnis ZweiterStart(TSystemEinstellungen& einstellungen, const QString& name, const QString& pfad,
                                       int wartezeitMs) {
    // The second start blocks while it connects and waits, so it runs on its own thread; both
    // lambdas capture by reference, which holds because get() is reached before this function
    // returns.
    auto ergebnis = std::async(std::launch::async, [&] {
        TEinzelinstanz zweite(einstellungen, name);
        return zweite.Starte(pfad, wartezeitMs);
    });
    // qWaitFor keeps this thread's event loop running, so the first instance can accept and read
    // the hand-over; the wait ends after 15 seconds at most.
    const bool fertig = QTest::qWaitFor(
        [&] { return ergebnis.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 15000);
    EXPECT_TRUE(fertig);
    return ergebnis.get();
}
} // namespace

TEST_F(EinzelinstanzTest, SecondStartHandsItsAbsolutePathToTheFirst) {
    TEinzelinstanz erste(ersteEinstellungen, name);
    ASSERT_EQ(erste.Starte({}).Rolle, TEinzelinstanz::TRolle::Erste);
    QSignalSpy empfangen(&erste, &TEinzelinstanz::DateiUebergeben);

    const auto zweite = ZweiterStart(zweiteEinstellungen, name, QStringLiteral("relativ/Choral.vlm"), 5000);

    EXPECT_EQ(zweite.Rolle, TEinzelinstanz::TRolle::Uebergeben) << zweite.Fehler.toStdString();
    ASSERT_TRUE(empfangen.count() == 1 || empfangen.wait(5000));
    // The relative path arrives resolved against the test process's current directory.
    EXPECT_EQ(empfangen.at(0).at(0).toString(), QFileInfo(QStringLiteral("relativ/Choral.vlm")).absoluteFilePath());
    // The first instance's settings store holds the same path that the signal carried.
    EXPECT_EQ(ersteEinstellungen.LoadPfad(), empfangen.at(0).at(0).toString().toStdString());
}

TEST_F(EinzelinstanzTest, ARunningInstanceThatDoesNotAnswerIsReportedAsAFailedHandOver) {
    // A plain server that listens under the name but never answers.
    QLocalServer stumm;
    ASSERT_TRUE(stumm.listen(name));
    const auto zweite = ZweiterStart(zweiteEinstellungen, name, QStringLiteral("/a/b.vlm"), 300);
    EXPECT_EQ(zweite.Rolle, TEinzelinstanz::TRolle::Fehler);
    EXPECT_FALSE(zweite.Fehler.isEmpty());
}

TEST_F(EinzelinstanzTest, APathThatCannotBeStoredIsReportedAndNothingIsSent) {
    TEinzelinstanz erste(ersteEinstellungen, name);
    ASSERT_EQ(erste.Starte({}).Rolle, TEinzelinstanz::TRolle::Erste);
    QSignalSpy empfangen(&erste, &TEinzelinstanz::DateiUebergeben);
    // The line break keeps the path out of the settings store, so this start reports an error.
    const auto zweite = ZweiterStart(zweiteEinstellungen, name, QStringLiteral("/a/zeile\numbruch.vlm"), 2000);
    EXPECT_EQ(zweite.Rolle, TEinzelinstanz::TRolle::Fehler);
    // A good hand-over afterwards arrives; had the failed one sent anything,
    // it would have arrived before it.
    const auto danach = ZweiterStart(zweiteEinstellungen, name, QStringLiteral("/a/gut.vlm"), 2000);
    ASSERT_EQ(danach.Rolle, TEinzelinstanz::TRolle::Uebergeben) << danach.Fehler.toStdString();
    ASSERT_TRUE(empfangen.count() >= 1 || empfangen.wait(5000));
    ASSERT_EQ(empfangen.count(), 1);
    EXPECT_EQ(empfangen.at(0).at(0).toString(), QStringLiteral("/a/gut.vlm"));
}

TEST_F(EinzelinstanzTest, ASocketFileLeftByAnEndedInstanceIsTakenOver) {
    // On Unix QLocalServer keeps its socket file under the temp folder with the server name; a
    // plain file is left at that place before the start.
    const QString datei = QDir::tempPath() + "/" + name;
    QFile uebrig(datei);
    ASSERT_TRUE(uebrig.open(QIODevice::WriteOnly));
    uebrig.close();
    TEinzelinstanz neue(ersteEinstellungen, name);
    EXPECT_EQ(neue.Starte({}).Rolle, TEinzelinstanz::TRolle::Erste);
    QLocalSocket probe;
    probe.connectToServer(name);
    // Connecting proves that the new instance really listens under the taken-over name.
    EXPECT_TRUE(probe.waitForConnected(2000));
}
