/*
 * Copies a part record and derives the tonic from the key signature.
 */
#include "model/TeilInfo.h"

std::unique_ptr<TTeilInfo> TTeilInfo::Copy() const {
    auto kopie = std::make_unique<TTeilInfo>(*this);
    kopie->Name += "'";
    return kopie;
}

int TTeilInfo::GetTonartGrundton() const {
    // Each sharp adds a fifth, for example 2 sharps give 14 % 12 = 2.
    if (Vorzeichen > 0) return (7 * Vorzeichen) % 12;
    if (Vorzeichen < 0) return (5 * -Vorzeichen) % 12;
    return 0;
}
