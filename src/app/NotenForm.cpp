#include "app/NotenForm.h"

#include <filesystem>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Formnummern.h"
#include "app/Kompositionsuebersicht.h"
#include "app/Qttaste.h"
#include "app/Seitenansicht.h"
#include "app/Sprachen.h"
#include "app/Textnummern.h"
#include "app/fenster/Notenfenster.h"
#include "app/fenster/Schliessfrage.h"
#include "app/fenster/Tastenverarbeitung.h"
#include "files/Dateiring.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"

TFensteroptionen& TNotenForm::Fensteroptionen() {
    static TFensteroptionen optionen;
    return optionen;
}

TTastenverarbeitung& TNotenForm::Tastenverarbeitung() {
    static TEingabezustand zustand;
    static TTastenverarbeitung verarbeitung(zustand);
    return verarbeitung;
}

TNotenForm::TNotenForm(QWidget* eltern)
    : QWidget(eltern), fenster_(std::make_unique<TNotenfenster>(Fensteroptionen(), GetDateiring())) {
    fenster_->SetAnzeige(this);
    meldung_ = [this](const QString& text) { QMessageBox::information(this, Titel(), text); };
    auto* layout = new QVBoxLayout(this);
    reiter_ = new QTabWidget(this);
    seitenansicht_ = new TSeitenansicht(*fenster_);
    seitenansicht_->setObjectName(QStringLiteral("Seite"));
    seitenansicht_->SetTastenziel([this](QKeyEvent* ereignis) { VerarbeiteTaste(ereignis); });
    auto* rollbereich = new QScrollArea;
    rollbereich->setWidget(seitenansicht_);
    reiter_->addTab(rollbereich, QStringLiteral("Partitur"));

    auto* formseite = new QWidget;
    auto* formlayout = new QVBoxLayout(formseite);
    hinweis_ = komponenten_.Merke(new QLabel(QString::fromStdString(Text(Textnr::UebersichtHinweis)), formseite));
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    uebersicht_ = komponenten_.Merke(new QPlainTextEdit(formseite));
    uebersicht_->setObjectName(QStringLiteral("Uebersicht"));
    uebersicht_->setReadOnly(true);
    formlayout->addWidget(hinweis_);
    formlayout->addWidget(uebersicht_);
    reiter_->addTab(formseite, QStringLiteral("Übersicht"));
    layout->addWidget(reiter_);
    resize(720, 520);
    Sprachen().Uebersetzen(Formnummer::Notenfenster, komponenten_.Liste(), nullptr);
}

TNotenForm::~TNotenForm() {
    fenster_->SetAnzeige(nullptr);
}

void TNotenForm::SetKomposition(std::unique_ptr<TKomposition> komposition, const std::string& dateiname) {
    fenster_->SetKomposition(std::move(komposition), dateiname);
    uebersicht_->setPlainText(QString::fromStdString(Kompositionsuebersicht(*fenster_->GetKomposition())));
    seitenansicht_->setFocus();
}

TKomposition* TNotenForm::GetKomposition() const { return fenster_->GetKomposition(); }

const std::string& TNotenForm::Dateiname() const { return fenster_->GetDateiname(); }

QString TNotenForm::Titel() const {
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
    dialog.Frage = [this](const std::string& frage) {
        switch (QMessageBox::question(this, Titel(), QString::fromStdString(frage),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
        case QMessageBox::Yes: return TSchliessantwort::Ja;
        case QMessageBox::No: return TSchliessantwort::Nein;
        default: return TSchliessantwort::Abbrechen;
        }
    };
    dialog.SpeichernUnter = [this] { return speichernUnter_ && speichernUnter_(); };
    dialog.Meldung = [this](const std::string& text) { Meldung(text); };
    return ::DarfSchliessen(*fenster_, dialog);
}

void TNotenForm::closeEvent(QCloseEvent* ereignis) {
    if (DarfSchliessen()) ereignis->accept();
    else ereignis->ignore();
}

void TNotenForm::keyPressEvent(QKeyEvent* ereignis) { VerarbeiteTaste(ereignis); }

void TNotenForm::VerarbeiteTaste(QKeyEvent* ereignis) {
    const auto taste = TasteAusEreignis(*ereignis);
    if (!taste || !GetKomposition()) {
        ereignis->ignore();
        return;
    }
    Tastenverarbeitung().Taste(*fenster_, *taste);
    ereignis->accept();
}

void TNotenForm::SeiteNeuZeichnen(int) { seitenansicht_->ZeichneSeite(); }

void TNotenForm::CursorNeuZeichnen() { seitenansicht_->update(); }

void TNotenForm::Beschaeftigt(bool an) {
    if (an) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void TNotenForm::Meldung(const std::string& text) {
    if (meldung_) meldung_(QString::fromStdString(text));
}

void TNotenForm::TitelGeaendert() {
    setWindowTitle(Titel());
    if (parentWidget()) parentWidget()->setWindowTitle(Titel());
}
