/*
 * Implements symbol creation, deep copy, destruction and the two-way temporary links. A destroyed
 * symbol unhooks itself from every partner and frees the chain after it; Copy duplicates one
 * symbol and everything it owns, but neither its links nor its successors.
 */
#include "model/SymbolListe.h"

#include <algorithm>

#include "model/SymbolArten.h"

bool TTempLinkList::Enthaelt(const TSymbolListe* s) const {
    return std::find(partner_.begin(), partner_.end(), s) != partner_.end();
}

void TTempLinkList::Entferne(const TSymbolListe* s) {
    partner_.erase(std::remove(partner_.begin(), partner_.end(), s), partner_.end());
}

TSymbolListe::TSymbolListe(uint8_t art, int32_t temporaer)
    : Art(art), Temporaer(temporaer), Wert(StartWert(art)),
      Typ(art == Symbolart::Bogen ? 1 : 0) {}

TSymbolListe::~TSymbolListe() {
    // Each partner drops its pointer to this symbol, so no partner is left holding a link to freed
    // memory.
    for (TSymbolListe* partner : tempLinks_.partner_) partner->tempLinks_.Entferne(this);
    // Frees the following symbols one at a time: each assignment detaches the next symbol before
    // the current one is deleted, so a long chain never recurses.
    std::unique_ptr<TSymbolListe> rest = std::move(naechstes_);
    while (rest) rest = std::move(rest->naechstes_);
}

std::unique_ptr<TSymbolListe> TSymbolListe::Copy() const {
    auto kopie = std::make_unique<TSymbolListe>(Art, Temporaer);
    kopie->Laenge = Laenge;
    // Overwrites the kind defaults that the constructor has just set.
    kopie->Wert = Wert;
    kopie->Typ = Typ;
    kopie->Platzierung = Platzierung;
    kopie->Stimme = Stimme;
    kopie->OffsetX = OffsetX;
    kopie->OffsetY = OffsetY;
    kopie->ManuellX = ManuellX;
    kopie->ManuellY = ManuellY;
    kopie->Zusatzbyte1 = Zusatzbyte1;
    kopie->Zusatzbyte2 = Zusatzbyte2;
    kopie->Zusatzpaar[0] = Zusatzpaar[0];
    kopie->Zusatzpaar[1] = Zusatzpaar[1];
    kopie->Zusatzflag1 = Zusatzflag1;
    kopie->Zusatzflag2 = Zusatzflag2;
    kopie->Zusatzbyte3 = Zusatzbyte3;
    if (LokaleVerschiebungen) kopie->LokaleVerschiebungen = std::make_unique<TLokalList>(*LokaleVerschiebungen);
    if (Daten) kopie->Daten = Daten->Copy();
    if (Knoten1) kopie->Knoten1 = std::make_unique<TKnotengruppe>(*Knoten1);
    if (Knoten2) kopie->Knoten2 = std::make_unique<TKnotengruppe>(*Knoten2);
    if (Verzierung) kopie->Verzierung = Verzierung->Copy();
    return kopie;
}

void VerknuepfeTemporaer(TSymbolListe& a, TSymbolListe& b) {
    // Links are always added in pairs, so checking a's side alone is enough to find an existing
    // link.
    if (&a == &b || a.tempLinks_.Enthaelt(&b)) return;
    a.tempLinks_.partner_.push_back(&b);
    b.tempLinks_.partner_.push_back(&a);
}
