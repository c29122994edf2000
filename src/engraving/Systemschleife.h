#pragma once
// The system loop (`BerechneSysteme`): fills system after system from a
// first slice, stacks them down the page, starts a new page when the next
// system does not fit, and in the print view balances and spreads the
// systems vertically. Results go into the system table (Systemtabelle.h)
// and into the slices and bars (XPos, Spaltenbreite, LayoutZeile, LayoutY,
// XImSystem, …).
#include <cstdint>

class TKomposition;
class TSystemtabelle;
class T_PS;

// What the score window tells the loop about the run.
struct TLayoutAnlass {
    bool Mausziehen = false;       // a mouse drag is in progress: nothing is done
    bool NachNoteneingabe = false; // run after note input (keep-count hints apply)
};

// Lays out the systems from `erstesSystem` (from 1) starting at slice
// `erster` (a bar start) with numbering base `basis` and page `startseite`.
// Answers the page of the system holding the cursor (1 when no system does).
int BerechneSysteme(TKomposition& komposition, TSystemtabelle& tabelle, int erstesSystem,
                    T_PS* erster, int basis, int startseite, const TLayoutAnlass& anlass = {});
