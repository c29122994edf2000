// Merging slices that no longer carry anything into their predecessors.
#include "model/Navigation.h"
#include "model/Noteneingabe.h"
#include "model/SymbolLokaleListen.h"

namespace {
// Some voice's entry ends where s begins: that boundary must stay.
bool EintragEndetVor(const T_PS* s) {
    // For each voice, finds the entry covering the predecessor and how far into it the predecessor
    // lies. If that offset plus the predecessor's duration equals the entry's length, the entry
    // ends at s; for example 240 + 120 == 360.
    const T_PS* vorher = s->Vorgaenger();
    for (int v = 1; v <= Stimmzahl; ++v) {
        int32_t abstand = 0;
        const T_PS* anfang = GetPositionsanfang(vorher, v, &abstand);
        if (anfang && int64_t{abstand} + vorher->Dauer == anfang->GetPlatz(v)->Fragmentwert)
            return true;
    }
    return false;
}

bool IstEntbehrlich(const T_PS* s) {
    const T_PS* vorher = s->Vorgaenger();
    // A slice with no predecessor has nothing to merge into, and bar starts and slices held by a
    // cursor or mark must stay.
    if (!vorher || s->IstTaktanfang() || s->Sperre > 0) return false;
    if (s->Data && !s->Data->IstLeer()) return false;
    if (s->Symbole || (s->LokaleSymbole && !s->LokaleSymbole->IstLeer())) return false;
    if (!s->Anmerkung.empty() || s->Platzflag != vorher->Platzflag) return false;
    // Slices on the bar's eighth grid are kept even when empty.
    if (AufRaster(s, Ticks::Achtel, 0)) return false;
    return !EintragEndetVor(s);
}

void Entferne(T_PS* s) {
    T_PS* vorher = s->Vorgaenger();
    // The predecessor takes over s's duration and WertR, so the chain's total time does not
    // change.
    vorher->Dauer += s->Dauer;
    vorher->WertR += s->WertR;
    // s is cut out with its successors, then the part after s is cut from it. s is freed alone,
    // and the rest is linked back behind the predecessor.
    std::unique_ptr<T_PS> selbst = vorher->TrenneNachfolger();
    std::unique_ptr<T_PS> rest = selbst->TrenneNachfolger();
    selbst.reset();
    vorher->HaengeAn(std::move(rest));
}
} // namespace

void PlaetzeZusammenfassen(T_PS* a, T_PS* b) {
    if (!a) return;
    for (T_PS* p = a->Nachfolger(); p && p != b;) {
        // The successor is taken before the test because Entferne frees p.
        T_PS* naechster = p->Nachfolger();
        if (IstEntbehrlich(p)) Entferne(p);
        p = naechster;
    }
}
