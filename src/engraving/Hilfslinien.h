#pragma once
// Ledger lines: the lines a head outside the staff needs between it and the
// staff, each a little wider than the heads that need it.
#include <vector>

#include "engraving/Canvas.h"
#include "engraving/Zeilenlage.h"

// The ledger-line positions a head at `position` needs (none inside the staff).
std::vector<int> Hilfslinienpositionen(int position);

struct THilfslinienKopf {
    int Position;
    int Links; // head box, pixels
    int Rechts;
};

// Draws the ledger lines the heads of one chord need; each line spans the
// heads at or beyond it, reaching s/3 past them on both sides.
void ZeichneHilfslinien(TCanvas& canvas, const TZeilenlage& lage,
                        const std::vector<THilfslinienKopf>& koepfe, int stiftbreite);
