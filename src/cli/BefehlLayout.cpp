// The layout command: spacing and page breaking of a score file, printed as
// a table of systems and pages or as JSON with every slice's x and width.
#include <nlohmann/json.hpp>

#include <ostream>

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "engraving/Notensatz.h"
#include "engraving/Systemtabelle.h"
#include "model/Komposition.h"

namespace velmor::cli {

namespace {
// A system's slices run from its first slice up to, but not including, the first slice of the next
// system; when that next entry has no first slice, the walk runs to the end of the slice list.
nlohmann::json SystemAlsJson(const TSystemtabelle& t, int i) {
    const Systemzeile& z = t.GetSystem(i);
    nlohmann::json slices = nlohmann::json::array();
    const T_PS* ende = t.GetSystem(i + 1).ErstePosition;
    for (const T_PS* s = z.ErstePosition; s && s != ende; s = s->Nachfolger())
        slices.push_back(
            {{"x", s->XPos}, {"width", s->Spaltenbreite}, {"bar_start", s->TaktInfo != nullptr}});
    return {{"system", i},
            {"first_bar", z.ErsterTakt},
            {"bars", z.Taktzahl},
            {"x", z.XUrsprung},
            {"y", z.YPos},
            {"page", z.Seite},
            {"free_space", z.Freiraum},
            {"overfull", z.Ueberfuellt != 0},
            {"slices", slices}};
}

// Systems and pages are numbered from 1 up to the table's counts.
nlohmann::json LayoutAlsJson(TKomposition& k, const TSystemtabelle& t) {
    nlohmann::json systeme = nlohmann::json::array();
    for (int i = 1; i <= t.GetAnzSysteme(); ++i)
        systeme.push_back(SystemAlsJson(t, i));
    nlohmann::json seiten = nlohmann::json::array();
    for (int p = 1; p <= t.GetAnzSeiten(); ++p)
        seiten.push_back({{"page", p},
                          {"first_system", t.GetErstesSystem(p)},
                          {"last_system", t.GetLetztesSystem(p)}});
    // staff_space comes from the current layout, not from the table.
    return {{"staff_space", k.GetAktLayout().Notenlinienabstand},
            {"systems", systeme},
            {"pages", seiten}};
}

// One line per system, such as "system 3: bars 9 (+4), page 1, x …", then one summary line.
void SchreibeTabelle(std::ostream& aus, const TSystemtabelle& t) {
    for (int i = 1; i <= t.GetAnzSysteme(); ++i) {
        const Systemzeile& z = t.GetSystem(i);
        aus << "system " << i << ": bars " << z.ErsterTakt << " (+" << z.Taktzahl << "), page "
            << z.Seite << ", x " << z.XUrsprung << ", y " << z.YPos << ", free " << z.Freiraum
            << (z.Ueberfuellt ? ", overfull" : "") << "\n";
    }
    aus << t.GetAnzSysteme() << " systems on " << t.GetAnzSeiten() << " pages\n";
}
} // namespace

// The layout is computed fresh into an empty table before either output form is written.
int BefehlLayout(const std::vector<std::string>& argumente, std::ostream& aus) {
    const TArgumente args(argumente, {}, {"--json"});
    const auto komposition = LadePartitur(EinzigeEingabe(args));
    TSystemtabelle tabelle;
    BerechneLayout(*komposition, tabelle);
    if (args.Hat("--json"))
        aus << LayoutAlsJson(*komposition, tabelle).dump(2) << "\n";
    else
        SchreibeTabelle(aus, tabelle);
    return 0;
}

} // namespace velmor::cli
