// Clearing a stretch of one voice.
#include <array>

#include "model/Eintragshilfen.h"
#include "model/Navigation.h"
#include "model/Noteneingabe.h"
#include "model/SymbolLokaleListen.h"

namespace {
// Local symbol kinds that belong to the entry they stand at and go with it.
constexpr std::array<uint8_t, 3> EintragsSymbole{105, 23, 142};

void EntferneEintragsSymbole(T_PS* s, int v) {
    if (!s->LokaleSymbole) return;
    TSymbolKette* liste = s->LokaleSymbole->Liste(v);
    if (!liste) return;
    for (uint8_t art : EintragsSymbole)
        while (EntferneArt(*liste, art)) {}
    if (s->LokaleSymbole->IstLeer()) s->LokaleSymbole.reset();
}
} // namespace

T_PS* PlatzFreimachen(T_PS* s, int v, int32_t laenge) {
    if (!s || laenge <= 0) return s;
    TPlatzSperre sperre(s);
    NoteTeilen(s, v);
    T_PS* ende = Vorruecken(s, laenge);
    TPlatzSperre endsperre(ende);
    if (ende) NoteTeilen(ende, v);
    int64_t rest = laenge;
    for (T_PS* p = s; p && p != ende && rest > 0; p = p->Nachfolger()) {
        EntferneEintrag(p, v);
        EntferneEintragsSymbole(p, v);
        rest -= p->Dauer;
    }
    PlaetzeZusammenfassen(s, ende);
    return ende;
}
