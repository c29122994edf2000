#pragma once
// The block-voice table (`BlockStimmen`): the voices a block
// operation of the score acts on. The composition holds one table; the block
// operations fill it from the marked block (TKomposition::FuelleBlockStimmen)
// and the composer interface fills it from the current system.
// A count and up to as many entries as there are voices, each a track
// (voice) number with its voice descriptor; a track is listed at most once.
#include <array>

#include "model/Zeit.h"

class TStimmInfo;

struct TBlockStimme {
    int Spur = 0;               // voice (track) number 1..4
    TStimmInfo* Info = nullptr; // its voice descriptor (owned by the composition)
};

class TBlockStimmen {
  public:
    void Leeren() {
        Anzahl = 0;
        Eintraege.fill({});
    }
    int GetAnzahl() const { return Anzahl; }
    bool IstVoll() const { return Anzahl >= Stimmzahl; }
    bool Enthaelt(int spur) const;
    // Appends the track; refused (false) when the table is full, the track
    // is not a voice number 1..4 or it is listed already.
    bool Anfuegen(int spur, TStimmInfo* info);
    // Entry k (1..GetAnzahl()); the empty entry outside.
    TBlockStimme Get(int k) const;
    int GetSpur(int k) const { return Get(k).Spur; }
    TStimmInfo* GetInfo(int k) const { return Get(k).Info; }

  private:
    int Anzahl = 0;
    std::array<TBlockStimme, Stimmzahl + 1> Eintraege{}; // [1..4]
};
