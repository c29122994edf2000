#pragma once
// Width a symbol takes beside its note (layout units), by kind; `Wert` is
// the symbol's own width field. The ornament set 62..101 is as wide as half
// its glyph (the glyph table may be absent: then the glyph counts as 0).
class TSymbolListe;
class TUrsprungsSymbole;

int LokaleSymbolbreite(const TSymbolListe& symbol, const TUrsprungsSymbole* glyphen);
