#pragma once
// Helpers of the note-entry tests: a new score, entering at a bar offset,
// reading a voice's entries back, and a picture of the whole chain that
// shows whether a refused entry changed anything.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NeueKomposition.h"
#include "model/NoteEinfuegen.h"

namespace eingabetest {

inline std::unique_ptr<TKomposition> NeuePartitur(Taktart taktart = MacheTaktart(4, 4),
                                                  int takte = 1, int stimmen = 1) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(stimmen);
    vorgabe.Taktart_ = taktart;
    vorgabe.Takte = takte;
    return ErzeugeNeueKomposition(vorgabe);
}

inline Taktart Gruppiert(int zaehler, int nenner, std::vector<int> gruppen) {
    Taktart t = MacheTaktart(zaehler, nenner);
    for (size_t i = 0; i < gruppen.size(); ++i)
        t.Gruppe[i + 1] = static_cast<int16_t>(gruppen[i]);
    return t;
}

// The n-th bar start (1-based).
inline T_PS* Takt(TKomposition& k, int n) {
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->IstTaktanfang() && --n == 0) return s;
    return nullptr;
}

inline TNoteR Record(int tonhoehe, int32_t wert) {
    TNoteR r;
    r.SetTonhoehe(tonhoehe);
    r.SetNotenwert(wert);
    return r;
}

// Puts the cursor `versatz` ticks into bar `takt` and enters there.
inline int Eingeben(TKomposition& k, int takt, int32_t versatz, const TNoteR& r,
                    int modus = Eingabemodus::Normal, TEingabeUmgebung* umgebung = nullptr) {
    k.SetAktPlatz(Vorruecken(Takt(k, takt), versatz));
    TEingabeUmgebung ohne;
    return NoteEinfuegen(k, r, modus, true, 1, umgebung ? *umgebung : ohne);
}

// One entry of a voice as the tests compare it: offset in its bar, fragment
// value, 'N' note / 'R' rest / 'F' fragment.
struct TEintrag {
    int32_t Versatz;
    int32_t Wert;
    char Art;
    bool operator==(const TEintrag&) const = default;
};

inline std::ostream& operator<<(std::ostream& aus, const TEintrag& e) {
    return aus << "{" << e.Versatz << "," << e.Wert << "," << e.Art << "}";
}

inline std::vector<TEintrag> EintraegeImTakt(TKomposition& k, int takt, int v = 1) {
    std::vector<TEintrag> eintraege;
    int32_t versatz = 0;
    T_PS* anfang = Takt(k, takt);
    for (T_PS* s = anfang; s && (s == anfang || !s->IstTaktanfang()); s = s->Nachfolger()) {
        if (const TNotenPlatz* e = s->GetPlatz(v)) {
            const TNote* note = e->AlsNote();
            const char art = !note ? 'F' : note->Tonhoehe == -1 ? 'R' : 'N';
            eintraege.push_back({versatz, e->Fragmentwert, art});
        }
        versatz += s->Dauer;
    }
    return eintraege;
}

// Every slice with its duration, flags, bar data and each voice's entries
// with pitch, values, chord and flags; the cursor's place.
inline std::string Abbild(TKomposition& k) {
    std::ostringstream text;
    int nr = 0;
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger(), ++nr) {
        text << nr << ":" << s->Dauer << "/" << int(s->Platzflag) << "/" << s->Vorraum;
        if (s == k.GetCursorPlatz()) text << "*";
        if (s->TaktInfo) {
            const Taktart& t = s->TaktInfo->GetTaktart();
            text << "|" << t.Zaehler << "/" << t.Nenner;
            for (int v = 1; v <= Stimmzahl; ++v)
                text << "," << int(s->TaktInfo->Status[size_t(v)]);
        }
        for (int v = 1; v <= Stimmzahl; ++v) {
            const TNotenPlatz* e = s->GetPlatz(v);
            if (!e) continue;
            text << " v" << v << (e->IstNote() ? "N" : "F") << e->GetTonhoehe() << ":"
                 << e->GetNotenwert() << ":" << e->Fragmentwert << ":" << e->Flags << ":"
                 << e->Balkenflags;
            for (const TNotenPlatz* t = e->GetAkkordton(); t; t = t->GetAkkordton())
                text << "+" << t->GetTonhoehe();
            if (const TNote* n = e->AlsNote()) text << "~" << n->AnzVerzierungsToene();
        }
        text << "\n";
    }
    return text.str();
}

} // namespace eingabetest
