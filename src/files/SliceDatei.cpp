// The slice record: duration values, the bar information (in full or as a
// marker for a copy of the last one), the note data, the symbols, the
// harmony and the flags.
#include "files/Datensaetze.h"
#include "model/Harmonie.h"
#include "model/SymbolLokaleListen.h"

namespace {
constexpr uint8_t KennungTakt = 'T';
constexpr uint8_t KennungTaktWieVorher = 'L';

// A marker reads back as a Copy of the bar written last, onto a new bar: it
// may stand for this bar only when that copy holds every stored value of it.
bool Unterscheidet(const TTaktInfo& takt, const TTaktInfo* letzter) {
    if (!letzter) return true;
    TTaktInfo gelesen;
    gelesen.Copy(*letzter);
    return takt.unterscheidetSichVon(&gelesen) || takt.Dichte_und_Status_Verschiedenvon(&gelesen) ||
           takt.Status != gelesen.Status;
}
} // namespace

void SchreibeSlice(TPartiturSchreiber& s, const T_PS& slice) {
    TSchreibpuffer& aus = s.Aus;
    const T_PS* vorher = slice.Vorgaenger();
    if (!vorher || vorher->Dauer != slice.Dauer) {
        aus.Kennung('s');
        aus.Long(slice.Dauer);
    }
    if (!vorher || vorher->WertR != slice.WertR) {
        aus.Kennung('r');
        aus.Long(slice.WertR);
    }
    if (slice.TaktInfo) {
        if (Unterscheidet(*slice.TaktInfo, s.LetzterTakt)) {
            aus.Kennung(KennungTakt);
            SchreibeTaktInfo(s, *slice.TaktInfo);
            s.LetzterTakt = slice.TaktInfo.get();
        } else {
            aus.Kennung(KennungTaktWieVorher);
        }
    }
    if (slice.Data && !slice.Data->IstLeer()) {
        aus.Kennung('D');
        SchreibeNotenDaten(s, *slice.Data);
    }
    if (HatGespeicherteSymbole(slice.Symbole.get())) {
        aus.Kennung('S');
        SchreibeSymbolliste(s, slice.Symbole.get());
    }
    if (slice.Harmonie) {
        aus.Kennung('H');
        SchreibeHarmonie(s, *slice.Harmonie);
    }
    if (slice.LokaleSymbole && HatGespeicherteSymbole(*slice.LokaleSymbole)) {
        aus.Kennung('Y');
        SchreibeLokaleSymbollisten(s, *slice.LokaleSymbole);
    }
    if (slice.Platzflag) aus.Kennung('v');
    if (slice.WertT > 0) {
        aus.ShortItem('t', slice.WertT);
    }
    aus.Kennung(Datensatzende);
}

void LiesSlice(TPartiturLeser& l, T_PS& slice, const T_PS* vorgaenger) {
    if (vorgaenger) {
        slice.Dauer = vorgaenger->Dauer;
        slice.WertR = vorgaenger->WertR;
    }
    l.Datensatz([&](uint8_t tag) {
        switch (tag) {
        case 's': {
            const int32_t dauer = l.Ein.Long();
            slice.Dauer = dauer >= 0 ? l.Verdoppelt(dauer) : dauer;
            break;
        }
        case 'r': slice.WertR = l.Ein.Long(); break;
        case KennungTakt:
            slice.TaktInfo = LiesTaktInfo(l);
            l.LetzterTakt = std::make_unique<TTaktInfo>();
            l.LetzterTakt->Copy(*slice.TaktInfo);
            break;
        case KennungTaktWieVorher:
            slice.TaktInfo = std::make_unique<TTaktInfo>();
            if (l.LetzterTakt) slice.TaktInfo->Copy(*l.LetzterTakt);
            break;
        case 'D': slice.Data = LiesNotenDaten(l); break;
        case 'S': slice.Symbole = LiesSymbolliste(l); break;
        case 'H': slice.Harmonie = LiesHarmonie(l); break;
        case 'Y': slice.LokaleSymbole = LiesLokaleSymbollisten(l); break;
        case 'v': slice.Platzflag = 1; break;
        case 't': slice.WertT = l.Ein.Short(); break;
        default: break;
        }
    });
}
