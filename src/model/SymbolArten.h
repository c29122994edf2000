#pragma once
// Symbol kinds: the byte codes of everything attached to a slice that is not
// a note, rest or bar, their categories (used by drawing, playback and the
// selection logic) and the facts about a kind that creation needs.
#include <cstdint>

namespace Symbolart {
constexpr uint8_t Pppp = 5;
constexpr uint8_t Ffff = 14;
constexpr uint8_t Fp = 15;
constexpr uint8_t Crescendo = 19;
constexpr uint8_t Decrescendo = 20;
constexpr uint8_t Bogen = 23; // slur
constexpr uint8_t Haus = 25;  // volta bracket
constexpr uint8_t Text = 28;
constexpr uint8_t Kopf = 30;        // jump from head
constexpr uint8_t KopfZiel = 31;    // head target
constexpr uint8_t DaCapo = 32;
constexpr uint8_t Segno2 = 33;
constexpr uint8_t DalSegno2 = 34;
constexpr uint8_t Segno1 = 35;
constexpr uint8_t DalSegno1 = 36;
constexpr uint8_t LangerTriller = 39;
constexpr uint8_t WiederholungAuf = 41; // repeat open
constexpr uint8_t WiederholungZu = 42;  // repeat close
constexpr uint8_t Fermate = 44;
constexpr uint8_t Fermate2 = 45;
constexpr uint8_t Triller = 48;
constexpr uint8_t Mordent = 49;
constexpr uint8_t Atemzeichen = 55; // breath mark
constexpr uint8_t Zaesur = 56;      // caesura
constexpr uint8_t Fine = 58;
constexpr uint8_t Doppelstrich = 59; // double bar
constexpr uint8_t Systemende = 60;
constexpr uint8_t VerzierungErste = 62; // ornament set 62..101
constexpr uint8_t VerzierungLetzte = 101;
constexpr uint8_t BeschrifteterText = 102; // a symbol carrying its own text
constexpr uint8_t CrescDecresc = 104; // crescendo-decrescendo on one note
constexpr uint8_t Anzeige = 105;      // display-only kind kept by the temporary sweep
constexpr uint8_t Arpeggio = 107;
constexpr uint8_t Linie = 108;
constexpr uint8_t KlammerUnten = 110;
constexpr uint8_t KlammerOben = 111;
constexpr uint8_t Rit = 127;
constexpr uint8_t Accel = 128;
constexpr uint8_t ATempo = 129;
constexpr uint8_t PocoRit = 130;
constexpr uint8_t PocoAccel = 131;
constexpr uint8_t Bogen2 = 142;
constexpr uint8_t Pralltriller = 139;
constexpr uint8_t Schlussstrich = 147; // final bar
} // namespace Symbolart

// The category of a kind (3 for every kind without one of its own).
int GetKategorie(uint8_t art);

// Global kinds apply to all voices and are always inserted with voice −1.
bool IstGlobaleArt(uint8_t art);

// The bar-line kinds 41, 42, 59, 60, 146 and 147, whose height is the bar
// line's and cannot be moved.
bool IstTaktstrichArt(uint8_t art);

// The value a new symbol of the kind starts with.
int32_t StartWert(uint8_t art);

// Kinds whose length is a span in ticks (`SetzeLaenge`).
bool HatLaenge(uint8_t art);

// The settings index of the realisation pattern of an ornament kind
// (1..45), or 0 when the kind has none.
int VerzierungsIndex(uint8_t art);
