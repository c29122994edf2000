#pragma once
// System filling (`SystemFuellen`): takes bar after bar into one system
// while they fit (or exactly as many as a fixed bars-per-system count asks
// for), numbers the bars, shares the free width over the slices and writes
// every slice's `XPos` and `Spaltenbreite` and every bar's `XImSystem`.
class TKomposition;
class T_PS;
struct Systemzeile;

struct TSystemfuellung {
    int Breite = 0;             // width available to the system (pixels)
    bool HalteA = false;        // keep-count hints of the system loop
    bool HalteB = false;
    int Systemnummer = 1;
    int Notenlinienabstand = 7; // staff space (pixels)
    int NummerAlle = 0;         // show a bar number every N bars, 0 = none
};

// Fills the system `zeile` starting at the bar start `platz` and leaves
// `platz` at the first bar of the next system (none at the end). Sets
// `cursorsystem` when the cursor's bar lies in this system. Answers true when
// no bar is left (also at once without a slice or with a staff space of 0).
bool SystemFuellen(TKomposition& komposition, Systemzeile& zeile, const TSystemfuellung& f,
                   bool& cursorsystem, T_PS*& platz);
