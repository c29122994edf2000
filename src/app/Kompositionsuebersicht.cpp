/*
 * Builds the overview in two parts separated by a blank line. The first gives the voice count with
 * the name and MIDI channel of each voice that has info; voices without info are skipped. The
 * second gives the bar count and the list of time-signature changes.
 */
#include "app/Kompositionsuebersicht.h"

#include <sstream>

#include "app/Textnummern.h"
#include "model/Komposition.h"
#include "model/Slice.h"
#include "model/Sprachtexte.h"
#include "model/StimmInfo.h"

namespace {
std::string AlsText(const Taktart& taktart) {
    return std::to_string(taktart.Zaehler) + "/" + std::to_string(taktart.Nenner);
}

void SchreibeStimmen(std::ostringstream& aus, const TKomposition& komposition) {
    aus << Text(Textnr::Stimmen) << ": " << komposition.AnzStimmen() << "\n";
    for (int n = 1; n <= Stimmzahl; ++n)
        if (const TStimmInfo* info = komposition.GetStimmInfo(n))
            aus << "  " << n << ". " << info->Name << " (MIDI " << info->MidiKanal << ")\n";
}

// Walks the slice chain once: counts the bars and lists each change of time
// signature with the bar it starts in.
void SchreibeTakte(std::ostringstream& aus, const TKomposition& komposition) {
    int takte = 0;
    std::ostringstream wechsel;
    const Taktart* vorige = nullptr;
    for (const T_PS* platz = komposition.GetErsterPlatz(); platz; platz = platz->Nachfolger()) {
        if (!platz->IstTaktanfang()) continue;
        ++takte;
        const Taktart& taktart = platz->TaktInfo->GetTaktart();
        // The first bar always lists its time signature; later bars only when numerator or
        // denominator differs. For example, 4/4, 4/4, 3/4 lists 4/4 at bar 1 and 3/4 at bar 3.
        if (!vorige || !(taktart.Zaehler == vorige->Zaehler && taktart.Nenner == vorige->Nenner))
            wechsel << "  " << AlsText(taktart) << "  " << Text(Textnr::TaktartAbTakt) << " " << takte << "\n";
        vorige = &taktart;
    }
    // The changes are collected in a separate stream because the bar count printed before them is
    // known only after the walk.
    aus << Text(Textnr::Takte) << ": " << takte << "\n" << wechsel.str();
}
} // namespace

std::string Kompositionsuebersicht(const TKomposition& komposition) {
    std::ostringstream aus;
    SchreibeStimmen(aus, komposition);
    aus << "\n";
    SchreibeTakte(aus, komposition);
    return aus.str();
}
