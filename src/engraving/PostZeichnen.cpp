/*
 * Keeps a fixed table of slots 1..800, each pairing a symbol with its slice and a voice-local
 * mark; slot 0 is never used. Insert reuses a non-temporary symbol's slot or takes the first free
 * one. The page painter reads entries back through Platz up to GetHoechsterIndex, which only Init
 * lowers again.
 */
#include "engraving/PostZeichnen.h"

#include "model/SymbolListe.h"

void TPostZeichnen::Init() {
    plaetze_.fill({});
    hoechster_ = 0;
}

int TPostZeichnen::SuchePlatz(const TSymbolListe* symbol) const {
    // Temporary symbols are never looked up, so each insert of one takes the first free slot.
    if (symbol->Temporaer == 0)
        for (int nr = 1; nr < AnzahlPlaetze; ++nr)
            if (plaetze_[nr].Symbol == symbol) return nr;
    for (int nr = 1; nr < AnzahlPlaetze; ++nr)
        if (!plaetze_[nr].Symbol) return nr;
    // Slot 800 is never searched; it is the slot Insert overwrites when 1..799 are all taken.
    return AnzahlPlaetze;
}

void TPostZeichnen::Insert(TSymbolListe* symbol, T_PS* slice, int lokal) {
    if (!symbol) return;
    const int nr = SuchePlatz(symbol);
    plaetze_[nr] = {symbol, slice, lokal};
    if (nr > hoechster_) hoechster_ = nr;
}

void TPostZeichnen::EntferneSymbol(const TSymbolListe* symbol) {
    for (int nr = 1; nr <= AnzahlPlaetze; ++nr)
        if (plaetze_[nr].Symbol == symbol) plaetze_[nr] = {};
}

bool TPostZeichnen::SyminArray(const TSymbolListe* symbol) const {
    for (int nr = 1; nr <= AnzahlPlaetze; ++nr)
        if (plaetze_[nr].Symbol == symbol) return true;
    return false;
}

void TPostZeichnen::LoescheTempSymbole() {
    for (int nr = 1; nr <= AnzahlPlaetze; ++nr)
        if (plaetze_[nr].Symbol && plaetze_[nr].Symbol->Temporaer != 0) plaetze_[nr] = {};
}

void TPostZeichnen::LoescheLokaleSymbole() {
    for (int nr = 1; nr <= AnzahlPlaetze; ++nr)
        if (plaetze_[nr].Lokal > 0) plaetze_[nr] = {};
}

const TPostEintrag* TPostZeichnen::Platz(int nr) const {
    if (nr < 1 || nr > AnzahlPlaetze) return nullptr;
    return &plaetze_[nr];
}
