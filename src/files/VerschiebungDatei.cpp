// The local displacement list of a symbol: per voice, D + voice + the
// displacement record, whose values are written only when non-zero.
#include <array>

#include "files/Datensaetze.h"
#include "model/SymbolVerschiebung.h"

namespace {
constexpr uint8_t KennungEintrag = 'D';

// Pairs a tag with a pointer to the field it carries, so the writer and the reader go through one
// table.
struct TVerschiebungsfeld {
    uint8_t Kennung;
    int32_t TLokaleVerschiebedaten::*Wert;
};
constexpr std::array<TVerschiebungsfeld, 4> Felder{{{'x', &TLokaleVerschiebedaten::OffsetX},
                                                     {'y', &TLokaleVerschiebedaten::OffsetY},
                                                     {'m', &TLokaleVerschiebedaten::ManuellX},
                                                     {'n', &TLokaleVerschiebedaten::ManuellY}}};

void SchreibeVerschiebung(TSchreibpuffer& aus, const TLokaleVerschiebedaten& d) {
    for (const TVerschiebungsfeld& feld : Felder) {
        // Zero values are left out, and the reader then leaves those fields at the values of a
        // freshly made TLokaleVerschiebedaten.
        if (d.*feld.Wert != 0) aus.ShortItem(feld.Kennung, d.*feld.Wert);
    }
    aus.Kennung(Datensatzende);
}

void LiesVerschiebung(TPartiturLeser& l, TLokaleVerschiebedaten& d) {
    l.Datensatz([&](uint8_t tag) {
        // An unknown tag matches no field and reads nothing.
        for (const TVerschiebungsfeld& feld : Felder)
            if (tag == feld.Kennung) d.*feld.Wert = l.Ein.Short();
    });
}
} // namespace

void SchreibeLokalList(TPartiturSchreiber& s, const TLokalList& liste) {
    for (int v = 1; v <= Stimmzahl; ++v) {
        const TLokaleVerschiebedaten* d = liste.Get(v);
        if (!d) continue;
        s.Aus.Kennung(KennungEintrag);
        // The voice goes out as one raw byte after D.
        s.Aus.Byte(v);
        SchreibeVerschiebung(s.Aus, *d);
    }
    s.Aus.Kennung(Datensatzende);
}

// Entries of voices outside 1..4 are read and dropped.
void LiesLokalList(TPartiturLeser& l, TLokalList& liste) {
    l.Datensatz([&](uint8_t tag) {
        if (tag != KennungEintrag) return;
        const int stimme = l.Ein.Byte();
        TLokaleVerschiebedaten gelesen;
        // Read into a temporary first, so the record is consumed even when Hole gives null for the
        // voice.
        LiesVerschiebung(l, gelesen);
        if (TLokaleVerschiebedaten* d = liste.Hole(stimme)) *d = gelesen;
    });
}
