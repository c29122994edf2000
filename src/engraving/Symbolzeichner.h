#pragma once
// Draws one symbol of a slice at the place the page pass found for it:
// dynamics and hairpins under the staff, fermatas and texts above it.
// Kinds it does not know are left alone.
#include "engraving/Zeilenlage.h"

class TMGrafik;
class TUrsprungsSymbole;
class TSymbolListe;

struct TSymbolOrt {
    int X = 0;     // left edge of the note heads of the symbol's slice
    int XEnde = 0; // where a spanning symbol ends
    TZeilenlage Lage;
};

// Kinds that span slices and so wait until every slice of the page is placed.
bool WartetAufEnde(const TSymbolListe& symbol);

void ZeichneSymbol(TMGrafik& maler, const TUrsprungsSymbole& tabelle, const TSymbolListe& symbol,
                   const TSymbolOrt& ort);
