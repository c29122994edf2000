// Automatic rests: filling a voice's gaps with rests, and removing the rests
// the filling made.
#include <cstdint>

#include "model/Eintragshilfen.h"
#include "model/Navigation.h"
#include "model/Noteneingabe.h"
#include "model/Stimmtakt.h"
#include "model/SymbolLokaleListen.h"

namespace {
// Colour of a rest filled in a voice whose rests are not to be filled.
constexpr uint8_t AutomatischePause = 7;
// Bar status below which a voice's rests are left to the user.
constexpr int OhneAutomatikUnter = -99;
// Flag of a rest the user fixed in place.
constexpr uint32_t FesteStelle = 8192;
// Head shape of a rest that is shown as a slash.
constexpr uint8_t Schraegstrichkopf = 5;
// No gap walk needs more steps than this.
constexpr int MaxLuecken = 100000;

int Status(const T_PS* taktanfang, int v) {
    return taktanfang ? taktanfang->TaktInfo->Status[static_cast<size_t>(v)] : 1;
}

// Ticks of the gap of v at s: up to the next entry of v, bar start or `bis`.
int32_t Lueckenlaenge(const T_PS* s, int v, const T_PS* bis, const T_PS*& ende) {
    int64_t laenge = 0;
    const T_PS* p = s;
    do {
        laenge += p->Dauer;
        p = GetNachfolger(p);
    } while (p && p != bis && !p->IstTaktanfang() && !HatStimme(p, v) && !p->Platzflag);
    ende = p;
    return static_cast<int32_t>(laenge);
}

TNoteR Pausenrecord(int32_t wert, bool ohneAuffuellen) {
    TNoteR r;
    r.SetTonhoehe(-1);
    r.SetNotenwert(wert);
    if (ohneAuffuellen) r.SetFarbe(AutomatischePause);
    return r;
}
} // namespace

// The stretch from `von` to `bis` (to the end of the chain without `bis`)
// walked by time, so that a step over an entry never runs past `bis`.
class TStrecke {
  public:
    TStrecke(T_PS* von, T_PS* bis) : ort_(von) {
        if (bis) grenze_ = Abstand(von, bis).value_or(0);
    }
    T_PS* Ort() const { return ort_; }
    bool Innerhalb() const { return ort_ && zeit_ < grenze_; }
    void Weiter(int64_t ticks) {
        zeit_ += ticks;
        ort_ = Innerhalb() ? PlatzBei(ort_, ticks) : nullptr;
    }
    void Nachfolger() { Weiter(ort_->Dauer); }
    int64_t Rest() const { return grenze_ - zeit_; }

  private:
    T_PS* ort_;
    int64_t zeit_ = 0;
    int64_t grenze_ = INT64_MAX;
};

bool FuelleMitPausen(T_PS* von, int v, T_PS* bis, bool ohneAuffuellen, bool flag) {
    if (!von || von == bis) return false;
    if (bis && bis->Vorgaenger() && GetNotenanfang(bis->Vorgaenger(), v) == von) return false;
    TPlatzSperre bisSperre(bis);
    AutoPausenEntfernen(von, bis, v, ohneAuffuellen, true);
    bool ohneFuellungGetroffen = false;
    TStrecke strecke(von, bis);
    int32_t abstand = 0;
    if (T_PS* anfang = GetPositionsanfang(von, v, &abstand))
        strecke.Weiter(anfang->GetPlatz(v)->Fragmentwert - abstand);
    for (int schritte = 0; strecke.Innerhalb() && schritte < MaxLuecken; ++schritte) {
        T_PS* p = strecke.Ort();
        T_PS* takt = GetTaktanfang(p);
        if (!takt) break;
        const TStimmtakt stimmtakt(takt, v);
        if (stimmtakt.HatEigeneTaktart()) break;
        const bool freiOhneFlag = stimmtakt.IstFreitakt() && !flag;
        if (Status(takt, v) < OhneAutomatikUnter || freiOhneFlag || p->Platzflag) {
            ohneFuellungGetroffen = ohneFuellungGetroffen || freiOhneFlag;
            strecke.Nachfolger();
            continue;
        }
        if (const TNotenPlatz* eintrag = p->GetPlatz(v)) {
            strecke.Weiter(eintrag->Fragmentwert);
            continue;
        }
        const T_PS* ende = nullptr;
        const int32_t laenge = Lueckenlaenge(p, v, bis, ende);
        TPlatzSperre endeSperre(const_cast<T_PS*>(ende));
        NoteAmPlatzEinfuegen(p, v, Pausenrecord(laenge, ohneAuffuellen), Eingabemodus::Interaktiv);
        strecke.Weiter(laenge);
    }
    return ohneFuellungGetroffen;
}

namespace {
bool HatLokaleSymbole(const T_PS* s, int v) {
    return s->LokaleSymbole && s->LokaleSymbole->GetListe(v);
}

bool IstAutomatischePause(const T_PS* s, int v, bool ohneAuffuellen, bool nurIrregulaer) {
    const TNote* note = s->GetNote(v);
    if (!note || note->Tonhoehe != -1 || HatLokaleSymbole(s, v)) return false;
    if (note->Flags & (Vorgabe::Option4096 | Vorgabe::OhneGruppenfragmentierung | FesteStelle))
        return false;
    if (note->Kopfform == Schraegstrichkopf) return false;
    if (ohneAuffuellen && note->Farbe != AutomatischePause) return false;
    return !nurIrregulaer || !IstNotenwert(note->Fragmentwert);
}
} // namespace

void AutoPausenEntfernen(T_PS* von, T_PS* bis, int v, bool ohneAuffuellen, bool nurIrregulaer) {
    if (!von) return;
    TPlatzSperre bisSperre(bis);
    TStrecke strecke(von, bis);
    for (int schritte = 0; strecke.Innerhalb() && schritte < MaxLuecken; ++schritte) {
        T_PS* p = strecke.Ort();
        const T_PS* takt = GetTaktanfang(p);
        const bool entfernen = !p->Platzflag && Status(takt, v) > -100 &&
                               IstAutomatischePause(p, v, ohneAuffuellen, nurIrregulaer);
        // A rest reaching past the stretch is left whole.
        if (!entfernen || p->GetNote(v)->Notenwert > strecke.Rest()) {
            strecke.Nachfolger();
            continue;
        }
        const int32_t wert = p->GetNote(v)->Notenwert;
        PlatzFreimachen(p, v, wert);
        strecke.Weiter(wert);
    }
}
