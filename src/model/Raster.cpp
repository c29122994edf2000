// Grid and beat tests on slices.
#include <cstdlib>

#include "model/Ausnahmen.h"
#include "model/Navigation.h"

namespace {
// The bar start of s (searched as GetTaktanfang does) and the offset of s in
// its bar; false when no bar start is found.
bool Taktlage(const T_PS* s, const T_PS*& anfang, int64_t& versatz) {
    anfang = GetTaktanfang(s);
    if (!anfang) return false;
    versatz = GetZeitImTakt(s);
    return true;
}

// The bar information whose time signature counts for voice v at this bar,
// and the offset converted into that time signature. `genau` tells whether
// the conversion is exact (an inexact offset lies on no beat of the voice).
const TTaktInfo& Bezug(const TTaktInfo& takt, int v, int64_t versatz, int32_t& position,
                       bool& genau) {
    genau = true;
    position = static_cast<int32_t>(versatz);
    if (v < 1 || v > Stimmzahl || !takt.Gegentaktart[static_cast<size_t>(v)]) return takt;
    int p = 1, q = 1;
    takt.GetTaktumrechnung(v, p, q);
    const int64_t gestreckt = versatz * p;
    genau = gestreckt % q == 0;
    position = static_cast<int32_t>(gestreckt / q);
    return *takt.Gegentaktart[static_cast<size_t>(v)];
}

bool OhneGruppen(const Taktart& t) {
    return t.Gruppe[1] <= 0;
}
} // namespace

bool AufGitter(const T_PS* s, int32_t g) {
    if (!s || g <= 0) return false;
    return GetZeitImTakt(s) % g == 0;
}

T_PS* NaechsterAufGitter(const T_PS* s, int32_t g) {
    if (!s || g <= 0) return nullptr;
    int64_t versatz = GetZeitImTakt(s);
    const T_PS* p = s;
    for (T_PS* n = GetNachfolger(p); n; p = n, n = GetNachfolger(n)) {
        versatz = n->IstTaktanfang() ? 0 : versatz + p->Dauer;
        if (versatz % g == 0) return n;
    }
    return nullptr;
}

T_PS* VorigerAufGitter(const T_PS* s, int32_t g) {
    if (!s || g <= 0) return nullptr;
    int64_t versatz = GetZeitImTakt(s);
    const T_PS* p = s;
    for (T_PS* q = GetVorgaenger(p); q; p = q, q = GetVorgaenger(q)) {
        versatz = p->IstTaktanfang() ? GetZeitImTakt(q) : versatz - q->Dauer;
        if (versatz % g == 0) return q;
    }
    return nullptr;
}

TSchlaggruppe GetAktuelleGruppe(const T_PS* s, int v) {
    if (!s) return {};
    const T_PS* anfang = nullptr;
    int64_t versatz = 0;
    if (!Taktlage(s, anfang, versatz)) throw EMetasatzException("Keine Taktinformation");
    TSchlaggruppe gruppe;
    bool genau = true;
    const TTaktInfo& bezug = Bezug(*anfang->TaktInfo, v, versatz, gruppe.Position, genau);
    bezug.GetAktuelleGruppe(gruppe.Position, gruppe.Anfang, gruppe.Laenge);
    gruppe.Schlagwert = bezug.GetTaktart().Schlagwert();
    gruppe.Schlaege = gruppe.Schlagwert > 0 ? gruppe.Laenge / gruppe.Schlagwert : 0;
    return gruppe;
}

void GetAktuelleGruppe(const T_PS* s, int v, int32_t& schlaege, int32_t& schlagwert) {
    const TSchlaggruppe gruppe = GetAktuelleGruppe(s, v);
    schlaege = gruppe.Schlaege;
    schlagwert = gruppe.Schlagwert;
}

bool Gruppenbeginn(const T_PS* s, int v) {
    const T_PS* anfang = nullptr;
    int64_t versatz = 0;
    if (!Taktlage(s, anfang, versatz)) return false;
    int32_t position = 0;
    bool genau = true;
    const TTaktInfo& bezug = Bezug(*anfang->TaktInfo, v, versatz, position, genau);
    return genau && bezug.Gruppenbeginn(position);
}

// The test reads the bar's beat groups. A bar without beat groups has one
// group per beat (TTaktInfo), under which the group clause could never accept a value longer than a
// beat. For such bars a g that is a multiple of the beat value is therefore
// tested as a plain multiple of g; for an ungrouped 4/4 bar this answers as
// one group of four beats would, for every such g.
bool AufRaster(const T_PS* s, int32_t g, int v) {
    if (!s || g <= 0) return false;
    try {
        const T_PS* anfang = nullptr;
        int64_t versatz = 0;
        if (!Taktlage(s, anfang, versatz)) return false;
        int32_t position = 0;
        bool genau = true;
        const TTaktInfo& bezug = Bezug(*anfang->TaktInfo, v, versatz, position, genau);
        if (!genau) return false;
        const int32_t schlagwert = bezug.GetTaktart().Schlagwert();
        if (schlagwert >= Ticks::Achtel && (g == 210 || g == 420 || g == 840 || g == 1680))
            return position % g == 0;
        if (OhneGruppen(bezug.GetTaktart()) && schlagwert > 0 && g % schlagwert == 0)
            return position % g == 0;
        int32_t gruppenanfang = 0, laenge = 0;
        bezug.GetAktuelleGruppe(position, gruppenanfang, laenge);
        if (bezug.Gruppenbeginn(position) && laenge >= g) return true;
        return int64_t{g} + (position - gruppenanfang) == laenge;
    } catch (const std::exception&) {
        return false;
    }
}
