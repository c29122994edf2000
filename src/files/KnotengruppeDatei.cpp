// The node group record: the count, then each anchor point's two
// coordinates. The index of a point is its place in the group.
#include <algorithm>

#include "files/Datensaetze.h"
#include "model/SymbolKnotengruppe.h"

namespace {
constexpr uint8_t KennungKnoten = 'n';
}

void SchreibeKnotengruppe(TPartiturSchreiber& s, const TKnotengruppe& gruppe) {
    const int anzahl = std::min(gruppe.GetAnzahl(), TKnotengruppe::MaxKnoten);
    s.Aus.Byte(anzahl);
    for (int nr = 1; nr <= anzahl; ++nr) {
        const TKnoten& k = *gruppe.GetKnoten(nr);
        s.Aus.Kennung(KennungKnoten);
        s.Aus.Short(k.X);
        s.Aus.Short(k.Y);
    }
    s.Aus.Kennung(Datensatzende);
}

// The count decides how many points are kept; points beyond it (or beyond 8)
// are read and dropped.
void LiesKnotengruppe(TPartiturLeser& l, TKnotengruppe& gruppe) {
    gruppe.Leeren();
    const int anzahl = std::min<int>(l.Ein.Byte(), TKnotengruppe::MaxKnoten);
    l.Datensatz([&](uint8_t tag) {
        if (tag != KennungKnoten) return;
        TKnoten k;
        k.X = static_cast<int16_t>(l.Ein.Short());
        k.Y = static_cast<int16_t>(l.Ein.Short());
        k.Index = static_cast<int16_t>(gruppe.GetAnzahl() + 1);
        if (gruppe.GetAnzahl() < anzahl) gruppe.Append(k);
    });
}
