#pragma once
// The sizes the glyph painter derives from the staff space s of its surface
// and its drawing mode, and the box (width, height in pixels) of every glyph's
// bitmap. A negative height means the bitmap reaches upwards from its anchor.
class TUrsprungsSymbole;

struct TGlyphMasse {
    int s = 7;             // staff space in pixels
    int w1 = 0;            // note-head width
    int w2 = 0;            // half-head width
    int w3 = 0;            // wide-head width
    int halsversatz = 0;   // stem offset
    int halslaenge = 0;    // stem length base
};

// Modes: 0 normal, 1 and 2 small notes (grace and cue); other modes keep
// `bisher` unchanged.
TGlyphMasse BerechneGlyphMasse(int s, int modus, const TGlyphMasse& bisher);

int GlyphBreite(int glyphe, const TGlyphMasse& m, const TUrsprungsSymbole& tabelle);
int GlyphHoehe(int glyphe, const TGlyphMasse& m, const TUrsprungsSymbole& tabelle);
