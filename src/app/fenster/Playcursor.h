#pragma once
// The cursor lines of the page on screen: where a slice stands on it, and
// the play cursor that follows playback, drawn through the page box so that
// moving or removing it gives the page back unchanged.
#include <optional>

class T_PS;
class TNbox;
class TNotenfenster;

// A slice's place on the page, in page pixels at 100 per cent: its x, the
// top line of its system and that system's bottom line.
struct TCursorlage {
    int X = 0;
    int Oben = 0;
    int Unten = 0;
};

// None when the slice is not on the page on screen.
std::optional<TCursorlage> Cursorlage(const TNotenfenster& fenster, const T_PS* s);

// Puts the play cursor on slice `s` in `box`, taking it from where it stood;
// a slice that is not on the page (or none) only removes it.
void SetzeAktPlayCursor(const TNotenfenster& fenster, TNbox& box, const T_PS* s);
