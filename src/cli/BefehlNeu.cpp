/*
 * Builds a new composition from command-line options, then writes it as a score file, prints it as
 * JSON, or both. `--staves` is parsed first, because its group sizes fix the voice count that
 * `StandardVorgabe` needs. Only after that are the staff grouping, the clefs, the time signature,
 * the bars, the key, the tempo and the upbeat applied to the default `TNeueKompositionsVorgabe`.
 * Any bad value throws `Bedienfehler` before anything is written.
 */
#include <algorithm>
#include <ostream>
#include <sstream>

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/KompositionJson.h"
#include "model/NeueKomposition.h"

namespace velmor::cli {

namespace {
// The text is split at the first slash; without one, `nenner` stays empty and the text is
// rejected. "6/8" gives 6 and 8, while "6", "0/4" and "6/100" all throw, since both numbers must
// lie in 1..99.
Taktart LiesTaktart(const std::string& text) {
    const auto strich = text.find('/');
    const auto zaehler = LiesGanzzahl(text.substr(0, strich));
    const auto nenner = strich == std::string::npos ? std::nullopt : LiesGanzzahl(text.substr(strich + 1));
    if (!zaehler || !nenner || *zaehler < 1 || *zaehler > 99 || *nenner < 1 || *nenner > 99)
        throw Bedienfehler("--time takes N/D with N and D from 1 to 99, not '" + text + "'");
    return MacheTaktart(static_cast<int>(*zaehler), static_cast<int>(*nenner));
}

// Empty pieces between separators are kept, so they reach the caller's checks instead of
// vanishing. `getline` drops a piece after a final separator, which is why it is added back:
// "1,2," gives "1", "2", "". An empty text gives no pieces at all.
std::vector<std::string> Teile(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::istringstream ein(text);
    for (std::string teil; std::getline(ein, teil, trenner);)
        teile.push_back(teil);
    if (!text.empty() && text.back() == trenner) teile.emplace_back();
    return teile;
}

// "1,2/3,4": the voices in order, a slash between staves, a comma between
// voices that share one staff. Answers the staves as voice groups.
std::vector<int> LiesSysteme(const std::string& text) {
    // The exception is built in one place so that every throw below carries the same message with
    // the whole `--staves` text.
    const auto fehler = [&] {
        return Bedienfehler(
            "--staves lists the voices 1, 2, ... in order, a comma between voices on one staff "
            "and a slash between staves (as 1,2/3,4), not '" +
            text + "'");
    };
    std::vector<int> gruppengroessen;
    int naechste = 1;
    for (const std::string& gruppe : Teile(text, '/')) {
        int groesse = 0;
        for (const std::string& stimme : Teile(gruppe, ',')) {
            // Each voice must be exactly the next number and may not pass `Stimmzahl`. "1,2/3,4"
            // passes; "2,1" and "1,3" throw.
            if (LiesGanzzahl(stimme) != naechste || naechste > Stimmzahl) throw fehler();
            ++naechste;
            ++groesse;
        }
        // A group with no voices, as from "1//2" or a trailing slash, throws. For example,
        // "1,2/3,4" answers {2, 2}.
        if (groesse == 0) throw fehler();
        gruppengroessen.push_back(groesse);
    }
    return gruppengroessen;
}

// Voices that share a staff make a polyphonic group; a group starts a block
// of its own so that it does not join the single staves before it.
void TeileSystemeZu(TNeueKompositionsVorgabe& vorgabe, const std::vector<int>& gruppen) {
    // `stimme` runs across all groups to index `Stimmen` in order. The sizes must add up to no
    // more than `Stimmen.size()`, which `Stimmenzahl` ensures by making the voice count equal the
    // listed count.
    size_t stimme = 0;
    for (const int groesse : gruppen) {
        for (int i = 0; i < groesse; ++i, ++stimme) {
            TStimmenwahl& wahl = vorgabe.Stimmen[stimme];
            wahl.PolyphonMitVoriger = i > 0;
            // For {1, 2}: voice 0 is a single staff; voice 1 starts a group and gets
            // `EigenerBlock`; voice 2 is polyphonic with voice 1. A group of size 1, and the very
            // first voice, never start a block of their own.
            wahl.EigenerBlock = i == 0 && stimme > 0 && groesse > 1;
        }
    }
}

// "2:bass": voice 2 in the bass clef, in the score, the part and the working view.
void SetzeSchluessel(TNeueKompositionsVorgabe& vorgabe, const std::string& text) {
    // Names must match exactly, letter case included.
    static constexpr std::pair<const char*, int8_t> Schluessel[] = {
        {"violin", 0}, {"bass", 1}, {"alto", 2}, {"tenor", 3}};
    const auto doppelpunkt = text.find(':');
    const auto stimme = LiesGanzzahl(text.substr(0, doppelpunkt));
    // Without a colon the name is empty and matches no entry, so "2" alone is rejected.
    const std::string name = doppelpunkt == std::string::npos ? "" : text.substr(doppelpunkt + 1);
    const auto* gefunden = std::find_if(std::begin(Schluessel), std::end(Schluessel),
                                        [&](const auto& s) { return name == s.first; });
    if (!stimme || gefunden == std::end(Schluessel))
        throw Bedienfehler("--clef takes V:violin, V:bass, V:alto or V:tenor, not '" + text + "'");
    // The range check uses the voice count already in the `vorgabe`, so clefs can only be set
    // after `StandardVorgabe`. A repeated `--clef` for the same voice overwrites the earlier one.
    if (*stimme < 1 || *stimme > static_cast<long>(vorgabe.Stimmen.size()))
        throw Bedienfehler("--clef " + text + ": the score has voices 1 to " +
                           std::to_string(vorgabe.Stimmen.size()));
    vorgabe.Stimmen[static_cast<size_t>(*stimme - 1)].Info.Schluessel.fill(gefunden->second);
}

// The voices: as many as --staves lists, else --voices (default 4).
int Stimmenzahl(const TArgumente& args, const std::vector<int>& gruppen) {
    int gelistet = 0;
    for (const int groesse : gruppen)
        gelistet += groesse;
    // With `--staves "1,2/3"` the listed count is 3, which becomes the default for `--voices`.
    // Without `--staves` the default is 4, and any value outside 1..4 is rejected by `Zahl`.
    const int stimmen = args.Zahl("--voices", gelistet > 0 ? gelistet : 4, 1, 4);
    if (gelistet > 0 && stimmen != gelistet)
        throw Bedienfehler("--voices " + std::to_string(stimmen) + " but --staves lists " +
                           std::to_string(gelistet) + " voice(s)");
    return stimmen;
}
} // namespace

int BefehlNeu(const std::vector<std::string>& argumente, std::ostream& aus) {
    const TArgumente args(argumente,
                          {"--voices", "--time", "--bars", "--key", "--tempo", "--clef", "--staves",
                           "--pickup", "--title", "--composer", "-o"},
                          {"--json"});
    // The command takes no positional arguments at all.
    if (!args.Positionen().empty())
        throw Bedienfehler("unexpected argument '" + args.Positionen().front() + "'");

    const auto staves = args.Wert("--staves");
    const std::vector<int> gruppen = staves ? LiesSysteme(*staves) : std::vector<int>{};
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(Stimmenzahl(args, gruppen));
    if (!gruppen.empty()) TeileSystemeZu(vorgabe, gruppen);
    for (const std::string& schluessel : args.Werte("--clef"))
        SetzeSchluessel(vorgabe, schluessel);
    if (const auto zeit = args.Wert("--time")) vorgabe.Taktart_ = LiesTaktart(*zeit);
    vorgabe.Takte = args.Zahl("--bars", 1, 1, 10000);
    vorgabe.Vorzeichen = args.Zahl("--key", 0, -7, 7);
    vorgabe.Tempo = args.Zahl("--tempo", 120, 1, 999);
    // The range check alone allows up to eight whole notes. `IstAuftakt` then checks the value
    // only when `--pickup` was actually given, so the default 0 is never tested against the bar
    // length.
    vorgabe.Auftakt = args.Zahl("--pickup", 0, 0, Ticks::Ganze * 8);
    if (args.Hat("--pickup") && !IstAuftakt(vorgabe.Taktart_, vorgabe.Auftakt))
        throw Bedienfehler("--pickup takes ticks shorter than a bar (" +
                           std::to_string(vorgabe.Taktart_.GetTaktDauer()) +
                           ") in steps of 210, not '" + *args.Wert("--pickup") + "'");

    const auto komposition = ErzeugeNeueKomposition(vorgabe);
    // Title and composer are set on the created composition, not through the `vorgabe`, each as a
    // single line.
    if (const auto titel = args.Wert("--title")) komposition->Titel.SetzeZeilen({*titel});
    if (const auto komponist = args.Wert("--composer"))
        komposition->Komponist.SetzeZeilen({*komponist});
    if (const auto datei = args.Wert("-o")) SchreibePartitur(*datei, *komposition);
    // JSON is printed with an indent of 2 when `--json` is given or when there is no `-o`. With
    // `-o` alone, nothing goes to `aus`.
    if (args.Hat("--json") || !args.Hat("-o")) aus << KompositionAlsJson(*komposition).dump(2) << "\n";
    return 0;
}

} // namespace velmor::cli
