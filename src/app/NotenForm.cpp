#include "app/NotenForm.h"

#include <filesystem>

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/Formnummern.h"
#include "app/Kompositionsuebersicht.h"
#include "app/Sprachen.h"
#include "app/Textnummern.h"
#include "files/Partiturdatei.h"
#include "model/Komposition.h"
#include "model/NeueKomposition.h"
#include "model/Sprachtexte.h"

TNotenForm::TNotenForm(QWidget* eltern) : QWidget(eltern) {
    auto* layout = new QVBoxLayout(this);
    hinweis_ = komponenten_.Merke(new QLabel(QString::fromStdString(Text(Textnr::UebersichtHinweis)), this));
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    uebersicht_ = komponenten_.Merke(new QPlainTextEdit(this));
    uebersicht_->setObjectName(QStringLiteral("Uebersicht"));
    uebersicht_->setReadOnly(true);
    layout->addWidget(hinweis_);
    layout->addWidget(uebersicht_);
    resize(520, 360);
    Sprachen().Uebersetzen(Formnummer::Notenfenster, komponenten_.Liste(), nullptr);
}

TNotenForm::~TNotenForm() = default;

void TNotenForm::SetKomposition(std::unique_ptr<TKomposition> komposition, const std::string& dateiname) {
    komposition_ = komposition ? std::move(komposition) : ErzeugeNeueKomposition(StandardVorgabe(4));
    dateiname_ = dateiname;
    if (!dateiname.empty()) komposition_->SetDateiname(dateiname);
    uebersicht_->setPlainText(QString::fromStdString(Kompositionsuebersicht(*komposition_)));
    setWindowTitle(Titel());
}

QString TNotenForm::Titel() const {
    if (!dateiname_.empty()) return QString::fromStdString(std::filesystem::path(dateiname_).filename().string());
    if (!komposition_) return {};
    return QString::fromStdString(std::filesystem::path(komposition_->Dokumentname()).filename().string());
}

void TNotenForm::Speichere(const std::string& pfad) {
    SpeichereKomposition(pfad, *komposition_);
    dateiname_ = pfad;
    komposition_->SetDateiname(pfad);
    zuSpeichern_ = false;
    setWindowTitle(Titel());
    if (parentWidget()) parentWidget()->setWindowTitle(Titel());
}

QString TNotenForm::Uebersicht() const { return uebersicht_->toPlainText(); }

bool TNotenForm::DarfSchliessen() {
    if (!zuSpeichern_) return true;
    const auto antwort = QMessageBox::question(this, Titel(), QString::fromStdString(Text(Textnr::AenderungenVerwerfen)),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return antwort == QMessageBox::Yes;
}

void TNotenForm::closeEvent(QCloseEvent* ereignis) {
    if (DarfSchliessen()) ereignis->accept();
    else ereignis->ignore();
}
