/*
 * Fills slots from 0 in insertion order; Loesche clears only the used prefix, while Init clears
 * all 100.
 */
#include "engraving/Postboegen.h"

void Tpostboegen::Init() {
    boegen_.fill({});
    anzahl_ = 0;
}

void Tpostboegen::Loesche() {
    for (int i = 0; i < anzahl_; ++i)
        boegen_[i] = {};
    anzahl_ = 0;
}

bool Tpostboegen::Insert(TSymbolListe* symbol, T_PS* slice) {
    if (anzahl_ >= AnzahlBoegen) return false;
    boegen_[anzahl_++] = {symbol, slice};
    return true;
}
