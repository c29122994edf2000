#include "model/Textblock.h"

#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"

TTextblock::TTextblock(std::initializer_list<std::string> zeilen) {
    TSymbolListenbau bau;
    for (const std::string& zeile : zeilen)
        bau.Anhaengen(std::make_unique<TSymbolListe>(Symbolart::Text))->Daten = std::make_unique<TSymboldata>(zeile);
    symbole_ = bau.Fertig();
}

TTextblock::TTextblock(const TTextblock& andere) : symbole_(KopiereSymbolListe(andere.symbole_.get())) {}

TTextblock& TTextblock::operator=(const TTextblock& andere) {
    if (this != &andere) symbole_ = KopiereSymbolListe(andere.symbole_.get());
    return *this;
}

std::vector<std::string> TTextblock::GetZeilen() const {
    std::vector<std::string> zeilen;
    for (const TSymbolListe* s = symbole_.get(); s; s = s->GetNaechstes())
        for (const TSymboldata* d = s->Daten.get(); d; d = d->GetNaechste()) zeilen.push_back(d->Text);
    return zeilen;
}
