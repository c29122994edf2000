/*
 * Draws the left end of a system from its rows, which must run top to bottom: a line joining the
 * first row's top to the last row's bottom when there are two or more rows, then a bracket for
 * each run of consecutive rows sharing a positive block number, then the row labels to the left of
 * those brackets, then the first row's bar numbers. Blockspannen groups the rows anew on each
 * call. Klammerplatz uses that grouping to reserve two staff spaces whenever any group spans more
 * than one row, and ZeichneSystemanfang uses the same value to place the labels.
 */
#include "engraving/Systemanfang.h"

#include <string>

#include "engraving/Klammerform.h"
#include "engraving/MGrafik.h"
#include "engraving/Textbreite.h"

namespace {
struct TBlockspanne {
    size_t Erste = 0, Letzte = 0; // rows of the block
};

// Consecutive rows of one block; rows without a block stand alone.
std::vector<TBlockspanne> Blockspannen(const std::vector<TZeilenInhalt>& zeilen) {
    std::vector<TBlockspanne> spannen;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        // A row joins the current span only when its block is positive and matches the block of
        // the span's last row. For example, blocks 0, 2, 2, 3 give the spans {0,0}, {1,2} and
        // {3,3}, and two neighbouring rows with block 0 stay separate.
        if (!spannen.empty() && zeilen[i].Block > 0 &&
            zeilen[spannen.back().Letzte].Block == zeilen[i].Block)
            spannen.back().Letzte = i;
        else
            spannen.push_back({i, i});
    }
    return spannen;
}

bool HatKlammer(const TBlockspanne& b) {
    // A span of one row gets no bracket, even when its block is positive.
    return b.Letzte > b.Erste;
}

void Zeichne(TCanvas& canvas, const std::vector<TStrich>& striche) {
    for (const TStrich& s : striche) {
        canvas.SetzeStift(s.Breite, Schwarz);
        canvas.BewegeZu(s.X1, s.Y1);
        canvas.LinieZu(s.X2, s.Y2);
    }
}

void ZeichneKlammern(TCanvas& canvas, const std::vector<TZeilenInhalt>& zeilen, int s) {
    for (const TBlockspanne& b : Blockspannen(zeilen)) {
        if (!HatKlammer(b)) continue;
        const TZeilenInhalt& oben = zeilen[b.Erste];
        const int yOben = oben.Lage.YOben, yUnten = zeilen[b.Letzte].Lage.YUnten();
        // The top row's Akkolade chooses the shape. A brace starts half a space left of the
        // staves. A corner bracket starts a full space left and reaches half a space past the
        // block at its top and at its bottom.
        if (oben.Akkolade)
            Zeichne(canvas, GeschweifteKlammer(oben.XAnfang - s / 2, yOben, yUnten, s));
        else
            Zeichne(canvas, Eckklammer(oben.XAnfang - s, yOben - s / 2, yUnten + s / 2, s));
    }
}

// Labels end a space left of the brackets, centred on their staff; a label
// that would run off the page starts at its edge instead.
void ZeichneBeschriftungen(TMGrafik& maler, const std::vector<TZeilenInhalt>& zeilen,
                           int rechts) {
    const int s = maler.GetNotenlinienabstand();
    const int hoehe = maler.GetTexthoehe2();
    for (const TZeilenInhalt& zeile : zeilen) {
        if (zeile.Beschriftung.empty()) continue;
        const int mitte = (zeile.Lage.YOben + zeile.Lage.YUnten()) / 2;
        // The label is right-aligned to `rechts`, but it never starts before half a space. For
        // example, with s = 7, rechts = 100 and an estimated width of 120, the start is max(3,
        // -20) = 3.
        const int x = std::max(s / 2, rechts - GeschaetzteBreite(zeile.Beschriftung, hoehe));
        maler.ZeichneText(x, mitte - hoehe / 2, zeile.Beschriftung);
    }
}
} // namespace

int Klammerplatz(const std::vector<TZeilenInhalt>& zeilen) {
    if (zeilen.empty()) return 0;
    const int s = zeilen.front().Lage.S;
    for (const TBlockspanne& b : Blockspannen(zeilen))
        if (HatKlammer(b)) return 2 * s;
    return 0;
}

void ZeichneSystemanfang(TMGrafik& maler, const std::vector<TZeilenInhalt>& zeilen) {
    TCanvas* canvas = maler.GetCanvas();
    if (!canvas || zeilen.empty()) return;
    const int s = zeilen.front().Lage.S;
    if (zeilen.size() >= 2) {
        canvas->SetzeStift(maler.GetLinienbreite(), Schwarz);
        canvas->BewegeZu(zeilen.front().XAnfang, zeilen.front().Lage.YOben);
        canvas->LinieZu(zeilen.front().XAnfang, zeilen.back().Lage.YUnten());
    }
    ZeichneKlammern(*canvas, zeilen, s);
    // Zeichne leaves the pen at the width of the last bracket stroke, so the pen is set back to
    // the line width before the text is drawn.
    canvas->SetzeStift(maler.GetLinienbreite(), Schwarz);
    // The labels end one space to the left of the bracket room. That room is 0 when no block has a
    // bracket.
    ZeichneBeschriftungen(maler, zeilen, zeilen.front().XAnfang - Klammerplatz(zeilen) - s);
    ZeichneTaktnummern(maler, zeilen.front());
}

// Bar numbers stand two spaces high, two spaces above the top staff: clear
// of the bracket's hook at a system's start.
void ZeichneTaktnummern(TMGrafik& maler, const TZeilenInhalt& zeile) {
    const int s = zeile.Lage.S;
    const int hoehe = 2 * s;
    for (const TTaktnummer& nummer : zeile.Taktnummern)
        maler.ZeichneText(nummer.X, zeile.Lage.YOben - 2 * s - hoehe, std::to_string(nummer.Nummer),
                          false, hoehe - maler.GetTexthoehe2());
}
