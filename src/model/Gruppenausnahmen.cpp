/*
 * Decides whether an entry keeps its length across beats. The ticks are first turned into the
 * bar's nominal value. The value is then checked in turn against quintuplet and septuplet values,
 * note triplets, dotted values at a bar line, notes spanning beat groups, syncopations and values
 * at a bar line. The first match exempts the entry.
 */
#include "model/Gruppenausnahmen.h"

#include "model/Noteneingabe.h"
#include "model/Notenwerte.h"

namespace {
bool IstEinerVon(int32_t wert, std::initializer_list<int32_t> werte) {
    for (int32_t w : werte)
        if (w == wert) return true;
    return false;
}

// A dotted value next to a bar line (not in bars counted in threes of eighths).
bool PunktiertAmTaktstrich(const TStimmtakt& takt, int64_t anfang, int64_t ende, int32_t nominal) {
    // The dotted case covers only the three listed values. It holds when the entry touches either
    // bar line or sits one eighth inside one, for example ending an eighth before the bar's end.
    if (!IstEinerVon(nominal, {1260, 2520, 5040}) || takt.InDreiAchteln()) return false;
    const int64_t dauer = takt.Dauer();
    return anfang == 0 || ende == dauer || ende + Ticks::Achtel == dauer || anfang == Ticks::Achtel;
}

// A quarter off the beat, an eighth off the eighth grid: the syncopation
// stays whole unless a group starts right after it.
bool Synkope(const TStimmtakt& takt, int64_t anfang, int32_t nominal) {
    // A quarter on an eighth but not on a quarter stays whole unless a group begins a half after
    // its start; an eighth on a sixteenth but off the eighth grid is tested a sixteenth later.
    if (nominal == Ticks::Viertel && anfang % Ticks::Achtel == 0 && anfang % Ticks::Viertel != 0)
        return !takt.Gruppenbeginn(anfang + Ticks::Halbe);
    if (nominal == Ticks::Achtel && anfang % Ticks::Sechzehntel == 0 && anfang % Ticks::Achtel != 0)
        return !takt.Gruppenbeginn(anfang + Ticks::Sechzehntel);
    return false;
}

bool NoteAufGruppen(const TStimmtakt& takt, int64_t anfang, int64_t ende, int32_t nominal) {
    // Either the note starts and ends on group starts with one of four listed values, or, for 6720
    // and 13440, a group begins a quarter after its start.
    if (IstEinerVon(nominal, {3360, 6720, 10080, 13440}) && takt.Gruppenbeginn(anfang) &&
        takt.Gruppenbeginn(ende))
        return true;
    return IstEinerVon(nominal, {6720, 13440}) && takt.Gruppenbeginn(anfang + Ticks::Viertel);
}
} // namespace

bool IstVonGruppenfragmentierungAusgenommen(const TStimmtakt& takt, int32_t versatz, int32_t wert,
                                            bool note) {
    // The lists are compared with the nominal value, not the raw ticks.
    const int32_t nominal = takt.Nominal(wert);
    if (IstQuintolenwert(nominal) || IstSeptolenwert(nominal)) return true;
    if (note && IstTriolenwert(nominal)) return true;
    const int64_t anfang = versatz;
    const int64_t ende = anfang + wert;
    if (PunktiertAmTaktstrich(takt, anfang, ende, nominal)) return true;
    if (note && NoteAufGruppen(takt, anfang, ende, nominal)) return true;
    if (Synkope(takt, anfang, nominal)) return true;
    // Last case: the listed values count only at a bar line, and for rests only in bars counted in
    // threes of eighths.
    const bool amTaktstrich = anfang == 0 || ende == takt.Dauer();
    return IstEinerVon(nominal, {3360, 10080, 20160}) && amTaktstrich &&
           (note || takt.InDreiAchteln());
}
