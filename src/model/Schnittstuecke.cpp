/*
 * Finds and rejoins entry pieces that only exist because a slice boundary splits a note.
 * IstSchnittstueck combines three helpers: the entry that ends just before the slice, equal time
 * values, and no settings of the piece's own on any chord tone. SchnittstueckVereinen lengthens
 * every chord tone of that earlier entry by the piece's length and then removes the piece.
 * SchnittstueckeVereinen applies this over a range. TAndereStimmenBewahren must be built before an
 * edit and Zusammenfuegen called after it, because only slices it did not record at construction
 * are treated as new.
 */
#include "model/Schnittstuecke.h"

#include "model/Eintragshilfen.h"
#include "model/Navigation.h"

namespace {
// Nothing the user or the layout set on one tone of the piece.
bool OhneEigenes(const TNotenPlatz& ton) {
    // The ATon flag is the only flag a piece may carry and still be joined.
    return (ton.Flags & ~Vorgabe::ATon) == 0 && ton.Balkenflags == 0 && ton.Haltebogen1 == 0 &&
           ton.Haltebogen2 == 0 && ton.FixFragwerte.empty() && ton.xShift == 0;
}

bool GleicheZeitwerte(const TNotenPlatz& a, const TNotenPlatz& b) {
    return a.Teilung == b.Teilung && a.Zaehler == b.Zaehler && a.Nenner == b.Nenner;
}

// The entry of v that ends exactly where s begins, or none.
TNotenPlatz* EintragDavor(const T_PS* s, int v) {
    const T_PS* vorher = s->Vorgaenger();
    if (!vorher) return nullptr;
    int32_t abstand = 0;
    T_PS* anfang = GetPositionsanfang(vorher, v, &abstand);
    if (!anfang) return nullptr;
    TNotenPlatz* eintrag = anfang->GetPlatz(v);
    // The earlier entry qualifies only when it ends exactly at s; for example offset 240 plus
    // duration 240 against a fragment value of 480.
    return int64_t{abstand} + vorher->Dauer == eintrag->Fragmentwert ? eintrag : nullptr;
}
} // namespace

bool IstSchnittstueck(const T_PS* s, int v) {
    if (!s || s->IstTaktanfang() || s->Platzflag) return false;
    const TNotenPlatz* stueck = s->GetPlatz(v);
    if (!stueck || stueck->IstNote() || !stueck->GetNotenVerweis()) return false;
    if (s->LokaleSymbole && s->LokaleSymbole->GetListe(v)) return false;
    const TNotenPlatz* davor = EintragDavor(s, v);
    // The piece must refer to the same note as the entry it would extend.
    if (!davor || NoteVon(davor) != stueck->GetNotenVerweis()) return false;
    if (!GleicheZeitwerte(*davor, *stueck) ||
        davor->getAnzAkkordToene() != stueck->getAnzAkkordToene())
        return false;
    bool eigenes = false;
    stueck->FuerAkkord([&](const TNotenPlatz& ton) { eigenes = eigenes || !OhneEigenes(ton); });
    return !eigenes;
}

bool SchnittstueckVereinen(T_PS* s, int v) {
    if (!IstSchnittstueck(s, v)) return false;
    TNotenPlatz* davor = EintragDavor(s, v);
    const int32_t dazu = s->GetPlatz(v)->Fragmentwert;
    // Every chord tone is lengthened by the same amount, so the chord stays in step; for example
    // 480 + 240 gives 720.
    davor->FuerAkkord([dazu](TNotenPlatz& ton) { ton.Fragmentwert += dazu; });
    EntferneEintrag(s, v);
    return true;
}

void SchnittstueckeVereinen(T_PS* von, T_PS* bis, int v, bool ausserAufAchteln) {
    if (!von) return;
    // p moves forward before it is tested, so von itself is never joined and bis is included.
    for (T_PS* p = von; p != bis;) {
        p = p->Nachfolger();
        if (!p) return;
        if (!ausserAufAchteln || !AufRaster(p, Ticks::Achtel, 0)) SchnittstueckVereinen(p, v);
    }
}

namespace {
// Calls f on each slice from `von` until `ticks` ticks are passed.
template <class F> void UeberStrecke(T_PS* von, int64_t ticks, F f) {
    int64_t zeit = 0;
    // Using <= also visits the slice that starts exactly at the tick limit. The walk stops early
    // at the end of the chain.
    for (T_PS* p = von; p && zeit <= ticks; p = p->Nachfolger()) {
        f(p);
        zeit += p->Dauer;
    }
}
} // namespace

TAndereStimmenBewahren::TAndereStimmenBewahren(T_PS* von, int v, int64_t ticks)
    : von_(von), v_(v), ticks_(ticks) {
    UeberStrecke(von_, ticks_, [this](T_PS* p) { vorher_.insert(p); });
}

void TAndereStimmenBewahren::Zusammenfuegen() {
    UeberStrecke(von_, ticks_, [this](T_PS* p) {
        // Slices that existed before the edit keep their boundaries.
        if (vorher_.count(p)) return;
        for (int w = 1; w <= Stimmzahl; ++w)
            if (w != v_) SchnittstueckVereinen(p, w);
    });
}
