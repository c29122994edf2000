#pragma once
// Operations on a symbol list: the chain from a first symbol, held by its
// owner (a slice, a voice's local list). An empty owner is an empty list;
// removing the first symbol moves the owner on to the next.
#include <cstdint>
#include <memory>

#include "model/SymbolListe.h"

using TSymbolKette = std::unique_ptr<TSymbolListe>;

// Appends a new symbol of the kind with the creation defaults and answers
// it. A double bar (59) is not added to a list that already holds a repeat
// close (42), whose line it would duplicate: answers none then.
TSymbolListe* SymbolAnfuegen(TSymbolKette& liste, uint8_t art, int stimme, int32_t temporaer);

// The first symbol of the kind / of the kind and voice / of the category.
TSymbolListe* FindeArt(const TSymbolListe* liste, uint8_t art);
TSymbolListe* FindeArt(const TSymbolListe* liste, uint8_t art, int stimme);
TSymbolListe* FindeKategorie(const TSymbolListe* liste, int kategorie);
// The n-th symbol (1-based), none beyond the end.
TSymbolListe* GetSymbol(const TSymbolListe* liste, int n);
int AnzSymbole(const TSymbolListe* liste);
// A symbol of the kind that is not temporary is in the list.
bool HatSymbol(const TSymbolListe* liste, uint8_t art);

// Each removal frees the symbol and answers whether one was removed.
bool EntferneNtes(TSymbolKette& liste, int n);
bool EntferneArt(TSymbolKette& liste, uint8_t art);
bool EntferneSymbol(TSymbolKette& liste, const TSymbolListe* symbol);
// Removes every temporary symbol that is neither linked nor of kind 105;
// answers how many were removed.
int removeTempElemente(TSymbolKette& liste);

// Sets the length of the first symbol of the kind, for kinds that span
// (HatLaenge); answers whether it was set.
bool SetzeLaenge(TSymbolListe* liste, uint8_t art, int32_t laenge);

// Builds a list at its end, without walking it for every symbol appended.
class TSymbolListenbau {
  public:
    // Appends s (with the symbols after it) and answers the new end.
    TSymbolListe* Anhaengen(TSymbolKette s);
    TSymbolKette Fertig() {
        ende_ = nullptr;
        return std::move(liste_);
    }

  private:
    TSymbolKette liste_;
    TSymbolListe* ende_ = nullptr;
};

// A deep copy of every symbol of the list (see TSymbolListe::Copy).
TSymbolKette KopiereSymbolListe(const TSymbolListe* liste);
