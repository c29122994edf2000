// Walking the slice chain: bar and voice steps, use counts.
// Time steps are in Zeitschritte.cpp, grid and beat tests in Raster.cpp,
// system steps in Systemschritte.cpp.
#include "model/Navigation.h"

#include <algorithm>

namespace {
T_PS* Veraenderbar(const T_PS* s) {
    // Lets the functions that take a const slice hand it back as T_PS*, the type the walks return.
    return const_cast<T_PS*>(s);
}

bool GueltigeStimme(int v) {
    // Accepts one number beyond Stimmzahl as well.
    return v >= 1 && v <= Stimmzahl + 1;
}

int32_t Begrenzt(int64_t wert) {
    // Durations are summed in 64 bits and clamped here, so an overlong sum answers INT32_MAX
    // instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(wert, INT32_MIN, INT32_MAX));
}

// The first bar start after s, or none.
T_PS* NaechsterTaktanfangNach(const T_PS* s) {
    // Starts at the successor, so s itself is never answered even when it starts a bar.
    T_PS* p = GetNachfolger(s);
    while (p && !p->IstTaktanfang())
        p = GetNachfolger(p);
    return p;
}
} // namespace

// --- bars -------------------------------------------------------------------

bool IstTaktanfang(const T_PS* s) {
    return s && s->IstTaktanfang();
}

T_PS* GetTaktanfang(const T_PS* s) {
    if (!s) return nullptr;
    if (s->IstTaktanfang()) return Veraenderbar(s);
    T_PS* p = GetVorgaenger(s);
    // Stops after TaktanfangSuche predecessors or at the head, whichever comes first.
    for (int i = 1; p && i <= Navigationsgrenzen::TaktanfangSuche; ++i) {
        if (p->IstTaktanfang()) return p;
        p = GetVorgaenger(p);
    }
    return nullptr;
}

T_PS* GetTaktende(const T_PS* s) {
    if (!s) return nullptr;
    T_PS* p = Veraenderbar(s);
    // p trails n, so p ends on the last slice before the next bar start, or on s itself when s is
    // last.
    for (T_PS* n = GetNachfolger(p); n && !n->IstTaktanfang(); n = GetNachfolger(n))
        p = n;
    return p;
}

int32_t GetZeitImTakt(const T_PS* s) {
    if (!s || s->IstTaktanfang()) return 0;
    int64_t zeit = 0;
    for (T_PS* p = GetVorgaenger(s); p; p = GetVorgaenger(p)) {
        // The bar start's own duration is added before the break, since it lies before s. Example:
        // bar start 960, next slice 480, s after them: 1440.
        zeit += p->Dauer;
        if (p->IstTaktanfang()) break;
    }
    return Begrenzt(zeit);
}

T_PS* GetNaechsterTaktanfang(const T_PS* s) {
    T_PS* anfang = GetTaktanfang(s);
    if (!anfang) return nullptr;
    const int64_t versatz = GetZeitImTakt(s);
    // Example: in a bar of 13440 ticks, offset 6510 gives 13020 < 13440 and stays in this bar;
    // offset 6720 gives 13440 and moves to the next bar start.
    if (versatz * 2 < anfang->TaktInfo->GetTaktDauer()) return anfang;
    return NaechsterTaktanfangNach(s);
}

int AnzTaktanfaenge(const T_PS* a, const T_PS* b) {
    if (!a) return 0;
    const T_PS* ende = b ? GetTaktende(b) : nullptr;
    int anzahl = 0;
    for (const T_PS* p = a; p; p = GetNachfolger(p)) {
        if (p->IstTaktanfang()) ++anzahl;
        // ende is tested after counting p, so a bar start that is itself b's bar end still counts;
        // when b does not follow a, ende is never met and the count runs to the end of the chain.
        if (p == ende) break;
    }
    return anzahl;
}

// --- voices -------------------------------------------------------------------

bool HatStimme(const T_PS* s, int v) {
    return s && GueltigeStimme(v) && s->GetPlatz(v) != nullptr;
}

bool IstStimmanfang(const T_PS* s, int v) {
    return s && GueltigeStimme(v) && s->GetNote(v) != nullptr;
}

T_PS* GetPositionsanfang(const T_PS* s, int v, int32_t* abstand) {
    if (!s || !GueltigeStimme(v)) return nullptr;
    int64_t weg = 0;
    const T_PS* p = s;
    // weg sums the durations of the slices passed, which is the distance from p's start to s's
    // start.
    while (!p->GetPlatz(v)) {
        p = GetVorgaenger(p);
        if (!p) return nullptr;
        weg += p->Dauer;
        if (weg > Navigationsgrenzen::Positionsanfang) return nullptr;
    }
    // The entry must still cover s. Example: an entry of 840 ticks with weg = 840 ends exactly
    // where s begins, so none.
    if (weg >= p->GetPlatz(v)->GetFragmentwertReal()) return nullptr;
    if (abstand) *abstand = Begrenzt(weg);
    return Veraenderbar(p);
}

T_PS* GetNotenanfang(const T_PS* s, int v) {
    if (!s || !GueltigeStimme(v)) return nullptr;
    int64_t weg = 0;
    int64_t grenze = Navigationsgrenzen::Notenanfang;
    bool fragmentGesehen = false;
    const T_PS* p = s;
    for (;;) {
        if (const TNotenPlatz* eintrag = p->GetPlatz(v)) {
            if (const TNote* note = eintrag->AlsNote())
                return weg < note->GetNotenwert() ? Veraenderbar(p) : nullptr;
            // The first fragment met belongs to the note sounding at s, if
            // any: that note cannot begin further back than its value.
            if (!fragmentGesehen) {
                // Only the first fragment met narrows the limit; fragments further back belong to
                // earlier notes.
                fragmentGesehen = true;
                const int32_t wert = eintrag->GetNotenwert();
                if (wert > 0) grenze = std::min<int64_t>(grenze, wert);
            }
        }
        p = GetVorgaenger(p);
        if (!p) return nullptr;
        weg += p->Dauer;
        // The limit is either the fixed search range or the sounding note's value, whichever is
        // smaller.
        if (weg > grenze) return nullptr;
    }
}

T_PS* GetVorigePosition(const T_PS* s, int v) {
    T_PS* anfang = GetPositionsanfang(s, v);
    if (!anfang) return nullptr;
    // The slice just before an entry's start lies in the previous entry, so its Positionsanfang is
    // that entry's start.
    return GetPositionsanfang(GetVorgaenger(anfang), v);
}

T_PS* GetNaechstePosition(T_PS* s, int v) {
    T_PS* anfang = GetPositionsanfang(s, v);
    if (!anfang) return nullptr;
    const int32_t wert = anfang->GetPlatz(v)->GetFragmentwertReal();
    if (wert <= 0 || wert > Navigationsgrenzen::NaechstePosition) return nullptr;
    // Vorruecken may split the slice in which the walk ends.
    T_PS* ziel = Vorruecken(anfang, wert);
    // An answer equal to s is refused.
    return ziel == s ? nullptr : ziel;
}

// --- use counts -------------------------------------------------------------------

void Sperren(T_PS* s) {
    // A null slice is ignored; the clamping to 0..255 is left to T_PS.
    if (s) s->Sperren();
}

void Entsperren(T_PS* s) {
    if (s) s->Entsperren();
}
