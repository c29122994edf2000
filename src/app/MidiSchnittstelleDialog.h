#pragma once
// The MIDI interface window ("Schnittstelle"): shows what TDLGMidiSchnittstelle
// holds and hands every user action to it. OK and Cancel end the logic too;
// while a test note sounds they wait until the test is over, so that the test
// cannot close a port the dialog has just reopened.
#include <array>

#include <QDialog>

#include "app/Komponentenliste.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TDLGMidiSchnittstelle;

class TMidiSchnittstelleDialog : public QDialog {
    Q_OBJECT
  public:
    // logik must have been opened (Oeffnen) and outlive the dialog.
    TMidiSchnittstelleDialog(TDLGMidiSchnittstelle& logik, QWidget* eltern);
    const TKomponentenliste& Komponenten() const { return komponenten_; }

    void done(int ergebnis) override;

  private:
    struct TPortzeile {
        QLabel* beschriftung = nullptr;
        QComboBox* geraet = nullptr;
        QCheckBox* an = nullptr;
        QCheckBox* garr = nullptr;
        QPushButton* test = nullptr;
    };

    void BauePortzeile(int platz, class QGridLayout* raster);
    void Zeigen();
    void ZeigePort(int platz);
    void Testen(int platz);

    TDLGMidiSchnittstelle& logik_;
    TKomponentenliste komponenten_;
    QComboBox* eingang_ = nullptr;
    std::array<TPortzeile, 2> zeilen_{};
    QSpinBox* synchronisation_ = nullptr;
    bool testLaeuft_ = false;
    int ausstehend_ = -1; // the result asked for while a test note sounded
};
