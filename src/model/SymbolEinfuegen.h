#pragma once
// Putting symbols into the score: appending one to a slice, and inserting
// one at the cursor with the anchoring rules of its kind.
#include <cstdint>
#include <functional>

#include "model/Slice.h"
#include "model/SymbolListe.h"

class TKomposition;

// Appends a symbol to the slice's global list (voice <= 0) or to the voice's
// local list, creating the list when absent. None for a voice beyond 4 and
// when the list refuses the kind (a double bar next to a repeat close).
TSymbolListe* SymbolAnhaengen(T_PS* slice, uint8_t art, int stimme, int32_t temporaer);

// What inserting a symbol asks of the parts of the program around the score
// model. Each may stay empty; nothing happens for it then.
struct TSymbolUmgebung {
    // Range snapshot for undo: the staff line `zeile` from the bar starting
    // at `taktanfang` over `anzahlTakte` bars; answers nothing.
    std::function<void(T_PS* taktanfang, int zeile, int anzahlTakte)> SichereBereich;
    // Fills the ornament fragments of a new ornament symbol from the
    // realisation pattern stored under the index (VerzierungsIndex); set only
    // when the symbol comes from the tool bar.
    std::function<void(TSymbolListe& symbol, int index)> VerzierungRealisieren;
    // Registers a slur on the notes of voice `stimme` from `von` to `bis`.
    std::function<void(T_PS* von, T_PS* bis, int stimme)> BogenAnNotenSetzen;
};

// Inserts a symbol of the kind at the cursor and answers it (with several
// voices, the first one appended); none when nothing was inserted.
TSymbolListe* SymbolEinfuegen(TKomposition& k, uint8_t art, const TSymbolUmgebung& umgebung = {});
