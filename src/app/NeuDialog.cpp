/*
 * Builds the new-composition choice as a column of radio buttons, one per Wahl, with texts from
 * the language list "neu.txt" and German fallbacks. The button group uses the Wahl value itself as
 * button id, so GetWahl and SetzeWahl convert directly between the checked button and the choice.
 * The choice to reopen the most recent file is greyed out when there is none.
 */
#include "app/NeuDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Formnummern.h"
#include "app/Sprachen.h"
#include "model/Sprachtexte.h"

namespace {
// Line of "neu.txt" for each choice.
constexpr std::pair<TNeuDialog::Wahl, int> Eintraege[] = {
    {TNeuDialog::NeuePartitur, 0}, {TNeuDialog::Zuletzt, 1}, {TNeuDialog::OeffneDatei, 2},
    {TNeuDialog::MidiSchnittstelle, 3}};
// Fallback texts, indexed by the neu.txt line number rather than by Wahl, used when the list is
// shorter than that line.
const char* const Vorgaben[] = {"Neue Partitur", "Zuletzt bearbeitete Partitur öffnen", "Partitur öffnen",
                                "MIDI-Schnittstelle einstellen"};
} // namespace

TNeuDialog::TNeuDialog(bool zuletzt, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Neue Komposition"));
    auto* layout = new QVBoxLayout(this);
    gruppe_ = new QButtonGroup(this);
    const auto& liste = Sprachtexte().Liste("neu.txt");
    for (const auto& [wahl, zeile] : Eintraege) {
        const std::string text = static_cast<size_t>(zeile) < liste.size() ? liste[static_cast<size_t>(zeile)]
                                                                          : Vorgaben[zeile];
        auto* knopf = komponenten_.Merke(new QRadioButton(QString::fromStdString(text), this));
        // The name uses the Wahl value, not the text line, so the MIDI choice is "Wahl4", not
        // "Wahl3".
        knopf->setObjectName(QStringLiteral("Wahl%1").arg(static_cast<int>(wahl)));
        gruppe_->addButton(knopf, wahl);
        layout->addWidget(knopf);
    }
    gruppe_->button(Zuletzt)->setEnabled(zuletzt);
    gruppe_->button(NeuePartitur)->setChecked(true);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    komponenten_.Merke(knoepfe->button(QDialogButtonBox::Ok));
    komponenten_.Merke(knoepfe->button(QDialogButtonBox::Cancel))->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    Sprachen().Uebersetzen(Formnummer::NeueKomposition, komponenten_.Liste(), this);
}

TNeuDialog::Wahl TNeuDialog::GetWahl() const { return static_cast<Wahl>(gruppe_->checkedId()); }

void TNeuDialog::SetzeWahl(Wahl wahl) {
    // Ids without a button and disabled buttons are ignored, so asking for Zuletzt when there is
    // no recent file keeps the current choice.
    if (auto* knopf = gruppe_->button(wahl); knopf && knopf->isEnabled()) knopf->setChecked(true);
}
