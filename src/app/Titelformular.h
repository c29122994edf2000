#pragma once
// TTitelformular: the title texts on the form overview of a score window
// (title, composer, remark, arranger, footer), one line of the page per line
// of text; "Übernehmen" stores them as one undoable edit.
#include <array>

#include <QWidget>

class QPlainTextEdit;
class TNotenfenster;
struct TTiteltexte;

class TTitelformular : public QWidget {
    Q_OBJECT
  public:
    explicit TTitelformular(TNotenfenster& fenster, QWidget* eltern = nullptr);

    // Shows the composition's texts.
    void Aktualisiere();
    // Stores what is shown; answers whether anything changed.
    bool Uebernehmen();
    // The title field, to edit the title after a click on it on the page.
    QPlainTextEdit* Titelfeld() const { return felder_[0]; }

  private:
    TTiteltexte Gezeigt() const;

    TNotenfenster& fenster_;
    std::array<QPlainTextEdit*, 5> felder_{};
};
