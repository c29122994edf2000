#pragma once
// Helpers of the score-file tests: compositions to store and byte searches.
#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "files/Partiturdatei.h"
#include "model/Konsistenz.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"

inline std::span<const uint8_t> AlsBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

inline std::string Bytes(const TKomposition& k, bool vorlage = false, TSpeicheroptionen o = {}) {
    int ersetzt = 0;
    return Partiturbytes(k, vorlage, o, ersetzt);
}

inline std::unique_ptr<TKomposition> Neu(int stimmen = 2, int takte = 2) {
    TNeueKompositionsVorgabe v = StandardVorgabe(stimmen);
    v.Takte = takte;
    return ErzeugeNeueKomposition(v);
}

// Reads bytes back; the test fails with the reader's message when it refuses.
inline std::unique_ptr<TKomposition> Lies(const std::string& bytes) {
    TLadeergebnis e = LadeKomposition(AlsBytes(bytes), "test.vlm");
    EXPECT_TRUE(e) << e.Fehler;
    return std::move(e.Komposition);
}

inline std::unique_ptr<TKomposition> Rundreise(const TKomposition& k, TSpeicheroptionen o = {}) {
    return Lies(Bytes(k, false, o));
}

// A note of the value on every voice-1 slice it starts: pitch p, filling the
// slices it covers with fragments of the right value.
inline TNote* SetzeNote(T_PS* s, int stimme, int tonhoehe, int32_t wert) {
    auto note = std::make_unique<TNote>();
    note->Tonhoehe = static_cast<int8_t>(tonhoehe);
    note->Notenwert = wert;
    note->Fragmentwert = s->Dauer;
    TNote* roh = note.get();
    s->SetPlatz(stimme, std::move(note));
    int32_t rest = wert - s->Dauer;
    for (T_PS* t = s->Nachfolger(); t && rest > 0; t = t->Nachfolger()) {
        auto frag = std::make_unique<TNotenPlatz>();
        frag->Fragmentwert = t->Dauer;
        frag->SetNotenVerweis(roh);
        t->SetPlatz(stimme, std::move(frag));
        rest -= t->Dauer;
    }
    return roh;
}

// The first slice of bar `nr` (counted from 1), or none.
inline T_PS* Takt(TKomposition& k, int nr) {
    T_PS* s = k.GetErsterPlatz();
    for (int gefunden = 1; s; s = s->Nachfolger())
        if (s->IstTaktanfang() && gefunden++ == nr) return s;
    return nullptr;
}

// The slice n places after s.
inline T_PS* Nach(T_PS* s, int n) {
    for (int i = 0; i < n && s; ++i) s = s->Nachfolger();
    return s;
}

// Voice 1: a C-E half-note chord from the middle of bar 1 tied across the
// bar line into a C-E quarter chord at the start of bar 2.
inline void AkkordUeberDenTaktstrich(T_PS* takt1, T_PS* takt2) {
    TNoteR terz;
    terz.SetTonhoehe(64);
    TNote* vorher = SetzeNote(Nach(takt1, 4), 1, 60, Ticks::Halbe);
    vorher->AppendAkkordton(terz);
    vorher->Haltebogen1 = 1;
    TNote* nachher = SetzeNote(takt2, 1, 60, Ticks::Viertel);
    nachher->AppendAkkordton(terz);
}

inline void ErwarteKonsistent(const TKomposition& k) {
    const auto fehler = PruefeKonsistenz(k);
    EXPECT_FALSE(fehler) << *fehler;
}

inline bool Enthaelt(const std::string& heuhaufen, const std::string& nadel) {
    return heuhaufen.find(nadel) != std::string::npos;
}
