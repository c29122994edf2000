#include "engraving/Tonartbreiten.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engraving/Layoutsicht.h"
#include "engraving/Tonartaufloesung.h"
#include "model/Komposition.h"
#include "model/StimmInfo.h"
#include "model/TaktInfo.h"
#include "model/TeilInfo.h"
#include "theory/Tonart.h"

namespace {
struct TTonartbreite {
    int AmTakt = 0;         // naturals and the new key
    int AmZeilenanfang = 0; // the new key alone
};

// The transpositions of the voices the view shows, in its notation context.
std::vector<int> Transpositionen(TKomposition& k, const TLayoutsicht& sicht) {
    const size_t kontext = sicht.Arbeitsansicht ? 2 : (sicht.Einzelstimme ? 1 : 0);
    std::vector<int> werte;
    const auto nimm = [&](int stimme) {
        if (const TStimmInfo* info = k.GetStimmInfo(stimme))
            if (!info->KeineTonart[kontext]) werte.push_back(info->Transposition[kontext]);
    };
    if (sicht.Einzelstimme) {
        nimm(sicht.Stimme);
    } else {
        for (int v = 1; v <= Stimmzahl; ++v)
            if (k.StimmeExistiert(v)) nimm(v);
    }
    return werte;
}

// `vorher` is none at the piece's first part: nothing stands before it.
TTonartbreite Breite(std::optional<int> vorher, const TTeilInfo& teil,
                     const std::vector<int>& transpositionen) {
    TTonartbreite breite;
    for (const int t : transpositionen) {
        const int neu = TransponiereVorzeichenzahl(teil.Vorzeichen, t);
        const int vorzeichen = std::min(7, std::abs(neu));
        breite.AmZeilenanfang = std::max(breite.AmZeilenanfang, vorzeichen);
        if (!vorher) continue;
        const int alt = TransponiereVorzeichenzahl(*vorher, t);
        if (alt == neu) continue;
        const auto [erste, letzte] = Aufzuloesende(alt, neu);
        const int aufloesungen = teil.KeineAufloesung ? 0 : letzte - erste;
        // naturals and the new key stand half a space apart, the key half a
        // space before the staff's end: one space more
        const int luecke = aufloesungen > 0 && vorzeichen > 0 ? 1 : 0;
        breite.AmTakt = std::max(breite.AmTakt, aufloesungen + luecke + vorzeichen);
    }
    return breite;
}
} // namespace

void BerechneTonartbreiten(TKomposition& komposition) {
    const std::vector<int> transpositionen =
        Transpositionen(komposition, TLayoutsicht::Von(komposition));
    std::optional<int> vorher;
    for (T_PS* s = komposition.GetErsterPlatz(); s; s = s->Nachfolger()) {
        if (!s->TaktInfo || !s->TaktInfo->Teil) continue;
        TTeilInfo& teil = *s->TaktInfo->Teil;
        const int neu = std::clamp<int>(teil.Vorzeichen, -7, 7);
        const TTonartbreite breite = Breite(vorher, teil, transpositionen);
        teil.SetMaxVorz(teil.KeinZeilenendvorzeichen ? 0 : breite.AmTakt);
        teil.SetMaxVorzAmZeilenanfang(breite.AmZeilenanfang);
        vorher = neu;
    }
}
