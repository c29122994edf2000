#pragma once
// Draws one symbol of a slice at the place the page pass found for it:
// dynamics and hairpins under the staff, fermatas, ornaments, bowings and
// texts above the notes of the slice (below them for the lower voice of a
// shared staff), each moved by the symbol's own offset and the user's
// displacement. Kinds it does not know are left alone.
#include <cstdint>
#include <optional>

#include "engraving/SymbolTreffer.h"
#include "engraving/Zeilenlage.h"

class TMGrafik;
class TUrsprungsSymbole;
class TSymbolListe;

struct TSymbolOrt {
    int X = 0;     // left edge of the note heads of the symbol's slice
    int XEnde = 0; // where a spanning symbol ends
    TZeilenlage Lage;
    // The highest and lowest ink of the slice's notes (and of the symbols
    // already stacked there); none: the staff's lines bound them.
    std::optional<int> NotenOben{}, NotenUnten{};
    int VersatzX = 0, VersatzY = 0; // offset and displacement, page pixels
};

// Kinds that span slices and so wait until every slice of the page is placed.
bool WartetAufEnde(const TSymbolListe& symbol);

// The glyph of an ornament or bowing kind drawn over the note; 0 for others.
int VerzierungsGlyphe(uint8_t art);

// Answers the box of what was drawn, none when nothing was.
std::optional<TSymbolBox> ZeichneSymbol(TMGrafik& maler, const TUrsprungsSymbole& tabelle,
                                        const TSymbolListe& symbol, const TSymbolOrt& ort);
