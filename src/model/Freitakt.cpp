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
} // namespace

void FreitaktVerlaengern(T_PS* s, int32_t n) {
    if (!s || s->Platzflag) return;
    T_PS* letzter = GetTaktende(s);
    if (!letzter->Platzflag) letzter->HaengeAn(Achtelplatz(1));
    int64_t rest = n;
    for (T_PS* p = s; p && rest > 0; p = p->Nachfolger()) {
        rest -= p->Dauer;
        if (rest <= 0) break;
        const T_PS* naechster = p->Nachfolger();
        if (!naechster || naechster->IstTaktanfang() || naechster->Platzflag)
            p->HaengeAn(Achtelplatz(0));
    }
}
