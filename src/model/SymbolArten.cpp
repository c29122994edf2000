/*
 * Answers facts about symbol kind bytes from fixed ranges and sets of codes. No function here
 * holds state. GetKategorie is the main table. HatLaenge builds on it, after first handling a few
 * kinds that the table does not cover.
 */
#include "model/SymbolArten.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Both bounds are inclusive.
bool Zwischen(uint8_t art, int von, int bis) {
    return art >= von && art <= bis;
}

bool EinerVon(uint8_t art, std::initializer_list<int> arten) {
    return std::find(arten.begin(), arten.end(), art) != arten.end();
}

} // namespace

// The first test that matches decides the category. For example, Fermate 44 gives 20 and Crescendo
// 19 gives 5. Text 28, or any unlisted byte such as 0, falls through to 3.
int GetKategorie(uint8_t art) {
    if (art == 24) return 0;
    if (Zwischen(art, 1, 4) || Zwischen(art, 116, 123) || EinerVon(art, {156, 157})) return 1;
    if (Zwischen(art, 5, 18) || art == 135) return 2;
    if (art == 23) return 4;
    if (Zwischen(art, 19, 22)) return 5;
    if (EinerVon(art, {25, 26, 27, 57})) return 6;
    if (art == 32) return 7;
    if (EinerVon(art, {34, 36})) return 8;
    if (EinerVon(art, {30, 31})) return 9;
    if (art == 50) return 10;
    if (EinerVon(art, {59, 60})) return 11;
    if (art == 39) return 12;
    if (EinerVon(art, {41, 146})) return 13;
    if (EinerVon(art, {42, 147})) return 14;
    if (EinerVon(art, {53, 54})) return 15;
    if (EinerVon(art, {51, 52})) return 16;
    if (art == 61) return 17;
    if (EinerVon(art, {38, 40, 134}) || Zwischen(art, 112, 115)) return 18;
    if (art == 103) return 19;
    if (EinerVon(art, {44, 45}) || Zwischen(art, 127, 133)) return 20;
    if (art == 138) return 21;
    if (Zwischen(art, 46, 49) || Zwischen(art, 62, 101) || art == 139) return 22;
    if (EinerVon(art, {160, 161})) return 23;
    return 3;
}

// Segno2 33 lies in 30..36 and is global; 37 matches none of the tests and is not.
bool IstGlobaleArt(uint8_t art) {
    return EinerVon(art, {25, 28, 41, 42, 141, 146, 147}) || Zwischen(art, 30, 36) ||
           Zwischen(art, 58, 61) || Zwischen(art, 127, 134);
}

bool IstTaktstrichArt(uint8_t art) {
    return EinerVon(art, {41, 42, 59, 60, 146, 147});
}

// Crescendo and Accel start positive, while Decrescendo, Rit and PocoRit start negative.
int32_t StartWert(uint8_t art) {
    switch (art) {
    case Symbolart::Crescendo: return 2;
    case Symbolart::Decrescendo: return -2;
    case Symbolart::Fermate:
    case Symbolart::Fermate2: return 100;
    case Symbolart::Arpeggio: return 5;
    case Symbolart::Rit: return -60;
    case Symbolart::Accel: return 40;
    case Symbolart::PocoRit: return -18;
    case Symbolart::PocoAccel: return 8;
    default: return 0;
    }
}

// The fermatas are in category 20, so they must be excluded before the category test. Linie 108
// and the two brackets 110 and 111 fall into category 3 and are therefore named explicitly. Rit
// 127 (category 20) has a length.
bool HatLaenge(uint8_t art) {
    if (art == Symbolart::Fermate || art == Symbolart::Fermate2) return false;
    if (EinerVon(art, {Symbolart::Linie, Symbolart::KlammerUnten, Symbolart::KlammerOben}))
        return true;
    return EinerVon(static_cast<uint8_t>(GetKategorie(art)), {4, 5, 6, 12, 18, 20});
}

// The ornament set 62..101 maps to 1..40. The kinds outside it follow in a fixed order: 46 gives
// 41, 47 gives 42, LangerTriller 39 and Triller 48 give 43, Pralltriller 139 gives 44, and Mordent
// 49 gives 45.
int VerzierungsIndex(uint8_t art) {
    if (Zwischen(art, Symbolart::VerzierungErste, Symbolart::VerzierungLetzte))
        return art - Symbolart::VerzierungErste + 1;
    switch (art) {
    case 46: return 41;
    case 47: return 42;
    case Symbolart::LangerTriller:
    case Symbolart::Triller: return 43;
    case Symbolart::Pralltriller: return 44;
    case Symbolart::Mordent: return 45;
    default: return 0;
    }
}
