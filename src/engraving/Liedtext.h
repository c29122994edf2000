#pragma once
// Lyrics: the syllables a voice carries as its own symbols of the lyric
// kinds, one kind per verse. Under the staff each verse is a line of its
// own, the syllables centred on their note heads. A syllable written with a
// trailing "-" is joined to the next one of its verse by a hyphen midway; one
// written with a trailing "_" is held over the following notes by an
// extender line to the last note it is held over, and then starts at its
// head rather than being centred.
#include <cstdint>
#include <string>
#include <vector>

#include "engraving/SymbolTreffer.h"

class TMGrafik;

// The verse of a lyric kind: 1–4 for the kinds 1–4, 5–12 for 116–123,
// 0 for a kind that holds no lyrics.
int Strophe(uint8_t art);

struct TSilbe {
    const TSymbolListe* Symbol = nullptr;
    const T_PS* Slice = nullptr;
    int KopfLinks = 0, KopfRechts = 0; // the head it is sung on
    int VersatzX = 0, VersatzY = 0;    // the symbol's offsets, page pixels
    std::string Text;                  // as stored, markers included
};

struct TLiedzeile {
    int Y = 0;     // top of the verse's text
    int XEnde = 0; // where an extender at the staff's end stops
    int Hoehe = 0; // text height (pixels)
    std::string Schrift;
    std::vector<int> KopfEnden{}; // right edges of the voice's heads on the staff, ascending
};

// The text height of lyrics at staff space s, and a verse line's pitch.
int Liedtexthoehe(int s);
int Strophenabstand(int s);

// Draws the syllables of one verse on one staff, left to right, and records
// a click box for each.
void ZeichneLiedzeile(TMGrafik& maler, const std::vector<TSilbe>& silben, const TLiedzeile& zeile,
                      int stimme, TSymbolTrefferliste* treffer);
