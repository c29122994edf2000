#pragma once
// TStimmseite: the voice-definition page of a score window. It shows one
// voice's name, MIDI settings and notation (clef and transposition in the
// full score, the part and the working view); "Übernehmen" stores them as one
// undoable edit of the window.
#include <array>
#include <functional>
#include <string>

#include <QWidget>

#include "app/fenster/Stimmdefinition.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class TNotenfenster;

class TStimmseite : public QWidget {
    Q_OBJECT
  public:
    using TMeldung = std::function<void(const std::string& text)>;

    TStimmseite(TNotenfenster& fenster, TMeldung meldung, QWidget* eltern = nullptr);

    // Fills the voice list from the composition and shows the chosen voice.
    void Aktualisiere();
    void ZeigeStimme(int stimme);
    int GetStimme() const { return stimme_; }
    // Stores what the page shows in the voice; answers whether it was stored.
    bool Uebernehmen();

    QComboBox* Stimmwahl() const { return stimmwahl_; }
    QLineEdit* Namensfeld() const { return name_; }
    QSpinBox* Kanalfeld() const { return kanal_; }

  private:
    QSpinBox* Zahlfeld(int von, int bis);
    QComboBox* Schluesselwahl();
    TStimmdefinition Gezeigt() const;

    TNotenfenster& fenster_;
    TMeldung meldung_;
    int stimme_ = 1;
    QComboBox* stimmwahl_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* abkuerzung_ = nullptr;
    QSpinBox* kanal_ = nullptr;
    QSpinBox* programm_ = nullptr;
    QSpinBox* ausgang_ = nullptr;
    QSpinBox* lautstaerke_ = nullptr;
    std::array<QComboBox*, 3> schluessel_{};
    std::array<QSpinBox*, 3> transposition_{};
};
