#pragma once
// Pieces of a note that exist only because a slice boundary falls inside it:
// a slice split for another voice (or any time step) gives every entry that
// covers the split point a fragment, which changes nothing about the note.
// Such a piece carries nothing of its own and directly continues the entry
// before it; joining it back gives the note as its voice wrote it.
#include <cstdint>
#include <unordered_set>

#include "model/Slice.h"

// v's entry at s is such a piece: a fragment (not at a bar start) of the same
// note as the entry ending right before s, with the same time values and
// nothing set on it or its chord positions.
bool IstSchnittstueck(const T_PS* s, int v);

// Joins such a piece at s to the entry before it; answers whether it did.
bool SchnittstueckVereinen(T_PS* s, int v);

// Joins every such piece of v in the slices after `von` up to `bis`
// (inclusive; none: to the end of the chain). With `ausserAufAchteln` the
// pieces on the bar's eighth grid stay: a bar's eighth slices are its own and
// never made by a split, so a boundary there may be one the voice made (two
// notes joined by a tie keep theirs there).
void SchnittstueckeVereinen(T_PS* von, T_PS* bis, int v, bool ausserAufAchteln);

// An edit of voice v splits slices, and the split gives the other voices'
// notes pieces in the new slices. This keeps those notes as they were: the
// slices from the bar start `von` over `ticks` ticks are noted before the
// edit, and afterwards the other voices' pieces in slices that are new are
// joined back.
class TAndereStimmenBewahren {
  public:
    TAndereStimmenBewahren(T_PS* von, int v, int64_t ticks);
    void Zusammenfuegen();

  private:
    T_PS* von_;
    int v_;
    int64_t ticks_;
    std::unordered_set<const T_PS*> vorher_;
};
