#pragma once
// The score window's answers to note entry: the range snapshot before an
// entry, the bars whose spacing must be recomputed afterwards, messages and
// the register question.
#include <functional>
#include <string>

#include "model/EingabeUmgebung.h"

class TFensteranzeige;

class TFensterHaken : public TEingabeHaken, public TEingabeFrage {
  public:
    // The bars an entry changed: spacing from `taktanfang` over `anzahl` bars.
    using TAenderung = std::function<void(T_PS* taktanfang, int anzahl)>;

    TFensterHaken(TFensteranzeige* anzeige, TAenderung aenderung)
        : anzeige_(anzeige), aenderung_(std::move(aenderung)) {}

    void SetAnzeige(TFensteranzeige* anzeige) { anzeige_ = anzeige; }

    // Bars after the cursor's bar the next range snapshot also takes (a long
    // note reaches into them).
    void SetZusatzTakte(int anzahl) { zusatzTakte_ = anzahl; }

    void SichereFuerRueckgaengig(TKomposition& k, T_PS* taktanfang, int stimme) override;
    void AbstaendeErneuern(TKomposition& k, T_PS* taktanfang, int anzahlTakte) override;
    void Meldung(const std::string& text) override;
    bool JaNein(const std::string& frage) override;

  private:
    TFensteranzeige* anzeige_;
    TAenderung aenderung_;
    int zusatzTakte_ = 1;
};
