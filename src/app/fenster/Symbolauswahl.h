#pragma once
// The symbol marked in a score window: by a click on it, or by W stepping
// through the symbols of the cursor's position. A marked symbol can be moved
// (dragged) as an undoable edit. Edits and undo may free the marked symbol,
// so a selection is checked against the score before it is used.
#include <cstdint>
#include <vector>

class T_PS;
class TKomposition;
class TNotenfenster;
class TSymbolListe;

struct TSymbolauswahl {
    TSymbolListe* Symbol = nullptr;
    T_PS* Slice = nullptr;
    int Stimme = 0; // 0 for a symbol of all voices

    explicit operator bool() const { return Symbol != nullptr; }
    bool operator==(const TSymbolauswahl&) const = default;
};

// The symbols of the slice the voice sees: those of all voices, then its own.
std::vector<TSymbolauswahl> SymboleDerPosition(T_PS* slice, int stimme);

// The selection when it still names a symbol of the score; none otherwise.
TSymbolauswahl Pruefe(const TKomposition& k, const TSymbolauswahl& auswahl);

// W: the symbol after the marked one at the cursor's position, round again
// after the last; none when the position has no symbol.
TSymbolauswahl NaechstesSymbol(TKomposition& k, const TSymbolauswahl& markiert);

// W in a window: marks the next symbol of the cursor's position; false when
// it has none.
bool MarkiereNaechstesSymbol(TNotenfenster& fenster);

// M and N on a marked symbol: it steps one staff space to the right
// (richtung > 0) or left; false when no symbol is marked.
bool SymbolSchritt(TNotenfenster& fenster, int richtung);

// Moves the marked symbol by (dx, dy) layout pixels through the window's edit
// frame; in a single-voice part only that part's position of it moves.
// Answers false (and changes nothing) when the selection is gone.
bool VerschiebeSymbol(TNotenfenster& fenster, const TSymbolauswahl& auswahl, int32_t dx,
                      int32_t dy);
