#pragma once
// The label before a staff: the line's own label, or else the names of the
// voices it shows — full names before the first system, short names before
// the later ones, as the layout's instrument-name options say.
#include <string>
#include <vector>

class TKomposition;
class TNotenSystem;
class TNotenZeile;

std::string Zeilenbeschriftung(TKomposition& komposition, const TNotenZeile* zeile,
                               const std::vector<int>& stimmen, bool erstesSystem);

// Height of a label, in layout units (fifths of a staff space): the second
// text font stands three spaces high.
inline constexpr int Beschriftungshoehe = 15;

// The left indent (layout units) a system needs so that its labels and
// brackets stand inside the page: the widest label, a space and the
// bracket's two spaces; 0 without labels.
int Namenseinzug(TKomposition& komposition, const TNotenSystem& system, bool erstesSystem);
