#pragma once
// What the keys that change the note at the cursor share: finding that note
// and carrying out the change as one undoable edit of the cursor's bar.
#include <functional>

class TKomposition;
class TNote;
class TNotenPlatz;
class TNotenfenster;

// The note (not a rest or placeholder) of the current voice starting at the
// cursor slice; none otherwise.
TNote* NoteAmCursor(TKomposition& k);
// The entry of the current voice starting at the cursor slice, rests
// included; none otherwise.
TNote* EintragAmCursor(TKomposition& k);
// The tones a head key acts on: the chord tone marked with F3, or every
// tone of the chord.
void FuerZieltoene(TNote& note, const std::function<void(TNotenPlatz&)>& tun);

// Runs `aenderung` inside the window's edit frame after a range snapshot of
// the cursor's bar, so that undo takes it back.
void AendereAmCursor(TNotenfenster& f, const std::function<void(TKomposition&)>& aenderung);
