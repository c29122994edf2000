// The regrouping pass: after an entry, every note and rest of the voice is
// notated on the beat structure of its bar. First the pieces that only
// follow slice boundaries are joined back, so that the passes see the notes
// as the voice wrote them and not as other voices' slices cut them; then
// four passes — fixed splits, beat fragments, syncopations, value
// normalisation — each of which only cuts entries into tied fragments of the
// same note, so the music never changes. The notation therefore depends on
// the voice's notes and its bars alone.
#include <array>
#include <exception>

#include "model/Eintragshilfen.h"
#include "model/Gruppenausnahmen.h"
#include "model/Navigation.h"
#include "model/Noteneingabe.h"
#include "model/Schnittstuecke.h"
#include "model/Stimmtakt.h"

namespace {
// Guard against a pass that keeps cutting: no stretch needs more steps.
constexpr int MaxSchritteProPass = 100000;

bool IstPause(const TNotenPlatz& eintrag) {
    const TNote* note = NoteVon(&eintrag);
    return note && note->Tonhoehe == -1;
}

bool OhneFragmentierung(const TNotenPlatz& eintrag) {
    const TNote* note = NoteVon(&eintrag);
    return eintrag.IstOhneGruppenfragmentierung() || (note && note->IstOhneGruppenfragmentierung());
}

// Calls f(slice, bar start) for each slice from start to ende (inclusive).
template <class F> void FuerStrecke(T_PS* start, T_PS* ende, F f) {
    T_PS* takt = GetTaktanfang(start);
    int schritte = 0;
    for (T_PS* p = start; p && ++schritte < MaxSchritteProPass; p = p->Nachfolger()) {
        if (p->IstTaktanfang()) takt = p;
        if (takt) f(p, takt);
        if (p == ende) break;
    }
}

// Pass 1: a fragment at every cumulative fixed split point inside a note.
void FesteTeilungen(T_PS* start, int v, T_PS* ende) {
    FuerStrecke(start, ende, [v](T_PS* p, T_PS*) {
        TNote* note = p->GetNote(v);
        if (!note || note->FixFragwerte.empty()) return;
        int64_t summe = 0;
        const auto teilungen = note->FixFragwerte;
        for (const TWertObjekt& teil : teilungen) {
            summe += teil.Wert;
            if (teil.Wert <= 0 || summe >= note->Notenwert) break;
            TNotenPlatz* fragment = FragmentAnlegen(Vorruecken(p, static_cast<int32_t>(summe)), v);
            if (!fragment || NoteVon(fragment) != note) break;
            fragment->Teilung = teil.Art;
            fragment->SetVorgabe(Vorgabe::OhneGruppenfragmentierung, true);
        }
    });
}

// A slice between two beat-group starts a quarter either side, in a bar
// without counter time, inside an entry of at most a quarter.
bool ZwischenGruppen(const TStimmtakt& takt, int64_t versatz, const TNotenPlatz& eintrag) {
    return takt.OhneUmrechnung() && eintrag.Fragmentwert <= Ticks::Viertel &&
           !IstTriolenwert(eintrag.Fragmentwert) && takt.Gruppenbeginn(versatz - Ticks::Viertel) &&
           takt.Gruppenbeginn(versatz + Ticks::Viertel);
}

// Pass 2: entries that run across a beat-group start get a fragment there.
void Schlagfragmente(T_PS* start, int v, T_PS* ende) {
    const TStimmtakt* takt = nullptr;
    std::unique_ptr<TStimmtakt> aktuell;
    bool ueberspringen = false;
    int64_t versatz = 0;
    FuerStrecke(start, ende, [&](T_PS* p, T_PS* anfang) {
        if (p->IstTaktanfang() || !takt) {
            aktuell = std::make_unique<TStimmtakt>(anfang, v);
            takt = aktuell.get();
            ueberspringen = takt->IstFreitakt() || HatGanztaktpause(anfang, v);
            versatz = GetZeitImTakt(p);
        }
        const int64_t hier = versatz;
        versatz += p->Dauer;
        if (ueberspringen || p->IstTaktanfang() || HatStimme(p, v)) return;
        int32_t abstand = 0;
        T_PS* eintragsplatz = GetPositionsanfang(p, v, &abstand);
        if (!eintragsplatz) return;
        const TNotenPlatz& eintrag = *eintragsplatz->GetPlatz(v);
        if (!takt->Gruppenbeginn(hier) && !ZwischenGruppen(*takt, hier, eintrag)) return;
        if (OhneFragmentierung(eintrag)) return;
        if (IstVonGruppenfragmentierungAusgenommen(*takt, static_cast<int32_t>(hier - abstand),
                                                   eintrag.Fragmentwert, !IstPause(eintrag)))
            return;
        FragmentAnlegen(p, v);
    });
}

// The coarsest grid of the offset: the largest of the plain values that
// divides it (0 for none).
int32_t Rastermass(int64_t versatz) {
    for (int32_t g : {13440, 6720, 3360, 1680, 840, 420, 210})
        if (versatz % g == 0) return g;
    return 0;
}

bool SynkopeBleibt(const TStimmtakt& takt, int64_t versatz, const TNotenPlatz& eintrag) {
    const int32_t wert = eintrag.Fragmentwert;
    const int32_t raster = Rastermass(versatz);
    if (wert <= 0 || versatz % wert == 0 || raster >= wert || raster * 2 == wert) return true;
    if (Rastermass(versatz + wert) >= 4 * raster) return true;
    if (wert == 2520 && raster >= Ticks::Sechzehntel && takt.InDreiAchteln()) return true;
    return OhneFragmentierung(eintrag) ||
           IstVonGruppenfragmentierungAusgenommen(takt, static_cast<int32_t>(versatz), wert,
                                                  !IstPause(eintrag));
}

// Pass 3: the entry at the start (and the pieces cut from it) is split at
// the coarsest grid of its offset until it no longer syncopates.
void Synkopen(T_PS* start, int v, T_PS*) {
    T_PS* p = start;
    if (p->IstTaktanfang() && HatGanztaktpause(p, v)) {
        p = GetTaktende(p)->Nachfolger();
        if (!p) return;
    }
    for (int schritte = 0; schritte < MaxSchritteProPass; ++schritte) {
        const TNotenPlatz* eintrag = p->GetPlatz(v);
        T_PS* anfang = GetTaktanfang(p);
        if (!eintrag || !anfang) return;
        const TStimmtakt takt(anfang, v);
        const int64_t versatz = GetZeitImTakt(p);
        if (SynkopeBleibt(takt, versatz, *eintrag)) return;
        T_PS* mitte = Vorruecken(p, Rastermass(versatz));
        if (!FragmentAnlegen(mitte, v)) return;
        p = mitte;
    }
}

// Why an entry is cut in pass 4.
bool MussNormalisiertWerden(T_PS* p, int v, const TStimmtakt& takt, int64_t versatz,
                            const TNotenPlatz& eintrag) {
    const int32_t wert = takt.Nominal(eintrag.Fragmentwert);
    const bool pause = IstPause(eintrag);
    if (!IstNotenwert(wert, pause) || wert < 70) return true;
    if (pause && wert == 5040 && !OhneFragmentierung(eintrag)) return true;
    int32_t geprueft = wert;
    if (IstTriolenwert(wert) && !TuplettPlatzPruefen(p, v, geprueft, false, true, false))
        return true;
    return pause && wert == Ticks::Viertel && !takt.Gruppenbeginn(versatz) &&
           !takt.Gruppenbeginn(versatz + takt.InTicks(Ticks::Viertel));
}

// The ticks of the first piece when the entry is cut, 0 when it cannot be.
int32_t ErstesStueck(const TStimmtakt& takt, int64_t versatz, int32_t ticks) {
    const int32_t wert = takt.Nominal(ticks);
    int32_t groesser = 0;
    for (int32_t g : {6720, 3360, 1680, 840, 420, 210, 105})
        if (g < wert) {
            groesser = g;
            break;
        }
    const int32_t rest = wert - groesser;
    if (groesser < 70 || rest < 70) return 0;
    const int64_t ende = versatz + ticks;
    const bool groesseresZuerst =
        ende % takt.InTicks(Ticks::Achtel) != 0 || versatz % takt.InTicks(Ticks::Viertel) == 0;
    const int32_t erstes = takt.InTicks(groesseresZuerst ? groesser : rest);
    return erstes > 0 && erstes < ticks ? erstes : 0;
}

// The first piece of a cut is examined again only while it is still no
// writable value, or a triplet quarter whose place is to be tested; a piece
// that is a writable value keeps it (an off-beat quarter rest cut from a
// longer rest stays a quarter rest).
bool ErneutPruefen(const TStimmtakt& takt, const TNotenPlatz& stueck) {
    const int32_t wert = takt.Nominal(stueck.Fragmentwert);
    return !IstNotenwert(wert, IstPause(stueck)) || wert < 70 || wert == 2240;
}

// Pass 4: entries of values that cannot be written as one note are cut into
// writable pieces; a first piece that still is none is examined again, and
// the walk goes on with the piece after it.
void Wertnormalisierung(T_PS* start, int v, T_PS* ende) {
    std::unique_ptr<TStimmtakt> takt;
    int schritte = 0;
    bool geschnitten = false; // the entry at p is the first piece of a cut
    for (T_PS* p = start; p && ++schritte < MaxSchritteProPass;) {
        if (p->IstTaktanfang() || !takt) takt = std::make_unique<TStimmtakt>(GetTaktanfang(p), v);
        const TNotenPlatz* eintrag = p->GetPlatz(v);
        const int64_t versatz = GetZeitImTakt(p);
        const bool ganzerTakt = eintrag && versatz == 0 && eintrag->Fragmentwert >= takt->Dauer();
        const bool pruefen =
            eintrag && !ganzerTakt && (!geschnitten || ErneutPruefen(*takt, *eintrag));
        if (pruefen && MussNormalisiertWerden(p, v, *takt, versatz, *eintrag)) {
            const int32_t erstes = ErstesStueck(*takt, versatz, eintrag->Fragmentwert);
            if (erstes == 0 || !FragmentAnlegen(Vorruecken(p, erstes), v)) return;
            geschnitten = true;
            continue;
        }
        geschnitten = false;
        if (p == ende) return;
        p = p->Nachfolger();
    }
}

// Pass 0: pieces that exist only because of slice splits are joined.
void Schnittstuecke(T_PS* start, int v, T_PS* ende) {
    SchnittstueckeVereinen(start, ende, v, true);
}

using TPass = void (*)(T_PS*, int, T_PS*);

// A failure inside a pass ends that pass; what it did so far stays.
void Versuche(TPass pass, T_PS* start, int v, T_PS* ende) {
    try {
        pass(start, v, ende);
    } catch (const std::exception&) {
    }
}
} // namespace

void Gruppenfragmentieren(T_PS* start, int v, T_PS* ende) {
    if (!start || !GetTaktanfang(start)) return;
    for (TPass pass : std::array<TPass, 5>{Schnittstuecke, FesteTeilungen, Schlagfragmente,
                                           Synkopen, Wertnormalisierung})
        Versuche(pass, start, v, ende);
}
