#pragma once
// A page text block (title, composer, footer, …): a list of text symbols,
// each with its lines, font and placement. Lines can be set and read as
// plain texts; each line then is a text symbol of its own.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/SymbolListe.h"

class TTextblock {
  public:
    TTextblock() = default;
    TTextblock(std::initializer_list<std::string> zeilen);
    explicit TTextblock(std::unique_ptr<TSymbolListe> symbole) : symbole_(std::move(symbole)) {}
    TTextblock(const TTextblock& andere);
    TTextblock& operator=(const TTextblock& andere);
    TTextblock(TTextblock&&) noexcept = default;
    TTextblock& operator=(TTextblock&&) noexcept = default;

    const TSymbolListe* GetSymbole() const { return symbole_.get(); }
    std::unique_ptr<TSymbolListe>& Symbole() { return symbole_; }

    // The texts of every symbol, line by line, in list order.
    std::vector<std::string> GetZeilen() const;
    bool empty() const { return GetZeilen().empty(); }
    // Replaces the texts line by line. Each line keeps the symbol, font and
    // style it had; lines beyond the old ones take the look of the last one,
    // and symbols left without a line are dropped.
    void SetzeZeilen(const std::vector<std::string>& zeilen);

    // Blocks are equal when they hold the same lines.
    friend bool operator==(const TTextblock& a, const TTextblock& b) {
        return a.GetZeilen() == b.GetZeilen();
    }

  private:
    std::unique_ptr<TSymbolListe> symbole_;
};
