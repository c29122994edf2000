#pragma once
// The commands the main window carries out. Every menu item and tool-bar
// button names one; Keiner marks a command whose function the program does not
// have yet: it stays visible, disabled, with a hint saying so.
#include "platform/SystemEinstellungen.h"

enum class TBefehl {
    Keiner,
    Neu,
    Oeffnen,
    Zuletzt, // recent file; the item's index says which
    Speichern,
    SpeichernUnter,
    Schliessen,
    Beenden,
    Nebeneinander,
    Ueberlappend,
    Info,
    Schalter, // a switch of the settings; the item's member says which
    UebersetzungBearbeiten,
    ZweiterText,
    MidiSchnittstelle,
    Arbeitsansicht, // views of the active score window
    Druckansicht,
    Partituransicht,
    Einzelstimmansicht,
    AnsichtUmschalten, // tool-bar switches between the two views
    StimmeUmschalten,
    Rueckgaengig,
    Notenwertpalette,
};

// A switch of the settings that a checkable item shows and changes.
using TSchalter = bool TOptionen::*;
