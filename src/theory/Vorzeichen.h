#pragma once
// Accidental codes of a note and the spelling of a pitch.
//
// A note carries an accidental code 0..8 (a note stores two of them). The
// notated step of a note is the natural pitch class obtained by removing the
// alteration from its key: (key - alteration) mod 12, which must be one of
// C D E F G A B.
#include <cstdint>

enum TVorzeichencode : uint8_t {
    VzOhne = 0,            // none: the key signature applies
    VzBe = 1,              // flat, -1
    VzDoppelbe = 2,        // double flat, -2
    VzKreuz = 3,           // sharp, +1
    VzDoppelkreuz = 4,     // double sharp, +2
    VzAufloesung = 5,      // natural, 0
    VzAufloesung2 = 6,     // natural (second form), 0
    VzAufloesungKreuz = 7, // natural and sharp, +1
    VzAufloesungBe = 8,    // natural and flat, -1
};

inline constexpr int HoechsterVorzeichencode = 8;

constexpr bool IstVorzeichencode(int code) {
    return code >= 0 && code <= HoechsterVorzeichencode;
}

// The alteration in semitones that an explicit code applies to the notated
// step: -2..+2. Code 0 (the key signature applies; see NotierterSchritt) and
// codes outside 0..8 give 0.
int Alteration(int code);

// VorzeichenPasst (code, key): whether the code can spell the MIDI key. Code 0
// fits every key; codes 1..8 fit when (key mod 12 - alteration) mod 12 is a
// natural step. Codes outside 0..8 fit nothing, and no explicit code fits a
// rest or a note without pitch (negative key).
bool VorzeichenPasst(int code, int tonhoehe);

// The notated step (natural pitch class 0..11) of a MIDI key written with the
// code under a key signature of count: for codes 1..8 the key minus the
// code's alteration; for code 0 the natural step that the signature turns into
// the key (F for F sharp under one sharp, B for C under seven sharps). 12 when
// there is no such step (the code cannot spell the key) or the key is negative.
int NotierterSchritt(int tonhoehe, int code, int vorzeichenzahl);

// A pitch together with the accidental code it is written with.
struct TSchreibweise {
    int Tonhoehe = 60;
    uint8_t Vorzeichen = VzOhne;

    friend bool operator==(const TSchreibweise&, const TSchreibweise&) = default;
};

// LoescheVorzeichen: removes the explicit accidental and keeps the notated
// step, then the code is 0. Removing a flat (1) raises the key by one,
// removing a sharp (3) lowers it by one; in general the key moves by minus the
// code's alteration (a double flat raises by two, "natural and sharp" lowers
// by one, naturals leave it alone). With tonhoeheBehalten only the code is
// cleared. A correction that would leave 0..127 is not made, and rests or
// notes without pitch keep their pitch. Returns whether anything changed.
bool LoescheVorzeichen(TSchreibweise& ton, bool tonhoeheBehalten = false);

// VerwechseleEnharmonisch: exchanges an explicit flat (1) and sharp (3)
// without changing the key, a spelling change only (C sharp <-> D flat).
// Only a swap whose new code can spell the key is made: E sharp, B sharp,
// F flat and C flat stay as they are (the other sign would name no natural
// step), while a sign that cannot spell its white key is swapped to the one
// that can (E with a sharp becomes F flat). Returns whether the code changed;
// the caller (the note) then sets its flag 1.
bool VerwechseleEnharmonisch(TSchreibweise& ton);
