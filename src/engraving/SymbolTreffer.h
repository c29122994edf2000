#pragma once
// Where every symbol of a page was drawn, so that a click can be resolved to
// the symbol under it: its box, the symbol, its slice and voice.
#include <optional>
#include <vector>

class T_PS;
class TSymbolListe;

struct TSymbolBox {
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    bool Enthaelt(int x, int y) const {
        return Links <= x && x <= Rechts && Oben <= y && y <= Unten;
    }
};

struct TSymbolTreffer {
    TSymbolBox Box;
    const TSymbolListe* Symbol = nullptr;
    const T_PS* Slice = nullptr;
    int Stimme = 0; // 0 for a global symbol
};

class TSymbolTrefferliste {
  public:
    void Leeren() { treffer_.clear(); }
    void Eintragen(const TSymbolTreffer& treffer) { treffer_.push_back(treffer); }
    // The symbol whose box holds the point; the one drawn last when boxes overlap.
    std::optional<TSymbolTreffer> Finde(int x, int y) const {
        for (auto it = treffer_.rbegin(); it != treffer_.rend(); ++it)
            if (it->Box.Enthaelt(x, y)) return *it;
        return std::nullopt;
    }
    const std::vector<TSymbolTreffer>& Alle() const { return treffer_; }

  private:
    std::vector<TSymbolTreffer> treffer_;
};
