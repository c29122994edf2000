#pragma once
// TNotenForm: the score window, one per open composition, shown inside the
// main window's MDI area. It owns its composition.
//
// For now it shows a plain read-only overview of the score (voices, bars,
// time signatures); the page view, the edit frame and note entry come with the
// score window proper, which replaces this overview.
#include <memory>
#include <string>

#include <QWidget>

#include "app/Komponentenliste.h"

class QLabel;
class QPlainTextEdit;
class TKomposition;

class TNotenForm : public QWidget {
    Q_OBJECT
  public:
    explicit TNotenForm(QWidget* eltern = nullptr);
    ~TNotenForm() override;

    // Installs a composition (a new empty one when null) and the full path of
    // its file (empty for a new composition).
    void SetKomposition(std::unique_ptr<TKomposition> komposition, const std::string& dateiname = "");
    TKomposition* GetKomposition() const { return komposition_.get(); }
    // Full path of the score file; empty while the composition has none.
    const std::string& Dateiname() const { return dateiname_; }
    // The window caption: the file name without directory, or the new
    // composition's document name.
    QString Titel() const;

    // Writes the composition as a score file to `pfad`, which becomes the
    // window's file. Throws the writer's exception when it cannot.
    void Speichere(const std::string& pfad);

    // Changes not yet saved.
    bool IstFormZuSpeichern() const { return zuSpeichern_; }
    void SetzeZuSpeichern(bool an) { zuSpeichern_ = an; }
    // Whether the window may close: unchanged compositions may; for changed
    // ones the user is asked.
    bool DarfSchliessen();

    const TKomponentenliste& Komponenten() const { return komponenten_; }
    QString Uebersicht() const;

  protected:
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    std::unique_ptr<TKomposition> komposition_;
    std::string dateiname_;
    bool zuSpeichern_ = false;
    TKomponentenliste komponenten_;
    QLabel* hinweis_ = nullptr;
    QPlainTextEdit* uebersicht_ = nullptr;
};
