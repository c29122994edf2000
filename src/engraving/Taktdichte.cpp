#include "engraving/Taktdichte.h"

#include <algorithm>
#include <vector>

#include "engraving/Layoutsicht.h"
#include "engraving/Platzbedarf.h"
#include "engraving/Stimmennamen.h"
#include "engraving/TaktBreite.h"
#include "model/Komposition.h"
#include "model/Navigation.h"

namespace {
constexpr int KleinsteDichte = 10;
constexpr int GroessteDichte = 110;

std::vector<T_PS*> Takte(T_PS* ab, int taktzahl) {
    std::vector<T_PS*> takte;
    for (T_PS* s = GetTaktanfang(ab); s && static_cast<int>(takte.size()) < taktzahl;
         s = s->Nachfolger())
        if (s->TaktInfo) takte.push_back(s);
    return takte;
}

void SetzeDichte(const std::vector<T_PS*>& takte, int index, int dichte) {
    for (T_PS* takt : takte)
        takt->TaktInfo->Dichte[static_cast<size_t>(index)] = static_cast<int16_t>(dichte);
}

// Width of the bars as one system (layout units) at their present density.
int Breite(TKomposition& k, const std::vector<T_PS*>& takte, const TLayoutsicht& sicht) {
    BerechnePlatzbedarf(k, takte.front(), static_cast<int>(takte.size()));
    TTaktmessung messung;
    messung.Einzelstimme = sicht.Einzelstimme;
    messung.NummerAlle = sicht.NummerAlle;
    int summe = 0;
    for (T_PS* takt : takte) {
        messung.Erster = takt == takte.front();
        int positionen = 0;
        summe += TaktBreiteMessen(takt, messung, positionen);
    }
    return summe;
}

// The staff labels of the system the bars open take their indent off the
// width: full names before the piece's first bar, short names later.
int Systembreite(TKomposition& k, const T_PS* ab) {
    const TNotenlayout& layout = k.GetAktLayout();
    const int s = std::max<int>(layout.Notenlinienabstand, 1);
    const int pixel = layout.GetSeitenbreite() - layout.GetLinkerRand(1) - layout.GetRechterRand(1);
    const TNotenSystem* system = ab->TaktInfo ? ab->TaktInfo->Get_AktSystem() : nullptr;
    const int einzug = system ? Namenseinzug(k, *system, !ab->Vorgaenger()) : 0;
    return pixel * 5 / s - einzug;
}
} // namespace

int DichteAusSchieber(int schieber) {
    return std::clamp(schieber, 0, 100) + 10;
}
int SchieberAusDichte(int dichte) {
    return std::clamp(dichte - 10, 0, 100);
}

int SetzeTaktdichte(TKomposition& k, T_PS* ab, int taktzahl, int schieber, bool unsichtbar) {
    const std::vector<T_PS*> takte = Takte(ab, taktzahl);
    if (takte.empty()) return 0;
    SetzeDichte(takte, TLayoutsicht::Von(k).Stimmindex(), DichteAusSchieber(schieber));
    for (T_PS* takt : takte)
        takt->TaktInfo->SetUnsichtbar(unsichtbar);
    BerechnePlatzbedarf(k, takte.front(), static_cast<int>(takte.size()));
    return static_cast<int>(takte.size());
}

// Widths grow with the density, so the fitting densities form a range from
// 10 up: a bisection finds its top.
int OptimaleDichte(TKomposition& k, T_PS* ab, int taktzahl) {
    const std::vector<T_PS*> takte = Takte(ab, taktzahl);
    if (takte.empty()) return KleinsteDichte;
    const TLayoutsicht sicht = TLayoutsicht::Von(k);
    const int index = sicht.Stimmindex();
    const int verfuegbar = Systembreite(k, takte.front()) - 5 * 5; // the 5 staff spaces a system keeps free
    int passt = KleinsteDichte, zuBreit = GroessteDichte + 1;
    while (zuBreit - passt > 1) {
        const int mitte = (passt + zuBreit) / 2;
        SetzeDichte(takte, index, mitte);
        (Breite(k, takte, sicht) <= verfuegbar ? passt : zuBreit) = mitte;
    }
    SetzeDichte(takte, index, passt);
    BerechnePlatzbedarf(k, takte.front(), static_cast<int>(takte.size()));
    return passt;
}
