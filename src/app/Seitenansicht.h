#pragma once
// TSeitenansicht: the score page on screen. The page painter draws the page
// on screen into an image (the back buffer) whenever the window logic asks for
// it; painting copies that image and draws the input cursor over it. A click
// on a drawn note puts the cursor there; dragging from one note to another
// marks the block between them.
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QWidget>

#include "engraving/NotenTreffer.h"
#include "engraving/SymbolTreffer.h"

class TNotenfenster;
class TNotenSeite;
class TNotenTrefferliste;
class TUrsprungsSymbole;
class TMusikschrift;

class TSeitenansicht : public QWidget {
    Q_OBJECT
  public:
    explicit TSeitenansicht(TNotenfenster& fenster, QWidget* eltern = nullptr);
    ~TSeitenansicht() override;

    // Draws the page on screen into the back buffer again and repaints.
    void ZeichneSeite();
    const QImage& GetPuffer() const { return puffer_; }
    // Where the notes and the symbols of the page were drawn.
    const TNotenTrefferliste& GetNotenTreffer() const;
    const TSymbolTrefferliste& GetSymbolTreffer() const;
    // The box of the marked symbol in widget pixels; empty when none is marked
    // or it is not on this page.
    QRect Symbolrechteck() const;
    // The input cursor in widget pixels: top, x and height; x < 0 when the
    // cursor is not on this page.
    QRect Cursorrechteck() const;
    // Where a key pressed on the page goes.
    void SetTastenziel(std::function<void(QKeyEvent*)> ziel) { tastenziel_ = std::move(ziel); }
    // A click on the first page above its first system (the title lines).
    void SetTitelklick(std::function<void()> titelklick) { titelklick_ = std::move(titelklick); }
    // Whether the point (widget pixels) lies in the title area of the page.
    bool IstTitelbereich(const QPoint& p) const;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    // Ctrl and the wheel zoom the page a step in or out.
    void wheelEvent(QWheelEvent* ereignis) override;

  private:
    void LasseSymbolLos(const QPoint& weg);

    TNotenfenster& fenster_;
    std::unique_ptr<TNotenSeite> maler_;
    QImage puffer_;
    std::function<void(QKeyEvent*)> tastenziel_;
    std::function<void()> titelklick_;
    std::optional<TNotenTreffer> gedrueckt_; // the note a drag started on
    std::optional<QPoint> symbolGegriffen_;  // where a drag of the marked symbol started
};
