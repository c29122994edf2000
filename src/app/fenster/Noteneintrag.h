#pragma once
// Note entry from the score window: a record put in at the cursor through
// the composition's note entry, as one edit of the window.
#include <functional>

class TKomposition;
class TNoteR;
class TNotenfenster;

// Enters `r` (its value in ticks) at the cursor in the entry mode given and
// runs `danach` in the same edit once the entry is made. Answers whether the
// entry was made; a refusal is shown by note entry and changes nothing.
bool TrageEin(TNotenfenster& fenster, const TNoteR& r, int modus,
              const std::function<void(TKomposition&)>& danach = {});
