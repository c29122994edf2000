// Where a tuplet value may stand: the tuplet placement test of note entry
// and of the regrouping pass. Offsets are read without splitting slices, so
// the test changes nothing but the beam flag of a triplet's neighbour.
#include <exception>
#include <optional>

#include "model/Eintragshilfen.h"
#include "model/Navigation.h"
#include "model/Noteneingabe.h"

namespace {
class TTuplettlage {
  public:
    TTuplettlage(T_PS* s, int v) : s_(s), v_(v) {
        vorher_ = s->Vorgaenger() ? GetPositionsanfang(s->Vorgaenger(), v) : nullptr;
    }

    // The bar offset of the moment t ticks from s lies on a multiple of g.
    bool AufVielfachem(int64_t t, int64_t g) const {
        const auto versatz = VersatzBei(s_, t);
        return versatz && g > 0 && *versatz % g == 0;
    }
    // The previous entry of the voice, and the value of its note (0 for
    // none): the note's, not the piece's, since a slice split made for
    // another voice cuts the note into pieces without changing what it is.
    TNotenPlatz* VorigerEintrag() const { return vorher_ ? vorher_->GetPlatz(v_) : nullptr; }
    int32_t Vorwert() const {
        const TNote* note = NoteVon(VorigerEintrag());
        return note ? note->Notenwert : 0;
    }
    // The entry of the voice that starts t ticks from s, or none.
    TNotenPlatz* EintragBei(int64_t t) const {
        const T_PS* p = PlatzBei(s_, t);
        return p ? p->GetPlatz(v_) : nullptr;
    }
    bool EintragMitWert(int64_t t, int32_t wert) const {
        const TNotenPlatz* e = EintragBei(t);
        return e && e->Fragmentwert == wert;
    }
    bool AufRasterBei(int64_t t, int32_t g) const {
        const T_PS* p = PlatzBei(s_, t);
        return p && AufRaster(p, g, v_);
    }
    T_PS* Platz() const { return s_; }

  private:
    T_PS* s_;
    int v_;
    T_PS* vorher_ = nullptr;
};

// Quintuplets and septuplets: on their group grid or after the same value;
// with `anpassen` an entry after another value of the class takes that value.
bool GruppenwertPasst(const TTuplettlage& lage, int32_t& wert, int anzahl, bool anpassen,
                      bool (*gleicheKlasse)(int32_t)) {
    if (lage.AufVielfachem(0, int64_t{anzahl} * wert) || lage.Vorwert() == wert) return true;
    if (anpassen && gleicheKlasse(lage.Vorwert())) {
        wert = lage.Vorwert();
        return true;
    }
    return false;
}

bool EinfacherWertPasst(const TTuplettlage& lage, int32_t wert, bool teilung5) {
    if (teilung5) return lage.AufVielfachem(0, int64_t{wert} * 4 / 6) || lage.Vorwert() == wert;
    if (lage.AufVielfachem(0, 105)) return true;
    const int32_t vorwert = lage.Vorwert();
    if (wert == 1680 && (vorwert == 1120 || vorwert == 560)) return true;
    return wert == 3360 && vorwert == 2240;
}

bool TriolenGitterPasst(const TTuplettlage& lage, int32_t wert, bool streng) {
    const int64_t gitter = int64_t{wert} * 3 / 2;
    if (lage.AufVielfachem(0, gitter)) return true;
    const bool weiterZurueckErlaubt = !streng || lage.Vorwert() != wert / 4;
    if (weiterZurueckErlaubt &&
        (lage.AufVielfachem(-wert, gitter) || lage.AufVielfachem(-2 * int64_t{wert}, gitter)))
        return true;
    if (wert != 560 && wert != 1120 && wert != 2240 && wert != 4480) return false;
    const int32_t g = static_cast<int32_t>(gitter);
    const bool aufRaster = lage.AufRasterBei(0, g) || lage.AufRasterBei(-wert, g) ||
                           lage.AufRasterBei(-2 * int64_t{wert}, g);
    const bool nachbar = lage.EintragMitWert(-wert / 2, wert / 2) ||
                         lage.EintragMitWert(-2 * int64_t{wert}, 2 * wert);
    return aufRaster && nachbar;
}

bool TriolePasstStreng(const TTuplettlage& lage, int32_t wert) {
    if (wert == 4480) {
        const auto ganzeZurueck = VersatzBei(lage.Platz(), -8960);
        if (ganzeZurueck && *ganzeZurueck % Ticks::Ganze != 0) {
            const TNotenPlatz* danach = lage.EintragBei(4480);
            if (!danach || danach->Fragmentwert < 2240) return false;
        }
    }
    return true;
}

bool TriolePasst(const TTuplettlage& lage, int32_t wert, bool streng, int v) {
    if (!TriolenGitterPasst(lage, wert, streng)) return false;
    if (streng) {
        if (!TriolePasstStreng(lage, wert)) return false;
        const TNotenPlatz* hier = lage.Platz()->GetPlatz(v);
        const TNotenPlatz* danach = lage.EintragBei(hier ? hier->Fragmentwert : wert);
        if (!lage.AufVielfachem(-2 * int64_t{wert}, 3 * int64_t{wert}) && danach &&
            danach->Fragmentwert == wert / 4)
            return false;
    }
    // A triplet eighth after a plain value: the neighbour's beam is kept as set.
    TNotenPlatz* vorher = lage.VorigerEintrag();
    if (wert == 1120 && vorher && !IstTriolenwert(vorher->Fragmentwert))
        vorher->SetVorgabe(Vorgabe::Balken, true);
    return true;
}

bool Pruefe(T_PS* s, int v, int32_t& wert, bool anpassen, bool streng, bool teilung5) {
    if (wert == 8960) return false;
    const TTuplettlage lage(s, v);
    if (IstQuintolenwert(wert)) return GruppenwertPasst(lage, wert, 5, anpassen, IstQuintolenwert);
    if (IstSeptolenwert(wert)) return GruppenwertPasst(lage, wert, 7, anpassen, IstSeptolenwert);
    if (IstTriolenwert(wert)) return TriolePasst(lage, wert, streng, v);
    return EinfacherWertPasst(lage, wert, teilung5);
}
} // namespace

bool TuplettPlatzPruefen(T_PS* s, int v, int32_t& wert, bool anpassen, bool streng, bool teilung5) {
    if (!s) return false;
    try {
        int32_t geprueft = wert;
        if (!Pruefe(s, v, geprueft, anpassen, streng, teilung5)) return false;
        wert = geprueft;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
