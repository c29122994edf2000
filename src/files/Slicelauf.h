#pragma once
// Runs of slices held outside the composition's chain: the copies kept by
// the clipboard and by undo snapshots, and the tests that keep snapshots
// from using slices that are no longer in the score.
#include <cstdint>
#include <memory>

#include "model/Slice.h"

// A copy of the slices from `erster` through `letzter` (through the end of
// the chain when `letzter` does not follow) as a chain of its own: all that
// a slice stores, with bar links and fragment links inside the copy. A
// fragment whose note lies before `erster` stays unlinked.
std::unique_ptr<T_PS> KopiereLauf(const T_PS* erster, const T_PS* letzter);

// Moves what the score file stores of a slice (bar, note data, symbols,
// annotations, duration and values) from `quelle` into `ziel`; links, use
// count and layout values of `ziel` stay.
void UebernimmInhalt(T_PS& ziel, T_PS& quelle);

// Whether s is one of the slices of the chain from `kopf`.
bool LiegtInKette(const T_PS* kopf, const T_PS* s);

// Number of bar starts in the chain from `kopf`.
int AnzTaktanfaengeIn(const T_PS* kopf);

// Ticks from `anfang` to s along the chain; −1 when s does not follow.
int64_t AbstandInKette(const T_PS* anfang, const T_PS* s);
