#pragma once
// Symbol (`TSymbolListe`): one sign attached to a slice — dynamics, hairpins,
// slurs, ornaments, tempo words, repeat and jump signs, texts and the rest of
// what is not a note, rest or bar. Symbols are chained; a slice's list is the
// chain from its first symbol, each symbol owning the next. The list
// operations are in SymbolListenOperationen.h.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/SymbolDaten.h"
#include "model/SymbolKnotengruppe.h"
#include "model/SymbolVerschiebung.h"
#include "model/VerzFragmentListe.h"

class TSymbolListe;

// Temporary links (`TTempLinkList`): back links between symbols that were
// created together. A symbol that is destroyed takes itself out of its
// partners' links, so no link ever points at a freed symbol.
class TTempLinkList {
  public:
    bool IstLeer() const { return partner_.empty(); }
    bool Enthaelt(const TSymbolListe* s) const;
    const std::vector<TSymbolListe*>& GetPartner() const { return partner_; }

  private:
    friend class TSymbolListe;
    friend void VerknuepfeTemporaer(TSymbolListe& a, TSymbolListe& b);
    void Entferne(const TSymbolListe* s);

    std::vector<TSymbolListe*> partner_;
};

class TSymbolListe {
  public:
    // A symbol of the kind with the creation defaults of that kind.
    explicit TSymbolListe(uint8_t art, int32_t temporaer = 0);
    ~TSymbolListe(); // resolves its links, frees the rest of the chain iteratively
    TSymbolListe(const TSymbolListe&) = delete;
    TSymbolListe& operator=(const TSymbolListe&) = delete;

    TSymbolListe* GetNaechstes() const { return naechstes_.get(); }
    void SetNaechstes(std::unique_ptr<TSymbolListe> s) { naechstes_ = std::move(s); }
    std::unique_ptr<TSymbolListe> TrenneNaechstes() { return std::move(naechstes_); }

    // A deep copy of this symbol alone: everything it owns, but neither its
    // temporary links (they join live symbols) nor the symbols after it.
    std::unique_ptr<TSymbolListe> Copy() const;

    const TTempLinkList& GetTempLinks() const { return tempLinks_; }
    bool IstVerknuepft() const { return !tempLinks_.IstLeer(); }

    uint8_t Art;               // kind code (SymbolArten.h)
    int32_t Temporaer;         // non-zero: made for display only
    int32_t Laenge = 0;        // extent in ticks of spanning kinds
    int32_t Wert;              // kind-specific number
    int32_t Typ;               // kind-specific variant
    int16_t Platzierung = 0;   // 1 / 2: upper / lower voice of a shared line
    int16_t Stimme = 0;        // owning voice; 0 or −1 for a global symbol
    int32_t OffsetX = 0;       // placement relative to the anchor
    int32_t OffsetY = 0;
    int32_t ManuellX = 0;      // displacement dragged by the user
    int32_t ManuellY = 0;
    // Further stored values; kept and copied with the symbol.
    uint8_t Zusatzbyte1 = 0;
    uint8_t Zusatzbyte2 = 0;
    int8_t Zusatzpaar[2] = {0, 0};
    bool Zusatzflag1 = false;
    bool Zusatzflag2 = false;
    uint8_t Zusatzbyte3 = 0;

    std::unique_ptr<TLokalList> LokaleVerschiebungen;
    std::unique_ptr<TSymboldata> Daten;
    std::unique_ptr<TKnotengruppe> Knoten1;
    std::unique_ptr<TKnotengruppe> Knoten2;
    std::unique_ptr<TVerzFragmentListe> Verzierung; // written-out ornament notes

  private:
    friend void VerknuepfeTemporaer(TSymbolListe& a, TSymbolListe& b);

    TTempLinkList tempLinks_;
    std::unique_ptr<TSymbolListe> naechstes_;
};

// Links two symbols that belong together (both ways; linking twice or a
// symbol with itself does nothing).
void VerknuepfeTemporaer(TSymbolListe& a, TSymbolListe& b);
