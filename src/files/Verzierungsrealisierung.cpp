/*
 * Turns an ornament's pattern file into note fragments. The file is loaded into a clipboard of its
 * own, and the places of its first track, from start to end, are copied into a new fragment list
 * that replaces the symbol's ornament. Verzierungsrealisierung wraps this in a hook that asks a
 * caller-supplied function for the file of an ornament index.
 */
#include "files/Verzierungsrealisierung.h"

#include <exception>

#include "files/Ablage.h"
#include "model/VerzFragmentListe.h"

namespace {
constexpr int MaxVerzierungstoene = 35;

std::unique_ptr<TVerzFragmentListe> ErsteSpur(TAblage& muster) {
    const int spur = muster.GetErsteSpur();
    muster.EndPaste();
    if (spur == TAblage::KeineSpur) return nullptr;
    auto liste = std::make_unique<TVerzFragmentListe>();
    for (const T_PS* s = muster.GetStartS(); s && liste->GetAnzahl() < MaxVerzierungstoene;
         s = s->Nachfolger()) {
        const TNotenPlatz* platz = s->GetPlatz(spur);
        // Only places of fragment kind 0 are copied. The end element is included, because the
        // break comes after it.
        if (platz && platz->GetFragmentart() == 0) liste->Append(platz->Copy());
        if (s == muster.GetEndS()) break;
    }
    if (liste->GetAnzahl() == 0) return nullptr;
    return liste;
}
} // namespace

bool RealisiereVerzierung(TSymbolListe& symbol, const std::filesystem::path& musterdatei) {
    TAblage muster;
    try {
        muster.LoadDatei(musterdatei);
    } catch (const std::exception&) {
        return false;
    }
    auto liste = ErsteSpur(muster);
    if (!liste) return false;
    symbol.Verzierung = std::move(liste);
    return true;
}

std::function<void(TSymbolListe&, int)>
Verzierungsrealisierung(std::function<std::filesystem::path(int index)> musterdatei) {
    return [musterdatei = std::move(musterdatei)](TSymbolListe& symbol, int index) {
        const std::filesystem::path datei =
            musterdatei ? musterdatei(index) : std::filesystem::path{};
        if (!datei.empty()) RealisiereVerzierung(symbol, datei);
    };
}
