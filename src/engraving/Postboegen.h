#pragma once
// Tpostboegen: the slurs and ties of a page, drawn after all its slices are
// placed. At most 100; further ones are dropped.
#include <array>

class TSymbolListe;
class T_PS;

struct TPostBogen {
    TSymbolListe* Symbol = nullptr;
    T_PS* Slice = nullptr;
};

class Tpostboegen {
  public:
    static constexpr int AnzahlBoegen = 100;

    void Init();
    void Loesche();
    // False when the list is full and the slur was dropped.
    bool Insert(TSymbolListe* symbol, T_PS* slice);

    int GetAnzahl() const { return anzahl_; }
    const TPostBogen& Bogen(int i) const { return boegen_[i]; } // 0 ≤ i < GetAnzahl()

  private:
    std::array<TPostBogen, AnzahlBoegen> boegen_{};
    int anzahl_ = 0;
};
