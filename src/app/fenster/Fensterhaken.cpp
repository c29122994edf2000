/*
 * The snapshot ignores the given bar and voice and saves the input range with the set number of
 * extra bars. Spacing goes to the callback only when one was given.
 */
#include "app/fenster/Fensterhaken.h"

#include "app/fenster/Fensteranzeige.h"
#include "files/Rueckgaengig.h"

void TFensterHaken::SichereFuerRueckgaengig(TKomposition& k, T_PS*, int) {
    SichereEingabebereich(k, zusatzTakte_);
}

void TFensterHaken::AbstaendeErneuern(TKomposition&, T_PS* taktanfang, int anzahlTakte) {
    if (aenderung_) aenderung_(taktanfang, anzahlTakte);
}

void TFensterHaken::Meldung(const std::string& text) { anzeige_->Meldung(text); }

bool TFensterHaken::JaNein(const std::string& frage) { return anzeige_->JaNein(frage); }
