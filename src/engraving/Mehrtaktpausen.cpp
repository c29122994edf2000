/*
 * Walks the slices once, keeping per voice index the number of bars an earlier rest still absorbs;
 * slices without bar info are skipped and do not count as bars.
 */
#include "engraving/Mehrtaktpausen.h"

#include <array>

#include "model/Slice.h"

void BestimmeMehrtaktzahlen(T_PS* erster) {
    std::array<int, Stimmzahl + 1> nochAufzusaugen{};
    for (T_PS* s = erster; s; s = s->Nachfolger()) {
        if (!s->TaktInfo) continue;
        TTaktInfo& takt = *s->TaktInfo;
        for (size_t v = 0; v < nochAufzusaugen.size(); ++v) {
            if (nochAufzusaugen[v] > 0) {
                --nochAufzusaugen[v];
                takt.Mehrtaktzahl[v] = 0;
                continue;
            }
            const int n = takt.GetAnzTaktePause_OderNormal(static_cast<int>(v));
            takt.Mehrtaktzahl[v] = static_cast<int8_t>(n);
            // With n = 3 the next two bars of this voice get 0; an ordinary bar's 1 leaves nothing
            // to absorb.
            nochAufzusaugen[v] = n - 1;
        }
    }
}
