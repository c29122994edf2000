/*
 * Derives the chord-symbol text height from the staff space and writes a symbol's parts left to
 * right onto a canvas, growing the answered box by each part's estimated width.
 */
#include "engraving/Akkordsymbolzeichner.h"

#include "engraving/Canvas.h"
#include "engraving/Textbreite.h"

// Two and a half staff spaces, rounded down; s = 10 gives 25.
int Akkordsymbolhoehe(int s) {
    return 2 * s + s / 2;
}

TSymbolBox ZeichneAkkordsymbol(TCanvas& canvas, const TAkkordsymbolTeile& teile, int x, int y,
                               int hoehe, const std::string& schrift) {
    // The raised parts sit on about the height of the main text's small
    // letters.
    const int kleineHoehe = hoehe * 2 / 3;
    // With hoehe 24 the raised parts are 16 high and start 3 pixels above y.
    const int hochY = y - hoehe / 8;
    TSymbolBox box{x, hochY, x, y + hoehe};
    canvas.SetzePinselTransparent(true);
    // Empty parts are skipped and add no width. The box widens by GeschaetzteBreite, not by
    // measured ink.
    const auto schreibe = [&](const std::string& text, int textY, int textHoehe) {
        if (text.empty()) return;
        canvas.SetzeSchrift(schrift, textHoehe, false);
        canvas.TextAus(box.Rechts, textY, text);
        box.Rechts += GeschaetzteBreite(text, textHoehe);
    };
    schreibe(teile.Haupttext, y, hoehe);
    schreibe(teile.Hochtext, hochY, kleineHoehe);
    schreibe(teile.Erweiterung, hochY, kleineHoehe);
    schreibe(teile.Sustext, y, hoehe);
    schreibe(teile.Basstext, y, hoehe);
    return box;
}
