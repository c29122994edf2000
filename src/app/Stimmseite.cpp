/*
 * Shows one voice's definition from the window's composition in fields and writes it back on
 * demand. Aktualisiere refills the voice list and shows the voice shown before, or else the first
 * one. ZeigeStimme reads a definition into the fields and remembers the voice. Uebernehmen
 * collects the fields with Gezeigt, stores them through the window and refreshes the page; any
 * error goes to the message callback.
 */
#include "app/Stimmseite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"

namespace {
// The clefs offered, by their stored code.
constexpr std::pair<int, const char*> Schluessel[] = {
    {0, "Violinschlüssel"}, {1, "Bassschlüssel"}, {2, "Altschlüssel"}, {3, "Tenorschlüssel"}};
// Column headings of the three notation contexts. Each context has one clef field and one
// transposition field, under the same index.
constexpr const char* Kontexte[] = {"Partitur", "Einzelstimme", "Arbeitsansicht"};

void WaehleSchluessel(QComboBox& wahl, int code) {
    int index = wahl.findData(code);
    if (index < 0) { // a code from the file the list does not name stays as it is
        // The added entry stays in that list, so a later voice with this code finds it too.
        wahl.addItem(QStringLiteral("Schlüssel %1").arg(code), code);
        index = wahl.count() - 1;
    }
    wahl.setCurrentIndex(index);
}
} // namespace

TStimmseite::TStimmseite(TNotenfenster& fenster, TMeldung meldung, QWidget* eltern)
    : QWidget(eltern), fenster_(fenster), meldung_(std::move(meldung)) {
    stimmwahl_ = new QComboBox;
    stimmwahl_->setObjectName(QStringLiteral("Stimmwahl"));
    // activated fires only on the user's choice, not on the setCurrentIndex calls in ZeigeStimme,
    // so showing a voice does not call back into itself.
    connect(stimmwahl_, &QComboBox::activated, this,
            [this](int index) { ZeigeStimme(stimmwahl_->itemData(index).toInt()); });
    name_ = new QLineEdit;
    abkuerzung_ = new QLineEdit;
    // The spin boxes hold what they show within these ranges.
    kanal_ = Zahlfeld(1, 16);
    programm_ = Zahlfeld(0, 127);
    ausgang_ = Zahlfeld(0, 15);
    lautstaerke_ = Zahlfeld(0, 127);

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Stimme"), stimmwahl_);
    formular->addRow(QStringLiteral("Name"), name_);
    formular->addRow(QStringLiteral("Abkürzung"), abkuerzung_);
    formular->addRow(QStringLiteral("MIDI-Kanal"), kanal_);
    formular->addRow(QStringLiteral("Programm"), programm_);
    formular->addRow(QStringLiteral("Ausgang"), ausgang_);
    formular->addRow(QStringLiteral("Lautstärke"), lautstaerke_);

    auto* notation = new QGridLayout;
    notation->addWidget(new QLabel(QStringLiteral("Schlüssel")), 1, 0);
    notation->addWidget(new QLabel(QStringLiteral("Transposition")), 2, 0);
    // Context i goes in grid column i + 1, because column 0 holds the row labels.
    for (size_t i = 0; i < 3; ++i) {
        const int spalte = static_cast<int>(i) + 1;
        notation->addWidget(new QLabel(QString::fromUtf8(Kontexte[i])), 0, spalte);
        schluessel_[i] = Schluesselwahl();
        transposition_[i] = Zahlfeld(-48, 48);
        notation->addWidget(schluessel_[i], 1, spalte);
        notation->addWidget(transposition_[i], 2, spalte);
    }

    auto* uebernehmen = new QPushButton(QStringLiteral("Übernehmen"));
    uebernehmen->setObjectName(QStringLiteral("Uebernehmen"));
    connect(uebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addLayout(notation);
    spalte->addWidget(uebernehmen, 0, Qt::AlignLeft);
    spalte->addStretch(1);
}

QSpinBox* TStimmseite::Zahlfeld(int von, int bis) {
    auto* feld = new QSpinBox;
    feld->setRange(von, bis);
    return feld;
}

QComboBox* TStimmseite::Schluesselwahl() {
    auto* wahl = new QComboBox;
    for (const auto& [code, name] : Schluessel)
        wahl->addItem(QString::fromUtf8(name), code);
    return wahl;
}

void TStimmseite::Aktualisiere() {
    stimmwahl_->clear();
    const TKomposition* k = fenster_.GetKomposition();
    if (!k) return;
    // Only voice numbers for which the composition has an info are listed, each with its number as
    // item data.
    for (int v = 1; v <= Stimmzahl; ++v)
        if (const TStimmInfo* info = k->GetStimmInfo(v))
            stimmwahl_->addItem(
                QStringLiteral("%1 %2").arg(v).arg(QString::fromStdString(info->Name)), v);
    // The voice shown before stays selected if it is still listed; otherwise the first entry is
    // shown.
    const int index = stimmwahl_->findData(stimme_);
    ZeigeStimme(stimmwahl_->itemData(index < 0 ? 0 : index).toInt());
}

void TStimmseite::ZeigeStimme(int stimme) {
    TStimmdefinition d;
    const TKomposition* k = fenster_.GetKomposition();
    // When the voice cannot be read, the fields and the remembered voice stay as they were.
    if (!k || !LiesStimmdefinition(*k, stimme, d)) return;
    stimme_ = stimme;
    stimmwahl_->setCurrentIndex(stimmwahl_->findData(stimme));
    name_->setText(QString::fromStdString(d.Name));
    abkuerzung_->setText(QString::fromStdString(d.Abkuerzung));
    kanal_->setValue(d.MidiKanal);
    programm_->setValue(d.Programm);
    ausgang_->setValue(d.Ausgang);
    lautstaerke_->setValue(d.Lautstaerke);
    for (size_t i = 0; i < 3; ++i) {
        WaehleSchluessel(*schluessel_[i], d.Schluessel[i]);
        transposition_[i]->setValue(d.Transposition[i]);
    }
}

TStimmdefinition TStimmseite::Gezeigt() const {
    TStimmdefinition d;
    d.Name = name_->text().toStdString();
    d.Abkuerzung = abkuerzung_->text().toStdString();
    d.MidiKanal = kanal_->value();
    d.Programm = programm_->value();
    d.Ausgang = ausgang_->value();
    d.Lautstaerke = lautstaerke_->value();
    for (size_t i = 0; i < 3; ++i) {
        // What goes back is the stored clef code, not the shown name.
        d.Schluessel[i] = schluessel_[i]->currentData().toInt();
        d.Transposition[i] = transposition_[i]->value();
    }
    return d;
}

bool TStimmseite::Uebernehmen() {
    std::string fehler;
    try {
        // An error comes either as returned text or as an exception. Both end in the message
        // callback and leave the page as it is.
        fehler = SetzeStimmdefinition(fenster_, stimme_, Gezeigt());
    } catch (const std::exception& ausnahme) {
        fehler = ausnahme.what();
    }
    if (!fehler.empty()) {
        if (meldung_) meldung_(fehler);
        return false;
    }
    // After a successful store the list is refilled, so a changed name shows there.
    Aktualisiere();
    return true;
}
