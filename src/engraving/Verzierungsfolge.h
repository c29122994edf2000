#pragma once
// How a note's chain of grace notes divides: the grace notes played before
// the note, up to the first one played after it (articulation 19), and the
// run of those played after it.
#include <vector>

class TNote;
class TVerziehrNote;

bool IstNachschlag(const TVerziehrNote* g);

std::vector<const TVerziehrNote*> VorschlaegeVon(const TNote& note);
std::vector<const TVerziehrNote*> NachschlaegeVon(const TNote& note);
