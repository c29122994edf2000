/*
 * Per-voice symbol chains kept in an array indexed by voice. Slot 0 is never handed out, so every
 * accessor checks for 1..4 and the copy starts at voice 1.
 */
#include "model/SymbolLokaleListen.h"

#include <algorithm>

namespace {
bool GueltigeStimme(int v) {
    return v >= 1 && v <= Stimmzahl;
}
} // namespace

TSymbolListe* TLokalListOFSymbolList::GetListe(int v) const {
    return GueltigeStimme(v) ? listen_[static_cast<size_t>(v)].get() : nullptr;
}

TSymbolKette* TLokalListOFSymbolList::Liste(int v) {
    return GueltigeStimme(v) ? &listen_[static_cast<size_t>(v)] : nullptr;
}

bool TLokalListOFSymbolList::IstLeer() const {
    // Empty only when no voice holds a symbol; slot 0 stays null because nothing here writes to
    // it.
    return std::none_of(listen_.begin(), listen_.end(), [](const TSymbolKette& l) { return l != nullptr; });
}

int TLokalListOFSymbolList::removeTempElemente() {
    int entfernt = 0;
    for (TSymbolKette& liste : listen_) entfernt += ::removeTempElemente(liste);
    return entfernt;
}

std::unique_ptr<TLokalListOFSymbolList> TLokalListOFSymbolList::Copy() const {
    auto kopie = std::make_unique<TLokalListOFSymbolList>();
    for (size_t v = 1; v < listen_.size(); ++v) kopie->listen_[v] = KopiereSymbolListe(listen_[v].get());
    return kopie;
}
