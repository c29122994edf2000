#pragma once
// Local symbol lists of a slice (`TLokalListOFSymbolList`): for each voice
// 1..4 the chain of symbols that belong to that voice alone.
#include <array>
#include <memory>

#include "model/SymbolListenOperationen.h"
#include "model/Zeit.h"

class TLokalListOFSymbolList {
  public:
    // The first symbol of voice v's list; none when it is empty or v lies
    // outside 1..4.
    TSymbolListe* GetListe(int v) const;
    // The owner of voice v's list, for the list operations; none outside 1..4.
    TSymbolKette* Liste(int v);
    bool IstLeer() const;
    // Removes the temporary symbols of every voice (removeTempElemente).
    int removeTempElemente();
    std::unique_ptr<TLokalListOFSymbolList> Copy() const;

  private:
    std::array<TSymbolKette, Stimmzahl + 1> listen_; // [1..4]
};
