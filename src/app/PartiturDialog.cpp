/*
 * Collects the starting setup of a new score: a grid of voice rows, each with an on switch, a name
 * and three layout flags, and a group for time signature, bar count, key signature and tempo.
 * Vorgabe turns the checked rows into the voice list of a TNeueKompositionsVorgabe, numbering MIDI
 * channels in order, and reads the other fields. The OK button is enabled only while at least one
 * voice is on.
 */
#include "app/PartiturDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/Formnummern.h"
#include "app/Sprachen.h"
#include "model/Sprachtexte.h"

namespace {
// Time signatures in the order of the combo box entries; Vorgabe reads them back by index.
constexpr std::pair<int, int> Taktarten[] = {{4, 4}, {3, 4}, {2, 4}, {2, 2}, {3, 8}, {6, 8}, {9, 8}, {12, 8}, {3, 2}};

// Language text 2 followed by the number, e.g. n = 3 appends " 3"; used as each row's default
// name.
QString Stimmname(int n) { return QString::fromStdString(Text(2)) + " " + QString::number(n); }
} // namespace

TPartiturDialog::TPartiturDialog(QWidget* eltern, int takte, int vorzeichen) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Partitur zusammenstellen"));
    auto* layout = new QVBoxLayout(this);
    auto* stimmen = komponenten_.Merke(new QGroupBox(QStringLiteral("Stimmen"), this));
    auto* raster = new QGridLayout(stimmen);
    BaueStimmzeilen(raster);
    layout->addWidget(stimmen);

    auto* takt = komponenten_.Merke(new QGroupBox(QStringLiteral("Anfang"), this));
    auto* formular = new QFormLayout(takt);
    BaueTaktwahl(formular);
    // Set after BaueTaktwahl so the caller's values replace its defaults; the spin boxes clamp
    // them to 1..999 bars and -7..7.
    takte_->setValue(takte);
    vorzeichen_->setValue(vorzeichen);
    layout->addWidget(takt);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so AktualisiereOk can switch it.
    ok_ = komponenten_.Merke(knoepfe->button(QDialogButtonBox::Ok));
    komponenten_.Merke(knoepfe->button(QDialogButtonBox::Cancel))->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    Sprachen().Uebersetzen(Formnummer::PartiturZusammenstellen, komponenten_.Liste(), this);
}

void TPartiturDialog::BaueStimmzeilen(QGridLayout* raster) {
    QWidget* gruppe = raster->parentWidget();
    const char* const koepfe[] = {"Name", "Eigener Block", "Mit voriger Stimme auf einem System", "Gesang"};
    for (int spalte = 0; spalte < 4; ++spalte)
        raster->addWidget(komponenten_.Merke(new QLabel(QString::fromUtf8(koepfe[spalte]), gruppe)), 0, spalte + 1);
    for (int i = 0; i < Zeilen; ++i) {
        TStimmzeile& zeile = zeilen_[static_cast<size_t>(i)];
        zeile.an = komponenten_.Merke(new QCheckBox(QString::number(i + 1), gruppe));
        // All rows start on, so OK starts enabled without a call to AktualisiereOk.
        zeile.an->setChecked(true);
        zeile.name = komponenten_.Merke(new QLineEdit(Stimmname(i + 1), gruppe));
        zeile.eigenerBlock = komponenten_.Merke(new QCheckBox(gruppe));
        zeile.polyphon = komponenten_.Merke(new QCheckBox(gruppe));
        zeile.gesang = komponenten_.Merke(new QCheckBox(gruppe));
        // The first voice opens the first block and has no voice before it.
        zeile.eigenerBlock->setEnabled(i > 0);
        zeile.polyphon->setEnabled(i > 0);
        QWidget* felder[] = {zeile.an, zeile.name, zeile.eigenerBlock, zeile.polyphon, zeile.gesang};
        // Voice row i is grid row i+1, under the headings.
        for (int spalte = 0; spalte < 5; ++spalte) raster->addWidget(felder[spalte], i + 1, spalte);
        connect(zeile.an, &QCheckBox::toggled, this, &TPartiturDialog::AktualisiereOk);
    }
}

void TPartiturDialog::BaueTaktwahl(QFormLayout* formular) {
    QWidget* gruppe = formular->parentWidget();
    taktart_ = komponenten_.Merke(new QComboBox(gruppe));
    for (const auto& [zaehler, nenner] : Taktarten)
        taktart_->addItem(QStringLiteral("%1/%2").arg(zaehler).arg(nenner));
    takte_ = komponenten_.Merke(new QSpinBox(gruppe));
    takte_->setRange(1, 999);
    takte_->setValue(4);
    vorzeichen_ = komponenten_.Merke(new QSpinBox(gruppe));
    vorzeichen_->setRange(-7, 7);
    tempo_ = komponenten_.Merke(new QSpinBox(gruppe));
    tempo_->setRange(20, 400);
    tempo_->setValue(120);
    const std::pair<const char*, QWidget*> zeilen[] = {
        {"Taktart", taktart_}, {"Takte", takte_}, {"Vorzeichen (Kreuze +, Be −)", vorzeichen_}, {"Tempo (Viertel je Minute)", tempo_}};
    for (const auto& [text, feld] : zeilen) {
        auto* etikett = komponenten_.Merke(new QLabel(QString::fromUtf8(text), gruppe));
        formular->addRow(etikett, feld);
    }
}

void TPartiturDialog::AktualisiereOk() {
    bool eine = false;
    // OK is enabled only while at least one row is checked.
    for (const TStimmzeile& zeile : zeilen_) eine = eine || zeile.an->isChecked();
    if (ok_) ok_->setEnabled(eine);
}

TNeueKompositionsVorgabe TPartiturDialog::Vorgabe() const {
    TNeueKompositionsVorgabe vorgabe;
    bool erste = true;
    for (const TStimmzeile& zeile : zeilen_) {
        if (!zeile.an->isChecked()) continue;
        TStimmenwahl wahl;
        wahl.Info.Name = zeile.name->text().toStdString();
        // Channels count chosen voices, not rows: with rows 1 and 3 checked, row 3 gets channel 2.
        wahl.Info.MidiKanal = static_cast<int16_t>(vorgabe.Stimmen.size() + 1);
        // The first chosen voice always opens block 1.
        wahl.EigenerBlock = !erste && zeile.eigenerBlock->isChecked();
        wahl.PolyphonMitVoriger = !erste && zeile.polyphon->isChecked();
        wahl.Gesang = zeile.gesang->isChecked();
        vorgabe.Stimmen.push_back(std::move(wahl));
        erste = false;
    }
    // max keeps index -1, no entry selected, from reading before the array.
    const auto [zaehler, nenner] = Taktarten[std::max(0, taktart_->currentIndex())];
    vorgabe.Taktart_ = MacheTaktart(zaehler, nenner);
    vorgabe.Takte = takte_->value();
    vorgabe.Vorzeichen = vorzeichen_->value();
    vorgabe.Tempo = tempo_->value();
    return vorgabe;
}
