/*
 * Shows a TDLGMidiSchnittstelle as a dialog: each change the user makes goes straight to the logic
 * object, and Zeigen reads the logic's state back into the widgets. Refills run with signals
 * blocked, so showing a value is not taken for a user's choice. The widgets are recorded in
 * komponenten_ for the language table. Closing while a port test runs is put off: done stores the
 * result and Testen applies it when the test returns.
 */
#include "app/MidiSchnittstelleDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Formnummern.h"
#include "app/Sprachen.h"
#include "midi/MidiSchnittstelle.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Runs with signals blocked, so clearing and refilling the list does not reach the logic.
void Fuellen(QComboBox* liste, const std::vector<std::string>& namen, int auswahl) {
    const QSignalBlocker sperre(liste);
    liste->clear();
    for (const std::string& name : namen) liste->addItem(Q(name));
    liste->setCurrentIndex(auswahl);
}
} // namespace

TMidiSchnittstelleDialog::TMidiSchnittstelleDialog(TDLGMidiSchnittstelle& logik, QWidget* eltern)
    : QDialog(eltern), logik_(logik) {
    setObjectName(QStringLiteral("MidiSchnittstelle"));
    setWindowTitle(QStringLiteral("MIDI-Schnittstelle"));
    auto* raster = new QGridLayout;
    raster->addWidget(komponenten_.Merke(new QLabel(QStringLiteral("Eingabegerät"), this)), 0, 0);
    eingang_ = komponenten_.Merke(new QComboBox(this));
    eingang_->setObjectName(QStringLiteral("Eingang"));
    raster->addWidget(eingang_, 0, 1, 1, 4);
    // activated fires only on a user's choice, not on the refill in Zeigen.
    connect(eingang_, &QComboBox::activated, this, [this](int index) { logik_.WaehleEingang(index); });
    // Two port rows, in grid rows 1 and 2; row 0 holds the input and row 3 the Weiter button.
    for (int platz : {0, 1}) BauePortzeile(platz, raster);

    auto* weiter = komponenten_.Merke(new QPushButton(QStringLiteral("v"), this));
    weiter->setObjectName(QStringLiteral("Weiter"));
    // Weiter changes the logic's state, so the whole dialog is read back afterwards.
    connect(weiter, &QPushButton::clicked, this, [this] {
        logik_.Weiter();
        Zeigen();
    });
    raster->addWidget(weiter, 3, 0);
    raster->addWidget(komponenten_.Merke(new QLabel(QStringLiteral("Synchronisation (ms)"), this)), 4, 0);
    synchronisation_ = komponenten_.Merke(new QSpinBox(this));
    synchronisation_->setObjectName(QStringLiteral("Synchronisation"));
    synchronisation_->setRange(0, TDLGMidiSchnittstelle::HoechsteVerzoegerung);
    // valueChanged also fires on setValue, which is why Zeigen blocks the box before setting the
    // value.
    connect(synchronisation_, &QSpinBox::valueChanged, this, [this](int ms) { logik_.SetzeSynchronisation(ms); });
    raster->addWidget(synchronisation_, 4, 1);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    komponenten_.Merke(knoepfe->button(QDialogButtonBox::Ok));
    komponenten_.Merke(knoepfe->button(QDialogButtonBox::Cancel))->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raster);
    layout->addWidget(knoepfe);
    // Runs after every widget has been recorded. The port labels are not recorded and keep the
    // text Zeigen gives them.
    Sprachen().Uebersetzen(Formnummer::MidiSchnittstelle, komponenten_.Liste(), this);
    Zeigen();
}

void TMidiSchnittstelleDialog::BauePortzeile(int platz, QGridLayout* raster) {
    TPortzeile& zeile = zeilen_[static_cast<size_t>(platz)];
    const QString nummer = QString::number(platz + 1);
    zeile.beschriftung = new QLabel(this); // the port number, set by Zeigen
    zeile.geraet = komponenten_.Merke(new QComboBox(this));
    zeile.geraet->setObjectName(QStringLiteral("Ausgang") + nummer);
    zeile.an = komponenten_.Merke(new QCheckBox(QStringLiteral("An"), this));
    zeile.an->setObjectName(QStringLiteral("An") + nummer);
    zeile.garr = komponenten_.Merke(new QCheckBox(QStringLiteral("garritan"), this));
    zeile.garr->setObjectName(QStringLiteral("Garr") + nummer);
    zeile.test = komponenten_.Merke(new QPushButton(QStringLiteral("Test"), this));
    zeile.test->setObjectName(QStringLiteral("Test") + nummer);
    // After an output is chosen the whole dialog is read back, not only this row.
    connect(zeile.geraet, &QComboBox::activated, this, [this, platz](int index) {
        logik_.WaehleAusgang(platz, index);
        Zeigen();
    });
    // toggled also fires on setChecked, so ZeigePort blocks both boxes while showing the logic's
    // values.
    connect(zeile.an, &QCheckBox::toggled, this, [this, platz](bool an) { logik_.SetzePortAn(platz, an); });
    connect(zeile.garr, &QCheckBox::toggled, this, [this, platz](bool garr) { logik_.SetzeGarr(platz, garr); });
    connect(zeile.test, &QPushButton::clicked, this, [this, platz] { Testen(platz); });
    const int reihe = platz + 1;
    raster->addWidget(zeile.beschriftung, reihe, 0);
    raster->addWidget(zeile.geraet, reihe, 1);
    raster->addWidget(zeile.an, reihe, 2);
    raster->addWidget(zeile.garr, reihe, 3);
    raster->addWidget(zeile.test, reihe, 4);
}

void TMidiSchnittstelleDialog::Zeigen() {
    Fuellen(eingang_, logik_.Eingabeliste(), logik_.Eingabeauswahl());
    for (int platz : {0, 1}) ZeigePort(platz);
    const QSignalBlocker sperre(synchronisation_);
    synchronisation_->setValue(logik_.Synchronisation());
}

// Only the first pair's devices can be chosen; the others show their port's
// device.
void TMidiSchnittstelleDialog::ZeigePort(int platz) {
    TPortzeile& zeile = zeilen_[static_cast<size_t>(platz)];
    zeile.beschriftung->setText(Q(logik_.Beschriftung(platz)));
    // When the lists cannot be edited, the list holds only the port's own name, at index 0, and is
    // disabled below.
    if (logik_.ListenEditierbar())
        Fuellen(zeile.geraet, logik_.Ausgabeliste(platz), logik_.Ausgabeauswahl(platz));
    else
        Fuellen(zeile.geraet, {logik_.Portname(platz)}, 0);
    zeile.geraet->setEnabled(logik_.ListenEditierbar());
    const QSignalBlocker sperreAn(zeile.an);
    zeile.an->setChecked(logik_.PortAn(platz));
    const QSignalBlocker sperreGarr(zeile.garr);
    zeile.garr->setChecked(logik_.Garr(platz));
}

void TMidiSchnittstelleDialog::Testen(int platz) {
    // A test asked for while another one runs is ignored.
    if (testLaeuft_) return;
    testLaeuft_ = true;
    for (TPortzeile& zeile : zeilen_) zeile.test->setEnabled(false);
    logik_.Test(platz);
    for (TPortzeile& zeile : zeilen_) zeile.test->setEnabled(true);
    testLaeuft_ = false;
    // The dialog was closed during the test; the stored result is applied now.
    if (ausstehend_ >= 0) done(ausstehend_);
}

void TMidiSchnittstelleDialog::done(int ergebnis) {
    // While a test runs, the result is kept in ausstehend_ (−1 means none) and Testen calls done
    // again when the test ends.
    if (testLaeuft_) {
        ausstehend_ = ergebnis;
        return;
    }
    // Cleared so that a later test does not close the dialog a second time.
    ausstehend_ = -1;
    // Any result other than Accepted, such as Rejected from Escape, goes to Abbrechen.
    if (ergebnis == QDialog::Accepted) logik_.Ok();
    else logik_.Abbrechen();
    QDialog::done(ergebnis);
}
