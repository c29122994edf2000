#pragma once
// The new-composition dialog: new score, reopen the most recent file, open a
// file, or the MIDI interface settings.
#include <QDialog>

#include "app/Komponentenliste.h"

class QButtonGroup;

class TNeuDialog : public QDialog {
    Q_OBJECT
  public:
    enum Wahl { NeuePartitur = 0, Zuletzt = 1, OeffneDatei = 2, MidiSchnittstelle = 4 };

    // `zuletzt`: whether there is a most recent file to reopen.
    TNeuDialog(bool zuletzt, QWidget* eltern);
    Wahl GetWahl() const;
    void SetzeWahl(Wahl wahl);
    const TKomponentenliste& Komponenten() const { return komponenten_; }

  private:
    TKomponentenliste komponenten_;
    QButtonGroup* gruppe_ = nullptr;
};
