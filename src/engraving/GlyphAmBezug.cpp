#include "engraving/GlyphAmBezug.h"

#include "engraving/Glyphbezug.h"
#include "engraving/MGrafik.h"

void ZeichneAmBezug(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int glyphe, int x, int y) {
    const TPixelpunkt bezug = Bezugspunkt(glyphe, maler.GetMasse(), tabelle);
    maler.Zeichne(x - bezug.x, y - bezug.y, glyphe);
}
