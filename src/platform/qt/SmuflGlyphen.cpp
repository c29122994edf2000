/*
 * Maps the program's glyph numbers to SMuFL glyph names and code points, together with a width
 * factor and a stretch flag. The rows of a plain table go into a map, and then code adds the
 * time-signature digits, the plus sign and three special entries. The map is built once, on the
 * first lookup, and each lookup returns a copy of the entry or nothing.
 */
#include "platform/qt/SmuflGlyphen.h"

#include <map>

namespace {
// One row of the plain table: a glyph number and the single SMuFL glyph that draws it, with no
// offset, width factor 1 and no stretching.
struct TZeile {
    int glyphe;
    const char* name;
    char32_t codepoint;
};

// Glyph numbers are not contiguous, and several numbers share one SMuFL glyph (3 and 39 both give
// noteheadBlack, 5 and 158 accidentalSharp); numbers that appear nowhere make SmuflFuerGlyphe
// return nothing.
constexpr TZeile Einfache[] = {
    {1, "noteheadWhole", 0xE0A2}, {2, "noteheadHalf", 0xE0A3}, {3, "noteheadBlack", 0xE0A4},
    {4, "accidentalFlat", 0xE260}, {5, "accidentalSharp", 0xE262}, {6, "accidentalNatural", 0xE261},
    {7, "flag8thUp", 0xE240}, {8, "flag16thUp", 0xE242}, {9, "flag32ndUp", 0xE244},
    {10, "flag64thUp", 0xE246}, {11, "flag8thDown", 0xE241}, {12, "flag16thDown", 0xE243},
    {13, "flag32ndDown", 0xE245}, {14, "flag64thDown", 0xE247}, {15, "restWhole", 0xE4E3},
    {17, "restQuarter", 0xE4E5}, {18, "rest8th", 0xE4E6}, {19, "rest16th", 0xE4E7},
    {20, "rest32nd", 0xE4E8}, {21, "rest64th", 0xE4E9}, {22, "gClef", 0xE050}, {23, "fClef", 0xE062},
    {24, "cClef", 0xE05C}, {25, "articStaccatissimoAbove", 0xE4A6}, {26, "articAccentAbove", 0xE4A0},
    {27, "articStaccatoAbove", 0xE4A2}, {28, "articTenutoAbove", 0xE4A4},
    {29, "articMarcatoAbove", 0xE4AC}, {30, "articMarcatoBelow", 0xE4AD}, {31, "fermataAbove", 0xE4C0},
    {32, "ornamentMordent", 0xE56D}, {33, "ornamentTurn", 0xE567}, {34, "ornamentTrill", 0xE566},
    {35, "ornamentShortTrill", 0xE56C}, {36, "timeSigCutCommon", 0xE08B}, {37, "segno", 0xE047},
    {38, "coda", 0xE048}, {39, "noteheadBlack", 0xE0A4},
    {40, "noteheadHalf", 0xE0A3}, {42, "accidentalDoubleSharp", 0xE263},
    {43, "timeSigCommon", 0xE08A}, {44, "wiggleTrill", 0xEAA4}, {45, "keyboardPedalPed", 0xE650},
    {46, "keyboardPedalUp", 0xE655}, {47, "ottavaAlta", 0xE511}, {48, "ottavaBassa", 0xE512},
    {50, "repeat1Bar", 0xE500}, {51, "repeat2Bars", 0xE501}, {52, "brassFallSmoothShort", 0xE5DA},
    {53, "brassLiftSmoothShort", 0xE5EC}, {54, "brassScoop", 0xE5D0}, {55, "brassDoitShort", 0xE5D4},
    {56, "brassFallLipShort", 0xE5D7}, {58, "noteheadXBlack", 0xE0A9},
    {99, "noteheadDiamondBlack", 0xE0DB}, {100, "noteheadTriangleUpBlack", 0xE0BE},
    {101, "noteheadSquareBlack", 0xE0B9}, {102, "wiggleWavy", 0xEAB5},
    {103, "articStaccatissimoBelow", 0xE4A7}, {104, "noteheadCircleX", 0xE0B3},
    {106, "segnoSerpent1", 0xE04A}, {107, "noteheadSlashHorizontalEnds", 0xE101},
    {108, "noteheadDiamondWhite", 0xE0DD}, {109, "gClef8vb", 0xE052}, {110, "fermataShortAbove", 0xE4C4},
    {111, "fermataLongAbove", 0xE4C6}, {112, "noteheadTriangleDownBlack", 0xE0C7},
    {124, "quindicesimaAlta", 0xE515}, {125, "quindicesimaBassa", 0xE516},
    {126, "breathMarkComma", 0xE4CE}, {127, "caesura", 0xE4D1}, {128, "dynamicPiano", 0xE520},
    {129, "dynamicForte", 0xE522}, {130, "dynamicMezzo", 0xE521}, {131, "dynamicSforzando", 0xE524},
    {132, "gClef8va", 0xE053}, {133, "augmentationDot", 0xE1E7}, {134, "restDoubleWhole", 0xE4E2},
    {135, "ornamentTurnInverted", 0xE568}, {136, "stringsUpBow", 0xE612}, {137, "stringsDownBow", 0xE610},
    {138, "fermataBelow", 0xE4C1}, {139, "tremolo1", 0xE220}, {140, "tremolo2", 0xE221},
    {141, "tremolo3", 0xE222}, {142, "tremolo4", 0xE223}, {143, "accidentalDoubleFlat", 0xE264},
    {144, "accidentalQuarterToneSharpStein", 0xE282}, {145, "articStaccatoBelow", 0xE4A3},
    {146, "articAccentStaccatoAbove", 0xE4B0}, {147, "articTenutoBelow", 0xE4A5},
    {148, "dynamicRinforzando", 0xE523}, {149, "arpeggiatoUp", 0xE634}, {150, "arpeggiatoDown", 0xE635},
    {151, "dynamicCrescendoHairpin", 0xE53E}, {152, "dynamicDiminuendoHairpin", 0xE53F},
    {153, "repeatDots", 0xE043}, {154, "dalSegno", 0xE045}, {155, "daCapo", 0xE046},
    {156, "codaSquare", 0xE049}, {157, "dynamicFF", 0xE52F}, {158, "accidentalSharp", 0xE262},
    {159, "dynamicPP", 0xE52B}, {160, "dynamicMF", 0xE52D}, {161, "accidentalFlat", 0xE260},
    {162, "graceNoteAcciaccaturaStemUp", 0xE560}, {163, "graceNoteAppoggiaturaStemUp", 0xE562},
    {164, "pluckedSnapPizzicatoAbove", 0xE631}, {165, "stringsHarmonic", 0xE614},
};

constexpr const char* Ziffernnamen[] = {"timeSig0", "timeSig1", "timeSig2", "timeSig3", "timeSig4",
                                        "timeSig5", "timeSig6", "timeSig7", "timeSig8", "timeSig9"};
// A digit drawn with this factor takes three quarters of its normal width.
constexpr double Ziffernbreite = 0.75;

std::map<int, TSmuflGlyphe> BaueTabelle() {
    std::map<int, TSmuflGlyphe> tabelle;
    // Each plain row becomes a one-part glyph; if a number appeared twice, the later row would
    // overwrite the earlier one.
    for (const TZeile& z : Einfache) tabelle[z.glyphe] = {{{z.name, z.codepoint}}};
    // Digits take glyph numbers 113 to 122 and code points counting up from 0xE080: digit 3
    // becomes glyph 116, timeSig3, 0xE083.
    for (int ziffer = 0; ziffer <= 9; ++ziffer)
        tabelle[113 + ziffer] = {{{Ziffernnamen[ziffer], static_cast<char32_t>(0xE080 + ziffer)}}, Ziffernbreite};
    tabelle[123] = {{{"timeSigPlus", 0xE08C}}, Ziffernbreite};
    // These are assigned after the loop, so they replace any plain row with the same number. Glyph
    // 41 is two augmentation dots, the second 0.6 staff spaces to the right of the first.
    tabelle[41] = {{{"augmentationDot", 0xE1E7, 0}, {"augmentationDot", 0xE1E7, 0.6}}};
    // Two eighth-note symbols, the second 2.2 staff spaces to the right.
    tabelle[105] = {{{"metNote8thUp", 0xECA7, 0}, {"metNote8thUp", 0xECA7, 2.2}}};
    // Only the bracket is stretched to fill its box; its width factor stays 1.
    tabelle[49] = {{{"bracket", 0xE002}}, 1, true};
    return tabelle;
}
} // namespace

std::optional<TSmuflGlyphe> SmuflFuerGlyphe(int glyphe) {
    // A function-local static is built on the first call and kept for the rest of the program; the
    // language guards its initialisation against concurrent first calls.
    static const std::map<int, TSmuflGlyphe> tabelle = BaueTabelle();
    const auto it = tabelle.find(glyphe);
    if (it == tabelle.end()) return std::nullopt;
    return it->second;
}
