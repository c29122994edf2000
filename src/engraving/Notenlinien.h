#pragma once
// The five lines of a staff from x1 to x2.
#include "engraving/Canvas.h"
#include "engraving/Zeilenlage.h"

void ZeichneNotenlinien(TCanvas& canvas, const TZeilenlage& lage, int x1, int x2, int stiftbreite);
