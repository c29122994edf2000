/*
 * Puts a composition on screen as three tabs (the paged score with page tabs and a part-extract
 * chooser, the voice page, and a form page with the title form and a read-only overview) and
 * passes all editing to the TNotenfenster it owns. The form registers itself with that window
 * logic as its display, so the logic calls back for redraws, messages, questions, tones and the
 * busy cursor. After each redraw the form brings its page tabs up to date. Keys from the page view
 * and from the form go through one key handler shared by every score window, together with its
 * entry state.
 */
#include "app/NotenForm.h"

#include <algorithm>
#include <filesystem>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Formnummern.h"
#include "app/Kompositionsuebersicht.h"
#include "app/Qttaste.h"
#include "app/Seitenansicht.h"
#include "app/Stimmseite.h"
#include "app/Titelformular.h"
#include "app/Sprachen.h"
#include "app/Textnummern.h"
#include "app/fenster/Notenfenster.h"
#include "app/fenster/Schliessfrage.h"
#include "app/fenster/Tastenverarbeitung.h"
#include "files/Dateiring.h"
#include "model/Komposition.h"
#include "model/Notenlayout.h"
#include "model/Sprachtexte.h"

// One set of options for all score windows, created on first use.
TFensteroptionen& TNotenForm::Fensteroptionen() {
    static TFensteroptionen optionen;
    return optionen;
}

// The entry state is defined first, so it is built before and destroyed after the handler that
// holds it by reference.
TTastenverarbeitung& TNotenForm::Tastenverarbeitung() {
    static TEingabezustand zustand;
    static TTastenverarbeitung verarbeitung(zustand);
    return verarbeitung;
}

TNotenForm::TNotenForm(QWidget* eltern)
    : QWidget(eltern), fenster_(std::make_unique<TNotenfenster>(Fensteroptionen(), GetDateiring())) {
    // From here on the window logic calls back into this form; the destructor undoes this.
    fenster_->SetAnzeige(this);
    // Default message and question boxes captioned with the window title; SetzeMeldung and
    // SetzeFrage replace them.
    meldung_ = [this](const QString& text) { QMessageBox::information(this, Titel(), text); };
    frage_ = [this](const QString& text) {
        return QMessageBox::question(this, Titel(), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    };
    auto* layout = new QVBoxLayout(this);
    reiter_ = new QTabWidget(this);
    reiter_->addTab(BaueSeitenbereich(), QStringLiteral("Partitur"));
    stimmseite_ = new TStimmseite(*fenster_, [this](const std::string& text) { Meldung(text); });
    reiter_->addTab(stimmseite_, QStringLiteral("Stimme"));
    // Undo may have changed the voices since the page was last shown.
    connect(reiter_, &QTabWidget::currentChanged, this, [this](int index) {
        // Comparing with formseite_ works although it is assigned below, because the members are
        // read only when the signal arrives.
        if (reiter_->widget(index) == stimmseite_) stimmseite_->Aktualisiere();
        if (reiter_->widget(index) == formseite_) titelformular_->Aktualisiere();
    });

    auto* formseite = formseite_ = new QWidget;
    auto* formlayout = new QVBoxLayout(formseite);
    titelformular_ = new TTitelformular(*fenster_, formseite);
    // Widgets passed to Merke form the list handed to the translation at the end of the
    // constructor.
    hinweis_ = komponenten_.Merke(new QLabel(QString::fromStdString(Text(Textnr::UebersichtHinweis)), formseite));
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    uebersicht_ = komponenten_.Merke(new QPlainTextEdit(formseite));
    uebersicht_->setObjectName(QStringLiteral("Uebersicht"));
    uebersicht_->setReadOnly(true);
    formlayout->addWidget(hinweis_);
    formlayout->addWidget(titelformular_);
    formlayout->addWidget(uebersicht_);
    reiter_->addTab(formseite, QStringLiteral("Übersicht"));
    layout->addWidget(reiter_);
    resize(720, 520);
    Sprachen().Uebersetzen(Formnummer::Notenfenster, komponenten_.Liste(), nullptr);
}

QWidget* TNotenForm::BaueSeitenbereich() {
    seitenansicht_ = new TSeitenansicht(*fenster_);
    seitenansicht_->setObjectName(QStringLiteral("Seite"));
    // The page view passes its keys and title clicks back here, so both keyboard paths end in
    // VerarbeiteTaste.
    seitenansicht_->SetTastenziel([this](QKeyEvent* ereignis) { VerarbeiteTaste(ereignis); });
    seitenansicht_->SetTitelklick([this] { BearbeiteTitel(); });
    auto* rollbereich = rollbereich_ = new QScrollArea;
    rollbereich->setWidget(seitenansicht_);

    seitenregister_ = new QTabBar;
    seitenregister_->setObjectName(QStringLiteral("Seitenregister"));
    seitenregister_->setExpanding(false);
    // Neither the tab bar nor the chooser takes focus, so keys keep going to the page view.
    seitenregister_->setFocusPolicy(Qt::NoFocus);
    connect(seitenregister_, &QTabBar::currentChanged, this, [this](int index) {
        // Tabs count from 0 and pages from 1: tab 2 turns to page 3. Index -1, when the last tab
        // goes away, turns no page.
        if (index >= 0) fenster_->BlaetterzurSeite(index + 1);
        seitenansicht_->setFocus();
    });
    auszugwahl_ = new QComboBox;
    auszugwahl_->setObjectName(QStringLiteral("Stimmauszug"));
    auszugwahl_->setFocusPolicy(Qt::NoFocus);
    // activated fires only for a user's choice, not for the refill in FuelleAuszugwahl; the combo
    // index equals the layout group number, with 0 the full score.
    connect(auszugwahl_, &QComboBox::activated, this, [this](int index) { WaehleAuszug(index); });

    registerleiste_ = new QWidget;
    auto* zeile = new QHBoxLayout(registerleiste_);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(seitenregister_, 1);
    zeile->addWidget(auszugwahl_);
    auto* bereich = new QWidget;
    auto* spalte = new QVBoxLayout(bereich);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(registerleiste_);
    spalte->addWidget(rollbereich, 1);
    return bereich;
}

void TNotenForm::SetzeSeitenregisterOben(bool oben) {
    // The bar sits in the column layout built in BaueSeitenbereich; after it is removed the scroll
    // area is item 0, so index 0 puts the bar above and 1 below it.
    auto* spalte = static_cast<QVBoxLayout*>(registerleiste_->parentWidget()->layout());
    spalte->removeWidget(registerleiste_);
    spalte->insertWidget(oben ? 0 : 1, registerleiste_);
    seitenregister_->setShape(oben ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
}

void TNotenForm::AktualisiereSeitenregister() {
    // Blocking signals keeps the tab changes below from turning pages through the currentChanged
    // handler.
    const QSignalBlocker sperre(seitenregister_);
    // Without a composition all tabs are removed; otherwise tabs labelled 1 to n are trimmed or
    // added to match n pages.
    const int seiten = GetKomposition() ? fenster_->GetAnzSeiten() : 0;
    while (seitenregister_->count() > seiten) seitenregister_->removeTab(seitenregister_->count() - 1);
    while (seitenregister_->count() < seiten) seitenregister_->addTab(QString::number(seitenregister_->count() + 1));
    // The page on screen selects its tab, e.g. page 3 selects index 2.
    seitenregister_->setCurrentIndex(fenster_->GetSeite() - 1);
}

void TNotenForm::FuelleAuszugwahl() {
    // Blocked so that refilling does not count as a choice.
    const QSignalBlocker sperre(auszugwahl_);
    auszugwahl_->clear();
    TKomposition* k = GetKomposition();
    if (!k) return;
    auszugwahl_->addItem(QStringLiteral("Partitur"));
    for (int gruppe = 1; gruppe <= k->GetAnzLayouts(); ++gruppe) {
        const TNotenlayout* layout = k->GetLayoutgruppe(gruppe);
        const QString name = layout ? QString::fromStdString(layout->Name) : QString();
        // Groups whose layout is missing or unnamed show their number: two groups, the second
        // unnamed, give "Partitur", the first name, "2".
        auszugwahl_->addItem(name.isEmpty() ? QString::number(gruppe) : name);
    }
    // Clamping keeps a current layout number outside the list from selecting nothing.
    auszugwahl_->setCurrentIndex(std::clamp(k->GetAktLayoutNr(), 0, auszugwahl_->count() - 1));
    // With no layout groups only the full score is listed, and the chooser is hidden.
    auszugwahl_->setVisible(auszugwahl_->count() > 1);
}

void TNotenForm::WaehleAuszug(int gruppe) {
    TKomposition* k = GetKomposition();
    // Nothing happens without a composition, for the group already shown, or for a nonzero group
    // number without a layout group; 0, the full score, needs none.
    if (!k || gruppe == k->GetAktLayoutNr() || (gruppe != 0 && !k->GetLayoutgruppe(gruppe))) return;
    k->SetAktLayoutNr(gruppe);
    // The new layout changes the pages, so the page is redrawn from scratch and shown from page 1.
    fenster_->ZeichneNachStrukturAenderung();
    fenster_->BlaetterzurSeite(1);
    seitenansicht_->setFocus();
}

TNotenForm::~TNotenForm() {
    // The window logic lives on until the members are destroyed after this body; detaching it
    // keeps it from calling into a form that is being torn down.
    fenster_->SetAnzeige(nullptr);
}

void TNotenForm::SetKomposition(std::unique_ptr<TKomposition> komposition, const std::string& dateiname) {
    // The window logic takes the composition first; the overview, chooser, working area, page
    // tabs, voice page and title form then read it from there.
    fenster_->SetKomposition(std::move(komposition), dateiname);
    uebersicht_->setPlainText(QString::fromStdString(Kompositionsuebersicht(*fenster_->GetKomposition())));
    FuelleAuszugwahl();
    UebernimmArbeitsflaeche();
    AktualisiereSeitenregister();
    stimmseite_->Aktualisiere();
    titelformular_->Aktualisiere();
    seitenansicht_->setFocus();
}

TKomposition* TNotenForm::GetKomposition() const { return fenster_->GetKomposition(); }

const std::string& TNotenForm::Dateiname() const { return fenster_->GetDateiname(); }

QString TNotenForm::Titel() const {
    // The file name without directory when there is a file, e.g. "a/b/Stueck.x" gives "Stueck.x";
    // otherwise the document name cut the same way, or empty without a composition.
    if (!Dateiname().empty()) return QString::fromStdString(std::filesystem::path(Dateiname()).filename().string());
    if (!GetKomposition()) return {};
    return QString::fromStdString(std::filesystem::path(GetKomposition()->Dokumentname()).filename().string());
}

void TNotenForm::Speichere(const std::string& pfad) { fenster_->Speichere(pfad); }

bool TNotenForm::IstFormZuSpeichern() const { return fenster_->BrauchtSpeicherfrage(); }

void TNotenForm::SetzeZuSpeichern(bool an) { fenster_->SetzeZuSpeichern(an, an); }

QString TNotenForm::Uebersicht() const { return uebersicht_->toPlainText(); }

bool TNotenForm::DarfSchliessen() {
    TSchliessdialog dialog;
    // Yes, No and Cancel map to the three answers; any other result counts as cancel.
    dialog.Frage = [this](const std::string& frage) {
        switch (QMessageBox::question(this, Titel(), QString::fromStdString(frage),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
        case QMessageBox::Yes: return TSchliessantwort::Ja;
        case QMessageBox::No: return TSchliessantwort::Nein;
        default: return TSchliessantwort::Abbrechen;
        }
    };
    // Without a save-as handler the answer is false, i.e. not saved.
    dialog.SpeichernUnter = [this] { return speichernUnter_ && speichernUnter_(); };
    dialog.Meldung = [this](const std::string& text) { Meldung(text); };
    // The scope operator picks the free close check rather than this member.
    return ::DarfSchliessen(*fenster_, dialog);
}

void TNotenForm::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // Base handling first, then the scroll area's new viewport size goes to the window logic.
    UebernimmArbeitsflaeche();
}

void TNotenForm::UebernimmArbeitsflaeche() {
    // The viewport, not the form, is the working area, so tabs and scroll bars are not counted;
    // nothing is passed without a composition.
    const QSize flaeche = rollbereich_->viewport()->size();
    if (GetKomposition()) fenster_->SetzeArbeitsflaeche(flaeche.width(), flaeche.height());
}

void TNotenForm::closeEvent(QCloseEvent* ereignis) {
    // Ignoring the event keeps the window open, e.g. after Cancel.
    if (DarfSchliessen()) ereignis->accept();
    else ereignis->ignore();
}

void TNotenForm::keyPressEvent(QKeyEvent* ereignis) { VerarbeiteTaste(ereignis); }

void TNotenForm::BearbeiteTitel() {
    // Switching tabs also refreshes the title form through the currentChanged handler before the
    // field gets focus.
    reiter_->setCurrentWidget(formseite_);
    titelformular_->Titelfeld()->setFocus();
}

void TNotenForm::Rueckgaengig() {
    if (!GetKomposition()) return;
    // Errors from undo become a message instead of leaving the Qt event handler.
    try {
        const std::string meldung = fenster_->Rueckgaengig();
        if (!meldung.empty()) Meldung(meldung);
    } catch (const std::exception& fehler) {
        Meldung(fehler.what());
    }
}

void TNotenForm::VerarbeiteTaste(QKeyEvent* ereignis) {
    // Alt pressed with no other modifier asks for the palette instead of going to note entry.
    if (ereignis->key() == Qt::Key_Alt && ereignis->modifiers() == Qt::AltModifier) {
        const QRect cursor = seitenansicht_->Cursorrechteck();
        // The palette goes 12 pixels right of the cursor's top-right corner; a negative x means no
        // cursor, and it goes to the page view's top-left corner.
        const QPoint neben = cursor.x() >= 0 ? cursor.topRight() + QPoint(12, 0) : QPoint(0, 0);
        emit NotenwertpaletteGewuenscht(seitenansicht_->mapToGlobal(neben));
        ereignis->accept();
        return;
    }
    const auto taste = TasteAusEreignis(*ereignis);
    // Untranslatable keys, or any key without a composition, are ignored so Qt passes them on to
    // the parent widget.
    if (!taste || !GetKomposition()) {
        ereignis->ignore();
        return;
    }
    Tastenverarbeitung().Taste(*fenster_, *taste);
    ereignis->accept();
}

// The page number is not used: the whole view is redrawn and the page tabs follow the page on
// screen.
void TNotenForm::SeiteNeuZeichnen(int) {
    seitenansicht_->ZeichneSeite();
    AktualisiereSeitenregister();
    emit AnsichtGeaendert();
}

void TNotenForm::CursorNeuZeichnen() { seitenansicht_->update(); }

void TNotenForm::Beschaeftigt(bool an) {
    // Qt stacks override cursors, so each true must be matched by one false or the wait cursor
    // stays.
    if (an) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void TNotenForm::Meldung(const std::string& text) {
    if (meldung_) meldung_(QString::fromStdString(text));
}

void TNotenForm::TitelGeaendert() {
    setWindowTitle(Titel());
    // The parent, the frame holding the form, shows the caption too.
    if (parentWidget()) parentWidget()->setWindowTitle(Titel());
}

bool TNotenForm::JaNein(const std::string& frage) {
    // Without a question handler every question counts as yes.
    return !frage_ || frage_(QString::fromStdString(frage));
}

void TNotenForm::TonSpielen(int taste, int stimme) {
    const TStimmInfo* info = GetKomposition() ? GetKomposition()->GetStimmInfo(stimme) : nullptr;
    // Silent when no output is set or the voice number has no voice info.
    if (tonausgabe_ && info) tonausgabe_(taste, *info);
}

// Playback and the note dialog are still to come; the key says so instead of
// doing nothing.
void TNotenForm::WiedergabeUmschalten() {
    emit NichtVerfuegbar(QStringLiteral("Play / Stop"));
}

void TNotenForm::NotendialogOeffnen() {
    emit NichtVerfuegbar(QStringLiteral("Notendialog"));
}
