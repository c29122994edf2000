#pragma once
// One running Velmor per user. The first start listens on a local socket named
// after the user; a later start stores its file path under vlmfile/Param1 of
// the settings' registry store, tells the first over the socket, waits for its
// answer and ends. The first reads the path from the store and opens the file.
#include <functional>
#include <string>

#include <QObject>
#include <QString>

class QLocalServer;
class TSystemEinstellungen;

class TEinzelinstanz : public QObject {
    Q_OBJECT
  public:
    enum class TRolle { Erste, Uebergeben, Fehler };
    struct TErgebnis {
        TRolle Rolle;
        QString Fehler; // for TRolle::Fehler: why the hand-over failed
    };

    // The socket name: "velmor-" and the user id, unless the environment
    // variable VELMOR_INSTANZ names another (separate sessions, tests).
    static QString StandardName();

    TEinzelinstanz(TSystemEinstellungen& einstellungen, QString name = StandardName(), QObject* eltern = nullptr);
    ~TEinzelinstanz() override;

    // Becomes the first instance, or hands `pfad` (made absolute; may be
    // empty) to the running one. `wartezeitMs` bounds each wait for the
    // running instance.
    TErgebnis Starte(const QString& pfad, int wartezeitMs = 5000);

  signals:
    // The running instance received a path (empty: just come to the front).
    void DateiUebergeben(const QString& pfad);

  private:
    bool Lausche();
    TErgebnis Uebergib(const QString& pfad, int wartezeitMs);
    void NimmVerbindungAn();

    TSystemEinstellungen& einstellungen_;
    QString name_;
    QLocalServer* server_ = nullptr;
};
