#pragma once
// Range undo of a composition: a snapshot of the bars an edit is about to
// change, taken before the edit and pushed onto the composition's undo
// stack, and putting the top snapshot back.
#include <functional>

#include "model/Slice.h"

class TKomposition;
class TSicherung;

// What undo asks of the layout: recompute the spacing and the systems of
// every staff line of the current system from the bar start given.
struct TNeuberechnung {
    std::function<void(TKomposition& k, T_PS* taktanfang)> Neuberechnen;
};

// Results of MacheRueckgaengig besides the value of a mode record (3 and above).
namespace Rueckgaengigergebnis {
constexpr int NichtsRueckgaengig = 0; // the stack held nothing
constexpr int Bereich = 1;            // a range snapshot was put back
} // namespace Rueckgaengigergebnis

// Takes a range snapshot before an edit (see Rueckgaengig.cpp for the
// range); with a pending undo kind of 3 and above, a mode record instead.
void SichereBereich(TKomposition& k, bool ganzesSystem, int zusatzTakte);
// The range snapshot before a note entry: an entry at a bar start fills the
// gaps of the previous bar with rests, so the range then begins a bar
// earlier.
void SichereEingabebereich(TKomposition& k, int zusatzTakte);
// A range snapshot of the bars from `von` through `bis` over the staff
// lines from `vonZeile` to `bisZeile` of the current system.
void SichereBereichVon(TKomposition& k, T_PS* von, T_PS* bis, int vonZeile, int bisZeile);
// Undoes the top snapshot of the composition's stack and answers a result
// above. A range undo that fails raises the exception; the snapshot is gone.
int MacheRueckgaengig(TKomposition& k, const TNeuberechnung& neuberechnung = {});

// The range snapshot of symbol insertion (TSymbolUmgebung::SichereBereich):
// the given bars from the cursor's bar, reaching on to the mark's bar, over
// the staff lines from the current line to the mark's line.
std::function<void(T_PS* taktanfang, int zeile, int anzahlTakte)> SymbolSicherung(TKomposition& k);

// Puts the snapshot's copy back between its boundary slices, all voices,
// bars and symbols as they were, and answers the range's first slice.
// Raises EMetasatzException and changes nothing when the boundaries are no
// longer in the score or a slice to remove is in use.
T_PS* SetzeBereichZurueck(TKomposition& k, TSicherung& sicherung);
