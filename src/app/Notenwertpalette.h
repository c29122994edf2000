#pragma once
// TNotenwertpalette: the note-value palette, a small tool window whose
// buttons choose the value of the next note (whole to 64th), its dots, chord
// mode, or enter a rest. Each button types the key that does the same into the
// active score window, so the palette and the keyboard cannot disagree.
#include <functional>

#include <QWidget>

#include "app/fenster/Taste.h"

class QButtonGroup;
class TEingabezustand;

class TNotenwertpalette : public QWidget {
    Q_OBJECT
  public:
    using TTippen = std::function<void(const TTaste& taste)>;

    TNotenwertpalette(const TEingabezustand& zustand, TTippen tippen, QWidget* eltern = nullptr);

    // Shows the palette with its top-left corner at `ort` (global pixels).
    void ZeigeBei(const QPoint& ort);
    // The value buttons show the current note value.
    void ZeigeZustand();

  protected:
    void showEvent(QShowEvent* ereignis) override;

  private:
    void Knopf(const char* text, const char* taste, const char* hinweis, int wert = 0);

    const TEingabezustand& zustand_;
    TTippen tippen_;
    QButtonGroup* werte_ = nullptr;
};
