/*
 * Implements the per-voice entry table of a slice: bounds-checked access by voice number, an
 * emptiness test, deep copying and accidental reset. Slot 0 of the array is unused, so voice
 * numbers index it directly. Reads accept 1..5, while SetPlatz writes only 1..4.
 */
#include "model/NotenDaten.h"

namespace {
constexpr std::size_t Index(int v) {
    return static_cast<std::size_t>(v);
}
} // namespace

TNotenPlatz* TNotenDaten::GetPlatz(int v) const {
    if (v < 1 || v > AnzEintraege) return nullptr;
    return eintraege_[Index(v)].get();
}

TNote* TNotenDaten::GetNote(int v) const {
    TNotenPlatz* p = GetPlatz(v);
    return p ? p->AlsNote() : nullptr;
}

bool TNotenDaten::SetPlatz(int v, std::unique_ptr<TNotenPlatz> p) {
    // Slot 5 cannot be filled here, so it stays empty, and IstLeer, Copy and InitAkkordVorzeichen
    // never look at it.
    if (v < 1 || v > Stimmzahl) return false;
    eintraege_[Index(v)] = std::move(p);
    return true;
}

std::unique_ptr<TNotenPlatz> TNotenDaten::NimmPlatz(int v) {
    if (v < 1 || v > AnzEintraege) return nullptr;
    return std::move(eintraege_[Index(v)]);
}

bool TNotenDaten::IstLeer() const {
    for (int v = 1; v <= Stimmzahl; ++v)
        if (eintraege_[Index(v)]) return false;
    return true;
}

std::unique_ptr<TNotenDaten> TNotenDaten::Copy() const {
    auto kopie = std::make_unique<TNotenDaten>();
    for (int v = 1; v <= Stimmzahl; ++v)
        if (const auto& p = eintraege_[Index(v)]) kopie->eintraege_[Index(v)] = p->Copy();
    return kopie;
}

std::unique_ptr<TNotenDaten> TNotenDaten::Copy(TNotenVerweise& verweise) const {
    auto kopie = Copy();
    for (int v = 1; v <= Stimmzahl; ++v) {
        const TNotenPlatz* original = eintraege_[Index(v)].get();
        TNotenPlatz* neu = kopie->eintraege_[Index(v)].get();
        if (!original) continue;
        // Notes are recorded as they are met, so a fragment is linked only when its note was
        // copied in an earlier call or in a lower voice of this slice; otherwise its copy stays
        // unlinked.
        if (const TNote* note = original->AlsNote()) {
            verweise[note] = neu->AlsNote();
        } else if (const TNote* ziel = original->GetNotenVerweis()) {
            auto gefunden = verweise.find(ziel);
            if (gefunden != verweise.end()) neu->SetNotenVerweis(gefunden->second);
        }
    }
    return kopie;
}

void TNotenDaten::InitAkkordVorzeichen() {
    for (int v = 1; v <= Stimmzahl; ++v)
        if (auto& p = eintraege_[Index(v)]) p->InitAkkordVorzeichen();
}
