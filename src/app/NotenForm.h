#pragma once
// TNotenForm: the score window, one per open composition, shown inside the
// main window's MDI area. It shows the pages of the composition and a form
// overview; everything it does with the composition — the edit frame, note
// entry by keys, undo, pages, zoom, saving — is the window logic
// TNotenfenster, to which it forwards its key and mouse events.
#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "app/Komponentenliste.h"
#include "app/fenster/Fensteranzeige.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTabBar;
class QTabWidget;
class TKomposition;
class TStimmInfo;
class TNotenfenster;
class TSeitenansicht;
class TStimmseite;
class TTitelformular;
class TTastenverarbeitung;
struct TFensteroptionen;

class TNotenForm : public QWidget, private TFensteranzeige {
    Q_OBJECT
  public:
    using TMeldung = std::function<void(const QString& text)>;
    using TSpeichernUnter = std::function<bool()>;
    using TFrage = std::function<bool(const QString& text)>;
    // Sounds the entered tone `taste` in the voice.
    using TTonausgabe = std::function<void(int taste, const TStimmInfo& stimme)>;

    explicit TNotenForm(QWidget* eltern = nullptr);
    ~TNotenForm() override;

    // The options of every score window (the main window fills them from
    // the settings) and the key handler with the entry state they share.
    static TFensteroptionen& Fensteroptionen();
    static TTastenverarbeitung& Tastenverarbeitung();

    // Installs a composition (a new empty one when null) and the full path of
    // its file (empty for a new composition).
    void SetKomposition(std::unique_ptr<TKomposition> komposition, const std::string& dateiname = "");
    TKomposition* GetKomposition() const;
    TNotenfenster& GetFenster() const { return *fenster_; }
    TSeitenansicht* Seitenansicht() const { return seitenansicht_; }
    TStimmseite* Stimmseite() const { return stimmseite_; }
    TTitelformular* Titelformular() const { return titelformular_; }
    // Shows the form overview with the title field ready for typing.
    void BearbeiteTitel();
    // Full path of the score file; empty while the composition has none.
    const std::string& Dateiname() const;
    // The window caption: the file name without directory, or the new
    // composition's document name.
    QString Titel() const;

    // Writes the composition as a score file to `pfad`, which becomes the
    // window's file. Throws the writer's exception when it cannot.
    void Speichere(const std::string& pfad);

    // Changes not yet saved.
    bool IstFormZuSpeichern() const;
    // Marks the window as one whose closing must ask (or not).
    void SetzeZuSpeichern(bool an);
    // Whether the window may close: when it holds unsaved work the user is
    // asked Yes (save, then close) / No (close without saving) / Cancel.
    bool DarfSchliessen();
    // "Save as" for a composition without a file (the main window's dialog);
    // answers whether it was saved.
    void SetzeSpeichernUnter(TSpeichernUnter speichernUnter) { speichernUnter_ = std::move(speichernUnter); }
    // Messages of the window (refused keys, failed edits); tests replace it.
    void SetzeMeldung(TMeldung meldung) { meldung_ = std::move(meldung); }
    // Yes/No questions of note entry (the register question); tests replace it.
    void SetzeFrage(TFrage frage) { frage_ = std::move(frage); }
    // Where the entered tone sounds; silent until set.
    void SetzeTonausgabe(TTonausgabe ausgabe) { tonausgabe_ = std::move(ausgabe); }

    // The undo command; its message (nothing to undo, a refusal) is shown.
    void Rueckgaengig();
    // A key typed into the window, as the main window's key handler takes it.
    void VerarbeiteTaste(QKeyEvent* ereignis);

    const TKomponentenliste& Komponenten() const { return komponenten_; }
    QString Uebersicht() const;

    // The page tabs above the page (true) or below it.
    void SetzeSeitenregisterOben(bool oben);
    QTabBar* Seitenregister() const { return seitenregister_; }
    // The part extracts: the full score first, then the composition's layout
    // groups; choosing one lays the score out in it.
    QComboBox* Auszugwahl() const { return auszugwahl_; }

  signals:
    // The page was drawn again (zoom, view or page may have changed).
    void AnsichtGeaendert();
    // Alt pressed alone: the note-value palette is wanted at `ort` (global
    // pixels, next to the input cursor).
    void NotenwertpaletteGewuenscht(const QPoint& ort);
    // A key asked for a command the program does not have yet (`befehl` names it).
    void NichtVerfuegbar(const QString& befehl);

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // The working view's page follows the window's size.
    void resizeEvent(QResizeEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

  private:
    QWidget* BaueSeitenbereich();
    // One tab per laid-out page, the page on screen selected.
    void AktualisiereSeitenregister();
    void FuelleAuszugwahl();
    void WaehleAuszug(int gruppe);
    void UebernimmArbeitsflaeche();
    // What the window logic asks of the screen.
    void SeiteNeuZeichnen(int seite) override;
    void CursorNeuZeichnen() override;
    void Beschaeftigt(bool an) override;
    void Meldung(const std::string& text) override;
    void TitelGeaendert() override;
    bool JaNein(const std::string& frage) override;
    void TonSpielen(int taste, int stimme) override;
    void WiedergabeUmschalten() override;
    void NotendialogOeffnen() override;

    std::unique_ptr<TNotenfenster> fenster_;
    TKomponentenliste komponenten_;
    QTabWidget* reiter_ = nullptr;
    TSeitenansicht* seitenansicht_ = nullptr;
    QTabBar* seitenregister_ = nullptr;
    QComboBox* auszugwahl_ = nullptr;
    QWidget* registerleiste_ = nullptr; // page tabs and part extract
    QScrollArea* rollbereich_ = nullptr;
    TStimmseite* stimmseite_ = nullptr;
    TTitelformular* titelformular_ = nullptr;
    QWidget* formseite_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QPlainTextEdit* uebersicht_ = nullptr;
    TMeldung meldung_;
    TSpeichernUnter speichernUnter_;
    TFrage frage_;
    TTonausgabe tonausgabe_;
};
