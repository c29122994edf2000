/*
 * Draws a hairpin as one path: the open end's top corner, the point on the centre line, then the
 * open end's bottom corner.
 */
#include "engraving/Gabel.h"

void ZeichneGabel(TCanvas& canvas, const TGabel& gabel, int s) {
    if (gabel.X2 <= gabel.X1) return;
    const int spitze = gabel.Oeffnend ? gabel.X1 : gabel.X2;
    const int offen = gabel.Oeffnend ? gabel.X2 : gabel.X1;
    const int halb = s / 2;
    canvas.BewegeZu(offen, gabel.Y - halb);
    canvas.LinieZu(spitze, gabel.Y);
    canvas.LinieZu(offen, gabel.Y + halb);
}
