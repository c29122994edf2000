/*
 * Counts the systems per page from the system table and moves systems from earlier pages to the
 * last page so that it is not nearly empty. It then writes the new page numbers and page starts
 * back into the table. MacheSeitenumbruch runs these three steps in that order and resets the
 * counts first, so it can be called again.
 */
#include "engraving/SeitenUmbruch.h"

#include <algorithm>

#include "engraving/Systemtabelle.h"

namespace {
constexpr int MaxAusgleichsrunden = 300;
}

void TSeitenUmbruch::Init() {
    anzahl_.clear();
    maximum_.clear();
    seitenzahl_ = 0;
    systemzahl_ = 0;
}

int TSeitenUmbruch::GetAnzSystemeAufSeite(int seite) const {
    if (seite < 1 || static_cast<size_t>(seite) >= anzahl_.size()) return 0;
    return anzahl_[static_cast<size_t>(seite)];
}

int TSeitenUmbruch::MacheSeitenumbruch(TSystemtabelle& tabelle, int startseite) {
    Init();
    ZaehleSysteme(tabelle);
    if (seitenzahl_ > 1) GleicheLetzteSeiteAus(std::max(1, startseite));
    Nummeriere(tabelle);
    return seitenzahl_ + 1;
}

void TSeitenUmbruch::ZaehleSysteme(const TSystemtabelle& tabelle) {
    systemzahl_ = tabelle.GetAnzSysteme();
    for (int i = 1; i <= systemzahl_; ++i)
        seitenzahl_ = std::max(seitenzahl_, tabelle.GetSystem(i).Seite);
    // Index 0 is unused; systems whose page is below 1 are not counted.
    anzahl_.assign(static_cast<size_t>(seitenzahl_) + 1, 0);
    for (int i = 1; i <= systemzahl_; ++i) {
        const int seite = tabelle.GetSystem(i).Seite;
        if (seite >= 1) ++anzahl_[static_cast<size_t>(seite)];
    }
    // Each page's original count becomes its ceiling when systems are handed back.
    maximum_ = anzahl_;
}

// Takes one system off each page from the start page to the one before the
// last and hands them out again from the back, each page up to its maximum,
// until the last page holds nearly as many as the page before it.
void TSeitenUmbruch::GleicheLetzteSeiteAus(int startseite) {
    const size_t letzte = static_cast<size_t>(seitenzahl_);
    // The last page may grow to what the page before it held. With counts 5, 5, 1 from page 1,
    // round one takes one system from pages 1 and 2 (4, 4) and gives both to page 3 (3). Then 3 ≥
    // 4 − 1 ends the loop, and all 11 systems are kept.
    maximum_[letzte] = maximum_[letzte - 1];
    for (int runde = 0; runde < MaxAusgleichsrunden; ++runde) {
        if (anzahl_[letzte] >= anzahl_[letzte - 1] - 1) break;
        int genommen = 0;
        for (int p = startseite; p < seitenzahl_; ++p) {
            if (anzahl_[static_cast<size_t>(p)] > 1) {
                --anzahl_[static_cast<size_t>(p)];
                ++genommen;
            }
        }
        if (genommen == 0) break;
        for (int p = seitenzahl_; p >= startseite && genommen > 0; --p) {
            int& n = anzahl_[static_cast<size_t>(p)];
            const int platz = std::min(genommen, maximum_[static_cast<size_t>(p)] - n);
            if (platz <= 0) continue;
            n += platz;
            genommen -= platz;
        }
    }
}

void TSeitenUmbruch::Nummeriere(TSystemtabelle& tabelle) const {
    int system = 1;
    for (int p = 1; p <= seitenzahl_; ++p) {
        const int n = anzahl_[static_cast<size_t>(p)];
        // A page starts at the first position of the first system it now receives.
        if (n > 0 && system <= systemzahl_)
            tabelle.SetSeitenanfang(p, tabelle.GetSystem(system).ErstePosition);
        for (int k = 0; k < n && system <= systemzahl_; ++k)
            tabelle.System(system++).Seite = p;
    }
}
