/*
 * Draws a tuplet number centred between X1 and X2 and, when asked, a bracket broken around the
 * number, and maps the user's bracket choice to whether a bracket, or nothing at all, is drawn.
 */
#include "engraving/Tuplettklammer.h"

#include <string>

#include "engraving/MGrafik.h"
#include "engraving/Textbreite.h"

// The number stands two spaces high in a gap of the bracket; the hooks are
// half a space long.
void ZeichneTuplett(TMGrafik& maler, const TTuplettlage& lage) {
    TCanvas* canvas = maler.GetCanvas();
    if (!canvas) return;
    const int s = maler.GetNotenlinienabstand();
    const std::string zahl = std::to_string(lage.Zahl);
    const int hoehe = 2 * s;
    const int breite = GeschaetzteBreite(zahl, hoehe);
    // The number is centred horizontally on the span's middle and vertically on Y, using the
    // estimated text width.
    const int mitte = (lage.X1 + lage.X2) / 2;
    maler.ZeichneText(mitte - breite / 2, lage.Y - hoehe / 2, zahl, false,
                      hoehe - maler.GetTexthoehe2());
    if (!lage.Klammer) return;
    // Hooks point towards the notes: downwards when the group is above them.
    const int haken = lage.Oben ? s / 2 : -s / 2;
    // The bracket leaves half the number's width plus half a space free on each side of the
    // middle.
    const int luecke = breite / 2 + s / 2;
    canvas->SetzeStift(maler.GetLinienbreite(), Schwarz);
    canvas->BewegeZu(lage.X1, lage.Y + haken);
    canvas->LinieZu(lage.X1, lage.Y);
    canvas->LinieZu(mitte - luecke, lage.Y);
    canvas->BewegeZu(mitte + luecke, lage.Y);
    canvas->LinieZu(lage.X2, lage.Y);
    canvas->LinieZu(lage.X2, lage.Y + haken);
}

// Automatic, like any value other than the two named ones, brackets only notes not joined by one
// beam.
std::optional<bool> Tuplettklammer(int wunsch, bool einBalken) {
    switch (wunsch) {
    case TuplettklammerGezeigt:
        return true;
    case TuplettklammerVerborgen:
        return std::nullopt;
    default:
        return !einBalken;
    }
}
