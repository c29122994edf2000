#pragma once
// What the layout passes need to know about the view they lay out: full
// score or single-voice part, print or working view, and the voices shown.
#include <vector>

class TKomposition;
class TTaktInfo;
class T_PS;

struct TLayoutsicht {
    bool Einzelstimme = false;   // the single-voice view shows one voice as a part
    bool Arbeitsansicht = false; // working view; else the print view
    int Stimme = 1;              // the part's voice in the single-voice view
    std::vector<int> Stimmen;    // the voices laid out, in order
    bool KeineTaktstriche = false;

    static TLayoutsicht Von(TKomposition& komposition);

    bool Druckansicht() const { return !Arbeitsansicht; }
    // Index of the bar's per-voice values (density, multi-bar rests): the
    // part's voice in the single-voice view, the whole bar (0) otherwise.
    int Stimmindex() const { return Einzelstimme ? Stimme : 0; }
    // Multi-bar rests are drawn as such at this bar.
    bool MehrtaktpausenGelten(const TTaktInfo& takt) const;
    // The bar is absorbed into a multi-bar rest before it and takes no room.
    bool IstAufgesogen(const TTaktInfo& takt) const;
};
