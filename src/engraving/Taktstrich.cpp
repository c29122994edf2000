/*
 * Draws bar lines as runs of one-pixel vertical lines from the staff top down to yUnten, with
 * stroke widths and gaps scaled from the staff space and the pen width, and repeat dots in the
 * staff's middle spaces. Each kind places its strokes relative to x.
 */
#include "engraving/Taktstrich.h"

#include <algorithm>

#include "engraving/Flaeche.h"

// Half a staff space, at least 3 pixels: s = 10 gives 5, s = 4 gives 3.
int DickerStrich(int s) {
    return std::max(3, s / 2);
}

namespace {
// Draws `breite` adjacent vertical lines rightwards from x, covering x to x + breite - 1.
void Strich(TCanvas& canvas, int x, int breite, int yOben, int yUnten) {
    for (int i = 0; i < breite; ++i) {
        canvas.BewegeZu(x + i, yOben);
        canvas.LinieZu(x + i, yUnten);
    }
}

// x is the dots' centre; the radius is a fifth of a space, at least 1.
void Wiederholungspunkte(TCanvas& canvas, int x, const TZeilenlage& lage) {
    const int radius = std::max(1, lage.S / 5);
    FuelleKreis(canvas, x, lage.Y(5), radius, Schwarz);
    FuelleKreis(canvas, x, lage.Y(3), radius, Schwarz);
}
} // namespace

void ZeichneTaktstrich(TCanvas& canvas, TTaktstrichArt art, int x, const TZeilenlage& lage,
                       int yUnten, int stiftbreite) {
    const int s = lage.S;
    const int dick = DickerStrich(s);
    // Gap between strokes: two fifths of a space, at least 2 pixels.
    const int luecke = std::max(2, 2 * s / 5);
    const int yOben = lage.YOben;
    canvas.SetzeStift(1, Schwarz);
    switch (art) {
    case TTaktstrichArt::Einfach:
        // Starting at x - stiftbreite + 1 makes the stroke end exactly on x.
        Strich(canvas, x - stiftbreite + 1, stiftbreite, yOben, yUnten);
        break;
    case TTaktstrichArt::Doppelt:
        Strich(canvas, x - stiftbreite + 1, stiftbreite, yOben, yUnten);
        Strich(canvas, x - 2 * stiftbreite - luecke + 1, stiftbreite, yOben, yUnten);
        break;
    case TTaktstrichArt::Schluss:
    case TTaktstrichArt::WiederholungEnde:
        // The thick stroke ends at x and the thin one stands a gap to its left. Example s = 10,
        // stiftbreite 1, x = 100: dick 5, luecke 4, thick covers 96..100, thin stands at 91.
        Strich(canvas, x - dick + 1, dick, yOben, yUnten);
        Strich(canvas, x - dick - luecke - stiftbreite + 1, stiftbreite, yOben, yUnten);
        if (art == TTaktstrichArt::WiederholungEnde)
            Wiederholungspunkte(canvas, x - dick - 2 * luecke - stiftbreite - s / 5, lage);
        break;
    case TTaktstrichArt::WiederholungAnfang:
        Strich(canvas, x, dick, yOben, yUnten);
        Strich(canvas, x + dick + luecke, stiftbreite, yOben, yUnten);
        Wiederholungspunkte(canvas, x + dick + 2 * luecke + stiftbreite + s / 5, lage);
        break;
    case TTaktstrichArt::WiederholungBeide:
        // Both repeats: the thick stroke is centred on x, with a thin stroke and dots on each
        // side.
        Strich(canvas, x - dick / 2, dick, yOben, yUnten);
        Strich(canvas, x - dick / 2 - luecke - stiftbreite, stiftbreite, yOben, yUnten);
        Strich(canvas, x + dick - dick / 2 + luecke, stiftbreite, yOben, yUnten);
        Wiederholungspunkte(canvas, x - dick / 2 - 2 * luecke - stiftbreite - s / 5, lage);
        Wiederholungspunkte(canvas, x + dick + 2 * luecke + stiftbreite + s / 5, lage);
        break;
    }
}
