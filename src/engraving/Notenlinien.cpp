/*
 * Draws the staff lines with one pen, taking every second position from the lowest to the top
 * line, each as a stroke from x1 to x2.
 */
#include "engraving/Notenlinien.h"

void ZeichneNotenlinien(TCanvas& canvas, const TZeilenlage& lage, int x1, int x2, int stiftbreite) {
    canvas.SetzeStift(stiftbreite, Schwarz);
    for (int p = TZeilenlage::UntersteLinie; p <= TZeilenlage::ObersteLinie; p += 2) {
        canvas.BewegeZu(x1, lage.Y(p));
        canvas.LinieZu(x2, lage.Y(p));
    }
}
