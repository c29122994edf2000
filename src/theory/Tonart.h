#pragma once
// Key signatures and the key record.
//
// A key signature is a signed count: n > 0 sharps, -n flats. Sharps are added
// in the order F C G D A E B, flats in the order B E A D G C F. The program
// keeps counts in -7..+7; the count is stored as a signed byte, so every
// function here first clamps the count it is given to -7..+7 and never walks
// past the seven entries of the orders.
#include <array>
#include <cstdint>

inline constexpr int MaxVorzeichenzahl = 7;

// Pitch classes of the sharps in the order they are added: F C G D A E B.
inline constexpr std::array<int, 7> Kreuzfolge{5, 0, 7, 2, 9, 4, 11};
// Pitch classes of the flats in the order they are added: B E A D G C F.
inline constexpr std::array<int, 7> Befolge{11, 4, 9, 2, 7, 0, 5};

// A key-signature count clamped to -7..+7.
constexpr int BegrenzeVorzeichenzahl(int anzahl) {
    if (anzahl > MaxVorzeichenzahl) return MaxVorzeichenzahl;
    if (anzahl < -MaxVorzeichenzahl) return -MaxVorzeichenzahl;
    return anzahl;
}

// Modes of a key ("Tongeschlecht").
enum TTongeschlecht : uint8_t { Dur = 0, Moll = 1 };

// The key record (`Tonart`): tonic pitch class (12 = none), mode and
// key-signature count, handled as one value.
struct TTonart {
    uint8_t Grundton = 12;    // tonic pitch class 0..11, 12 = none
    uint8_t Geschlecht = Dur; // 0 major ("Dur"), 1 minor ("Moll")
    int32_t Vorzeichen = 0;   // key-signature count, -7..+7

    friend bool operator==(const TTonart&, const TTonart&) = default;
};

// The scale degree of a root in a key: (root - tonic + 12) mod 12; 12 when
// the root or the tonic is 12 (none).
int StufeInTonart(int grundton, int tonika);

// The tonic of the key that a signature of count notates in the given mode:
// major 7 x count mod 12 (C, G, D, ... / F, B flat, ...), minor three
// semitones lower (A, E, B, ... / D, G, ...). The count is clamped first.
int GrundtonDerVorzeichen(int anzahl, int geschlecht = Dur);

// The key record of a signature: its tonic in that mode, the mode and the
// clamped count.
TTonart TonartDerVorzeichen(int anzahl, int geschlecht = Dur);

// TransponiereVorzeichenzahl (count, n): the signature after transposing by n
// semitones. n mod 12 = 0 returns the (clamped) count unchanged; otherwise the
// result is in -6..+5: D flat, G flat, A flat, E flat, B flat, F, C, G, D, A,
// E, B. Any n is accepted: the step walk is periodic in 12 after its first
// step, so |n| is reduced to 1..12 without changing the result.
int TransponiereVorzeichenzahl(int anzahl, int n);

// VorzeichenDurchTonart (key, count): the accidental code that a signature of
// count applies to the natural step of the MIDI key: 3 (sharp) when the step is
// among the first count sharps, 1 (flat) when it is among the first |count|
// flats, else 0. A black key, a rest or a count of 0 gives 0.
int VorzeichenDurchTonart(int tonhoehe, int anzahl);

// The alteration in semitones (+1, -1 or 0) that a signature of count applies
// to the natural pitch class stammton.
int AlterationDurchTonart(int stammton, int anzahl);

// NamensartFuerTonart (key record): the note-name list that spells roots in
// this key: 2 sharp names, 1 flat names, 0 neutral (C major).
//
// Tonic rule: minor keys with tonic E, B, C sharp, F sharp give 2,
// other minor tonics 1; major keys with tonic G, D, A, E, B give 2, C gives 0,
// others 1. This rule alone spells the keys at the ends of the circle of
// fifths against their own signature (F sharp and C sharp major, G sharp, D
// sharp and A sharp minor would get flat names, C flat major sharp names).
// Therefore, when the record's count is not 0 and notates exactly this tonic
// in this mode (GrundtonDerVorzeichen), the count decides: sharps give 2, flats
// give 1. Records whose count does not match the tonic (for instance analysis
// keys that carry count 0) follow the tonic rule.
int NamensartFuerTonart(const TTonart& tonart);
