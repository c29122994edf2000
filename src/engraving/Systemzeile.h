#pragma once
// The layout record of one printed system (`Systemzeile`): what the system
// filling decided horizontally and where the system loop placed it.
//
// Units: "units" are fifths of a staff space; staff spaces are the layout's
// `Notenlinienabstand` pixels at 100 %; pixels are page pixels before zoom.
#include <cstdint>

class T_PS;

struct Systemzeile {
    // --- horizontal (system filling) ---------------------------------------
    int16_t Wunschtaktzahl = 0;    // bars the system must hold, 0 = free
    int16_t Taktzahl = 0;          // counted bars the system got (absorbed bars excluded)
    int16_t Zaehlkorrektur = 0;    // absorbed bars minus invisible bars
    int32_t Zaehlerstand = 0;      // running bar count at the system's start
    int32_t ZaehlerstandEnde = 0;  // running bar count at the system's last bar
    int32_t Nummernbasis = 1;      // 1, or 0 for a piece opening with an uncounted upbeat
    int32_t EinschubLinks = 0;     // left inset (units)
    int32_t Freiraum = 0;          // free width shared over the slices (staff spaces)
    int32_t Restraum = 0;          // width left empty at the end of a short last system (staff spaces)
    int32_t Positionszahl = 0;     // slices of the system
    int32_t Zeilenendplatz = 0;    // courtesy room at the end (staff spaces)
    uint8_t HatZeilenendplatz = 0; // Zeilenendplatz > 0
    uint8_t Ueberfuellt = 0;       // content was too wide by more than 5 staff spaces and squeezed
    T_PS* ErstePosition = nullptr; // the slice (a bar start) that starts the system

    // --- vertical (system loop) --------------------------------------------
    int32_t YPos = 0;        // top of the system (pixels, page coordinates)
    int32_t Seite = -1;      // page of the system; -1 behind the last system
    int32_t Zusatzplatz = 0; // extra space after the system (units)
    int32_t Hoehe = 0;       // height of the system's staves (units)
    int32_t Mindestabstand = 0; // minimum distance to the system below (units)
    int32_t Zeilen = 0;      // staff lines shown

    // --- for the page painter ----------------------------------------------
    int32_t ErsterTakt = 0;  // ordinal of the first bar in the chain, from 1
    int32_t XUrsprung = 0;   // x of the note area's start: left margin + inset (pixels)
    int32_t Breite = 0;      // width available to the system (pixels)
};
