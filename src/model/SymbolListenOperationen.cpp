/*
 * Searching, counting, appending and removing on a symbol chain held by a unique_ptr owner. Every
 * search goes through one first-match helper. A removal finds the first match together with its
 * predecessor and splices it out, so the owner or the predecessor takes over the rest of the
 * chain. TSymbolListenbau keeps a pointer to the current end, so a list can be copied symbol by
 * symbol without walking it again for each one.
 */
#include "model/SymbolListenOperationen.h"

#include "model/SymbolArten.h"

namespace {

// The chain comes in as const but the match goes out as mutable, so callers of the const finders
// can change the symbol they get back.
template <class Bedingung> TSymbolListe* FindeErstes(const TSymbolListe* liste, Bedingung passt) {
    for (const TSymbolListe* s = liste; s; s = s->GetNaechstes())
        if (passt(*s)) return const_cast<TSymbolListe*>(s);
    return nullptr;
}

// Unlinks the symbol after `vorher` (the first of the list when `vorher` is
// none) and frees it alone; the rest of the chain stays in the list.
void EntferneNach(TSymbolKette& liste, TSymbolListe* vorher) {
    // Precondition: a symbol follows vorher, or the list is not empty. With no predecessor the
    // whole chain moves into weg, and the tail after its head goes back to the owner; for example,
    // A→B→C with vorher none leaves B→C.
    TSymbolKette weg = vorher ? vorher->TrenneNaechstes() : std::move(liste);
    TSymbolKette rest = weg->TrenneNaechstes();
    if (vorher)
        vorher->SetNaechstes(std::move(rest));
    else
        liste = std::move(rest);
}

// Removes the first symbol that satisfies the condition.
template <class Bedingung> bool EntferneErstes(TSymbolKette& liste, Bedingung passt) {
    // vorher trails s by one step, so a match can be spliced out through its predecessor.
    TSymbolListe* vorher = nullptr;
    for (TSymbolListe* s = liste.get(); s; vorher = s, s = s->GetNaechstes()) {
        if (!passt(*s)) continue;
        EntferneNach(liste, vorher);
        return true;
    }
    return false;
}

bool IstWegwerfbar(const TSymbolListe& s) {
    // A display-only symbol stays while another symbol is linked to it, and the Anzeige kind
    // always stays.
    return s.Temporaer != 0 && !s.IstVerknuepft() && s.Art != Symbolart::Anzeige;
}

} // namespace

TSymbolListe* SymbolAnfuegen(TSymbolKette& liste, uint8_t art, int stimme, int32_t temporaer) {
    if (art == Symbolart::Doppelstrich && FindeArt(liste.get(), Symbolart::WiederholungZu))
        return nullptr;
    auto neu = std::make_unique<TSymbolListe>(art, temporaer);
    neu->Stimme = static_cast<int16_t>(stimme);
    TSymbolListe* ergebnis = neu.get();
    if (!liste) {
        liste = std::move(neu);
        return ergebnis;
    }
    TSymbolListe* letztes = liste.get();
    while (letztes->GetNaechstes()) letztes = letztes->GetNaechstes();
    letztes->SetNaechstes(std::move(neu));
    return ergebnis;
}

TSymbolListe* FindeArt(const TSymbolListe* liste, uint8_t art) {
    return FindeErstes(liste, [art](const TSymbolListe& s) { return s.Art == art; });
}

TSymbolListe* FindeArt(const TSymbolListe* liste, uint8_t art, int stimme) {
    return FindeErstes(liste,
                       [=](const TSymbolListe& s) { return s.Art == art && s.Stimme == stimme; });
}

TSymbolListe* FindeKategorie(const TSymbolListe* liste, int kategorie) {
    return FindeErstes(liste,
                       [kategorie](const TSymbolListe& s) { return GetKategorie(s.Art) == kategorie; });
}

TSymbolListe* GetSymbol(const TSymbolListe* liste, int n) {
    if (n < 1) return nullptr;
    int nr = 0;
    // The counter counts the symbols visited; with n = 3, the third symbol is the first to make
    // ++nr == n true.
    return FindeErstes(liste, [&nr, n](const TSymbolListe&) { return ++nr == n; });
}

int AnzSymbole(const TSymbolListe* liste) {
    int anzahl = 0;
    for (const TSymbolListe* s = liste; s; s = s->GetNaechstes()) ++anzahl;
    return anzahl;
}

bool HatSymbol(const TSymbolListe* liste, uint8_t art) {
    return FindeErstes(liste, [art](const TSymbolListe& s) {
               return s.Art == art && s.Temporaer == 0;
           }) != nullptr;
}

bool EntferneNtes(TSymbolKette& liste, int n) {
    if (n < 1) return false;
    int nr = 0;
    return EntferneErstes(liste, [&nr, n](const TSymbolListe&) { return ++nr == n; });
}

bool EntferneArt(TSymbolKette& liste, uint8_t art) {
    return EntferneErstes(liste, [art](const TSymbolListe& s) { return s.Art == art; });
}

bool EntferneSymbol(TSymbolKette& liste, const TSymbolListe* symbol) {
    return EntferneErstes(liste, [symbol](const TSymbolListe& s) { return &s == symbol; });
}

int removeTempElemente(TSymbolKette& liste) {
    int entfernt = 0;
    while (EntferneErstes(liste, IstWegwerfbar)) ++entfernt;
    return entfernt;
}

bool SetzeLaenge(TSymbolListe* liste, uint8_t art, int32_t laenge) {
    if (!HatLaenge(art)) return false;
    TSymbolListe* s = FindeArt(liste, art);
    if (!s) return false;
    s->Laenge = laenge;
    return true;
}

TSymbolListe* TSymbolListenbau::Anhaengen(TSymbolKette s) {
    if (!s) return ende_;
    TSymbolListe* neu = s.get();
    if (ende_) ende_->SetNaechstes(std::move(s));
    else liste_ = std::move(s);
    // s may carry successors of its own, so the end pointer walks on to the last of them.
    for (ende_ = neu; ende_->GetNaechstes();) ende_ = ende_->GetNaechstes();
    return ende_;
}

TSymbolKette KopiereSymbolListe(const TSymbolListe* liste) {
    TSymbolListenbau bau;
    // Copy answers a single symbol, so each Anhaengen walks no further than that one symbol.
    for (const TSymbolListe* s = liste; s; s = s->GetNaechstes()) bau.Anhaengen(s->Copy());
    return bau.Fertig();
}
