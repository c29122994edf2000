/*
 * Chooses the bar line between two bars by searching the symbol lists of their first slices. A
 * repeat close on the earlier bar and a repeat open on the later one combine into a double repeat
 * line.
 */
#include "engraving/Wiederholungsstrich.h"

#include "model/Slice.h"
#include "model/SymbolArten.h"
#include "model/SymbolListe.h"

namespace {
bool HatGlobal(const T_PS* slice, uint8_t art) {
    // A missing bar (the score's start or end) counts as having no symbols, so the other side or
    // `sonst` decides.
    if (!slice) return false;
    for (const TSymbolListe* s = slice->Symbole.get(); s; s = s->GetNaechstes())
        if (s->Art == art) return true;
    return false;
}
} // namespace

TTaktstrichArt StrichZwischen(const T_PS* vorher, const T_PS* nachher, TTaktstrichArt sonst) {
    const bool zu = HatGlobal(vorher, Symbolart::WiederholungZu);
    const bool auf = HatGlobal(nachher, Symbolart::WiederholungAuf);
    if (zu && auf) return TTaktstrichArt::WiederholungBeide;
    if (zu) return TTaktstrichArt::WiederholungEnde;
    if (auf) return TTaktstrichArt::WiederholungAnfang;
    return sonst;
}
