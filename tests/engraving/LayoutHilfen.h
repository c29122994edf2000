#pragma once
// Scores for the layout tests, built with the model directly: n bars of
// four voices (or fewer) filled with notes of one value.
#include <memory>

#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "model/NavigationTestHilfen.h"
#include "model/NeueKomposition.h"

namespace layouttest {

inline std::unique_ptr<TKomposition> LeerePartitur(int takte, int stimmen = 4, Taktart taktart = MacheTaktart(4, 4)) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(stimmen);
    vorgabe.Takte = takte;
    vorgabe.Taktart_ = taktart;
    return ErzeugeNeueKomposition(vorgabe);
}

inline T_PS* Takt(TKomposition& k, int nummer) {
    int n = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->TaktInfo && ++n == nummer) return s;
    return nullptr;
}

// Fills every bar from `von` to `bis` in every voice with notes of `wert`.
inline void FuelleTakte(TKomposition& k, int von, int bis, int32_t wert) {
    for (int t = von; t <= bis; ++t) {
        T_PS* anfang = Takt(k, t);
        const int32_t dauer = anfang->TaktInfo->GetTaktDauer();
        for (int v = 1; v <= k.LetzteStimme(); ++v)
            for (int32_t zeit = 0; zeit + wert <= dauer; zeit += wert)
                navtest::LegeNote(navtest::Bei(anfang, zeit), v, 48 + 7 * v, wert);
    }
}

inline std::unique_ptr<TKomposition> Notenpartitur(int takte, int32_t wert, int stimmen = 4) {
    auto k = LeerePartitur(takte, stimmen);
    FuelleTakte(*k, 1, takte, wert);
    return k;
}

inline int AnzTakte(const TKomposition& k) {
    int n = 0;
    for (const T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->TaktInfo) ++n;
    return n;
}

// The slices of system i: from its first slice up to the next system's.
template <class F> void FuerSlicesVon(const TSystemtabelle& t, int i, F&& f) {
    const T_PS* ende = t.GetSystem(i + 1).ErstePosition;
    for (T_PS* s = t.GetSystem(i).ErstePosition; s && s != ende; s = s->Nachfolger()) f(*s);
}

// Right end of the system's content in layout units.
inline int Inhaltsende(const TSystemtabelle& t, int i) {
    int ende = 0;
    FuerSlicesVon(t, i, [&](const T_PS& s) { ende = std::max(ende, s.XPos + s.Spaltenbreite); });
    return ende;
}

} // namespace layouttest
