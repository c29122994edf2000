#pragma once
// Chord symbols: the texts that name a chord (root name, quality, sixth or
// seventh, extensions, bass), as one line or split into parts for drawing
// with raised text.
#include <string>
#include <vector>

class TAkkord;
class TFunktion;

// The naming conventions of chord symbols: the two root-name lists (12
// entries from C), the minor sign, the diminished text and the switches
// "H = B" and "Bb = B" of the settings.
struct TAkkordnamen {
    std::vector<std::string> BeNamen;    // roots spelled with flats
    std::vector<std::string> KreuzNamen; // roots spelled with sharps
    std::string Mollzeichen = "m";       // "m" or "-"
    std::string Verminderttext = "o7";   // "o7" or "dim"
    bool HgleichB = false;
    bool BbgleichB = true;
};

// The conventions of the loaded language lists (root names, texts 6 and 159)
// with the given settings. An empty minor sign or diminished text in the
// lists keeps the default ("m", "o7").
TAkkordnamen AkkordnamenDerSprache(bool hGleichB, bool bbGleichB);

// The sign for diminished inside chord names: "dim" when the diminished text
// is "dim", otherwise "o".
std::string Vermindertzeichen(const TAkkordnamen& namen);

// Hauptfunktion: the reading of the chord that counts (may be none).
const TFunktion* Hauptfunktion(const TAkkord& akkord);

// NamensartFuerAkkord: which list spells the chord's root: 2 sharp names,
// 1 flat names, 0 neutral.
int NamensartFuerAkkord(const TAkkord& akkord, int vorzeichenzahl);

// Grundtonname: the name of a root or bass pitch class of the chord; empty
// for 12 (none). teile: the split form, where "Bb" may read "B".
std::string Grundtonname(const TAkkord& akkord, int tonklasse, int vorzeichenzahl,
                         const TAkkordnamen& namen, bool teile = false);

// Akkordsymbol: the one-line symbol. mitGrundton: start with the root name;
// vollstaendig: with extensions and bass. An empty pattern gives "".
std::string Akkordsymbol(const TAkkord& akkord, bool mitGrundton, bool vollstaendig,
                         int vorzeichenzahl, const TAkkordnamen& namen);

// AkkordsymbolTeile: the symbol split for drawing. The raised text and the
// extension text are drawn smaller and raised after the main text.
struct TAkkordsymbolTeile {
    std::string Haupttext;
    std::string Hochtext;
    std::string Erweiterung;
    std::string Basstext;
    std::string Sustext;

    friend bool operator==(const TAkkordsymbolTeile&, const TAkkordsymbolTeile&) = default;
};
TAkkordsymbolTeile AkkordsymbolTeile(const TAkkord& akkord, int vorzeichenzahl,
                                     const TAkkordnamen& namen);
