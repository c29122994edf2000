/*
 * Copies the five title fields between a TTiteltexte and the composition's text blocks using one
 * table of member-pointer pairs, so reading and writing walk the same fields in the same order.
 * Writing first compares, then stores inside the window's edit frame.
 */
#include "app/fenster/Titeltexte.h"

#include <array>
#include <utility>

#include "app/fenster/Notenfenster.h"
#include "model/Komposition.h"

namespace {
using TFeld = std::vector<std::string> TTiteltexte::*;

// Each field with the composition's text block it stands for.
constexpr std::array<std::pair<TFeld, TTextblock TKomposition::*>, 5> Felder{{
    {&TTiteltexte::Titel, &TKomposition::Titel},
    {&TTiteltexte::Komponist, &TKomposition::Komponist},
    {&TTiteltexte::Anmerkung, &TKomposition::Anmerkung},
    {&TTiteltexte::BearbeitetVon, &TKomposition::BearbeitetVon},
    {&TTiteltexte::Fusszeile, &TKomposition::Fusszeile},
}};
} // namespace

TTiteltexte LiesTiteltexte(const TKomposition& k) {
    TTiteltexte texte;
    // Each pair names the field to fill and the block whose lines it takes.
    for (const auto& [feld, block] : Felder)
        texte.*feld = (k.*block).GetZeilen();
    return texte;
}

bool SetzeTiteltexte(TNotenfenster& fenster, const TTiteltexte& texte) {
    const TKomposition* k = fenster.GetKomposition();
    // A window without composition, or texts equal to the stored ones, opens no edit at all.
    if (!k || LiesTiteltexte(*k) == texte) return false;
    fenster.Bearbeite({"Titel"}, [&](TKomposition& komposition) {
        for (const auto& [feld, block] : Felder)
            if ((komposition.*block).GetZeilen() != texte.*feld)
                (komposition.*block).SetzeZeilen(texte.*feld);
    });
    return true;
}
