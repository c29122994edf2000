#pragma once
// The tool-bar buttons as a table: the fixed row (page −1) and the pages of
// the tab bar (0 editing … 12 second user page), each button with its short
// caption, its hint, the music glyphs its icon is drawn from and its command.
#include <array>
#include <span>

#include "app/Befehle.h"
#include "app/Symbolbilder.h"

struct TWerkzeugknopf {
    int Seite;             // −1 fixed row, else the tab page
    const char* Text;      // caption, shown when there is no icon
    const char* Hinweis;   // built-in hint
    std::array<int, 4> Glyphen{}; // icon glyphs side by side, 0 ends
    int Zaehler = 0;       // icon: time signature Zaehler/Nenner
    int Nenner = 0;
    TBefehl Befehl = TBefehl::Keiner;

    TSymbolbild Symbol() const;
};

inline constexpr int AnzahlWerkzeugseiten = 13;
inline constexpr int AnzahlBenutzersymbole = 40;

// The fixed row and pages 0..10; the two user pages are filled from the user
// symbols by BenutzerKnoepfe.
std::span<const TWerkzeugknopf> Werkzeugtabelle();
