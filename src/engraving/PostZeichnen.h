#pragma once
// TPostZeichnen: the symbols whose drawing waits until every slice of the page
// is placed (lines, texts and other symbols that span slices). Slots 1..800;
// the list links symbols and slices, it owns neither, and is emptied of
// temporary entries at the start of every page.
#include <array>

class TSymbolListe;
class T_PS;

struct TPostEintrag {
    TSymbolListe* Symbol = nullptr;
    T_PS* Slice = nullptr;
    int Lokal = 0; // positive for a voice-local symbol
};

class TPostZeichnen {
  public:
    static constexpr int AnzahlPlaetze = 800;

    void Init();
    // A symbol already recorded keeps its slot (unless it is temporary);
    // otherwise the first free slot. When all are taken the last slot is
    // overwritten.
    void Insert(TSymbolListe* symbol, T_PS* slice, int lokal);
    void EntferneSymbol(const TSymbolListe* symbol);
    bool SyminArray(const TSymbolListe* symbol) const;
    void LoescheTempSymbole();
    void LoescheLokaleSymbole();

    int GetHoechsterIndex() const { return hoechster_; }
    // Slot 1..800; none outside.
    const TPostEintrag* Platz(int nr) const;

  private:
    int SuchePlatz(const TSymbolListe* symbol) const;

    std::array<TPostEintrag, AnzahlPlaetze + 1> plaetze_{}; // [0] unused
    int hoechster_ = 0;
};

// Whether the symbol is recorded; without a list every symbol counts as
// recorded, so that nothing is drawn twice.
inline bool SyminArray(const TPostZeichnen* liste, const TSymbolListe* symbol) {
    return !liste || liste->SyminArray(symbol);
}
