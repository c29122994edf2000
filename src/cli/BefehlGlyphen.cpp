// velmor-cli glyphs: every glyph number in a labelled grid over a five-line
// staff, each placed on the line it belongs to, with a red mark at its
// reference point, so that a person can check the placement at a glance.
#include <ostream>

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenumgebung.h"
#include "engraving/Glyphbezug.h"
#include "engraving/MGrafik.h"
#include "engraving/UrsprungsSymbole.h"
#include "model/Ausnahmen.h"
#include "platform/qt/FontGlyphBitmaps.h"
#include "platform/qt/Musikschrift.h"
#include "platform/qt/QtZiele.h"

namespace velmor::cli {

namespace {
constexpr int Spalten = 8;
constexpr TFarbe Rot{220, 0, 0};
constexpr TFarbe Grau{150, 150, 150};
constexpr int Schrifthoehe = 13;
constexpr int Klammer = 49;

// Where a glyph's reference point goes on the cell's staff (top line y0,
// staff space s): clefs on their lines, the whole rest under the fourth line,
// flags at the end of a stem from the top (up) or bottom line (down),
// digits as the upper number of a time signature; the rest on the middle line.
int ZielLinie(int g, int y0, int s) {
    switch (g) {
    case 22: case 109: case 132: return y0 + 3 * s;
    case 23: case 15: return y0 + s;
    default: break;
    }
    if (g >= 7 && g <= 10) return y0;
    if (g >= 11 && g <= 14) return y0 + 4 * s;
    if (g >= 113 && g <= 123) return y0 + s;
    return y0 + 2 * s;
}

struct TBlatt {
    int s;
    int zellenbreite;
    int zellenhoehe;
    int kopfhoehe;
};

TBlatt Blattmasse(int s) {
    const int kopf = 2 * Schrifthoehe + 6;
    return {s, std::max(16 * s, 150), kopf + 14 * s, kopf};
}

void ZeichneZelle(TMGrafik& maler, TQtCanvas& canvas, const TUrsprungsSymbole& tabelle, const TBlatt& blatt,
                  int g, int x0, int zelleOben) {
    const int s = blatt.s;
    canvas.SetzeStift(1, Grau);
    canvas.BewegeZu(x0, zelleOben);
    canvas.LinieZu(x0 + blatt.zellenbreite - 1, zelleOben);
    canvas.SetzeSchrift("DejaVu Sans", Schrifthoehe, true);
    canvas.SetzeStift(1, Schwarz);
    canvas.TextAus(x0 + 4, zelleOben + 2, std::to_string(g));
    canvas.SetzeSchrift("DejaVu Sans", Schrifthoehe, false);
    canvas.TextAus(x0 + 4, zelleOben + 3 + Schrifthoehe, tabelle.GetName(g));

    const int y0 = zelleOben + blatt.kopfhoehe + 5 * s;
    canvas.SetzeStift(maler.GetLinienbreite(), Schwarz);
    for (int linie = 0; linie < 5; ++linie) {
        canvas.BewegeZu(x0 + s, y0 + linie * s);
        canvas.LinieZu(x0 + blatt.zellenbreite - s, y0 + linie * s);
    }
    const int zx = x0 + 4 * s;
    const int zy = ZielLinie(g, y0, s);
    if (g >= 7 && g <= 14) {
        canvas.BewegeZu(zx, zy);
        canvas.LinieZu(zx, g <= 10 ? zy + 7 * s / 2 : zy - 7 * s / 2);
    }
    const TPixelpunkt bezug = Bezugspunkt(g, maler.GetMasse(), tabelle);
    if (g == Klammer)
        maler.ZeichneGestaucht(zx, y0, 4 * s, g); // a bracket spans the staff it groups
    else
        maler.Zeichne(zx - bezug.x, zy - bezug.y, g);
    canvas.SetzeStift(1, Rot);
    canvas.BewegeZu(zx - s, zy);
    canvas.LinieZu(zx - s / 2, zy);
}
} // namespace

int BefehlGlyphen(const std::vector<std::string>& argumente, std::ostream& aus) {
    const TArgumente args(argumente, {"-o", "--staff-space", "--from", "--to"}, {"--bitmaps"});
    if (!args.Positionen().empty())
        throw Bedienfehler("unexpected argument '" + args.Positionen().front() + "'");
    const auto ziel = args.Wert("-o");
    if (!ziel) throw Bedienfehler("-o OUT.png is required");
    const QString datei = QString::fromStdString(*ziel);
    if (!datei.endsWith(".png", Qt::CaseInsensitive) && !datei.endsWith(".bmp", Qt::CaseInsensitive))
        throw Bedienfehler("-o takes a .png or .bmp file, not '" + *ziel + "'");
    const int s = args.Zahl("--staff-space", 7, 3, 40);
    const int von = args.Zahl("--from", 1, 1, TUrsprungsSymbole::AnzahlGlyphen);
    const int bis = args.Zahl("--to", TUrsprungsSymbole::AnzahlGlyphen, von, TUrsprungsSymbole::AnzahlGlyphen);
    TZeichenumgebung umgebung("glyphs", args.Hat("--bitmaps"));
    const TUrsprungsSymbole& tabelle = umgebung.Tabelle();
    const TMusikschrift& musikschrift = umgebung.Musikschrift();
    const TFontGlyphBitmaps& bitmaps = umgebung.Bitmaps();

    const TBlatt blatt = Blattmasse(s);
    const int anzahl = bis - von + 1;
    const int zeilen = (anzahl + Spalten - 1) / Spalten;
    TBildCanvas canvas(Spalten * blatt.zellenbreite, zeilen * blatt.zellenhoehe, &musikschrift);
    TMGrafik maler(tabelle, &bitmaps);
    maler.SetCanvas(&canvas);
    maler.initGroesseUndText(s, "DejaVu Sans", 1, "DejaVu Sans");
    for (int g = von; g <= bis; ++g) {
        const int spalte = (g - von) % Spalten;
        const int zeile = (g - von) / Spalten;
        ZeichneZelle(maler, canvas, tabelle, blatt, g, spalte * blatt.zellenbreite, zeile * blatt.zellenhoehe);
    }
    if (!canvas.Speichere(datei)) throw ESonstigeException("cannot write '" + *ziel + "'");
    aus << "wrote " << *ziel << "\n";
    return 0;
}

} // namespace velmor::cli
