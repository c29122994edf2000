/*
 * Maps an articulation byte to the glyph of its mark above or below the head and draws it at a set
 * distance from the head. It answers the mark's outer edge so that the chord's extent can include
 * it.
 */
#include "engraving/Artikulation.h"

#include <cstdlib>

#include "engraving/GlyphAmBezug.h"
#include "engraving/MGrafik.h"

namespace {
struct TMarke {
    int oben;
    int unten;
};
// Accent and the other symmetric marks have no lower form.
constexpr TMarke Marken[] = {{25, 103}, {26, 26}, {27, 145}, {28, 147}, {29, 30}};
} // namespace

// Bytes are matched against the upper form only, so a byte that equals only a lower form gives 0.
int ArtikulationsGlyphe(int artikulation, bool oben) {
    for (const TMarke& m : Marken)
        if (m.oben == artikulation) return oben ? m.oben : m.unten;
    return 0;
}

int ZeichneArtikulation(TMGrafik& maler, const TUrsprungsSymbole& tabelle, int artikulation,
                        bool oben, int x, int yKopf) {
    const int glyphe = ArtikulationsGlyphe(artikulation, oben);
    if (!glyphe) return 0;
    const int s = maler.GetNotenlinienabstand();
    // The mark's centre sits one staff space plus half its height from the head centre. With s =
    // 10 and height 8 the centre is 14 away, and the answered edge is 18 away.
    const int abstand = s + maler.getHoehe(glyphe) / 2;
    const int halbe = std::abs(maler.getHoehe(glyphe)) / 2;
    ZeichneAmBezug(maler, tabelle, glyphe, x, oben ? yKopf - abstand : yKopf + abstand);
    return oben ? yKopf - abstand - halbe : yKopf + abstand + halbe;
}
