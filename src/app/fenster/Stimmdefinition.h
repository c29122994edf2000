#pragma once
// The voice-definition page of a score window: one voice's name, its MIDI
// settings and how it is notated, read from the voice descriptor and written
// back as one undoable edit.
#include <array>
#include <string>

class TKomposition;
class TNotenfenster;

struct TStimmdefinition {
    std::string Name;
    std::string Abkuerzung;
    int MidiKanal = 1; // 1..16
    int Programm = 0;  // General MIDI program 0..127
    int Ausgang = 0;   // output port 0..15
    int Lautstaerke = 127;
    std::array<int, 3> Schluessel{0, 0, 0};    // clef code: score, part, working view
    std::array<int, 3> Transposition{0, 0, 0}; // semitones, per context

    bool operator==(const TStimmdefinition&) const = default;
};

// The definition of voice `stimme`; none (false) when the voice is absent.
bool LiesStimmdefinition(const TKomposition& k, int stimme, TStimmdefinition& definition);

// Empty when the values can be stored; otherwise what is wrong, in words.
std::string PruefeStimmdefinition(const TStimmdefinition& definition);

// Writes the definition into voice `stimme` through the window's edit frame
// (undo snapshot, modified flag, the score laid out again). Answers the
// message of a refusal, empty when it was stored.
std::string SetzeStimmdefinition(TNotenfenster& fenster, int stimme,
                                 const TStimmdefinition& definition);
