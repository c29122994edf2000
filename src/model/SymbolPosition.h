#pragma once
// Where a symbol stands relative to its anchor, in the full score (voice 0)
// or in one voice's single-voice part (voice 1..4, through the symbol's local
// displacement for that voice).
#include <cstdint>
#include <functional>
#include <string>

#include "model/SymbolListe.h"

// Remembers the position the user gave an ornament (kinds 62..101) as the
// default for the next one of that kind; empty: nothing is remembered.
using TVerzierungsvorgabeMerken = std::function<void(uint8_t art, int32_t x, int32_t y)>;

// The creation offset, for the symbol itself (voice 0) or for one voice.
void SetzeVerschiebung(TSymbolListe& s, int32_t x, int32_t y, int stimme);
// The user's displacement (see the kind rules in the implementation).
void VerschiebeManuell(TSymbolListe& s, int32_t x, int32_t y, int stimme,
                       const TVerzierungsvorgabeMerken& merken = {});
// Moves the symbol by (dx, dy) from where it stands for the voice, as a drag
// with the mouse does.
void VerschiebeUm(TSymbolListe& s, int32_t dx, int32_t dy, int stimme,
                  const TVerzierungsvorgabeMerken& merken = {});
// Creation offset plus manual displacement. Reading the y of a slur clears
// its manual y.
int32_t GetSymbolX(const TSymbolListe& s, int stimme);
int32_t GetSymbolY(TSymbolListe& s, int stimme);
int32_t GetManuellX(const TSymbolListe& s, int stimme);
// The text of the symbol's data (empty without data).
std::string GetSymbolText(const TSymbolListe& s);
