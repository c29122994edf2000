/*
 * Builds, copies and rewrites the symbol list of a text block, where each symbol holds a chain of
 * text lines. Copies go through KopiereSymbolListe, so two blocks never share symbols. SetzeZeilen
 * walks the old symbols and the new lines together and rebuilds each symbol through MitZeilen,
 * which copies the old line style. GetZeilen reads the lines back in the same order.
 */
#include "model/Textblock.h"

#include <algorithm>

#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"

// Each initial line becomes a text symbol of its own.
TTextblock::TTextblock(std::initializer_list<std::string> zeilen) {
    TSymbolListenbau bau;
    for (const std::string& zeile : zeilen)
        bau.Anhaengen(std::make_unique<TSymbolListe>(Symbolart::Text))->Daten =
            std::make_unique<TSymboldata>(zeile);
    symbole_ = bau.Fertig();
}

// Deep copy: the two blocks own separate symbol lists.
TTextblock::TTextblock(const TTextblock& andere)
    : symbole_(KopiereSymbolListe(andere.symbole_.get())) {}

TTextblock& TTextblock::operator=(const TTextblock& andere) {
    if (this != &andere) symbole_ = KopiereSymbolListe(andere.symbole_.get());
    return *this;
}

namespace {
// A symbol like `vorlage` (or a plain text symbol) holding the given lines,
// each styled like the old line at its place or, beyond them, like the last.
std::unique_ptr<TSymbolListe> MitZeilen(const TSymbolListe* vorlage, const std::string* erste,
                                        size_t anzahl) {
    // The copy keeps the symbol's own settings; its lines are dropped below and rebuilt, one per
    // new text.
    auto symbol = vorlage ? vorlage->Copy() : std::make_unique<TSymbolListe>(Symbolart::Text);
    const TSymboldata* alt = vorlage ? vorlage->Daten.get() : nullptr;
    const TSymboldata* stil = alt;
    symbol->Daten.reset();
    for (size_t i = 0; i < anzahl; ++i) {
        // Once the old lines run out, stil stays on the last one, so extra lines take its style.
        if (alt) stil = alt;
        auto zeile = stil ? stil->KopiereZeile() : std::make_unique<TSymboldata>();
        zeile->Text = erste[i];
        if (symbol->Daten)
            symbol->Daten->HaengeAn(std::move(zeile));
        else
            symbol->Daten = std::move(zeile);
        if (alt) alt = alt->GetNaechste();
    }
    return symbol;
}

// A symbol without data counts as 0 lines.
size_t AnzZeilen(const TSymbolListe* s) {
    return s->Daten ? static_cast<size_t>(s->Daten->AnzZeilen()) : 0;
}
} // namespace

void TTextblock::SetzeZeilen(const std::vector<std::string>& zeilen) {
    TSymbolListenbau bau;
    size_t erledigt = 0;
    const TSymbolListe* alt = symbole_.get();
    while (erledigt < zeilen.size()) {
        // Example: old symbols A with 2 lines and B with 1, five new lines: A gets min(2, 5) = 2
        // and B, the last, gets 3. With one new line A takes it and B is dropped. A symbol with no
        // lines still takes one, and an empty block yields one plain text symbol holding every
        // line.
        const TSymbolListe* naechstes = alt ? alt->GetNaechstes() : nullptr;
        // The last symbol takes every line that is left.
        const size_t anzahl = alt && naechstes ? std::min(std::max<size_t>(AnzZeilen(alt), 1),
                                                          zeilen.size() - erledigt)
                                               : zeilen.size() - erledigt;
        bau.Anhaengen(MitZeilen(alt, zeilen.data() + erledigt, anzahl));
        erledigt += anzahl;
        if (alt) alt = naechstes;
    }
    symbole_ = bau.Fertig();
}

std::vector<std::string> TTextblock::GetZeilen() const {
    std::vector<std::string> zeilen;
    for (const TSymbolListe* s = symbole_.get(); s; s = s->GetNaechstes())
        for (const TSymboldata* d = s->Daten.get(); d; d = d->GetNaechste())
            zeilen.push_back(d->Text);
    return zeilen;
}
