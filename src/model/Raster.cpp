// Grid and beat tests on slices.
#include <cstdlib>
#include <optional>

#include "model/Ausnahmen.h"
#include "model/Navigation.h"

namespace {
// Where s lies for voice v: the bar information whose time signature counts
// for the voice at this bar, and the offset of s in the bar converted into
// that time signature. `genau` tells whether the conversion is exact (an
// inexact offset lies on no beat of the voice).
struct TStimmlage {
    const TTaktInfo* bezug = nullptr;
    int32_t position = 0;
    bool genau = true;
};

// None when no bar start is found before s (searched as GetTaktanfang does).
std::optional<TStimmlage> Stimmlage(const T_PS* s, int v) {
    const T_PS* anfang = GetTaktanfang(s);
    if (!anfang) return std::nullopt;
    const int64_t versatz = GetZeitImTakt(s);
    const TTaktInfo& takt = *anfang->TaktInfo;
    TStimmlage lage{&takt, static_cast<int32_t>(versatz), true};
    if (v < 1 || v > Stimmzahl || !takt.Gegentaktart[static_cast<size_t>(v)]) return lage;
    int p = 1, q = 1;
    takt.GetTaktumrechnung(v, p, q);
    const int64_t gestreckt = versatz * p;
    lage.genau = gestreckt % q == 0;
    lage.position = static_cast<int32_t>(gestreckt / q);
    lage.bezug = takt.Gegentaktart[static_cast<size_t>(v)].get();
    return lage;
}

bool OhneGruppen(const Taktart& t) {
    return t.Gruppe[1] <= 0;
}

// g fits the group [anfang, anfang + laenge) at `position` when it starts the
// group and the group is at least g long, or when it ends with the group.
bool PasstInGruppe(int32_t position, int32_t g, int32_t anfang, int32_t laenge) {
    if (position == anfang && laenge >= g) return true;
    return int64_t{g} + (position - anfang) == laenge;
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
    const auto lage = Stimmlage(s, v);
    if (!lage) throw EMetasatzException("Keine Taktinformation");
    const TTaktInfo& bezug = *lage->bezug;
    TSchlaggruppe gruppe;
    gruppe.Position = lage->position;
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
    const auto lage = Stimmlage(s, v);
    return lage && lage->genau && lage->bezug->Gruppenbeginn(lage->position);
}

// Values up to an eighth are plain multiples; longer ones must fit the beat
// group they start or end in. A bar without beat groups has one group per
// beat (TTaktInfo); its beats together are a group as well, the whole bar,
// so that halves and tuplet groups longer than a beat have their places.
bool AufRaster(const T_PS* s, int32_t g, int v) {
    if (!s || g <= 0) return false;
    try {
        const auto lage = Stimmlage(s, v);
        if (!lage || !lage->genau) return false;
        const TTaktInfo& bezug = *lage->bezug;
        const int32_t position = lage->position;
        if (bezug.GetTaktart().Schlagwert() >= Ticks::Achtel &&
            (g == 210 || g == 420 || g == 840 || g == 1680))
            return position % g == 0;
        int32_t gruppenanfang = 0, laenge = 0;
        bezug.GetAktuelleGruppe(position, gruppenanfang, laenge);
        if (bezug.Gruppenbeginn(position) && laenge >= g) return true;
        if (int64_t{g} + (position - gruppenanfang) == laenge) return true;
        return OhneGruppen(bezug.GetTaktart()) && PasstInGruppe(position, g, 0, bezug.GetTaktDauer());
    } catch (const std::exception&) {
        return false;
    }
}
