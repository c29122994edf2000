/*
 * A dot pair needs two entries: NachEingabe turns PaarErste into PaarZweite and every other state
 * into Ohne.
 */
#include "app/fenster/Eingabezustand.h"

namespace {
// Below this the double dot would leave the admissible values.
constexpr int32_t KleinsterDoppeltPunktierbarer = 840;
} // namespace

void TEingabezustand::Punkt() { punkt_ = TPunkt::Einfach; }

void TEingabezustand::Doppelpunkt() {
    // At 840 or below the key is ignored and the earlier dot state stays.
    if (wert_ > KleinsterDoppeltPunktierbarer) punkt_ = TPunkt::Doppelt;
}

void TEingabezustand::PunktPaar() { punkt_ = TPunkt::PaarErste; }

int32_t TEingabezustand::WertFuerEingabe() const {
    switch (punkt_) {
    case TPunkt::Einfach:
    // Integer arithmetic: 960 gives 1440 dotted, 1680 double-dotted, and 480 as the pair's second
    // entry.
    case TPunkt::PaarErste: return wert_ * 3 / 2;
    case TPunkt::Doppelt: return wert_ * 7 / 4;
    case TPunkt::PaarZweite: return wert_ / 2;
    case TPunkt::Ohne: break;
    }
    return wert_;
}

void TEingabezustand::NachEingabe() {
    punkt_ = punkt_ == TPunkt::PaarErste ? TPunkt::PaarZweite : TPunkt::Ohne;
}
