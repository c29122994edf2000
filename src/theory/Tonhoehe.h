#pragma once
// Pitch and pitch class. A pitch is a MIDI key 0..127, 60 = middle
// C, 12 keys to the octave; -1 is a rest and -2 a note without pitch. A pitch
// class is key mod 12 with 0 = C; the value 12 means "no pitch class" (no root,
// no bass, no key) and every operation here passes it through unchanged.
// Everything in this file is pure arithmetic on small integers.

inline constexpr int HoechsteTonhoehe = 127;
inline constexpr int Pausentonhoehe = -1; // a rest
inline constexpr int OhneTonhoehe = -2;   // a note without pitch (the "X" entry)
inline constexpr int KeineTonklasse = 12; // no pitch class / no root / no key

// Euclidean remainder modulo 12: always 0..11, also for negative values.
constexpr int Mod12(int wert) {
    int rest = wert % 12;
    return rest < 0 ? rest + 12 : rest;
}

// The pitch class of a MIDI key; 12 for a rest or a note without pitch.
constexpr int Tonklasse(int tonhoehe) {
    return tonhoehe < 0 ? KeineTonklasse : tonhoehe % 12;
}

// The natural pitch classes C D E F G A B = {0, 2, 4, 5, 7, 9, 11}.
constexpr bool IstStammton(int tonklasse) {
    if (tonklasse < 0 || tonklasse > 11) return false;
    return ((1 << tonklasse) & 0b1010'1011'0101) != 0;
}

// The value a note stores for a requested pitch (TNote.SetTonhoehe): at most
// 127. Values below -2 (the "no pitch" placeholder) become -2.
constexpr int BegrenzeTonhoehe(int tonhoehe) {
    if (tonhoehe > HoechsteTonhoehe) return HoechsteTonhoehe;
    if (tonhoehe < OhneTonhoehe) return OhneTonhoehe;
    return tonhoehe;
}

// TransponiereTonklasse (pc, n): 12 stays 12; otherwise (pc + n) mod 12. Any n
// is accepted (the program uses -12..12). A negative pc is no pitch class and
// gives 12; a pc above 12 is read as a key and reduced to its class.
int TransponiereTonklasse(int tonklasse, int n);

// TonklasseRelativ (key, root): the pitch class of key relative to root,
// 0..11; -1 when root is 12 (or not a pitch class at all) or key is negative.
int TonklasseRelativ(int tonhoehe, int grundton);

// BestimmeIntervall (a, b): direction and size of the interval between two
// MIDI keys.
struct TIntervall {
    bool Aufwaerts = false; // a < b
    int Groesse = 0;        // |b - a| mod 12, the simple size in semitones
    int Oktaven = 0;        // |b - a| div 12

    friend bool operator==(const TIntervall&, const TIntervall&) = default;
};
TIntervall BestimmeIntervall(int a, int b);
