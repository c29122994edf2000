/*
 * Classifies a key against the voice's limits in TStimmInfo::Tonlage and builds the keyboard hint
 * from the voice name and the matching entry of Lagennamen.
 */
#include "theory/Tonlage.h"

#include <cstddef>

#include "model/StimmInfo.h"

TTonlagenbereich Tonlagenbereich(const TStimmInfo& stimme, int tonhoehe) {
    const TTonlagengrenzen& g = stimme.Tonlage;
    TTonlagenbereich bereich = LageKeine;
    if (g.Tiefster <= tonhoehe && tonhoehe <= g.TieflageBis) bereich = LageTief;
    if (g.TieflageBis < tonhoehe && tonhoehe < g.HochlageAb) bereich = LageMitte;
    // Checked last, so where the limits overlap the high register wins.
    if (g.HochlageAb <= tonhoehe && tonhoehe <= g.Hoechster) bereich = LageHoch;
    return bereich;
}

std::string Tonlagentext(const TStimmInfo& stimme, int tonhoehe) {
    TTonlagenbereich bereich = Tonlagenbereich(stimme, tonhoehe);
    if (bereich == LageKeine) return "Tonlage";
    return stimme.Name + "/" + stimme.Lagennamen[static_cast<std::size_t>(bereich)];
}
