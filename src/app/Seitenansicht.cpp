/*
 * Draws the current page of the window's composition into an image, then paints that image with
 * the cursor and the marked symbol's frame over it. The page painter records where it drew notes
 * and symbols. Mouse presses look these records up to move the cursor, grab a symbol or hit the
 * title area. Releases turn a drag into a block mark or a symbol move. Keys go to a handler set
 * from outside, and Ctrl with the wheel zooms.
 */
#include "app/Seitenansicht.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/fenster/Blocktasten.h"
#include "app/fenster/Notenfenster.h"
#include "theory/Akkordsymbol.h"
#include "app/fenster/Playcursor.h"
#include "app/fenster/Symbolauswahl.h"
#include "engraving/Glyphennamen.h"
#include "engraving/NotenSeite.h"
#include "engraving/Systemtabelle.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"
#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtCanvas.h"

namespace {
constexpr int Cursorbreite = 2;

// The glyph table and music font the score pages are drawn with, loaded once.
struct TSeitenglyphen {
    // The glyph table is built from the glyph names in the language folder, so this needs the
    // language texts in place. The start font depends on whether the music font loaded.
    TUrsprungsSymbole Tabelle{LiesGlyphennamen(Sprachtexte().Sprachverzeichnis()), Text(TextUndefiniertesSymbol)};
    TMusikschrift Schrift{Tabelle, Musikschriftordner()};
    TSeitenglyphen() { Tabelle.WaehleStartschrift(Schrift.IstGeladen()); }
};

TSeitenglyphen& Glyphen() {
    // Built on first use and shared by every page widget.
    static TSeitenglyphen glyphen;
    return glyphen;
}

// The page image keeps its painter's canvas only while it draws.
class TPufferCanvas : public TQtCanvas {
  public:
    TPufferCanvas(QPainter& painter, const TMusikschrift* schrift) : TQtCanvas(painter, schrift, Glyphausgabe::Schrift, false) {
        // The canvas is prepared for drawing as soon as it is made.
        Vorbereiten();
    }
};
} // namespace

TSeitenansicht::TSeitenansicht(TNotenfenster& fenster, QWidget* eltern)
    : QWidget(eltern), fenster_(fenster), maler_(std::make_unique<TNotenSeite>(Glyphen().Tabelle, nullptr)) {
    setFocusPolicy(Qt::StrongFocus);
    maler_->SetAusgabeart(TNotenSeite::Export); // the widget keeps its own back buffer
}

TSeitenansicht::~TSeitenansicht() = default;

void TSeitenansicht::ZeichneSeite() {
    TKomposition* k = fenster_.GetKomposition();
    if (!k) return;
    // The zoom is held in percent. At 150 the factor is 1.5, so a page 800 units wide becomes a
    // 1200-pixel image; the max keeps the image at least 1 by 1.
    const double zoom = fenster_.GetZoom() / 100.0;
    const TNotenlayout& layout = k->GetAktLayout();
    const QSize groesse(std::max(1, static_cast<int>(zoom * layout.GetSeitenbreite())),
                        std::max(1, static_cast<int>(zoom * layout.GetSeitenhoehe())));
    puffer_ = QImage(groesse, QImage::Format_RGB32);
    puffer_.fill(Qt::white);
    {
        QPainter painter(&puffer_);
        TPufferCanvas canvas(painter, &Glyphen().Schrift);
        const TSystemtabelle& tabelle = fenster_.GetSystemtabelle();
        maler_->SetSystemtabelle(&tabelle);
        maler_->SetZoom(zoom);
        const TFensteroptionen& optionen = fenster_.GetOptionen();
        maler_->SetAkkordnamen(AkkordnamenDerSprache(optionen.HgleichB, optionen.BbgleichB));
        maler_->SetEinfarbig(optionen.Einfarbig);
        const int seite = fenster_.GetSeite();
        // A drawing error is reported in the window's display, and the image keeps what was drawn
        // before it.
        try {
            maler_->ZeichneSeite(canvas, *k, seite, tabelle.GetSeitenanfang(seite), true);
        } catch (const std::exception& fehler) {
            fenster_.GetAnzeige().Meldung(fehler.what());
        }
    }
    setMinimumSize(groesse);
    resize(groesse);
    update();
}

const TNotenTrefferliste& TSeitenansicht::GetNotenTreffer() const { return maler_->GetNotenTreffer(); }

const TSymbolTrefferliste& TSeitenansicht::GetSymbolTreffer() const { return maler_->GetSymbolTreffer(); }

QRect TSeitenansicht::Symbolrechteck() const {
    const TSymbolauswahl auswahl = fenster_.GetSymbolauswahl();
    if (!auswahl) return {};
    // Found by the symbol pointer among the symbols drawn on this page. The recorded box is used
    // as widget pixels as it stands.
    for (const TSymbolTreffer& t : GetSymbolTreffer().Alle())
        if (t.Symbol == auswahl.Symbol) return QRect(QPoint(t.Box.Links, t.Box.Oben), QPoint(t.Box.Rechts, t.Box.Unten));
    return {};
}

QRect TSeitenansicht::Cursorrechteck() const {
    TKomposition* k = fenster_.GetKomposition();
    const auto lage = k ? Cursorlage(fenster_, k->GetAktPlatz()) : std::nullopt;
    // An x of -1 tells paintEvent not to draw the cursor.
    if (!lage) return {-1, 0, 0, 0};
    const double zoom = fenster_.GetZoom() / 100.0;
    // Layout positions are multiplied by the zoom: X 100 at zoom 1.5 is pixel 150. The height is
    // at least 1 pixel.
    return QRect(static_cast<int>(zoom * lage->X), static_cast<int>(zoom * lage->Oben), Cursorbreite,
                 std::max(1, static_cast<int>(zoom * (lage->Unten - lage->Oben))));
}

void TSeitenansicht::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, puffer_);
    const QRect cursor = Cursorrechteck();
    if (cursor.x() >= 0) painter.fillRect(cursor, QColor(0, 0, 255));
    if (const QRect symbol = Symbolrechteck(); !symbol.isNull()) {
        painter.setPen(QColor(0, 0, 255));
        painter.drawRect(symbol.adjusted(-2, -2, 2, 2));
    }
}

void TSeitenansicht::mousePressEvent(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    // A note hit comes first. A symbol can only be grabbed when no note was hit and no edit is
    // running.
    const auto treffer = maler_->GetNotenTreffer().Finde(p.x(), p.y());
    TKomposition* k = fenster_.GetKomposition();
    gedrueckt_.reset();
    symbolGegriffen_.reset();
    if (!treffer && k && !fenster_.BearbeitungLaeuft()) {
        if (const auto symbol = maler_->GetSymbolTreffer().Finde(p.x(), p.y())) {
            // The painter records what it drew; the window checks it against the score.
            fenster_.SetSymbolauswahl({const_cast<TSymbolListe*>(symbol->Symbol), const_cast<T_PS*>(symbol->Slice),
                                       symbol->Stimme});
            symbolGegriffen_ = p;
            update();
            return;
        }
    }
    // Any other click clears the symbol mark.
    fenster_.SetSymbolauswahl({});
    if (!treffer && IstTitelbereich(p)) {
        if (titelklick_) titelklick_();
        return;
    }
    // A press on a note records it as the start of a drag and moves the voice and cursor there.
    if (!treffer || !k || fenster_.BearbeitungLaeuft()) return;
    gedrueckt_ = treffer;
    k->SetAktStimme(treffer->Stimme);
    fenster_.SetzeAktCursor(treffer->Slice);
    update();
}

void TSeitenansicht::mouseReleaseEvent(QMouseEvent* ereignis) {
    const QPoint p = ereignis->position().toPoint();
    if (symbolGegriffen_) {
        LasseSymbolLos(p - *symbolGegriffen_);
        symbolGegriffen_.reset();
        return;
    }
    const auto treffer = maler_->GetNotenTreffer().Finde(p.x(), p.y());
    // Pressing on one note and releasing on another marks the block between them. Releasing off
    // any note only ends the drag.
    if (gedrueckt_ && treffer) MarkiereGezogenenBlock(fenster_, *gedrueckt_, *treffer);
    gedrueckt_.reset();
    update();
}

// A marked symbol dragged more than a couple of pixels moves by the drag,
// counted in layout pixels.
void TSeitenansicht::LasseSymbolLos(const QPoint& weg) {
    // Moves of two pixels or less in sum count as a plain click: (1,1) stays where it is, (2,1)
    // moves.
    if (std::abs(weg.x()) + std::abs(weg.y()) <= 2) return;
    const double zoom = fenster_.GetZoom() / 100.0;
    try {
        // Pixels are turned back into layout units, so a 30-pixel drag at zoom 1.5 moves the
        // symbol by 20.
        VerschiebeSymbol(fenster_, fenster_.GetSymbolauswahl(), static_cast<int32_t>(std::lround(weg.x() / zoom)),
                         static_cast<int32_t>(std::lround(weg.y() / zoom)));
    } catch (const std::exception& fehler) {
        fenster_.GetAnzeige().Meldung(fehler.what());
    }
    update();
}

bool TSeitenansicht::IstTitelbereich(const QPoint& p) const {
    // Only page 1 has a title area, and only when it has a first system.
    if (!fenster_.GetKomposition() || fenster_.GetSeite() != 1) return false;
    const TSystemtabelle& tabelle = fenster_.GetSystemtabelle();
    const int erstes = tabelle.GetErstesSystem(1);
    if (erstes <= 0) return false;
    const double zoom = fenster_.GetZoom() / 100.0;
    // With the first system at YPos 400, staff spacing 10 and zoom 1, the title area is y 0 to
    // 359.
    const int s = fenster_.GetKomposition()->GetAktLayout().Notenlinienabstand;
    // The system's top is its top staff line; leave room for what stands above it.
    return p.y() >= 0 && p.y() < static_cast<int>(zoom * (tabelle.GetSystem(erstes).YPos - 4 * s));
}

void TSeitenansicht::keyPressEvent(QKeyEvent* ereignis) {
    if (tastenziel_) tastenziel_(ereignis);
    else QWidget::keyPressEvent(ereignis);
}

void TSeitenansicht::wheelEvent(QWheelEvent* ereignis) {
    const int richtung = ereignis->angleDelta().y();
    // Without Ctrl, or with no vertical turn, the base handler gets the event and leaves it to the
    // parent.
    if (!(ereignis->modifiers() & Qt::ControlModifier) || richtung == 0) {
        QWidget::wheelEvent(ereignis);
        return;
    }
    // The vertical turn goes to the window, which zooms by it.
    fenster_.ZoomSchritt(richtung);
    ereignis->accept();
}
