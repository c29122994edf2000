#pragma once
// Cut, copy and paste of music: whole bars of chosen tracks into a
// clipboard and back into the score. The score window frames these with its
// block marks and redraws; they work on the composition alone.
#include <span>

#include "files/Ablage.h"

class TKomposition;

// Copies the whole bars from the bar of `von` through the bar of `bis` (in
// either order) with all voices into `ablage` and records `spuren` (voice
// numbers, at most four) as the tracks it stands for. Raises
// EMetasatzException, leaving `ablage` as it was, for a missing slice or a
// bad track.
void Kopiere(TKomposition& k, TAblage& ablage, T_PS* von, T_PS* bis, std::span<const int> spuren);
// The same from the cursor's bar to the mark's bar (the cursor's bar alone
// without a mark).
void Kopiere(TKomposition& k, TAblage& ablage, std::span<const int> spuren);

// Copies like Kopiere, takes a range snapshot of the bars (so undo puts them
// back) and replaces the tracks' content there by rests.
void Ausschneiden(TKomposition& k, TAblage& ablage, T_PS* von, T_PS* bis,
                  std::span<const int> spuren);
void Ausschneiden(TKomposition& k, TAblage& ablage, std::span<const int> spuren);

// Pastes the copied bars from the cursor's bar start on: the first copied
// track goes into the current voice, each further one into the voice after.
// Missing bars at the end of the score are appended in the copy's metres.
// A range snapshot comes first, so undo restores the score. Raises
// EMetasatzException and changes nothing when the clipboard holds no bars,
// a target voice does not exist, or a target bar's metre or length differs
// from the copied bar's.
void Einfuegen(TKomposition& k, TAblage& ablage);
