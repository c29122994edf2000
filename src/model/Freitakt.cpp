// Bars of free length grow while notes are entered: they end in one spare
// slice (Platzflag) before which new slices are put.
#include <memory>

#include "model/Navigation.h"
#include "model/Noteneingabe.h"

namespace {
std::unique_ptr<T_PS> Achtelplatz(uint8_t platzflag) {
    auto neu = std::make_unique<T_PS>();
    neu->Dauer = Ticks::Achtel;
    neu->Platzflag = platzflag;
    return neu;
}

// Notes running on past p would no longer continue directly once time is put
// in after p: they become two notes joined by a tie set by hand.
void UeberbindungenTrennen(T_PS* p) {
    T_PS* naechster = p->Nachfolger();
    if (!naechster) return;
    for (int v = 1; v <= Stimmzahl; ++v) {
        if (!GetPositionsanfang(naechster, v) || IstStimmanfang(naechster, v)) continue;
        NoteTeilen(naechster, v);
        if (T_PS* vorher = GetPositionsanfang(p, v)) vorher->GetPlatz(v)->SetzeManuellehalteboegen();
    }
}

void EinschiebenNach(T_PS* p, uint8_t platzflag) {
    UeberbindungenTrennen(p);
    p->HaengeAn(Achtelplatz(platzflag));
}
} // namespace

void FreitaktVerlaengern(T_PS* s, int32_t n) {
    if (!s || s->Platzflag) return;
    T_PS* letzter = GetTaktende(s);
    if (!letzter->Platzflag) EinschiebenNach(letzter, 1);
    int64_t rest = n;
    for (T_PS* p = s; p && rest > 0; p = p->Nachfolger()) {
        rest -= p->Dauer;
        if (rest <= 0) break;
        const T_PS* naechster = p->Nachfolger();
        if (!naechster || naechster->IstTaktanfang() || naechster->Platzflag) EinschiebenNach(p, 0);
    }
}
