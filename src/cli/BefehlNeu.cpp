#include <ostream>

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/KompositionJson.h"
#include "model/NeueKomposition.h"

namespace velmor::cli {

namespace {
Taktart LiesTaktart(const std::string& text) {
    const auto strich = text.find('/');
    const auto zaehler = LiesGanzzahl(text.substr(0, strich));
    const auto nenner = strich == std::string::npos ? std::nullopt : LiesGanzzahl(text.substr(strich + 1));
    if (!zaehler || !nenner || *zaehler < 1 || *zaehler > 99 || *nenner < 1 || *nenner > 99)
        throw Bedienfehler("--time takes N/D with N and D from 1 to 99, not '" + text + "'");
    return MacheTaktart(static_cast<int>(*zaehler), static_cast<int>(*nenner));
}
} // namespace

int BefehlNeu(const std::vector<std::string>& argumente, std::ostream& aus) {
    const TArgumente args(argumente, {"--voices", "--time", "--bars", "--key", "--tempo", "-o"},
                          {"--json"});
    if (!args.Positionen().empty())
        throw Bedienfehler("unexpected argument '" + args.Positionen().front() + "'");

    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(args.Zahl("--voices", 4, 1, 4));
    if (const auto zeit = args.Wert("--time")) vorgabe.Taktart_ = LiesTaktart(*zeit);
    vorgabe.Takte = args.Zahl("--bars", 1, 1, 10000);
    vorgabe.Vorzeichen = args.Zahl("--key", 0, -7, 7);
    vorgabe.Tempo = args.Zahl("--tempo", 120, 1, 999);

    const auto komposition = ErzeugeNeueKomposition(vorgabe);
    if (const auto datei = args.Wert("-o")) SchreibePartitur(*datei, *komposition);
    if (args.Hat("--json") || !args.Hat("-o")) aus << KompositionAlsJson(*komposition).dump(2) << "\n";
    return 0;
}

} // namespace velmor::cli
