/*
 * Keeps per-system chains of line entries, each holding a displacement and an attribute, sorted by
 * ascending line number. A setter finds or inserts the entry for a line, writes the value, and
 * drops the entry again once it has become neutral, so the chains hold only lines that have
 * something set. Copying and destroying a chain go node by node instead of recursing.
 */
#include "model/SystemSonderInfos.h"

#include <limits>
#include <utility>

namespace {
// A line must fit the int16_t Zeile field, so 0..32767.
bool GueltigeZeile(int zeile) {
    return zeile >= 0 && zeile <= std::numeric_limits<int16_t>::max();
}
bool GueltigesSystem(int system) {
    return system >= 1 && system <= TASystemSonderInfos::MaxSysteme;
}
} // namespace

// --- TSystemSonderInfos ---------------------------------------------------------

TSystemSonderInfos::TSystemSonderInfos(const TSystemSonderInfos& a)
    : Zeile(a.Zeile), Verschiebung(a.Verschiebung), Attribut(a.Attribut) {
    // ziel follows the end of the new chain; for each node only the line, displacement and
    // attribute are carried over.
    TSystemSonderInfos* ziel = this;
    for (const TSystemSonderInfos* q = a.nextInfo.get(); q; q = q->nextInfo.get()) {
        auto neu = std::make_unique<TSystemSonderInfos>();
        neu->Zeile = q->Zeile;
        neu->Verschiebung = q->Verschiebung;
        neu->Attribut = q->Attribut;
        ziel->nextInfo = std::move(neu);
        ziel = ziel->nextInfo.get();
    }
}

TSystemSonderInfos& TSystemSonderInfos::operator=(const TSystemSonderInfos& anderer) {
    if (this != &anderer) {
        // The copy is complete before this object is touched, so a failing allocation leaves it as
        // it was.
        TSystemSonderInfos kopie(anderer);
        *this = std::move(kopie);
    }
    return *this;
}

TSystemSonderInfos::~TSystemSonderInfos() {
    std::unique_ptr<TSystemSonderInfos> p = std::move(nextInfo);
    // Each node's successor is detached before the node is freed, so a long chain is freed without
    // deep recursion.
    while (p) {
        std::unique_ptr<TSystemSonderInfos> rest = std::move(p->nextInfo);
        p.reset();
        p = std::move(rest);
    }
}

const TSystemSonderInfos* TSystemSonderInfos::Finde(int zeile) const {
    for (const TSystemSonderInfos* p = this; p; p = p->nextInfo.get()) {
        if (p->Zeile == zeile) return p;
    }
    return nullptr;
}

int TSystemSonderInfos::GetAnzEintraege() const {
    int n = 0;
    // Counts this entry and every entry after it.
    for (const TSystemSonderInfos* p = this; p; p = p->nextInfo.get())
        ++n;
    return n;
}

// --- TASystemSonderInfos ---------------------------------------------------------

TASystemSonderInfos::TASystemSonderInfos(const TASystemSonderInfos& a) {
    for (int s = 1; s <= MaxSysteme; ++s) {
        if (a.Systeme[s]) Systeme[s] = a.Systeme[s]->Kopie();
    }
}

TASystemSonderInfos& TASystemSonderInfos::operator=(const TASystemSonderInfos& anderer) {
    if (this != &anderer) {
        TASystemSonderInfos kopie(anderer);
        *this = std::move(kopie);
    }
    return *this;
}

TSystemSonderInfos* TASystemSonderInfos::GetKette(int system) const {
    return GueltigesSystem(system) ? Systeme[system].get() : nullptr;
}

TSystemSonderInfos* TASystemSonderInfos::Finde(int system, int zeile) const {
    const TSystemSonderInfos* kette = GetKette(system);
    return kette ? const_cast<TSystemSonderInfos*>(kette->Finde(zeile)) : nullptr;
}

bool TASystemSonderInfos::IstLeer() const {
    for (int s = 1; s <= MaxSysteme; ++s) {
        if (Systeme[s]) return false;
    }
    return true;
}

TSystemSonderInfos* TASystemSonderInfos::Eintrag(int system, int zeile) {
    std::unique_ptr<TSystemSonderInfos>* platz = &Systeme[system];
    while (*platz && (*platz)->Zeile < zeile)
        platz = &(*platz)->nextInfo;
    if (*platz && (*platz)->Zeile == zeile) return platz->get();
    auto neu = std::make_unique<TSystemSonderInfos>();
    neu->Zeile = static_cast<int16_t>(zeile);
    neu->nextInfo = std::move(*platz);
    *platz = std::move(neu);
    return platz->get();
}

void TASystemSonderInfos::EntferneFallsNeutral(int system, int zeile) {
    std::unique_ptr<TSystemSonderInfos>* platz = &Systeme[system];
    while (*platz && (*platz)->Zeile != zeile)
        platz = &(*platz)->nextInfo;
    if (*platz && (*platz)->IstNeutral()) {
        // alt keeps the neutral entry alive until its successor has been spliced into its place.
        std::unique_ptr<TSystemSonderInfos> alt = std::move(*platz);
        *platz = std::move(alt->nextInfo);
    }
}

bool TASystemSonderInfos::SetVerschiebung(int system, int zeile, int32_t verschiebung) {
    if (!GueltigesSystem(system) || !GueltigeZeile(zeile)) return false;
    // Setting zero where no entry exists changes nothing, so no entry is created only to be
    // removed again.
    if (verschiebung == 0 && !Finde(system, zeile)) return true;
    Eintrag(system, zeile)->Verschiebung = verschiebung;
    EntferneFallsNeutral(system, zeile);
    return true;
}

bool TASystemSonderInfos::SetAttribut(int system, int zeile, int attribut) {
    // The attribute must fit the uint8_t field.
    if (!GueltigesSystem(system) || !GueltigeZeile(zeile) || attribut < 0 || attribut > 255)
        return false;
    if (attribut == 0 && !Finde(system, zeile)) return true;
    Eintrag(system, zeile)->Attribut = static_cast<uint8_t>(attribut);
    EntferneFallsNeutral(system, zeile);
    return true;
}
