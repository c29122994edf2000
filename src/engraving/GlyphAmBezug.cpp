#include "engraving/GlyphAmBezug.h"

#include <algorithm>
#include <cmath>

#include "engraving/Glyphbezug.h"
#include "engraving/MGrafik.h"

void ZeichneAmBezug(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe, int x, int y) {
    const TPixelpunkt bezug = Bezugspunkt(glyphe, maler.GetMasse(), tabelle);
    maler.Zeichne(x - bezug.x, y - bezug.y, glyphe);
}

int KleinerLinienabstand(int s) {
    return std::max(1, static_cast<int>(std::lround(s * KleinFaktor)));
}

int KleineBreite(const TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe) {
    const int s = KleinerLinienabstand(maler.GetNotenlinienabstand());
    return GlyphBreite(glyphe, BerechneGlyphMasse(s, 0, {}), tabelle);
}

// The small mode puts the glyph's box an eighth of the full glyph's height
// plus one pixel below the point given; inside the box the reference point
// lies where it lies at the small staff space.
void ZeichneKleinAmBezug(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe, int x,
                         int y) {
    const int s = maler.GetNotenlinienabstand();
    const int klein = KleinerLinienabstand(s);
    const TPixelpunkt bezug = Bezugspunkt(glyphe, BerechneGlyphMasse(klein, 0, {}), tabelle);
    const int absenkung = GlyphHoehe(glyphe, BerechneGlyphMasse(s, 0, {}), tabelle) / 8 + 1;
    const int modus = maler.GetZeichenMode();
    maler.SetZeichenMode(1);
    maler.Zeichne(x - bezug.x, y - bezug.y - absenkung, glyphe);
    maler.SetZeichenMode(modus);
}
