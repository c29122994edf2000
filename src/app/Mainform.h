#pragma once
// TMainform: the main window. It carries the menu bar, the fixed tool-bar row
// and the tabbed tool-bar pages, and holds up to four score windows in its MDI
// area. Commands whose function the program has are wired; the others stay in
// the menus and tool bars, disabled, with a hint.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "app/Befehle.h"
#include "app/Komponentenliste.h"
#include "files/Partiturdatei.h"

class QAction;
class QComboBox;
class TNotenwertpalette;
class QMdiArea;
class QMdiSubWindow;
class QStackedWidget;
class QTabBar;
class QToolButton;
class TAusgabeports;
class TEinstellungsPortablage;
class TMidiBackend;
class TMidiInput;
class TNachrichtenfenster;
class TKomposition;
class TNotenForm;
class TStimmInfo;
class TSymbolbilder;
class TSystemEinstellungen;
struct TMenuePunkt;
struct TWerkzeugknopf;

class TMainform : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr int MaxFenster = 4;

    // Reads a score file: the composition, or the reason why not; a file cut
    // short comes with its warning. Empty: the program cannot read scores.
    using TPartiturLeser = std::function<TLadeergebnis(const std::string& pfad)>;
    // Messages and yes/no questions to the user (tests replace them).
    using TMeldung = std::function<void(const QString& text)>;
    using TFrage = std::function<bool(const QString& text)>;

    TMainform(TSystemEinstellungen& einstellungen, const TSymbolbilder* symbole, TPartiturLeser leser,
              QWidget* eltern = nullptr);
    ~TMainform() override;

    void SetzeMeldung(TMeldung meldung) { meldung_ = std::move(meldung); }
    void SetzeFrage(TFrage frage) { frage_ = std::move(frage); }

    // Part of creating the window: chooses and opens the MIDI devices of
    // backend, which must outlive the window. Says once through meldung (else
    // the window's message) when there is no output device.
    void StarteMidi(TMidiBackend& backend, const TMeldung& meldung = {});
    TMidiInput* MidiEingang() const { return midiEingang_.get(); }
    TAusgabeports* Ausgabeports() const { return ports_.get(); }

    // Commands.
    void Neu1Click();
    void OeffnenClick();
    // Opens a file by its extension; false when nothing was opened.
    bool OeffneDatei(const QString& pfad);
    void OeffneZuletzt(int index);
    void SpeichernClick();
    void SpeichernUnterClick();
    // The save-as dialog for `form`; false when cancelled or nothing was written.
    bool SpeichernUnter(TNotenForm* form);
    // Save as: the file type (1 score, 2 MIDI, 3 MusicXML) fixes the
    // extension; only scores are written. False when nothing was written.
    bool SpeichereAls(TNotenForm* form, const QString& pfad, int dateityp);
    // A file handed over by a second start: opens it and comes to the front.
    void DateiUebergeben(const QString& pfad);
    // The MIDI interface dialog.
    void SchnittstelleClick();

    // A new score window for the composition, or null (with a message) when
    // the window limit refuses it.
    TNotenForm* ErzeugeMDIForm(std::unique_ptr<TKomposition> komposition, const std::string& dateiname = "");
    std::vector<TNotenForm*> Notenfenster() const;
    TNotenForm* AktivesNotenfenster() const;

    // The recent-file items show the settings' list.
    void ZeigeLetzteDateien();

    const TKomponentenliste& Komponenten() const { return komponenten_; }
    QAction* Aktion(TBefehl befehl, int index = 0) const;
    QStackedWidget* Werkzeugseiten() const { return seiten_; }
    QTabBar* Werkzeugreiter() const { return reiter_; }
    QToolButton* BearbeitungBeenden() const { return bearbeitungBeenden_; }
    // The zoom of the tool bar: it acts on the active score window and shows its zoom.
    QComboBox* Zoomwahl() const { return zoomwahl_; }
    // The note-value palette, made when first shown; none before.
    TNotenwertpalette* Notenwertpalette() const { return palette_; }
    void ZeigeNotenwertpalette(const QPoint& ort);
    bool KannPartiturenLesen() const { return static_cast<bool>(leser_); }

  protected:
    void closeEvent(QCloseEvent* ereignis) override;

  private:
    struct TBefehlsaktion {
        TBefehl befehl;
        int index;
        QAction* aktion;
    };

    void BaueMenues();
    QAction* BaueAktion(const TMenuePunkt& punkt, class QMenu* menue);
    void BaueWerkzeugleisten();
    QToolButton* BaueKnopf(const TWerkzeugknopf& knopf, QWidget* eltern);
    void FuegeBenutzerseitenHinzu();
    void FuegeFestePunkteHinzu();
    void Ausfuehren(TBefehl befehl, int index, QAction* aktion);
    void VerbindeKnopf(QToolButton* knopf, TBefehl befehl);
    bool Verfuegbar(TBefehl befehl) const;
    void MarkiereNichtVerfuegbar(QAction* aktion) const;
    void FensterAusEinstellungen();
    void FensterInEinstellungen();
    bool AlleFensterSchliessen();
    void OeffnePartitur(const QString& pfad, bool sicherung);
    TNotenForm* OffenesFenster(const QString& pfad) const;
    void Melde(int textnr, const QString& zusatz = {});
    void UebernimmFensteroptionen();
    void ZeigeInfo();
    // The view commands act on the active score window.
    void Ansicht(TBefehl befehl);
    // Settings switches take effect at once: in the open score windows and
    // as presets of the compositions made from now on.
    void OptionenAnwenden();
    void ZoomWaehlen(int prozent);
    // The tool bar follows the active score window's view.
    void ZeigeAnsichtDesAktivenFensters();
    void VerarbeiteImHauptthread(TNachrichtenfenster& fenster);
    void SpieleEingabeton(int taste, const TStimmInfo& stimme);

    TSystemEinstellungen& einstellungen_;
    const TSymbolbilder* symbole_;
    TPartiturLeser leser_;
    TMeldung meldung_;
    TFrage frage_;
    TKomponentenliste komponenten_;
    std::vector<TBefehlsaktion> aktionen_;
    QMdiArea* mdi_ = nullptr;
    QTabBar* reiter_ = nullptr;
    QStackedWidget* seiten_ = nullptr;
    QToolButton* bearbeitungBeenden_ = nullptr;
    QComboBox* zoomwahl_ = nullptr;
    TNotenwertpalette* palette_ = nullptr; // a child tool window
    // The ports refer to the port store; the input belongs to this window.
    std::unique_ptr<TEinstellungsPortablage> portablage_;
    std::unique_ptr<TAusgabeports> ports_;
    std::unique_ptr<TMidiInput> midiEingang_;
};
