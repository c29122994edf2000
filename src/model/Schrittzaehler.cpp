/*
 * One counter at file scope is shared by all walks. It is reset to zero before the throw, so the
 * walk after a "Loop" starts fresh.
 */
#include "model/Schrittzaehler.h"

#include "model/Ausnahmen.h"

namespace {
int32_t schritte = 0;
}

void ZaehleSchritt() {
    if (++schritte >= MaxSchritte) {
        schritte = 0;
        throw EMetasatzException("Loop");
    }
}

void SchrittzaehlerZuruecksetzen() { schritte = 0; }
int32_t Schrittzaehlerstand() { return schritte; }
