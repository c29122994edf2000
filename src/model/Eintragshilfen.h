#pragma once
// Small steps shared by the note-entry operations: reading entries and
// offsets without splitting slices, removing and placing a voice's entries,
// and a use-count guard that keeps a slice alive while slices are merged.
#include <cstdint>
#include <memory>
#include <optional>

#include "model/Note.h"
#include "model/Slice.h"

// The note behind an entry: the entry itself when it is a note, else the
// note it continues; none for no entry.
TNote* NoteVon(const TNotenPlatz* eintrag);

// Ticks from `von` to `bis` along the chain (bis after von); none when bis is
// not reached.
std::optional<int64_t> Abstand(const T_PS* von, const T_PS* bis);

// The slice that starts exactly t ticks after s (t < 0: before s), found
// without splitting; none when no slice starts there.
T_PS* PlatzBei(const T_PS* s, int64_t t);

// The offset in its bar of the moment t ticks from s (t may be negative),
// found without splitting; none outside the chain.
std::optional<int32_t> VersatzBei(const T_PS* s, int64_t t);

// The bar start of the moment t ticks from s is exactly there.
bool TaktanfangBei(const T_PS* s, int64_t t);

// Removes v's entry at s; frees the slice's note data when it becomes empty.
void EntferneEintrag(T_PS* s, int v);

// Rebuilds the chord positions of a fragment after the chord of its note
// changed: one position per chord tone, linked by place.
void AkkordpositionenErneuern(TNotenPlatz& fragment, TNote& note);

// Puts `note` at s for `ticks` ticks: the entry at s reaches to the next bar
// start at most, and every further bar start the note reaches gets a
// fragment. The end of the note must already be a slice boundary and v must
// have no entries in the stretch.
TNote* SchreibeNoteAb(T_PS* s, int v, std::unique_ptr<TNote> note, int32_t ticks);

// The slice after the note of v that has an entry at s: past every entry of
// that note; none at the end of the chain.
T_PS* NachDerNote(T_PS* s, int v);

// Keeps a slice's use count raised for its lifetime, so that merging never
// removes it.
class TPlatzSperre {
  public:
    explicit TPlatzSperre(T_PS* s);
    ~TPlatzSperre();
    TPlatzSperre(const TPlatzSperre&) = delete;
    TPlatzSperre& operator=(const TPlatzSperre&) = delete;

  private:
    T_PS* platz_;
};
