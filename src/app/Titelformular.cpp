/*
 * Edits the five title texts of the composition shown in a score window. Aktualisiere fills one
 * multi-line field per text from LiesTiteltexte. Uebernehmen collects the fields through Gezeigt,
 * hands them to SetzeTiteltexte and reloads the fields.
 */
#include "app/Titelformular.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/fenster/Notenfenster.h"
#include "app/fenster/Titeltexte.h"

namespace {
using TFeld = std::vector<std::string> TTiteltexte::*;

struct TTitelfeld {
    const char* Beschriftung;
    const char* Name;
    TFeld Feld;
};
// Each row's pointer to member lets the same loops read and write any of the five line lists; the
// row order is the order of felder_.
constexpr std::array<TTitelfeld, 5> Felder{{
    {"Titel", "Titel", &TTiteltexte::Titel},
    {"Komponist", "Komponist", &TTiteltexte::Komponist},
    {"Anmerkung", "Anmerkung", &TTiteltexte::Anmerkung},
    {"Bearbeitung", "BearbeitetVon", &TTiteltexte::BearbeitetVon},
    {"Fußzeile", "Fusszeile", &TTiteltexte::Fusszeile},
}};
// Each field is two text lines high, plus 12 pixels.
constexpr int Feldzeilen = 2;

QString AlsText(const std::vector<std::string>& zeilen) {
    QStringList liste;
    for (const std::string& zeile : zeilen)
        liste << QString::fromStdString(zeile);
    return liste.join(QLatin1Char('\n'));
}

std::vector<std::string> AlsZeilen(const QString& text) {
    std::vector<std::string> zeilen;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        if (!zeile.trimmed().isEmpty()) zeilen.push_back(zeile.toStdString());
    return zeilen;
}
} // namespace

TTitelformular::TTitelformular(TNotenfenster& fenster, QWidget* eltern)
    : QWidget(eltern), fenster_(fenster) {
    auto* formular = new QFormLayout;
    for (size_t i = 0; i < Felder.size(); ++i) {
        auto* feld = new QPlainTextEdit;
        feld->setObjectName(QString::fromLatin1(Felder[i].Name));
        feld->setTabChangesFocus(true);
        feld->setFixedHeight(feld->fontMetrics().lineSpacing() * Feldzeilen + 12);
        formular->addRow(QString::fromUtf8(Felder[i].Beschriftung), feld);
        felder_[i] = feld;
    }
    auto* uebernehmen = new QPushButton(QStringLiteral("Übernehmen"));
    uebernehmen->setObjectName(QStringLiteral("TitelUebernehmen"));
    connect(uebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(formular);
    spalte->addWidget(uebernehmen, 0, Qt::AlignLeft);
}

void TTitelformular::Aktualisiere() {
    const TKomposition* k = fenster_.GetKomposition();
    if (!k) return;
    const TTiteltexte texte = LiesTiteltexte(*k);
    for (size_t i = 0; i < Felder.size(); ++i)
        felder_[i]->setPlainText(AlsText(texte.*Felder[i].Feld));
}

TTiteltexte TTitelformular::Gezeigt() const {
    TTiteltexte texte;
    for (size_t i = 0; i < Felder.size(); ++i)
        texte.*Felder[i].Feld = AlsZeilen(felder_[i]->toPlainText());
    return texte;
}

bool TTitelformular::Uebernehmen() {
    if (!fenster_.GetKomposition()) return false;
    bool geaendert = false;
    // An error from storing is shown through the window's display and counts as no change.
    try {
        geaendert = SetzeTiteltexte(fenster_, Gezeigt());
    } catch (const std::exception& fehler) {
        fenster_.GetAnzeige().Meldung(fehler.what());
    }
    // Reloading afterwards shows exactly what the composition now holds, including lines dropped
    // as empty.
    Aktualisiere();
    return geaendert;
}
