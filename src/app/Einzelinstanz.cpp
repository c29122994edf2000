/*
 * Decides at start whether this process becomes the first instance or hands a file to the running
 * one. Starte probes the socket name. If a server answers, Uebergib writes the absolute path into
 * the settings store and sends a fixed line, then waits for a fixed reply. Otherwise Lausche
 * starts the server. On that side NimmVerbindungAn reads the line, loads the stored path, replies
 * and emits DateiUebergeben. The path travels through the settings store, not the socket, so the
 * store must be written before the line is sent.
 */
#include "app/Einzelinstanz.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/SystemEinstellungen.h"

namespace {
constexpr char Meldung[] = "oeffnen\n";
constexpr char Antwort[] = "ok\n";
constexpr int KurzeWartezeitMs = 300;
} // namespace

QString TEinzelinstanz::StandardName() {
    const QByteArray umgebung = qgetenv("VELMOR_INSTANZ");
    if (!umgebung.isEmpty()) return QString::fromLocal8Bit(umgebung);
    return QStringLiteral("velmor-%1").arg(getuid());
}

TEinzelinstanz::TEinzelinstanz(TSystemEinstellungen& einstellungen, QString name, QObject* eltern)
    : QObject(eltern), einstellungen_(einstellungen), name_(std::move(name)) {}

TEinzelinstanz::~TEinzelinstanz() = default;

TEinzelinstanz::TErgebnis TEinzelinstanz::Starte(const QString& pfad, int wartezeitMs) {
    QLocalSocket probe;
    probe.connectToServer(name_);
    // This is a short probe only: a connection within 300 ms means another instance is listening.
    if (probe.waitForConnected(KurzeWartezeitMs)) {
        probe.disconnectFromServer();
        return Uebergib(pfad, wartezeitMs);
    }
    if (Lausche()) return {TRolle::Erste, {}};
    return {TRolle::Fehler, QStringLiteral("Der Socket %1 ist nicht verfügbar: %2").arg(name_, server_->errorString())};
}

bool TEinzelinstanz::Lausche() {
    server_ = new QLocalServer(this);
    // UserAccessOption limits the socket to the current user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered on the name: a socket file left by an ended instance.
    if (!server_->listen(name_)) {
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &TEinzelinstanz::NimmVerbindungAn);
    return true;
}

TEinzelinstanz::TErgebnis TEinzelinstanz::Uebergib(const QString& pfad, int wartezeitMs) {
    const QString absolut = pfad.isEmpty() ? QString() : QFileInfo(pfad).absoluteFilePath();
    std::string fehler;
    if (!einstellungen_.savePfad(absolut.toStdString(), &fehler))
        return {TRolle::Fehler, QString::fromStdString(fehler)};
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(wartezeitMs)) return {TRolle::Fehler, socket.errorString()};
    socket.write(Meldung);
    if (!socket.waitForBytesWritten(wartezeitMs)) return {TRolle::Fehler, socket.errorString()};
    QByteArray antwort;
    while (!antwort.contains('\n') && socket.waitForReadyRead(wartezeitMs)) antwort += socket.readAll();
    // Any reply other than exactly the answer line counts as failure, including a partial one left
    // after a timeout.
    if (antwort != Antwort)
        return {TRolle::Fehler, QStringLiteral("Das laufende Velmor hat nicht geantwortet.")};
    return {TRolle::Uebergeben, {}};
}

void TEinzelinstanz::NimmVerbindungAn() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Each accepted socket deletes itself once the peer disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Until a whole line is there, the data stays buffered for the next readyRead.
            if (!socket->canReadLine()) return;
            const QByteArray zeile = socket->readLine();
            // A wrong line drops the connection without emitting anything.
            if (zeile != Meldung) {
                socket->disconnectFromServer();
                return;
            }
            const QString pfad = QString::fromStdString(einstellungen_.LoadPfad());
            socket->write(Antwort);
            socket->flush();
            emit DateiUebergeben(pfad);
        });
    }
}
