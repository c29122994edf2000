/*
 * Splits a bar's notes into beam groups by giving each flagged note a beat-group number. A run is
 * cut when that number changes, or at a rest or a note without flags. TGruppenwahl keeps
 * references to the notes and the metre, so it lives only inside Balkengruppen. Boundaries come
 * from the metre's explicit grouping when it has one, otherwise from Balkengruppenlaenge, with 4/4
 * decided per half bar.
 */
#include "engraving/Balkengruppen.h"

#include <algorithm>

#include "engraving/Fahnenwahl.h"

namespace {
bool IstZusammengesetzt(const Taktart& t) {
    // Matches 6/8, 9/8 and 12/8, but not 3/8.
    return t.Nenner == 8 && t.Zaehler % 3 == 0 && t.Zaehler > 3;
}
bool IstVierViertel(const Taktart& t) {
    return t.Zaehler == 4 && t.Nenner == 4;
}
bool HatFahnen(const TBalkenNote& n) {
    return !n.Pause && AnzahlFahnen(n.Notenwert) > 0;
}

// The beat group a moment of the bar belongs to. Groups set with the metre
// (beats per group) come first.
class TGruppenwahl {
  public:
    TGruppenwahl(const std::vector<TBalkenNote>& noten, const Taktart& t)
        : noten_(noten), taktart_(t) {
        int32_t ende = 0;
        // Index 0 of Gruppe is not read, and the first entry that is not positive stops the loop.
        // Each boundary is the running end of a group in ticks.
        for (int k = 1; k < static_cast<int>(t.Gruppe.size()) && t.Gruppe[k] > 0; ++k) {
            ende += t.Gruppe[k] * t.Schlagwert();
            grenzen_.push_back(ende);
        }
    }

    int GruppeVon(int32_t beginn) const {
        // upper_bound counts the boundaries at or before the start, so a note starting exactly on
        // a boundary belongs to the next group.
        if (!grenzen_.empty())
            return static_cast<int>(std::upper_bound(grenzen_.begin(), grenzen_.end(), beginn) -
                                    grenzen_.begin());
        if (!IstVierViertel(taktart_)) return beginn / Balkengruppenlaenge(taktart_, 1);
        // A half bar without notes of two or more flags keeps one number (0 or 2). Otherwise each
        // quarter is its own group, so the second quarter of the second half gets 3.
        const int32_t haelfte = beginn / Ticks::Halbe;
        if (NurAchtelIn(haelfte)) return 2 * haelfte;
        return 2 * haelfte + (beginn % Ticks::Halbe) / Ticks::Viertel;
    }

  private:
    bool NurAchtelIn(int32_t haelfte) const {
        for (const auto& n : noten_)
            if (n.Beginn / Ticks::Halbe == haelfte && HatFahnen(n) && AnzahlFahnen(n.Notenwert) > 1)
                return false;
        return true;
    }

    const std::vector<TBalkenNote>& noten_;
    const Taktart& taktart_;
    std::vector<int32_t> grenzen_;
};
} // namespace

int32_t Balkengruppenlaenge(const Taktart& taktart, int fahnen) {
    if (IstZusammengesetzt(taktart)) return 3 * Ticks::Achtel;
    if (IstVierViertel(taktart) && fahnen <= 1) return Ticks::Halbe;
    return taktart.Schlagwert();
}

std::vector<std::vector<int>> Balkengruppen(const std::vector<TBalkenNote>& noten,
                                            const Taktart& taktart) {
    const TGruppenwahl wahl(noten, taktart);
    std::vector<std::vector<int>> gruppen;
    std::vector<int> laufend;
    int laufendeGruppe = -1;
    // A run of a single note is dropped, so every group has at least two notes.
    auto abschliessen = [&] {
        if (laufend.size() >= 2) gruppen.push_back(laufend);
        laufend.clear();
    };
    for (int i = 0; i < static_cast<int>(noten.size()); ++i) {
        if (!HatFahnen(noten[i])) {
            abschliessen();
            continue;
        }
        const int gruppe = wahl.GruppeVon(noten[i].Beginn);
        if (gruppe != laufendeGruppe) abschliessen();
        laufendeGruppe = gruppe;
        laufend.push_back(i);
    }
    abschliessen();
    return gruppen;
}
