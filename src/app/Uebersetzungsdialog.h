#pragma once
// The translation dialog of a form: two tables, captions and hints, with one
// row for the form's caption and one per component, each showing the text
// before and after the ";" of its line. Uebernehmen writes edited rows back.
#include <vector>

#include <QDialog>

#include "app/Komponentenliste.h"

class QTableWidget;
class TSprachen;

class TUebersetzungsdialog : public QDialog {
    Q_OBJECT
  public:
    TUebersetzungsdialog(TSprachen& sprachen, int form, const std::vector<QObject*>& komponenten,
                         QWidget* eltern);
    void Uebernehmen();
    QTableWidget* Namentabelle() const { return namen_; }
    QTableWidget* Hinweistabelle() const { return hinweise_; }
    const TKomponentenliste& Komponenten() const { return komponenten_; }

  private:
    QTableWidget* BaueTabelle(bool hinweise, const std::vector<QObject*>& komponenten);

    TSprachen& sprachen_;
    int form_;
    TKomponentenliste komponenten_;
    QTableWidget* namen_ = nullptr;
    QTableWidget* hinweise_ = nullptr;
};
