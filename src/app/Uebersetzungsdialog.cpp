/*
 * Lets the user edit the two-part texts of one form. Each row holds a component's caption or hint
 * from TSprachen. BaueTabelle builds the caption table and the hint table from the same component
 * list, so both have the same rows. Uebernehmen walks the rows and writes back only the pairs that
 * differ from the stored ones. The dialog's own widgets are collected in komponenten_ and
 * translated as form Uebersetzung.
 */
#include "app/Uebersetzungsdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Formnummern.h"
#include "app/Sprachen.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The row's component as the translator recognises it: its object name, else
// its class name.
QString Kennung(const QObject* komponente) {
    // A null component gives an empty name in its row.
    if (!komponente) return {};
    if (!komponente->objectName().isEmpty()) return komponente->objectName();
    return QString::fromLatin1(komponente->metaObject()->className());
}

std::string Zelle(const QTableWidget* tabelle, int zeile, int spalte) {
    const QTableWidgetItem* eintrag = tabelle->item(zeile, spalte);
    // A cell without an item reads as an empty string.
    return eintrag ? eintrag->text().toStdString() : std::string();
}
} // namespace

TUebersetzungsdialog::TUebersetzungsdialog(TSprachen& sprachen, int form, const std::vector<QObject*>& komponenten,
                                           QWidget* eltern)
    : QDialog(eltern), sprachen_(sprachen), form_(form) {
    setWindowTitle(QStringLiteral("Übersetzung"));
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);
    // Each of the dialog's own widgets is registered in komponenten_ in building order; the final
    // Uebersetzen call applies texts by that list.
    layout->addWidget(komponenten_.Merke(new QLabel(QStringLiteral("Beschriftungen"), this)));
    namen_ = komponenten_.Merke(BaueTabelle(false, komponenten));
    layout->addWidget(namen_);
    layout->addWidget(komponenten_.Merke(new QLabel(QStringLiteral("Hinweise"), this)));
    hinweise_ = komponenten_.Merke(BaueTabelle(true, komponenten));
    layout->addWidget(hinweise_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    komponenten_.Merke(knoepfe->button(QDialogButtonBox::Ok));
    komponenten_.Merke(knoepfe->button(QDialogButtonBox::Cancel))->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
    // Runs after every widget is built and registered, so all of them get their translated text.
    sprachen_.Uebersetzen(Formnummer::Uebersetzung, komponenten_.Liste(), this);
}

QTableWidget* TUebersetzungsdialog::BaueTabelle(bool hinweise, const std::vector<QObject*>& komponenten) {
    // One row per component plus the form's caption row: a form with 3 components gives 4 rows.
    // Row 2 maps to Zeile(form_, 1).
    auto* tabelle = new QTableWidget(static_cast<int>(komponenten.size()) + 1, 3, this);
    tabelle->setHorizontalHeaderLabels({QStringLiteral("Element"), QStringLiteral("Text 1"), QStringLiteral("Text 2")});
    tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        // Row 0 is the form's caption, row i + 1 component i.
        const int listenzeile = zeile == 0 ? TSprachen::Titelzeile(form_) : TSprachen::Zeile(form_, zeile - 1);
        const auto paar = hinweise ? sprachen_.Hinweis(listenzeile) : sprachen_.Name(listenzeile);
        auto* name = new QTableWidgetItem(zeile == 0 ? QStringLiteral("Fenster")
                                                     : Kennung(komponenten[static_cast<size_t>(zeile - 1)]));
        // The element column only names the row; only the two text columns can be edited.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        tabelle->setItem(zeile, 0, name);
        tabelle->setItem(zeile, 1, new QTableWidgetItem(Q(paar.first)));
        tabelle->setItem(zeile, 2, new QTableWidgetItem(Q(paar.second)));
    }
    return tabelle;
}

void TUebersetzungsdialog::Uebernehmen() {
    // Both tables come from the same list, so the caption table's row count holds for the hint
    // table as well.
    for (int zeile = 0; zeile < namen_->rowCount(); ++zeile) {
        const int listenzeile = zeile == 0 ? TSprachen::Titelzeile(form_) : TSprachen::Zeile(form_, zeile - 1);
        const auto altName = sprachen_.Name(listenzeile);
        const auto altHinweis = sprachen_.Hinweis(listenzeile);
        const std::pair neuName{Zelle(namen_, zeile, 1), Zelle(namen_, zeile, 2)};
        const std::pair neuHinweis{Zelle(hinweise_, zeile, 1), Zelle(hinweise_, zeile, 2)};
        // An unchanged pair is not written back, so opening and confirming the dialog stores
        // nothing.
        if (neuName != altName) sprachen_.SetzeName(listenzeile, neuName.first, neuName.second);
        if (neuHinweis != altHinweis) sprachen_.SetzeHinweis(listenzeile, neuHinweis.first, neuHinweis.second);
    }
}
