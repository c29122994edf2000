/*
 * Stores ornament entries in slots 1..40 of a fixed array; slot 0 stays unused so numbers index
 * directly. Append keeps the count and the colour-2 mark in step, and the other methods rely on
 * slots 1..count being filled.
 */
#include "model/VerzFragmentListe.h"

#include "model/Note.h"

TNotenPlatz* TVerzFragmentListe::GetEintrag(int nr) const {
    if (nr < 1 || nr > anzahl_) return nullptr;
    return eintraege_[static_cast<std::size_t>(nr)].get();
}

bool TVerzFragmentListe::Append(std::unique_ptr<TNotenPlatz> p) {
    if (!p || anzahl_ >= MaxEintraege) return false;
    // Leeren is the only place that clears the mark.
    if (p->Farbe == 2) Markiert = true;
    // The pre-increment fills slot 1 first.
    eintraege_[static_cast<std::size_t>(++anzahl_)] = std::move(p);
    return true;
}

void TVerzFragmentListe::Leeren() {
    for (auto& e : eintraege_)
        e.reset();
    anzahl_ = 0;
    Markiert = false;
}

int32_t TVerzFragmentListe::GetVerzDauer() const {
    int32_t dauer = 0;
    for (int i = 1; i <= anzahl_; ++i) {
        // Safe to dereference: Append refuses empty entries, so slots 1..count are filled.
        const TNote* n = eintraege_[static_cast<std::size_t>(i)]->AlsNote();
        if (n && n->Farbe != 2) dauer += n->Notenwert;
    }
    return dauer;
}

std::unique_ptr<TVerzFragmentListe> TVerzFragmentListe::Copy() const {
    auto kopie = std::make_unique<TVerzFragmentListe>();
    for (int i = 1; i <= anzahl_; ++i)
        kopie->Append(eintraege_[static_cast<std::size_t>(i)]->Copy());
    kopie->Markiert = Markiert;
    return kopie;
}
