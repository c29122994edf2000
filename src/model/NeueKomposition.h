#pragma once
// Creating a new composition the way the New command does: the chosen
// voices with their descriptors, the first bars with a default part record,
// and a system definition that gives each voice its staff.
#include <memory>
#include <vector>

#include "model/Komposition.h"

struct TStimmenwahl {
    TStimmInfo Info;
    bool EigenerBlock = false;       // the voice starts a block of its own
    bool PolyphonMitVoriger = false; // shares one staff with the voice before it
    bool Gesang = false;             // vocal part: its block gets the song layout
};

struct TNeueKompositionsVorgabe {
    std::vector<TStimmenwahl> Stimmen; // at most four
    Taktart Taktart_ = MacheTaktart(4, 4);
    int Takte = 1;
    int Vorzeichen = 0; // > 0 sharps, < 0 flats, -7..7
    int Tempo = 120;    // quarters per minute
    // Ticks of an upbeat bar in front of the first full bar; 0 for none. An
    // upbeat must be shorter than a bar and a multiple of the 64th (210).
    int32_t Auftakt = 0;
};

// Whether `ticks` can be the upbeat of a bar of the time signature.
bool IstAuftakt(const Taktart& taktart, int32_t ticks);

// The voice choice of a plain score of n voices, one staff each.
TNeueKompositionsVorgabe StandardVorgabe(int anzahlStimmen);

std::unique_ptr<TKomposition> ErzeugeNeueKomposition(const TNeueKompositionsVorgabe& vorgabe);
