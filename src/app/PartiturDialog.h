#pragma once
// "Partitur zusammenstellen": the voices of a new score (up to four, each with
// its name, whether it opens a block of its own, shares the staff of the voice
// before it, or is a vocal part) and the first bars: time signature, number
// of bars, key signature and tempo.
#include <array>

#include <QDialog>

#include "app/Komponentenliste.h"
#include "model/NeueKomposition.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

class TPartiturDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int Zeilen = 4;
    // `takte` and `vorzeichen`: the settings' presets for a new score.
    TPartiturDialog(QWidget* eltern, int takte = 4, int vorzeichen = 0);

    // The composition to create from the choices; only checked voices count.
    TNeueKompositionsVorgabe Vorgabe() const;
    const TKomponentenliste& Komponenten() const { return komponenten_; }

    struct TStimmzeile {
        QCheckBox* an;
        QLineEdit* name;
        QCheckBox* eigenerBlock;
        QCheckBox* polyphon;
        QCheckBox* gesang;
    };
    const std::array<TStimmzeile, Zeilen>& Stimmzeilen() const { return zeilen_; }
    QComboBox* Taktartwahl() const { return taktart_; }
    QSpinBox* Taktzahl() const { return takte_; }

  private:
    void BaueStimmzeilen(class QGridLayout* raster);
    void BaueTaktwahl(class QFormLayout* formular);
    void AktualisiereOk();

    TKomponentenliste komponenten_;
    std::array<TStimmzeile, Zeilen> zeilen_{};
    QComboBox* taktart_ = nullptr;
    QSpinBox* takte_ = nullptr;
    QSpinBox* vorzeichen_ = nullptr;
    QSpinBox* tempo_ = nullptr;
    class QPushButton* ok_ = nullptr;
};
