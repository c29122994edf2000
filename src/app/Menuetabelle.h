#pragma once
// The menu bar as a table: the menus in order, their items and submenus, with
// the built-in German captions, the shortcuts and the command of each item.
#include <span>

#include "app/Befehle.h"

struct TMenuePunkt {
    int Ebene;                // 0 menu of the bar, 1 its items, 2 items of a submenu
    const char* Text;         // "-" is a separator
    const char* Kuerzel = ""; // as QKeySequence writes it
    TBefehl Befehl = TBefehl::Keiner;
    int Index = 0;                // recent file 0..7
    // The switch the item shows: changed by a TBefehl::Schalter item, only
    // shown by a TBefehl::Keiner one (the switch has no effect yet).
    TSchalter Schalter = nullptr;
};

std::span<const TMenuePunkt> Menuetabelle();
