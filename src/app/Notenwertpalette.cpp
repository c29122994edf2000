/*
 * A tool window of buttons that each type a key into the score window through the tippen callback,
 * then read the note value back from the shared entry state to check the matching value button.
 * Value buttons are checkable and carry their tick value as id in an exclusive group; the others
 * only type their key.
 */
#include "app/Notenwertpalette.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>

#include "app/fenster/Eingabezustand.h"
#include "model/Zeit.h"

namespace {
constexpr int Spalten = 7;
} // namespace

TNotenwertpalette::TNotenwertpalette(const TEingabezustand& zustand, TTippen tippen,
                                     QWidget* eltern)
    : QWidget(eltern, Qt::Tool), zustand_(zustand), tippen_(std::move(tippen)) {
    setObjectName(QStringLiteral("Notenwertpalette"));
    setWindowTitle(QStringLiteral("Notenwerte"));
    // Neither the window nor its buttons take focus, so the keyboard stays with the score.
    setFocusPolicy(Qt::NoFocus);
    werte_ = new QButtonGroup(this);
    werte_->setExclusive(true);
    new QGridLayout(this);
    Knopf("1/1", "1", "Ganze Note", Ticks::Ganze);
    Knopf("1/2", "2", "Halbe Note", Ticks::Halbe);
    Knopf("1/4", "4", "Viertelnote", Ticks::Viertel);
    Knopf("1/8", "8", "Achtelnote", Ticks::Achtel);
    Knopf("1/16", "6", "Sechzehntelnote", Ticks::Ganze / 16);
    Knopf("1/32", "Shift+2", "Zweiunddreißigstelnote", Ticks::Ganze / 32);
    Knopf("1/64", "Shift+4", "Vierundsechzigstelnote", Ticks::Ganze / 64);
    Knopf("·", ".", "Punktiert (nächste Note)");
    Knopf("··", "Shift+.", "Doppelt punktiert (nächste Note)");
    Knopf("·,", ",", "Punktiert, die folgende Note halbiert");
    Knopf("Pause", "R", "Pause eingeben");
    Knopf("Akkord", "F4", "Akkordmodus ein/aus");
    ZeigeZustand();
}

void TNotenwertpalette::Knopf(const char* text, const char* taste, const char* hinweis, int wert) {
    auto* knopf = new QToolButton(this);
    knopf->setText(QString::fromUtf8(text));
    knopf->setToolTip(QString::fromUtf8(hinweis));
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setMinimumWidth(36);
    if (wert > 0) {
        knopf->setCheckable(true);
        werte_->addButton(knopf, wert);
    }
    // A key text that does not parse types a default-constructed key.
    const TTaste gelesen = LiesTaste(taste).value_or(TTaste{});
    connect(knopf, &QToolButton::clicked, this, [this, gelesen] {
        if (tippen_) tippen_(gelesen);
        ZeigeZustand();
    });
    auto* raster = static_cast<QGridLayout*>(layout());
    const int n = raster->count();
    // Buttons fill rows of seven in call order: the first dot button, the eighth, lands at row 1,
    // column 0.
    raster->addWidget(knopf, n / Spalten, n % Spalten);
}

void TNotenwertpalette::ZeigeZustand() {
    // A note value without a button leaves the checked button as it was.
    if (QAbstractButton* knopf = werte_->button(zustand_.GetNotenwert())) knopf->setChecked(true);
}

void TNotenwertpalette::ZeigeBei(const QPoint& ort) {
    move(ort);
    show();
    raise();
}

void TNotenwertpalette::showEvent(QShowEvent* ereignis) {
    // The state may have changed by keyboard while the palette was hidden.
    ZeigeZustand();
    QWidget::showEvent(ereignis);
}
