#pragma once
// How much of a note a bar shows. A note that runs over a bar line is shown
// up to the bar line and tied on; at the next bar start the rest of it is
// shown as a note of its own, as a reader expects to see it.
#include <cstdint>

class T_PS;
class TNote;

struct TTaktanteil {
    const TNote* Note = nullptr; // none: the voice shows nothing here
    int32_t Wert = 0;            // value shown in this bar (ticks)
    bool LaeuftWeiter = false;   // the note goes on over the next bar line
};

TTaktanteil TaktanteilBei(const T_PS& slice, int stimme);
