/*
 * Sets the syllables of one verse. Each syllable is stripped of its marker, measured, placed under
 * its head and pushed right past its neighbour. It is then drawn with its hyphen or extender and
 * registered as a click box.
 */
#include "engraving/Liedtext.h"

#include <algorithm>

#include "engraving/MGrafik.h"
#include "engraving/Textbreite.h"

int Strophe(uint8_t art) {
    if (art >= 1 && art <= 4) return art;
    if (art >= 116 && art <= 123) return art - 111;
    return 0;
}

// At s = 10 the text height is 22 and the verse pitch 27.
int Liedtexthoehe(int s) {
    return 2 * s + s / 5;
}

int Strophenabstand(int s) {
    return Liedtexthoehe(s) + s / 2;
}

namespace {
struct TGesetzt {
    std::string Text;
    bool Trennung = false; // hyphen to the next syllable
    bool Haltelinie = false;
    int Links = 0, Rechts = 0, Y = 0;
};

TGesetzt Setze(const TSilbe& silbe, const TLiedzeile& zeile) {
    TGesetzt g;
    g.Text = silbe.Text;
    // Only the last character is tested, so at most one marker is stripped, and the width is
    // measured without it.
    if (!g.Text.empty() && g.Text.back() == '-') g.Trennung = true;
    if (!g.Text.empty() && g.Text.back() == '_') g.Haltelinie = true;
    if (g.Trennung || g.Haltelinie) g.Text.pop_back();
    const int breite = GeschaetzteBreite(g.Text, zeile.Hoehe);
    const int mitte = (silbe.KopfLinks + silbe.KopfRechts) / 2;
    // With a head at 100..110 and a width of 30, a centred syllable spans 90..120. With an
    // extender it would start at 100.
    g.Links = (g.Haltelinie ? silbe.KopfLinks : mitte - breite / 2) + silbe.VersatzX;
    g.Rechts = g.Links + breite;
    g.Y = zeile.Y + silbe.VersatzY;
    return g;
}

void Linie(TCanvas& canvas, int x1, int x2, int y, int breite) {
    // A zero or negative length draws nothing, so a dash or extender with no room is dropped.
    if (x2 <= x1) return;
    canvas.SetzeStift(breite, Schwarz);
    canvas.BewegeZu(x1, y);
    canvas.LinieZu(x2, y);
}
} // namespace

void ZeichneLiedzeile(TMGrafik& maler, const std::vector<TSilbe>& silben, const TLiedzeile& zeile,
                      int stimme, TSymbolTrefferliste* treffer) {
    TCanvas* canvas = maler.GetCanvas();
    if (!canvas || silben.empty()) return;
    const int s = maler.GetNotenlinienabstand();
    std::vector<TGesetzt> gesetzt;
    for (const TSilbe& silbe : silben)
        gesetzt.push_back(Setze(silbe, zeile));
    // a syllable never runs into the one before it
    for (size_t i = 1; i < gesetzt.size(); ++i) {
        // Each shift uses the previous syllable after it has been shifted, so a push cascades
        // right along the line. Widths are kept.
        const int mindestens = gesetzt[i - 1].Rechts + s / 2;
        if (gesetzt[i].Links < mindestens) {
            gesetzt[i].Rechts += mindestens - gesetzt[i].Links;
            gesetzt[i].Links = mindestens;
        }
    }
    for (size_t i = 0; i < gesetzt.size(); ++i) {
        const TGesetzt& g = gesetzt[i];
        canvas->SetzeSchrift(zeile.Schrift, zeile.Hoehe, false);
        canvas->SetzePinselTransparent(true);
        canvas->TextAus(g.Links, g.Y, g.Text);
        const int naechste = i + 1 < gesetzt.size() ? gesetzt[i + 1].Links : zeile.XEnde;
        const int mitte = g.Y + zeile.Hoehe / 2;
        if (g.Trennung) {
            // a short dash midway, or right after the syllable when room is short
            const int laenge = std::max(2, s * 2 / 3);
            // At s = 9 the dash is 6 long, and between 120 and 150 it starts at 132. It never
            // starts closer than s/4 to its own syllable.
            const int x = std::max(g.Rechts + s / 4, (g.Rechts + naechste - laenge) / 2);
            Linie(*canvas, x, x + laenge, mitte, std::max(1, maler.GetLinienbreite() - 1));
        }
        if (g.Haltelinie) {
            // to the last head sung on this syllable, at least a space long
            const int grenze = i + 1 < silben.size() ? silben[i + 1].KopfLinks : zeile.XEnde;
            int ende = g.Rechts + s;
            for (const int kopf : zeile.KopfEnden)
                if (kopf < grenze) ende = std::max(ende, kopf);
            Linie(*canvas, g.Rechts + s / 4, std::min(ende, naechste - s / 2),
                  g.Y + zeile.Hoehe * 4 / 5, maler.GetLinienbreite());
        }
        // The recorded box is the shifted one, as drawn.
        if (treffer)
            treffer->Eintragen({{g.Links, g.Y, g.Rechts, g.Y + zeile.Hoehe},
                                silben[i].Symbol,
                                silben[i].Slice,
                                stimme});
    }
    // Restores the normal pen after the thinner dash pen.
    canvas->SetzeStift(maler.GetLinienbreite(), Schwarz);
}
