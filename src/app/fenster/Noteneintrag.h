#pragma once
// Note entry from the score window: a record put in at the cursor through
// the composition's note entry, as one edit of the window.
#include <functional>
#include <vector>

class TKomposition;
class TNoteR;
class TNotenfenster;
class T_PS;
class TNotenPlatz;

// The chord tones of an entry, as note entry takes them back.
std::vector<TNoteR> Akkordtoene(const TNotenPlatz& note);

// Enters `r` (its value in ticks) at the cursor in the entry mode given and
// runs `danach` in the same edit once the entry is made. Answers whether the
// entry was made; a refusal is shown by note entry and changes nothing.
bool TrageEin(TNotenfenster& fenster, const TNoteR& r, int modus,
              const std::function<void(TKomposition&)>& danach = {});

// Adds the tones to the chord of the note of `stimme` at `platz`, to every
// piece of it (the pieces of a note tied over a bar line or a beat carry
// its chord); nothing without a note there.
void AkkordAnhaengen(T_PS* platz, int stimme, const std::vector<TNoteR>& toene);
