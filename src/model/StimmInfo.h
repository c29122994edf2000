#pragma once
// Voice descriptor: how one voice is named, notated and played. A voice is
// notated in three contexts, each with its own clef, key handling and
// transposition: full score, single-voice part and working view.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/Tonzuordnung.h"

enum TNotationskontext { Partitur = 0, Einzelstimme = 1, Arbeitsmodus = 2 };

struct TTonlagengrenzen {
    int8_t Hoechster = 83;
    int8_t Tiefster = 47;
    int8_t HoechsterGuter = 80;
    int8_t TiefsterGuter = 54;
    int8_t HochlageAb = 72;  // lowest key of the high register
    int8_t TieflageBis = 60; // highest key of the low register
};

class TStimmInfo {
  public:
    TStimmInfo(); // defaults from the language texts
    TStimmInfo(const TStimmInfo& andere);
    TStimmInfo& operator=(const TStimmInfo& andere);
    TStimmInfo(TStimmInfo&&) noexcept = default;
    TStimmInfo& operator=(TStimmInfo&&) noexcept = default;
    ~TStimmInfo() = default;

    std::unique_ptr<TStimmInfo> Copy() const { return std::make_unique<TStimmInfo>(*this); }

    // The two derived register bytes: the octave of the low-register start
    // relative to the notated pitch in the score and in the part.
    int8_t AbgeleiteteOktavePartitur() const;
    int8_t AbgeleiteteOktaveEinzelstimme() const;

    std::string Name;
    std::string Abkuerzung;
    std::string Gruppe;
    std::array<std::string, 3> Lagennamen; // high, middle, low
    std::array<int8_t, 3> Schluessel{0, 0, 0};
    std::array<uint8_t, 3> KeineTonart{0, 0, 0};
    std::array<int8_t, 3> Transposition{0, 0, 0};
    TTonlagengrenzen Tonlage;
    int16_t MidiKanal = 1;
    int16_t Programm = 0;
    int16_t Bank = 0;
    uint8_t Ausgang = 0;
    std::string Ausgangsname = "?";
    uint8_t Lautstaerke = 127;
    uint8_t Stimmwert = 3;
    uint8_t Stimmflag = 0;
    bool KeinePausenAuffuellen = false;
    bool KeineTaktautomatik = false;
    std::array<uint8_t, 6> Zusatzwerte{0, 0, 0, 0, 0, 0};
    std::unique_ptr<TTonzuordnung> Tonzuordnung;
};

// The name a voice slot gets when it was saved empty.
inline constexpr const char* LeererStimmname = "NIL#";
