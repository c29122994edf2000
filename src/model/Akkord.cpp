/*
 * Owns a chord's two readings and copies a chord together with its readings.
 */
#include "model/Akkord.h"

namespace {
std::unique_ptr<TFunktion> Kopie(const TFunktion* f) {
    // Null in gives null out, so a missing reading stays missing in the copy.
    return f ? std::make_unique<TFunktion>(*f) : nullptr;
}
} // namespace

// A new chord has both readings, each default-constructed.
TAkkord::TAkkord(int32_t quellwert)
    : Quellwert(quellwert), funktion1_(std::make_unique<TFunktion>()),
      funktion2_(std::make_unique<TFunktion>()) {}

TFunktion* TAkkord::GetFunktion(int nr) const {
    if (nr == 1) return funktion1_.get();
    if (nr == 2) return funktion2_.get();
    return nullptr;
}

void TAkkord::SetFunktion(int nr, std::unique_ptr<TFunktion> f) {
    if (nr == 1) funktion1_ = std::move(f);
    else if (nr == 2) funktion2_ = std::move(f);
}

std::unique_ptr<TAkkord> TAkkord::KopiereAkkord() const {
    auto kopie = std::make_unique<TAkkord>();
    kopie->Grundton = Grundton;
    kopie->ZweiterGrundton = ZweiterGrundton;
    kopie->Bass = Bass;
    kopie->Muster = Muster;
    kopie->ErweitertesMuster = ErweitertesMuster;
    kopie->Schreibweise = Schreibweise;
    kopie->Flags = Flags;
    kopie->Behalten = Behalten;
    kopie->Namensart = Namensart;
    kopie->FesteSchreibweise = FesteSchreibweise;
    // The readings are deep copies, so changing a reading of the copy leaves the source chord
    // unchanged.
    kopie->funktion1_ = Kopie(funktion1_.get());
    kopie->funktion2_ = Kopie(funktion2_.get());
    return kopie;
}
