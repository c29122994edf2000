/*
 * Reads and writes the two translation lists and applies them to a form's components. Each line is
 * split at its first ";" into two texts, and the switch picks one of them. A component's line
 * number follows from the form number and its index in the list passed in. Editing goes through
 * the dialog; on OK the form is translated again and both lists are saved.
 */
#include "app/Sprachen.h"

#include <fstream>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include "app/Uebersetzungsdialog.h"

namespace {
// The lists are read back with the names they are written under, so that
// translations saved from the dialog are the ones read at the next start.
constexpr const char* Namendatei = "names.txt";
constexpr const char* Hinweisdatei = "hints.txt";

std::vector<std::string> LiesZeilen(const std::filesystem::path& datei) {
    std::vector<std::string> zeilen;
    std::ifstream ein(datei);
    for (std::string zeile; std::getline(ein, zeile);) {
        // A trailing carriage return is cut, so files with CRLF line ends read the same. A missing
        // file gives no lines.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

bool SchreibeZeilen(const std::filesystem::path& datei, const std::vector<std::string>& zeilen) {
    // The file is rewritten whole, and any gaps in a list are written as empty lines.
    std::ofstream aus(datei, std::ios::trunc);
    for (const std::string& zeile : zeilen) aus << zeile << '\n';
    aus.flush();
    // The stream state after the flush reports a failed open or a failed write.
    return static_cast<bool>(aus);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Which texts a component takes: labels, buttons, check boxes, radio buttons
// and group boxes caption and hint; menu items only the caption; every other
// widget only the hint.
struct TArt {
    bool beschriftung;
    bool hinweis;
};
TArt ArtVon(QObject* komponente) {
    // QAction and QMenu are tested first because a QMenu is also a QWidget and would otherwise get
    // only a hint.
    if (qobject_cast<QAction*>(komponente) || qobject_cast<QMenu*>(komponente)) return {true, false};
    if (qobject_cast<QLabel*>(komponente) || qobject_cast<QAbstractButton*>(komponente) ||
        qobject_cast<QGroupBox*>(komponente))
        return {true, true};
    if (qobject_cast<QWidget*>(komponente)) return {false, true};
    return {false, false};
}

void SetzeBeschriftung(QObject* komponente, const QString& text) {
    // Any other type keeps its text.
    if (auto* aktion = qobject_cast<QAction*>(komponente)) aktion->setText(text);
    else if (auto* menue = qobject_cast<QMenu*>(komponente)) menue->setTitle(text);
    else if (auto* etikett = qobject_cast<QLabel*>(komponente)) etikett->setText(text);
    else if (auto* knopf = qobject_cast<QAbstractButton*>(komponente)) knopf->setText(text);
    else if (auto* gruppe = qobject_cast<QGroupBox*>(komponente)) gruppe->setTitle(text);
}
} // namespace

void TSprachen::Laden(const std::filesystem::path& sprachverzeichnis) {
    verzeichnis_ = sprachverzeichnis;
    namen_ = LiesZeilen(sprachverzeichnis / Namendatei);
    hinweise_ = LiesZeilen(sprachverzeichnis / Hinweisdatei);
}

bool TSprachen::Speichere() const {
    // Both files are written even when the first one fails. The result is true only when both
    // succeeded.
    const bool hinweise = SchreibeZeilen(verzeichnis_ / Hinweisdatei, hinweise_);
    const bool namen = SchreibeZeilen(verzeichnis_ / Namendatei, namen_);
    return hinweise && namen;
}

std::pair<std::string, std::string> TSprachen::Teile(const std::string& zeile) {
    // Splits at the first ";": "Datei;File" gives ("Datei", "File"), and "a;b;c" gives ("a",
    // "b;c").
    const auto trenner = zeile.find(';');
    if (trenner == std::string::npos) return {zeile, zeile};
    return {zeile.substr(0, trenner), zeile.substr(trenner + 1)};
}

std::string TSprachen::Verbinde(const std::string& erster, const std::string& zweiter) {
    // The inverse of Teile: two equal texts are stored once, without ";".
    if (erster == zweiter) return erster;
    return erster + ";" + zweiter;
}

const std::string& TSprachen::Zeilentext(const std::vector<std::string>& liste, int zeile) {
    // A line out of range gives a reference to this one empty string, which Teile turns into two
    // empty texts.
    static const std::string leer;
    if (zeile < 0 || static_cast<size_t>(zeile) >= liste.size()) return leer;
    return liste[static_cast<size_t>(zeile)];
}

void TSprachen::SetzeZeile(std::vector<std::string>& liste, int zeile, std::string text) {
    if (zeile < 0) return;
    // Writing past the end fills the gap with empty lines, and these count as untranslated.
    if (static_cast<size_t>(zeile) >= liste.size()) liste.resize(static_cast<size_t>(zeile) + 1);
    liste[static_cast<size_t>(zeile)] = std::move(text);
}

void TSprachen::SetzeName(int zeile, const std::string& erster, const std::string& zweiter) {
    SetzeZeile(namen_, zeile, Verbinde(erster, zweiter));
}

void TSprachen::SetzeHinweis(int zeile, const std::string& erster, const std::string& zweiter) {
    SetzeZeile(hinweise_, zeile, Verbinde(erster, zweiter));
}

std::string TSprachen::Waehle(const std::pair<std::string, std::string>& paar, bool zweiter) const {
    return zweiter ? paar.second : paar.first;
}

void TSprachen::Uebersetzen(int form, const std::vector<QObject*>& komponenten, QWidget* fenster) const {
    const std::string titel = Waehle(Name(Titelzeile(form)), zweiter_);
    if (fenster && !titel.empty()) fenster->setWindowTitle(Q(titel));
    const size_t anzahl = form == Hauptfenster ? komponenten.size()
                                               : std::min(komponenten.size(), size_t{MaxKomponenten});
    for (size_t i = 0; i < anzahl; ++i) Uebertrag(zweiter_, form, komponenten[i], static_cast<int>(i));
}

void TSprachen::Uebertrag(bool zweiter, int form, QObject* komponente, int i) const {
    if (!komponente) return;
    const int zeile = Zeile(form, i);
    const TArt art = ArtVon(komponente);
    // A missing or empty line leaves the component's built-in text.
    if (art.beschriftung) {
        const std::string text = Waehle(Name(zeile), zweiter);
        if (!text.empty()) SetzeBeschriftung(komponente, Q(text));
    }
    if (art.hinweis) {
        const std::string text = Waehle(Hinweis(zeile), zweiter);
        // The cast holds because ArtVon sets the hint flag only for widgets.
        if (!text.empty()) static_cast<QWidget*>(komponente)->setToolTip(Q(text));
    }
}

bool TSprachen::Bearbeite(int form, const std::vector<QObject*>& komponenten, QWidget* fenster) {
    TUebersetzungsdialog dialog(*this, form, komponenten, fenster);
    // Cancel changes nothing and saves nothing.
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.Uebernehmen();
    Uebersetzen(form, komponenten, fenster);
    // The lists are saved only after the form shows the new texts, and the result is that of
    // Speichere.
    return Speichere();
}

TSprachen& Sprachen() {
    static TSprachen sprachen;
    return sprachen;
}
