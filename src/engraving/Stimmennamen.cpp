/*
 * Builds the label text for each staff and measures how far a system must be indented for its
 * widest label. Zeilenbeschriftung chooses the text from the layout flags, the line's own name and
 * its voices' names. Namenseinzug calls it for every visible line of every block and adds fixed
 * room for the bracket.
 */
#include "engraving/Stimmennamen.h"

#include <algorithm>

#include "engraving/Textbreite.h"
#include "model/Komposition.h"
#include "model/NotenSystem.h"
#include "model/NotenZeile.h"
#include "model/ZeilenBlock.h"

namespace {
// "NIL#" marks a voice slot that was saved empty; it is no name.
bool IstName(const std::string& text) {
    // A single blank counts as no name as well.
    return !text.empty() && text != " " && text != "NIL#";
}

std::string Verbunden(const std::vector<std::string>& namen) {
    std::string text;
    for (const std::string& name : namen)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}
} // namespace

std::string Zeilenbeschriftung(TKomposition& komposition, const TNotenZeile* zeile,
                               const std::vector<int>& stimmen, bool erstesSystem) {
    const TNotenlayout& layout = komposition.GetAktLayout();
    // a part carries its name in the page head, not before its staff
    if (komposition.GetEinzelstimmenmodus() || !layout.Instrumentnamen) return {};
    if (!erstesSystem && layout.InstrumentnamenNurErstes) return {};
    if (zeile) {
        const std::string& eigene = erstesSystem ? zeile->Name : zeile->Kurzname;
        // A usable line name wins; the voices are consulted only when there is none.
        if (IstName(eigene)) return eigene;
    }
    std::vector<std::string> namen;
    for (const int stimme : stimmen) {
        const TStimmInfo* info = komposition.GetStimmInfo(stimme);
        if (!info) continue;
        const std::string& name = erstesSystem ? info->Name : info->Abkuerzung;
        if (IstName(name)) namen.push_back(name);
    }
    return Verbunden(namen);
}

int Namenseinzug(TKomposition& komposition, const TNotenSystem& system, bool erstesSystem) {
    constexpr int Abstand = 5, Klammer = 10;
    int breiteste = 0;
    for (int b = 1; b <= system.GetAnzBloecke(); ++b) {
        const TZeilenBlock* block = system.GetBlock(b);
        for (int k = 1; block && k <= block->GetAnzZeilenVisible(); ++k) {
            const TNotenZeile* zeile = block->GetNotenZeileVisible(k);
            if (!zeile) continue;
            std::vector<int> stimmen;
            for (int i = 1; i <= zeile->GetAnzSpuren(); ++i)
                if (komposition.StimmeExistiert(zeile->Spuren[i])) stimmen.push_back(zeile->Spuren[i]);
            const std::string text = Zeilenbeschriftung(komposition, zeile, stimmen, erstesSystem);
            breiteste = std::max(breiteste, GeschaetzteBreite(text, Beschriftungshoehe));
        }
    }
    // Adds 5 + 10 layout units, so a widest label of 60 gives an indent of 75.
    return breiteste > 0 ? breiteste + Abstand + Klammer : 0;
}
