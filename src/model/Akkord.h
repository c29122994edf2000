#pragma once
// A chord (`TAkkord`): root, optional bass, the pattern of intervals above
// the root and up to two functional readings. A plain record; the theory
// code gives it its meaning.
#include <cstdint>
#include <memory>

#include "model/AkkordFunktion.h"

class TAkkord {
  public:
    static constexpr uint8_t FlagAlteriert = 1;
    static constexpr int AnzFunktionen = 2;

    explicit TAkkord(int32_t quellwert = 0);
    TAkkord(const TAkkord&) = delete;
    TAkkord& operator=(const TAkkord&) = delete;

    // The reading nr (1 or 2); none for other numbers or a missing reading.
    TFunktion* GetFunktion(int nr) const;
    // Replaces reading nr (1 or 2); other numbers leave the chord unchanged.
    void SetFunktion(int nr, std::unique_ptr<TFunktion> f);

    // KopiereAkkord: everything stored and the kept flag, with deep copies of
    // both readings; neither the source value nor the source mark.
    std::unique_ptr<TAkkord> KopiereAkkord() const;

    int32_t Quellwert;               // where the analysis found it; not stored
    uint8_t Grundton = TFunktion::KeinTon;
    uint8_t ZweiterGrundton = TFunktion::KeinTon;
    uint8_t Bass = TFunktion::KeinTon; // 12 or the root: no slash chord
    uint16_t Muster = 0;             // bit i: the interval of i semitones above the root
    uint16_t ErweitertesMuster = 0;  // pattern with the other sounding tones; not stored
    uint8_t Schreibweise = 0;        // 0 none, 1 spell the root with flats, 3 with sharps
    uint8_t Flags = 0;               // FlagAlteriert
    uint8_t Behalten = 1;
    uint8_t Quellmarke = 0;          // taken over from the analysis
    uint8_t Namensart = 0;           // last note-name choice for the key
    uint8_t FesteSchreibweise = 0;   // 1: Schreibweise applies

  private:
    std::unique_ptr<TFunktion> funktion1_;
    std::unique_ptr<TFunktion> funktion2_;
};
