/*
 * Draws two kinds of cursor as two-pixel-wide vertical lines on the canvas and takes them away
 * again. Before drawing, each cursor saves the page pixels under it into its static store, shared
 * by all page boxes; removal paints the line white and then either puts those pixels back or, for
 * the input cursor, redraws the five staff lines when the save is stale. Most drawing steps end by
 * setting the pen back to black at the box's pen width, since the canvas pen is state that later
 * drawing relies on.
 */
#include "engraving/Nbox.h"

#include "engraving/Flaeche.h"

// Re-applying the spacing is what sets font and pen on the newly attached canvas.
void TNbox::SetCanvas(TCanvas* canvas) {
    canvas_ = canvas;
    SymbolRechtecke.canvas = canvas;
    GruppenRechtecke.canvas = canvas;
    setNotenlinienabstand(s_);
}

void TNbox::setNotenlinienabstand(int s) {
    s_ = s;
    // The pen grows with the spacing: s = 7 gives 1, s = 20 gives 3.
    stiftbreite_ = s / 10 + 1;
    SymbolRechtecke.setNotenlinienabstand(s);
    GruppenRechtecke.setNotenlinienabstand(s);
    if (!canvas_) return;
    canvas_->SetzeSchrift("Arial", 2 * s + 4, true);
    canvas_->SetzeStift(stiftbreite_, Schwarz);
}

void TNbox::EntferneAlleKlickRechtecke() {
    SymbolRechtecke.EntferneSymbolRechtecke();
    GruppenRechtecke.EntferneSymbolRechtecke();
}

void TNbox::Doppellinie(int x, int y1, int y2, TFarbe farbe) {
    canvas_->SetzeStift(1, farbe);
    for (const int spalte : {x, x - 1}) {
        canvas_->BewegeZu(spalte, y1);
        canvas_->LinieZu(spalte, y2);
    }
}

// The pixels under a cursor are kept unless a cursor is already drawn there:
// saving then would keep the cursor itself as the page.
void TNbox::SichereUnter(TCursorspeicher& c, int x, int y, int breite, int hoehe) {
    // A cursor-coloured pixel at the spot with a save already made means the old save is kept as
    // it is.
    if (IstCursorfarbe(canvas_->GetPixel(x, y)) && !c.Hintergrund.IstLeer()) return;
    // The saved area starts a pen width left of x and two spaces above y, so it covers the line
    // drawn from y − s.
    c.SpeicherX = x - stiftbreite_;
    c.SpeicherY = y - 2 * s_;
    c.Hintergrund = SichereFlaeche(*canvas_, c.SpeicherX, c.SpeicherY, breite, hoehe);
}

bool TNbox::HintergrundZeigtCursor(const TBitmap& hintergrund) const {
    for (int y = 0; y < hintergrund.GetHoehe(); ++y)
        for (int x = 0; x < hintergrund.GetBreite(); ++x)
            if (IstCursorfarbe(hintergrund.GetPixel(x, y))) return true;
    return false;
}

void TNbox::ZeichneCursor(int x, int y, int zeile, int modus) {
    if (!canvas_ || cursorAusgesetzt_ || x < 0 || y < 0) return;
    TCursorspeicher& c = eingabeCursor_;
    // With the area starting at y − 2s, a height of 8 spaces reaches y + 6s and so covers the line
    // down to y + 5s.
    SichereUnter(c, x, y, 2 * stiftbreite_, 8 * s_);
    c.X = x;
    c.Y = y;
    c.Zeile = zeile;
    c.Modus = modus;
    c.Gezeichnet = true;
    // Doppellinie sets its own thin pen, hence the pen reset after it.
    Doppellinie(x, y - s_, y + 5 * s_, modus == 0 ? Cursorblau : Cursormagenta);
    canvas_->SetzeStift(stiftbreite_, Schwarz);
}

void TNbox::ZeichneCursorOnly() {
    const TCursorspeicher& c = eingabeCursor_;
    if (c.X >= 0 && c.Y >= 0) ZeichneCursor(c.X, c.Y, c.Zeile, c.Modus);
}

void TNbox::EntferneCursor() {
    TCursorspeicher& c = eingabeCursor_;
    if (!canvas_ || !c.Gezeichnet) return;
    Doppellinie(c.X, c.Y - s_, c.Y + 5 * s_, Weiss);
    canvas_->SetzeStift(stiftbreite_, Schwarz);
    // If the page was redrawn, or the saved pixels themselves hold cursor colour, restoring them
    // would bring back old content; instead the three columns around the line get the five staff
    // lines drawn again from y.
    if (neuGezeichnet_ || HintergrundZeigtCursor(c.Hintergrund))
        ZeichneZeilen(c.X - 1, c.X + 1, s_, 5, c.Y);
    else
        StelleFlaecheWieder(*canvas_, c.SpeicherX, c.SpeicherY, c.Hintergrund);
    c.Gezeichnet = false;
    neuGezeichnet_ = false;
}

void TNbox::LoescheCursorSpeicher() {
    // X and Y go back to −1, so ZeichneCursorOnly draws nothing until a new position is set.
    eingabeCursor_ = {};
}

void TNbox::ZeichnePlayCursor(int x, int y, int unten) {
    if (!canvas_ || x < 0 || y < 0) return;
    TCursorspeicher& c = playCursor_;
    // The height reaches from y − 2s down to unten + 2s + 4, clear of the line's end at unten + s.
    SichereUnter(c, x, y, 2 * stiftbreite_, unten + 4 * s_ - y + 4);
    c.X = x;
    c.Y = y;
    c.Gezeichnet = true;
    Doppellinie(x, y - s_, unten + s_, Cursorblau);
    canvas_->SetzeStift(stiftbreite_, Schwarz);
}

void TNbox::EntfernePlayCursor() {
    TCursorspeicher& c = playCursor_;
    if (!canvas_ || !c.Gezeichnet) return;
    // Unlike the input cursor, the play cursor always puts back its saved pixels.
    StelleFlaecheWieder(*canvas_, c.SpeicherX, c.SpeicherY, c.Hintergrund);
    c.Gezeichnet = false;
}

void TNbox::ClearPaper() {
    // The box's width and height are inclusive coordinates, hence the − 1.
    ClearRechteck(0, 0, breite_ - 1, hoehe_ - 1);
}

void TNbox::ClearRechteck(int x1, int y1, int x2, int y2) {
    if (!canvas_) return;
    FuelleFlaeche(*canvas_, x1, y1, x2, y2, Weiss);
    canvas_->SetzeStift(stiftbreite_, Schwarz);
}

void TNbox::ZeichneZeilen(int x1, int x2, int s, int anzahl, int y) {
    if (!canvas_) return;
    canvas_->SetzeStift(stiftbreite_, Schwarz);
    for (int linie = 0; linie < anzahl; ++linie) {
        canvas_->BewegeZu(x1, y + linie * s);
        canvas_->LinieZu(x2, y + linie * s);
    }
}
