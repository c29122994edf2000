/*
 * Picks a rest's form and staff position from its simplified note value and its voice role. Whole,
 * half and shorter rests each have their own base line, and an upper or lower voice shifts it.
 */
#include "engraving/Pausenlage.h"

#include "engraving/Fahnenwahl.h"
#include "engraving/Zeilenlage.h"
#include "model/Zeit.h"

namespace {
constexpr int ViertelPause = 17;
constexpr int KuerzesteGlyphe = 21;

int Versatz(TStimmrolle rolle, int oben, int unten) {
    if (rolle == TStimmrolle::Oben) return oben;
    if (rolle == TStimmrolle::Unten) return unten;
    return 0;
}
} // namespace

TPausenlage BestimmePausenlage(int32_t notenwert, TStimmrolle rolle) {
    const int32_t schlicht = SchlichterNotenwert(notenwert);
    // The whole rest's base line is 6; an upper voice's rest moves to 8 and a lower voice's to 2.
    if (schlicht >= Ticks::Ganze) return {TPausenform::Ganze, 0, 6 + Versatz(rolle, 2, -4)};
    if (schlicht == Ticks::Halbe)
        return {TPausenform::Halbe, 0, TZeilenlage::Mittellinie + Versatz(rolle, 4, -2)};
    int glyphe = ViertelPause;
    // Starting from the quarter glyph 17, the loop halves the value until it reaches the
    // simplified one: half a quarter gives 18, a quarter divided by four gives 19. Anything
    // shorter still stops at 21.
    for (int32_t w = Ticks::Viertel; w > schlicht && glyphe < KuerzesteGlyphe; w /= 2)
        ++glyphe;
    return {TPausenform::Glyphe, glyphe, TZeilenlage::Mittellinie + Versatz(rolle, 4, -4)};
}
