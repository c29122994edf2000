/*
 * Splits a note's linked chain of grace notes at the first one with articulation 19. The entries
 * before it are played before the note; it and the unbroken run of 19s after it are played after
 * the note.
 */
#include "engraving/Verzierungsfolge.h"

#include "model/Note.h"

namespace {
constexpr int NachschlagArtikulation = 19;
}

bool IstNachschlag(const TVerziehrNote* g) {
    return g && g->Artikulation == NachschlagArtikulation;
}

std::vector<const TVerziehrNote*> VorschlaegeVon(const TNote& note) {
    std::vector<const TVerziehrNote*> folge;
    for (const TVerziehrNote* g = note.GetVerzierung(); g && !IstNachschlag(g);
         g = g->GetNaechste())
        folge.push_back(g);
    return folge;
}

std::vector<const TVerziehrNote*> NachschlaegeVon(const TNote& note) {
    const TVerziehrNote* g = note.GetVerzierung();
    while (g && !IstNachschlag(g))
        g = g->GetNaechste();
    std::vector<const TVerziehrNote*> folge;
    // The run ends at the first entry that is not 19, so anything after that is left out.
    for (; IstNachschlag(g); g = g->GetNaechste())
        folge.push_back(g);
    return folge;
}
