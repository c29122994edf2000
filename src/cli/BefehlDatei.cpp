// Score-file commands: convert a file the program can open into a score
// file, and print a score file's composition as JSON.
#include <filesystem>
#include <iostream>
#include <ostream>

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/KompositionJson.h"
#include "files/Partiturdatei.h"

namespace velmor::cli {

std::unique_ptr<TKomposition> LadePartitur(const std::string& pfad) {
    TLadeergebnis ergebnis = LadeKomposition(std::filesystem::path(pfad));
    // A missing file is reported apart from other load failures.
    if (ergebnis.DateiFehlt) throw std::runtime_error("no such file: " + pfad);
    // Any other failed load throws with the loader's message.
    if (!ergebnis) throw std::runtime_error(pfad + ": " + ergebnis.Fehler);
    // A warning alone still lets the load succeed; it goes to standard error so it stays out of
    // the output stream.
    if (!ergebnis.Warnung.empty())
        std::cerr << "velmor-cli: " << pfad << ": " << ergebnis.Warnung << "\n";
    // Ownership of the composition moves out of the load result to the caller.
    return std::move(ergebnis.Komposition);
}

std::string EinzigeEingabe(const TArgumente& args) {
    // Zero inputs and several inputs are both usage errors.
    if (args.Positionen().size() != 1) throw Bedienfehler("give exactly one input file");
    return args.Positionen().front();
}

void SchreibePartitur(const std::string& pfad, const TKomposition& komposition,
                      const TSpeicheroptionen& optionen) {
    // The extension is checked before SpeichereKomposition is called, so a wrong -o writes
    // nothing.
    if (!HatPartiturendung(pfad))
        throw Bedienfehler("-o: only .vlm score files can be written, not '" + pfad + "'");
    const TSpeicherergebnis ergebnis = SpeichereKomposition(pfad, komposition, optionen);
    if (!ergebnis.Hinweis.empty()) std::cerr << "velmor-cli: " << ergebnis.Hinweis << "\n";
}

int BefehlKonvertieren(const std::vector<std::string>& argumente, std::ostream&) {
    const TArgumente args(argumente, {"-o"}, {"--keep-accidentals"});
    const std::string eingabe = EinzigeEingabe(args);
    const auto ausgabe = args.Wert("-o");
    if (!ausgabe) throw Bedienfehler("convert needs -o OUT.vlm");
    TSpeicheroptionen optionen;
    // Only VorzeichenBehalten is switched; every other save option keeps its default.
    optionen.VorzeichenBehalten = args.Hat("--keep-accidentals");
    // The loaded composition lives only until this statement ends: it is saved, then released.
    SchreibePartitur(*ausgabe, *LadePartitur(eingabe), optionen);
    return 0;
}

int BefehlAuszug(const std::vector<std::string>& argumente, std::ostream& aus) {
    const TArgumente args(argumente, {}, {});
    // The JSON is indented by two spaces per level and ends in a newline.
    aus << KompositionAlsJson(*LadePartitur(EinzigeEingabe(args))).dump(2) << "\n";
    return 0;
}

} // namespace velmor::cli
