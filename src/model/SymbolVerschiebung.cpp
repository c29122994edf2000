/*
 * Per-voice optional displacement records, indexed 1..4. Get only reads and answers none for a
 * voice without a record, while Hole creates an empty record on first use.
 */
#include "model/SymbolVerschiebung.h"

#include <algorithm>

namespace {
bool GueltigeStimme(int v) {
    return v >= 1 && v <= Stimmzahl;
}
} // namespace

TLokaleVerschiebedaten* TLokalList::Get(int v) {
    if (!GueltigeStimme(v)) return nullptr;
    auto& eintrag = eintraege_[static_cast<size_t>(v)];
    return eintrag ? &*eintrag : nullptr;
}

const TLokaleVerschiebedaten* TLokalList::Get(int v) const {
    // Reuses the non-const lookup, which changes nothing.
    return const_cast<TLokalList*>(this)->Get(v);
}

TLokaleVerschiebedaten* TLokalList::Hole(int v) {
    if (!GueltigeStimme(v)) return nullptr;
    auto& eintrag = eintraege_[static_cast<size_t>(v)];
    if (!eintrag) eintrag.emplace();
    return &*eintrag;
}

bool TLokalList::IstLeer() const {
    return std::none_of(eintraege_.begin(), eintraege_.end(),
                        [](const auto& e) { return e.has_value(); });
}
