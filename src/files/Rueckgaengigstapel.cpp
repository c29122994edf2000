/*
 * Implements the undo stack as a deque whose front is the top. Einfuegen pushes at the front and
 * drops the back slot when the stack is full. Holen hands ownership of the top snapshot to the
 * caller and removes its slot. The free functions reach a composition's stack through its
 * Rueckgaengig member.
 */
#include "files/Rueckgaengigstapel.h"

#include <algorithm>

#include "model/Komposition.h"

void TStack::Init(int groesse) {
    Leeren();
    groesse_ = std::max(groesse, 1);
}

void TStack::Einfuegen(std::unique_ptr<TSicherung> sicherung, const std::string& aktion,
                       TKomposition* komposition, int typ) {
    if (!sicherung) return;
    // With 12 slots all filled, the back (oldest) slot and its snapshot go before the new one is
    // added, so the count stays at 12.
    if (static_cast<int>(slots_.size()) >= groesse_) slots_.pop_back();
    slots_.push_front({std::move(sicherung), aktion, komposition, typ});
}

std::unique_ptr<TSicherung> TStack::Holen() {
    if (slots_.empty()) return nullptr;
    std::unique_ptr<TSicherung> oben = std::move(slots_.front().Sicherung);
    slots_.pop_front();
    return oben;
}

void TStack::Leeren() { slots_.clear(); }

std::string TStack::GetAktAktion() const { return slots_.empty() ? "?" : slots_.front().Aktion; }

int TStack::GetAktTyp() const { return slots_.empty() ? TypLeer : slots_.front().Typ; }

TSicherung* TStack::LeseObjekt(int index) const {
    if (index < 1 || index > static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<size_t>(index - 1)].Sicherung.get();
}

TStack& GetRueckgaengigStapel(TKomposition& k) {
    // Whatever other store Rueckgaengig holds, or none, is replaced by a new 12-slot stack.
    if (auto* stapel = dynamic_cast<TStack*>(k.Rueckgaengig.get())) return *stapel;
    auto stapel = std::make_unique<TStack>(TStack::KompositionsGroesse);
    // The reference is taken before the move, because stapel is empty after it.
    TStack& ergebnis = *stapel;
    k.Rueckgaengig = std::move(stapel);
    return ergebnis;
}

std::string GetAktAktion(const TKomposition& k) {
    const auto* stapel = dynamic_cast<const TStack*>(k.Rueckgaengig.get());
    return stapel ? stapel->GetAktAktion() : "Rückgängig nicht möglich";
}
