/*
 * Runs the main window. It builds menus and tool bars from static tables, opens each score as an
 * MDI subwindow, and routes every menu item and button by command through Ausfuehren. The settings
 * object holds options, recent files and window geometry; changes flow into it and, through
 * UebernimmFensteroptionen, into the options the score windows read. Opening goes from path to
 * file kind, to the injected reader, to ErzeugeMDIForm. Saving goes through the active form.
 * StarteMidi sets up the devices and has their messages handled on the window thread. Closing asks
 * every score window before the settings are saved.
 */
#include "app/Mainform.h"

#include <exception>
#include <filesystem>

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/Dateiart.h"
#include "app/Formnummern.h"
#include "app/Menuetabelle.h"
#include "app/MidiSchnittstelleDialog.h"
#include "app/NeuDialog.h"
#include "app/NotenForm.h"
#include "app/Notenwertpalette.h"
#include "app/PartiturDialog.h"
#include "app/Seitenansicht.h"
#include "app/Sprachen.h"
#include "app/Symbolbilder.h"
#include "app/Textnummern.h"
#include "app/Werkzeugtabelle.h"
#include "app/fenster/Fensteroptionen.h"
#include "app/fenster/Notenfenster.h"
#include "app/fenster/Solfege.h"
#include "app/fenster/Tastenverarbeitung.h"
#include "midi/Ausgabeports.h"
#include "midi/Eingabeton.h"
#include "midi/Geraetewahl.h"
#include "midi/MidiInput.h"
#include "midi/MidiSchnittstelle.h"
#include "model/Komposition.h"
#include "model/NeueKomposition.h"
#include "model/Sprachtexte.h"
#include "platform/Portauswahl.h"
#include "platform/SystemEinstellungen.h"

namespace {
QString T(int nr) { return QString::fromStdString(Text(nr)); }
constexpr int MindestFenstermass = 200;
constexpr int Knopfkante = 26;
constexpr int Hinweisdauer = 5000; // ms a status-bar hint stays
} // namespace

TMainform::TMainform(TSystemEinstellungen& einstellungen, const TSymbolbilder* symbole, TPartiturLeser leser,
                     QWidget* eltern)
    : QMainWindow(eltern), einstellungen_(einstellungen), symbole_(symbole), leser_(std::move(leser)) {
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(T(Textnr::Programmname));
    // Every message box and yes/no question below goes through these two members.
    meldung_ = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    frage_ = [this](const QString& text) {
        return QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
    };
    // The score-window options are filled before any score window exists.
    UebernimmFensteroptionen();
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("Partiturbereich"));
    setCentralWidget(mdi_);
    // Switching subwindows sets the zoom box to the newly active window's zoom.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { ZeigeAnsichtDesAktivenFensters(); });
    BaueMenues();
    BaueWerkzeugleisten();
    statusBar(); // there from the start for the hints of menu items and keys
    // Translation runs only after menus and tool bars are built, because it numbers components by
    // their position in the recorded list. The fixed items added next are not in that list.
    Sprachen().Uebersetzen(Formnummer::Hauptfenster, komponenten_.Liste(), this);
    FuegeFestePunkteHinzu();
    // The recent-file items exist only once BaueMenues has run, so their texts are filled in here.
    ZeigeLetzteDateien();
    FensterAusEinstellungen();
}

TMainform::~TMainform() = default;

// ---------------------------------------------------------------- menus

void TMainform::BaueMenues() {
    // ebenen[n] holds the menu that entries of level n + 1 go into. A level-0 entry starts a new
    // top menu, and an entry followed by a deeper one becomes a submenu stored one level down.
    std::array<QMenu*, 3> ebenen{};
    const auto punkte = Menuetabelle();
    for (size_t i = 0; i < punkte.size(); ++i) {
        const TMenuePunkt& punkt = punkte[i];
        const QString text = QString::fromUtf8(punkt.Text);
        if (punkt.Ebene == 0) {
            ebenen[0] = komponenten_.Merke(menuBar()->addMenu(text));
            continue;
        }
        // An entry whose parent level has no menu yet is dropped.
        QMenu* menue = ebenen[static_cast<size_t>(punkt.Ebene - 1)];
        if (!menue) continue;
        if (text == QLatin1String("-")) {
            menue->addSeparator();
            continue;
        }
        // For example, levels 0, 1, 2, 2, 1 give a top menu, then a submenu holding two items,
        // then an item back in the top menu.
        const bool untermenue = i + 1 < punkte.size() && punkte[i + 1].Ebene > punkt.Ebene;
        if (untermenue) {
            ebenen[static_cast<size_t>(punkt.Ebene)] = komponenten_.Merke(menue->addMenu(text));
            continue;
        }
        // Recorded in table order, so its component number follows the table.
        komponenten_.Merke(BaueAktion(punkt, menue));
    }
}

QAction* TMainform::BaueAktion(const TMenuePunkt& punkt, QMenu* menue) {
    QAction* aktion = menue->addAction(QString::fromUtf8(punkt.Text));
    menue->setToolTipsVisible(true);
    // An empty shortcut text leaves the action without a shortcut.
    if (*punkt.Kuerzel) aktion->setShortcut(QKeySequence(QString::fromLatin1(punkt.Kuerzel)));
    // Any entry with a switch member shows it as a check mark read from the options. Only entries
    // of the Schalter command also write the mark back when toggled, then reapply the options.
    if (punkt.Schalter) {
        aktion->setCheckable(true);
        aktion->setChecked(einstellungen_.Optionen().*punkt.Schalter);
    }
    if (punkt.Befehl == TBefehl::Schalter && punkt.Schalter) {
        const TSchalter schalter = punkt.Schalter;
        connect(aktion, &QAction::toggled, this, [this, schalter](bool an) {
            einstellungen_.Optionen().*schalter = an;
            OptionenAnwenden();
        });
    } else if (punkt.Befehl == TBefehl::ZweiterText) {
        aktion->setCheckable(true);
        aktion->setChecked(Sprachen().ZweiterText());
    }
    if (!Verfuegbar(punkt.Befehl)) MarkiereNichtVerfuegbar(aktion);
    const TBefehl befehl = punkt.Befehl;
    const int index = punkt.Index;
    // Switch items act through toggled alone, so they are not dispatched through Ausfuehren.
    if (befehl != TBefehl::Schalter)
        connect(aktion, &QAction::triggered, this, [this, befehl, index, aktion] { Ausfuehren(befehl, index, aktion); });
    // Recorded so that Aktion can find the item again, as ZeigeLetzteDateien does for each
    // recent-file index.
    aktionen_.push_back({befehl, index, aktion});
    return aktion;
}

// Items added at start behind the translated ones: two line commands of the
// Layout menu and the key-signature preset of the Tools menu.
void TMainform::FuegeFestePunkteHinzu() {
    const auto menues = menuBar()->actions();
    // Menus are found by their position on the menu bar, 4 and 2. A position beyond the bar gives
    // null, and its items are left out.
    auto menue = [&](int nr) { return nr < menues.size() ? menues[nr]->menu() : nullptr; };
    if (QMenu* layout = menue(4)) {
        layout->addSeparator();
        MarkiereNichtVerfuegbar(layout->addAction(T(Textnr::LeereZeilenAus)));
        MarkiereNichtVerfuegbar(layout->addAction(T(Textnr::AlleZeilenAn)));
    }
    if (QMenu* werkzeuge = menue(2)) MarkiereNichtVerfuegbar(werkzeuge->addAction(T(Textnr::Tonartvorgabe)));
}

// Opening, from the dialog or the recent list, needs a score reader. Keiner is never available.
bool TMainform::Verfuegbar(TBefehl befehl) const {
    switch (befehl) {
    case TBefehl::Keiner:
        return false;
    case TBefehl::Oeffnen:
    case TBefehl::Zuletzt:
        return KannPartiturenLesen();
    default:
        return true;
    }
}

void TMainform::MarkiereNichtVerfuegbar(QAction* aktion) const {
    aktion->setEnabled(false);
    aktion->setToolTip(T(Textnr::NochNichtVerfuegbar));
    aktion->setStatusTip(T(Textnr::NochNichtVerfuegbar));
}

// Linear search by command and index. It gives null when no such item was built.
QAction* TMainform::Aktion(TBefehl befehl, int index) const {
    for (const TBefehlsaktion& eintrag : aktionen_)
        if (eintrag.befehl == befehl && eintrag.index == index) return eintrag.aktion;
    return nullptr;
}

void TMainform::Ausfuehren(TBefehl befehl, int index, QAction* aktion) {
    switch (befehl) {
    case TBefehl::Neu: Neu1Click(); break;
    case TBefehl::Oeffnen: OeffnenClick(); break;
    case TBefehl::Zuletzt: OeffneZuletzt(index); break;
    case TBefehl::Speichern: SpeichernClick(); break;
    case TBefehl::SpeichernUnter: SpeichernUnterClick(); break;
    case TBefehl::Schliessen:
        if (QMdiSubWindow* fenster = mdi_->activeSubWindow()) fenster->close();
        break;
    case TBefehl::Beenden: close(); break;
    case TBefehl::Nebeneinander: mdi_->tileSubWindows(); break;
    case TBefehl::Ueberlappend: mdi_->cascadeSubWindows(); break;
    case TBefehl::Info: ZeigeInfo(); break;
    case TBefehl::MidiSchnittstelle: SchnittstelleClick(); break;
    case TBefehl::Arbeitsansicht:
    case TBefehl::Druckansicht:
    case TBefehl::Partituransicht:
    case TBefehl::Einzelstimmansicht:
    case TBefehl::AnsichtUmschalten:
    case TBefehl::StimmeUmschalten: Ansicht(befehl); break;
    case TBefehl::Notenwertpalette:
        // The palette command toggles. A visible palette hides; otherwise it appears at the middle
        // of the window, a third of the way down.
        if (palette_ && palette_->isVisible()) palette_->hide();
        else ZeigeNotenwertpalette(mapToGlobal(QPoint(width() / 2, height() / 3)));
        break;
    case TBefehl::Rueckgaengig:
        if (TNotenForm* form = AktivesNotenfenster()) form->Rueckgaengig();
        break;
    case TBefehl::UebersetzungBearbeiten:
        Sprachen().Bearbeite(Formnummer::Hauptfenster, komponenten_.Liste(), this);
        break;
    case TBefehl::ZweiterText:
        // aktion is null when a tool button triggers this, and then the second text is switched
        // off.
        Sprachen().SetzeZweiterText(aktion && aktion->isChecked());
        Sprachen().Uebersetzen(Formnummer::Hauptfenster, komponenten_.Liste(), this);
        // After retranslating, the recent-file item texts are set again from the settings list.
        ZeigeLetzteDateien();
        break;
    default: break;
    }
}

void TMainform::Ansicht(TBefehl befehl) {
    TNotenForm* form = AktivesNotenfenster();
    // Without an active score window that holds a composition, the view commands do nothing.
    if (!form || !form->GetKomposition()) return;
    TNotenfenster& fenster = form->GetFenster();
    switch (befehl) {
    case TBefehl::Arbeitsansicht: fenster.SetArbeitsansicht(true); break;
    case TBefehl::Druckansicht: fenster.SetArbeitsansicht(false); break;
    case TBefehl::Partituransicht: fenster.SetEinzelstimme(false); break;
    case TBefehl::Einzelstimmansicht: fenster.SetEinzelstimme(true); break;
    // The two toggle commands flip the window's current state.
    case TBefehl::AnsichtUmschalten: fenster.SetArbeitsansicht(!fenster.GetArbeitsansicht()); break;
    case TBefehl::StimmeUmschalten: fenster.SetEinzelstimme(!fenster.GetEinzelstimme()); break;
    default: break;
    }
}

void TMainform::ZeigeNotenwertpalette(const QPoint& ort) {
    // The palette is created on first use and kept. A key chosen in it goes through the shared key
    // handler to the active score window, whose page view then gets the focus back.
    if (!palette_) {
        palette_ = new TNotenwertpalette(TNotenForm::Tastenverarbeitung().GetZustand(), [this](const TTaste& taste) {
            TNotenForm* form = AktivesNotenfenster();
            if (!form) return;
            TNotenForm::Tastenverarbeitung().Taste(form->GetFenster(), taste);
            form->Seitenansicht()->setFocus();
        }, this);
    }
    palette_->ZeigeBei(ort);
}

void TMainform::ZoomWaehlen(int prozent) {
    if (TNotenForm* form = AktivesNotenfenster()) form->GetFenster().SetZoom(prozent);
    einstellungen_.Optionen().Zoom = prozent; // new windows open at the zoom last chosen
}

void TMainform::ZeigeAnsichtDesAktivenFensters() {
    TNotenForm* form = AktivesNotenfenster();
    if (!form || !zoomwahl_) return;
    // The blocker keeps this programmatic change from emitting the box's signals.
    const QSignalBlocker sperre(zoomwahl_);
    // A zoom not in the list gives index -1, which leaves the box without a selection.
    zoomwahl_->setCurrentIndex(zoomwahl_->findData(form->GetFenster().GetZoom()));
}

void TMainform::OptionenAnwenden() {
    // Runs after any switch changed. It copies the options to the score windows, calls the
    // settings' VorgabenFuellen, then updates the tab position and redraws each window that holds
    // a composition.
    UebernimmFensteroptionen();
    einstellungen_.VorgabenFuellen();
    for (TNotenForm* form : Notenfenster()) {
        form->SetzeSeitenregisterOben(einstellungen_.Optionen().SeitenregisterOben);
        if (form->GetKomposition()) form->Seitenansicht()->ZeichneSeite();
    }
}

void TMainform::ZeigeInfo() {
    QMessageBox::about(this, T(Textnr::Programmname),
                       QStringLiteral("%1 %2\n\n%3").arg(T(Textnr::Programmname), QStringLiteral(VELMOR_VERSION),
                                                         T(Textnr::Programmbeschreibung)));
}

// ---------------------------------------------------------------- tool bars

QToolButton* TMainform::BaueKnopf(const TWerkzeugknopf& knopf, QWidget* eltern) {
    auto* taste = new QToolButton(eltern);
    taste->setText(QString::fromUtf8(knopf.Text));
    taste->setToolTip(QString::fromUtf8(knopf.Hinweis));
    taste->setAutoRaise(true);
    taste->setMinimumSize(Knopfkante, Knopfkante);
    // Without an icon source, or with an empty icon, the button keeps its text caption.
    if (symbole_) {
        const QIcon bild = symbole_->Bild(knopf.Symbol());
        if (!bild.isNull()) {
            taste->setIcon(bild);
            // Uses the first size the icon offers, or 22×22 when it lists none.
            taste->setIconSize(bild.availableSizes().value(0, QSize(22, 22)));
            taste->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    // A right click shows the button's help.
    taste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(taste, &QWidget::customContextMenuRequested, taste,
            [taste](const QPoint& punkt) { QToolTip::showText(taste->mapToGlobal(punkt), taste->toolTip(), taste); });
    VerbindeKnopf(taste, knopf.Befehl);
    return taste;
}

void TMainform::VerbindeKnopf(QToolButton* knopf, TBefehl befehl) {
    if (!Verfuegbar(befehl)) {
        knopf->setEnabled(false);
        return;
    }
    // Buttons always dispatch with index 0 and no action.
    connect(knopf, &QToolButton::clicked, this, [this, befehl] { Ausfuehren(befehl, 0, nullptr); });
}

void TMainform::BaueWerkzeugleisten() {
    auto* feste = addToolBar(QStringLiteral("Werkzeuge"));
    feste->setObjectName(QStringLiteral("FesteLeiste"));
    feste->setMovable(false);
    std::vector<const TWerkzeugknopf*> seitenknoepfe;
    for (const TWerkzeugknopf& knopf : Werkzeugtabelle()) {
        // Buttons with a negative page go on the fixed bar. The others are collected and placed on
        // their page further down.
        if (knopf.Seite >= 0) {
            seitenknoepfe.push_back(&knopf);
            continue;
        }
        feste->addWidget(komponenten_.Merke(BaueKnopf(knopf, feste)));
    }
    zoomwahl_ = komponenten_.Merke(new QComboBox(feste));
    zoomwahl_->setObjectName(QStringLiteral("Zoom"));
    for (int prozent : TNotenfenster::Zoomstufen) zoomwahl_->addItem(QStringLiteral("%1 %").arg(prozent), prozent);
    // A stored zoom missing from the list falls back to the first entry.
    zoomwahl_->setCurrentIndex(std::max(0, zoomwahl_->findData(einstellungen_.Optionen().Zoom)));
    zoomwahl_->setToolTip(QStringLiteral("Zoom"));
    zoomwahl_->setFocusPolicy(Qt::NoFocus);
    // activated fires only on a user's choice, not on the index changes made by
    // ZeigeAnsichtDesAktivenFensters.
    connect(zoomwahl_, &QComboBox::activated, this,
            [this](int index) { ZoomWaehlen(zoomwahl_->itemData(index).toInt()); });
    feste->addWidget(zoomwahl_);
    bearbeitungBeenden_ = komponenten_.Merke(new QToolButton(feste));
    bearbeitungBeenden_->setText(QStringLiteral("Bearbeitung beenden"));
    // addWidget returns the bar's action for the button, and hiding that action hides the button.
    feste->addWidget(bearbeitungBeenden_)->setVisible(false);

    // The paged tool bar starts on a new row below the fixed one.
    addToolBarBreak();
    auto* leiste = addToolBar(QStringLiteral("Werkzeugseiten"));
    leiste->setObjectName(QStringLiteral("Werkzeugseiten"));
    leiste->setMovable(false);
    auto* traeger = new QWidget(leiste);
    auto* layout = new QVBoxLayout(traeger);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    reiter_ = komponenten_.Merke(new QTabBar(traeger));
    seiten_ = new QStackedWidget(traeger);
    const auto& namen = Sprachtexte().Liste("MainTabs.txt");
    for (int seite = 0; seite < AnzahlWerkzeugseiten; ++seite) {
        // Tab names come from MainTabs.txt. A page beyond that list gets its number from 1, so
        // page index 5 without a name shows "6".
        const QString name = static_cast<size_t>(seite) < namen.size()
                                 ? QString::fromStdString(namen[static_cast<size_t>(seite)])
                                 : QString::number(seite + 1);
        reiter_->addTab(name);
        auto* flaeche = new QWidget(seiten_);
        auto* reihe = new QHBoxLayout(flaeche);
        reihe->setContentsMargins(2, 2, 2, 2);
        reihe->setSpacing(1);
        for (const TWerkzeugknopf* knopf : seitenknoepfe)
            if (knopf->Seite == seite) reihe->addWidget(komponenten_.Merke(BaueKnopf(*knopf, flaeche)));
        reihe->addStretch();
        seiten_->addWidget(flaeche);
    }
    FuegeBenutzerseitenHinzu();
    // Connected before the stored page is restored, so the stack follows the tab chosen below.
    connect(reiter_, &QTabBar::currentChanged, seiten_, &QStackedWidget::setCurrentIndex);
    // A stored page out of range is clamped; for example, 99 becomes the last page.
    reiter_->setCurrentIndex(std::clamp(einstellungen_.Optionen().Werkzeugseite, 0, AnzahlWerkzeugseiten - 1));
    layout->addWidget(reiter_);
    layout->addWidget(seiten_);
    leiste->addWidget(traeger);
}

// The two user pages: 20 user symbols each. The symbols themselves are
// placed by the symbol commands, which the program does not have yet.
void TMainform::FuegeBenutzerseitenHinzu() {
    for (int nummer = 1; nummer <= AnzahlBenutzersymbole; ++nummer) {
        // Symbols 1–20 go on the second-to-last page, 21–40 on the last. For symbol 21, (21 − 1) /
        // 20 = 1 gives the last page.
        const int seite = AnzahlWerkzeugseiten - 2 + (nummer - 1) / 20;
        QWidget* flaeche = seiten_->widget(seite);
        auto* taste = komponenten_.Merke(new QToolButton(flaeche));
        taste->setText(QString::number(nummer));
        taste->setToolTip(QStringLiteral("Benutzersymbol %1").arg(nummer));
        taste->setAutoRaise(true);
        taste->setMinimumSize(Knopfkante, Knopfkante);
        taste->setEnabled(false);
        // The cast relies on each page's layout being the QHBoxLayout built in
        // BaueWerkzeugleisten, which must therefore run first.
        auto* reihe = static_cast<QHBoxLayout*>(flaeche->layout());
        // The button is inserted before the trailing stretch, so the buttons stay packed at the
        // left.
        reihe->insertWidget(reihe->count() - 1, taste);
    }
}

// ---------------------------------------------------------------- windows

std::vector<TNotenForm*> TMainform::Notenfenster() const {
    std::vector<TNotenForm*> liste;
    for (QMdiSubWindow* fenster : mdi_->subWindowList())
        if (auto* form = qobject_cast<TNotenForm*>(fenster->widget())) liste.push_back(form);
    return liste;
}

TNotenForm* TMainform::AktivesNotenfenster() const {
    QMdiSubWindow* fenster = mdi_->activeSubWindow();
    return fenster ? qobject_cast<TNotenForm*>(fenster->widget()) : nullptr;
}

TNotenForm* TMainform::ErzeugeMDIForm(std::unique_ptr<TKomposition> komposition, const std::string& dateiname) {
    const auto offen = Notenfenster();
    // A new window is refused when MaxFenster windows are open, or when only one composition is
    // allowed and one is open. The user is told why and null is returned.
    if (offen.size() >= MaxFenster) {
        Melde(Textnr::VierFensterOffen);
        return nullptr;
    }
    if (!einstellungen_.Optionen().MehrereKompositionen && !offen.empty()) {
        Melde(Textnr::NurEineKomposition);
        return nullptr;
    }
    // Any maximised or minimised subwindow is first put back to normal size.
    for (QMdiSubWindow* fenster : mdi_->subWindowList()) fenster->showNormal();
    auto* form = new TNotenForm;
    form->SetKomposition(std::move(komposition), dateiname);
    // Save As inside the form goes back through the main window's dialog.
    form->SetzeSpeichernUnter([this, form] { return SpeichernUnter(form); });
    form->SetzeSeitenregisterOben(einstellungen_.Optionen().SeitenregisterOben);
    form->GetFenster().SetZoom(einstellungen_.Optionen().Zoom);
    connect(form, &TNotenForm::NotenwertpaletteGewuenscht, this, &TMainform::ZeigeNotenwertpalette);
    connect(form, &TNotenForm::NichtVerfuegbar, this, [this](const QString& befehl) {
        statusBar()->showMessage(befehl + ": " + T(Textnr::NochNichtVerfuegbar), Hinweisdauer);
    });
    form->SetzeTonausgabe(
        [this](int taste, const TStimmInfo& stimme) { SpieleEingabeton(taste, stimme); });
    connect(form, &TNotenForm::AnsichtGeaendert, this, [this, form] {
        // Only a change in the active window updates the zoom box.
        if (form == AktivesNotenfenster()) ZeigeAnsichtDesAktivenFensters();
    });
    QMdiSubWindow* fenster = mdi_->addSubWindow(form);
    // Closing deletes the subwindow and, with it, the form it holds.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowTitle(form->Titel());
    fenster->show();
    mdi_->setActiveSubWindow(fenster);
    return form;
}

// The score windows read their options from the settings.
void TMainform::UebernimmFensteroptionen() {
    // The options object is reached through TNotenForm without an instance, so one object serves
    // every score window, open or new.
    TFensteroptionen& optionen = TNotenForm::Fensteroptionen();
    optionen.AutomatischeSicherung = einstellungen_.Optionen().AutomatischeSicherung;
    optionen.Sicherungsverzeichnis = einstellungen_.Sicherungsverzeichnis();
    optionen.Temporaerverzeichnis = einstellungen_.Verzeichnisse().Temp();
    optionen.PausenMitLeertaste = einstellungen_.Optionen().LeertastePause;
    optionen.TonBeiEingabe = einstellungen_.Optionen().EingabetonSpielen;
    optionen.Stimmumfangpruefung = einstellungen_.Optionen().Stimmbereichspruefung;
    optionen.Einfarbig = einstellungen_.Optionen().Einfarbig;
    // Solfège names follow from the language folder, not from a switch.
    optionen.Solfege = IstSolfegeSprache(Sprachtexte().Sprachverzeichnis());
    optionen.HgleichB = einstellungen_.Optionen().HgleichB;
    optionen.BbgleichB = einstellungen_.Optionen().BbgleichB;
    optionen.VorzeichenBeibehalten = einstellungen_.Optionen().VorzeichenBeibehalten;
}

void TMainform::Melde(int textnr, const QString& zusatz) {
    // An extra text goes on its own line below the numbered message.
    meldung_(zusatz.isEmpty() ? T(textnr) : T(textnr) + "\n" + zusatz);
}

// ---------------------------------------------------------------- New, Open

void TMainform::Neu1Click() {
    // The recent-file choice is offered only when scores can be read and the first recent entry is
    // set.
    const bool zuletzt = KannPartiturenLesen() && !einstellungen_.LetzteDateien()[0].empty();
    TNeuDialog auswahl(zuletzt, this);
    if (auswahl.exec() != QDialog::Accepted) return;
    switch (auswahl.GetWahl()) {
    case TNeuDialog::Zuletzt: OeffneZuletzt(0); return;
    case TNeuDialog::OeffneDatei: OeffnenClick(); return;
    case TNeuDialog::MidiSchnittstelle: SchnittstelleClick(); return;
    case TNeuDialog::NeuePartitur: break;
    }
    const TOptionen& optionen = einstellungen_.Optionen();
    TPartiturDialog zusammenstellen(this, optionen.TakteNeuePartitur, optionen.Tonartvorgabe);
    if (zusammenstellen.exec() != QDialog::Accepted) return;
    const TNeueKompositionsVorgabe vorgabe = zusammenstellen.Vorgabe();
    // A dialog accepted with no voices creates nothing.
    if (vorgabe.Stimmen.empty()) return;
    ErzeugeMDIForm(ErzeugeNeueKomposition(vorgabe));
}

void TMainform::OeffnenClick() {
    const QString filter = QStringLiteral("%1 (*.vlm);;%2 (*.mid *.MID);;%3 (*.vb);;%4 (*.xml *.XML)")
                               .arg(T(Textnr::FilterPartitur), T(Textnr::FilterMidi), T(Textnr::FilterSicherung),
                                    T(Textnr::FilterMusicXml));
    // The dialog starts in the folder remembered at slot 0, and the chosen file's folder becomes
    // the new one.
    const QString start = QString::fromStdString(einstellungen_.LetztesVerzeichnis(0).string());
    const QString pfad = QFileDialog::getOpenFileName(this, T(Textnr::OeffnenTitel), start, filter);
    if (pfad.isEmpty()) return;
    einstellungen_.SetzeLetztesVerzeichnis(0, QFileInfo(pfad).absolutePath().toStdString());
    OeffneDatei(pfad);
}

bool TMainform::OeffneDatei(const QString& eingabe) {
    // A name without extension is taken as a score; for example, "lied" opens "lied.vlm".
    const QString pfad = QString::fromStdString(MitPartiturendung(eingabe.toStdString()));
    // Success is judged by whether the number of score windows grew, because the branches report
    // failure only by message.
    const size_t vorher = Notenfenster().size();
    switch (DateiartVon(pfad.toStdString())) {
    case TDateiart::Partitur: OeffnePartitur(pfad, false); break;
    case TDateiart::Sicherung:
        if (frage_(T(Textnr::SicherungLaden) + "\n" + pfad)) OeffnePartitur(pfad, true);
        break;
    case TDateiart::Midi: Melde(Textnr::MidiImportFehlt); break;
    case TDateiart::MusicXml: Melde(Textnr::MusicXmlFehlt); break;
    case TDateiart::AltePartitur:
    // Old-format and unknown files are passed over without a message, and the result is false.
    case TDateiart::Unbekannt: break;
    }
    return Notenfenster().size() > vorher;
}

TNotenForm* TMainform::OffenesFenster(const QString& pfad) const {
    // The paths are compared in absolute form, so relative and absolute spellings of one file
    // match. Windows without a file name are skipped.
    const QString gesucht = QFileInfo(pfad).absoluteFilePath();
    for (TNotenForm* form : Notenfenster())
        if (!form->Dateiname().empty() &&
            QFileInfo(QString::fromStdString(form->Dateiname())).absoluteFilePath() == gesucht)
            return form;
    return nullptr;
}

void TMainform::OeffnePartitur(const QString& pfad, bool sicherung) {
    if (!leser_) {
        Melde(Textnr::PartiturLesenFehlt);
        return;
    }
    // A backup always opens anew. A score that is already open is brought to the front instead.
    if (TNotenForm* offen = sicherung ? nullptr : OffenesFenster(pfad)) {
        // The form's parent widget is its MDI subwindow.
        mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(offen->parentWidget()));
        Melde(Textnr::SchonGeoeffnet, pfad);
        return;
    }
    TLadeergebnis gelesen;
    // An exception from the reader becomes the error text, so it ends in the same message as a
    // failed load.
    try {
        gelesen = leser_(pfad.toStdString());
    } catch (const std::exception& fehler) {
        gelesen.Fehler = fehler.what();
    }
    if (!gelesen) {
        const QString grund =
            gelesen.Fehler.empty() ? QString() : "\n" + QString::fromStdString(gelesen.Fehler);
        Melde(Textnr::NichtLesbar, pfad + grund);
        return;
    }
    // A backup keeps the name of the file it was saved from.
    const std::string name = sicherung ? gelesen.Komposition->GetDateiname()
                                       : QFileInfo(pfad).absoluteFilePath().toStdString();
    TNotenForm* form = ErzeugeMDIForm(std::move(gelesen.Komposition), name);
    // When the window limit refused the form, the loaded composition is discarded and the recent
    // list stays unchanged.
    if (!form) return;
    // What a file cut short held is open; only saving makes the file whole again.
    if (gelesen.Unvollstaendig) {
        form->GetFenster().SetzeZuSpeichern(true, true);
        meldung_(QString::fromStdString(gelesen.Warnung) + "\n" + pfad);
    }
    // Backups do not enter the recent-file list.
    if (!sicherung) {
        einstellungen_.NeuesFileEinfuegen(name);
        ZeigeLetzteDateien();
    }
}

void TMainform::OeffneZuletzt(int index) {
    const auto& liste = einstellungen_.LetzteDateien();
    // Out-of-range or empty entries are ignored.
    if (index < 0 || index >= static_cast<int>(liste.size()) || liste[static_cast<size_t>(index)].empty()) return;
    OeffneDatei(QString::fromStdString(liste[static_cast<size_t>(index)]));
}

void TMainform::ZeigeLetzteDateien() {
    const auto& liste = einstellungen_.LetzteDateien();
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        QAction* aktion = Aktion(TBefehl::Zuletzt, i);
        if (!aktion) continue;
        const std::string& datei = liste[static_cast<size_t>(i)];
        // For example, entry 2 holding /a/b.vlm reads "&3. /a/b.vlm", where the ampersand makes 3
        // its access key.
        aktion->setText(QStringLiteral("&%1. %2").arg(i + 1).arg(QString::fromStdString(datei)));
        // Empty entries are hidden, except the first, which stays visible.
        aktion->setVisible(!datei.empty() || i == 0);
        // Without a reader, the items keep the disabled state set in BaueAktion.
        if (KannPartiturenLesen()) aktion->setEnabled(!datei.empty());
    }
}

// ---------------------------------------------------------------- Save

void TMainform::SpeichernClick() {
    TNotenForm* form = AktivesNotenfenster();
    if (!form) return;
    // A score without a file name asks for one; otherwise it is saved in the score format, type 1.
    if (form->Dateiname().empty()) SpeichernUnterClick();
    else SpeichereAls(form, QString::fromStdString(form->Dateiname()), 1);
}

void TMainform::SpeichernUnterClick() { SpeichernUnter(AktivesNotenfenster()); }

bool TMainform::SpeichernUnter(TNotenForm* form) {
    if (!form) return false;
    const QStringList filter{T(Textnr::FilterPartitur) + " (*.vlm)", T(Textnr::FilterMidi) + " (*.mid)",
                             T(Textnr::FilterMusicXml) + " (*.xml)"};
    QString gewaehlt = filter[0];
    // The suggested name is the remembered folder plus the stem of the window title.
    const QString start = QString::fromStdString((einstellungen_.LetztesVerzeichnis(0) /
                                                  std::filesystem::path(form->Titel().toStdString()).stem())
                                                     .string());
    const QString pfad = QFileDialog::getSaveFileName(this, T(Textnr::SpeichernUnterTitel), start,
                                                      filter.join(";;"), &gewaehlt);
    if (pfad.isEmpty()) return false;
    // The chosen filter's position plus one gives the type 1–3. A filter text not in the list
    // gives −1 + 1 = 0, which SpeichereAls clamps to 1.
    return SpeichereAls(form, pfad, static_cast<int>(filter.indexOf(gewaehlt)) + 1);
}

bool TMainform::SpeichereAls(TNotenForm* form, const QString& pfad, int dateityp) {
    if (!form || pfad.isEmpty()) return false;
    static const char* const Endungen[] = {".vlm", ".mid", ".xml"};
    // Types outside 1–3 are clamped, so 0 becomes the score format.
    const int typ = std::clamp(dateityp, 1, 3);
    QString ziel = pfad;
    // The extension is appended unless the name already ends in it, in any letter case: "lied"
    // becomes "lied.vlm", while "LIED.VLM" stays.
    if (!ziel.endsWith(QLatin1String(Endungen[typ - 1]), Qt::CaseInsensitive)) ziel += Endungen[typ - 1];
    if (typ == 2) {
        Melde(Textnr::MidiNichtSpeicherbar);
        return false;
    }
    if (typ == 3) {
        Melde(Textnr::MusicXmlAusgabeFehlt);
        return false;
    }
    const std::string datei = QFileInfo(ziel).absoluteFilePath().toStdString();
    // A failing write is reported with the path and reason. The folder and the recent list change
    // only after a successful write.
    try {
        form->Speichere(datei);
    } catch (const std::exception& fehler) {
        Melde(Textnr::NichtGespeichert, ziel + "\n" + QString::fromUtf8(fehler.what()));
        return false;
    }
    einstellungen_.SetzeLetztesVerzeichnis(0, QFileInfo(ziel).absolutePath().toStdString());
    einstellungen_.NeuesFileEinfuegen(datei);
    ZeigeLetzteDateien();
    return true;
}

void TMainform::DateiUebergeben(const QString& pfad) {
    // Runs with the path another start handed over. It brings the window forward and, when a path
    // came, opens it as the Open command would.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (!pfad.isEmpty()) OeffneDatei(pfad);
}

// ---------------------------------------------------------------- MIDI

void TMainform::StarteMidi(TMidiBackend& backend, const TMeldung& meldung) {
    // The order matters: the port store wraps the settings, the output ports use that store, and
    // the ports and the input must exist before their windows are bound and the devices chosen.
    portablage_ = std::make_unique<TEinstellungsPortablage>(einstellungen_);
    ports_ = std::make_unique<TAusgabeports>(backend, *portablage_);
    midiEingang_ = std::make_unique<TMidiInput>(backend);
    VerarbeiteImHauptthread(midiEingang_->Fenster());
    for (int index = 0; index < TAusgabeports::AnzahlPorts; ++index)
        VerarbeiteImHauptthread(ports_->Ausgang(index)->Fenster());
    // A message function passed in by the caller replaces the window's message box.
    const TMeldung& melde = meldung ? meldung : meldung_;
    // melde is captured by reference and lives only until StarteMidi returns.
    GeraeteBeimStartWaehlen(*ports_, midiEingang_.get(), false,
                            [&melde](const std::string& text) { melde(QString::fromStdString(text)); });
}

// Devices post from their own threads; their messages are handled here, on
// the window's thread, as soon as the event loop comes round.
void TMainform::VerarbeiteImHauptthread(TNachrichtenfenster& fenster) {
    fenster.SetzeWecker([this, &fenster] {
        // fenster is captured by reference, so it must outlive the queued call. A queued call is
        // dropped if this window is destroyed first.
        QMetaObject::invokeMethod(this, [&fenster] { fenster.Verarbeiten(); }, Qt::QueuedConnection);
    });
}

void TMainform::SchnittstelleClick() {
    TSchnittstellenHooks hooks;
    hooks.Meldung = [this](const std::string& text) { meldung_(QString::fromStdString(text)); };
    // The logic's message hook shows a box; its processing hook runs the event loop once.
    hooks.NachrichtenVerarbeiten = [] { QCoreApplication::processEvents(); };
    TDLGMidiSchnittstelle logik(ports_.get(), midiEingang_.get(), std::move(hooks));
    // When Oeffnen fails, the dialog is not shown.
    if (!logik.Oeffnen()) return;
    TMidiSchnittstelleDialog dialog(logik, this);
    dialog.exec();
}

// The entered tone sounds on the voice's port; its note-off follows on the
// window's clock, so it stops even when the next key comes first.
void TMainform::SpieleEingabeton(int taste, const TStimmInfo& stimme) {
    // Before StarteMidi there are no ports, and nothing plays; the same holds when no tone exists
    // for this voice and key.
    const auto ton = ports_ ? TEingabeton::Fuer(*ports_, stimme, taste) : std::nullopt;
    if (!ton) return;
    ton->An();
    // The tone is copied into the timer's lambda, so it stays usable after this call. DauerMs
    // later its note-off is sent.
    QTimer::singleShot(TEingabeton::DauerMs, this, [ton = *ton] { ton.Aus(); });
}

// ---------------------------------------------------------------- size, exit

void TMainform::FensterAusEinstellungen() {
    const TOptionen& optionen = einstellungen_.Optionen();
    // A stored width or height of 200 or less counts as unset and gives 1100×720.
    if (optionen.Fensterbreite > MindestFenstermass && optionen.Fensterhoehe > MindestFenstermass)
        resize(optionen.Fensterbreite, optionen.Fensterhoehe);
    else
        resize(1100, 720);
    // The maximised state is added after resizing, so the normal size stays for un-maximising.
    if (optionen.Maximiert) setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainform::FensterInEinstellungen() {
    TOptionen& optionen = einstellungen_.Optionen();
    // The normal geometry is stored even while maximised, so the next start restores the
    // un-maximised size. The current geometry is used when the normal one is invalid.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    optionen.Fensterbreite = normal.width();
    optionen.Fensterhoehe = normal.height();
    optionen.Maximiert = isMaximized() ? 1 : 0;
    optionen.Werkzeugseite = reiter_ ? reiter_->currentIndex() : 0;
}

// Every score window is asked first; only when all agree do they close, so
// that a refusal leaves every window open.
bool TMainform::AlleFensterSchliessen() {
    const auto fenster = Notenfenster();
    for (TNotenForm* form : fenster)
        if (!form->DarfSchliessen()) return false;
    for (TNotenForm* form : fenster) {
        // Every window has already agreed to close, so its to-save flag is cleared before it
        // closes.
        form->SetzeZuSpeichern(false);
        form->parentWidget()->close();
    }
    return true;
}

void TMainform::closeEvent(QCloseEvent* ereignis) {
    // A refusing window keeps the program open, and the settings are written only once all windows
    // have closed.
    if (!AlleFensterSchliessen()) {
        ereignis->ignore();
        return;
    }
    FensterInEinstellungen();
    einstellungen_.SystemEinstellungenSpeichern();
    ereignis->accept();
}
