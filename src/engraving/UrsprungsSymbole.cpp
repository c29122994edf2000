/*
 * Holds the data of each glyph of the symbol set: bitmap file, font character code, size, vertical
 * offset and name, filled from a fixed table and from names passed in, plus a block of user glyphs
 * whose paths, sizes and bitmaps come from stored settings. Glyph numbers index eintraege_
 * directly; user glyphs also index benutzer_, offset by ErsteBenutzerglyphe. The getters answer
 * neutral values for numbers outside their range instead of indexing. SetFont changes the font
 * name only after WaehleStartschrift has recorded an installed music font, so that call comes
 * first.
 */
#include "engraving/UrsprungsSymbole.h"

#include <filesystem>

#include "engraving/BenutzerSymbolDaten.h"
#include "engraving/BitmapLader.h"

namespace {
// Glyph number, bitmap file, character code, size in fifths and vertical
// offset in tenths of a staff space; 0 size = bitmap only.
struct TZeile {
    int glyphe;
    const char* datei;
    int zeichen;
    int groesse;
    int versatz;
};

// The glyph numbers in this table skip some values; several rows share a bitmap file or a
// character code.
constexpr TZeile Tabelle[] = {
    {1, "bganze.BMP", 120, 60, -88},    {2, "bhalbe.BMP", 140, 58, -85},
    {3, "bviertel.BMP", 139, 68, -101}, {4, "bbvorz.BMP", 98, 58, -84},
    {5, "bkvorz.BMP", 99, 39, -39},     {6, "bazeich.BMP", 97, 66, -72},
    {7, "bFahne.BMP", 70, 39, -27},     {8, "bFahne2.BMP", 71, 39, -25},
    {9, "bFahne3.BMP", 72, 39, -22},    {10, "bFahne4.BMP", 73, 38, -18},
    {11, "bFahne.BMP", 75, 40, -25},    {12, "bFahne2.BMP", 76, 39, -22},
    {13, "bFahne3.BMP", 77, 39, -22},   {14, "bFahne4.BMP", 78, 38, -18},
    {15, "d1p.BMP", 32, 0, 0},          {17, "b4p.BMP", 112, 38, -28},
    {18, "b8p.BMP", 113, 39, -37},      {19, "b16p.BMP", 114, 39, -36},
    {20, "b32P.BMP", 115, 39, -32},     {21, "b64P.BMP", 116, 39, -32},
    {22, "bViolin.BMP", 65, 45, -49},   {23, "bbass.BMP", 66, 44, -34},
    {24, "bTenor.BMP", 67, 38, -19},    {25, "dStacati.BMP", 32, 0, 0},
    {26, "bAkzent.BMP", 35, 48, -62},   {27, "dStacato.BMP", 32, 0, 0},
    {28, "dTenuto.BMP", 32, 0, 0},      {29, "bDachAko.BMP", 33, 55, -76},
    {30, "bDachAku.BMP", 34, 55, -63},  {31, "bfermate.BMP", 110, 65, -73},
    {32, "bverzieh.BMP", 63, 43, -44},  {33, "bverzie2.BMP", 64, 43, -44},
    {34, "btrill.BMP", 59, 40, -40},    {35, "bPralltr.BMP", 61, 39, -38},
    {36, "babreve.BMP", 105, 38, -22},  {37, "bSegno.BMP", 83, 50, -28},
    {38, "bKopf.BMP", 81, 52, -32},     {39, "bVierVar.BMP", 32, 0, 0},
    {40, "bHalbVar.BMP", 32, 0, 0},     {41, "bDoppun.BMP", 32, 0, 0},
    {42, "bkkvorz.BMP", 32, 0, 0},      {43, "bC.BMP", 104, 38, -28},
    {44, "btrille.BMP", 60, 38, -38},   {45, "bPedal.BMP", 86, 68, -68},
    {46, "bPedalau.BMP", 87, 93, -117}, {47, "bvelmorh.BMP", 89, 49, -50},
    {48, "bvelmorb.BMP", 88, 49, -50},  {49, "dKlamm.BMP", 32, 0, 0},
    {50, "dfaul1.BMP", 32, 0, 0},       {51, "dfaul2.BMP", 32, 0, 0},
    {52, "bglissab.BMP", 32, 0, 0},     {53, "bglissau.BMP", 32, 0, 0},
    {54, "bJazz1.BMP", 32, 0, 0},       {55, "bJazz2.BMP", 32, 0, 0},
    {56, "bJazz3.BMP", 32, 0, 0},       {58, "bXkopf.BMP", 121, 38, -48},
    {99, "bkopf3.BMP", 122, 38, -48},   {100, "bkopf4.BMP", 123, 38, -48},
    {101, "bkopf5.BMP", 124, 38, -48},  {102, "dschlang.BMP", 32, 0, 0},
    {103, "dStacati.BMP", 32, 0, 0},    {104, "bkopf6.BMP", 125, 38, -48},
    {105, "dswing.BMP", 32, 0, 0},      {106, "segno2.BMP", 84, 89, -90},
    {107, "bkopf6.BMP", 130, 37, -46},  {108, "bkopf6.BMP", 126, 36, -44},
    {109, "", 197, 45, -49},            {110, "", 136, 50, -77},
    {111, "", 137, 50, -77},            {112, "", 118, 38, -48},
    {113, "", 48, 67, -105},            {114, "", 49, 68, -106},
    {115, "", 50, 73, -113},            {116, "", 51, 69, -108},
    {117, "", 52, 67, -104},            {118, "", 53, 68, -105},
    {119, "", 54, 68, -105},            {120, "", 55, 66, -104},
    {121, "", 56, 68, -106},            {122, "", 57, 67, -105},
    {123, "", 149, 67, -105},           {124, "", 199, 49, -60},
    {125, "", 198, 49, -60},            {126, "", 72, 30, -6},
    {127, "", 93, 30, -20},             {128, "", 120, 30, -20},
    {129, "", 121, 30, -20},            {130, "", 118, 30, -20},
    {131, "", 119, 30, -20},            {132, "", 39, 45, -50},
    {133, "", 105, 22, -12},            {134, "", 116, 38, -28},
    {135, "", 84, 29, -18},             {136, "", 87, 29, -18},
    {137, "", 88, 29, -18},             {138, "", 89, 29, -18},
    {139, "", 63, 22, -10},             {140, "", 64, 22, -10},
    {141, "", 114, 22, -10},            {142, "", 115, 22, -10},
    {143, "", 107, 29, -18},            {144, "", 85, 29, -18},
    {145, "", 213, 15, -18},            {146, "", 214, 17, -19},
    {147, "", 215, 17, -20},            {148, "", 82, 30, -20},
    {149, "", 190, 29, -40},            {150, "", 191, 29, -40},
    {151, "", 60, 38, -43},             {152, "", 62, 38, -43},
    {153, "", 58, 36, -33},             {154, "", 59, 37, -32},
    {155, "", 206, 33, -28},            {156, "", 81, 37, -26},
    {157, "", 113, 35, -22},            {158, "", 35, 28, -33},
    {159, "", 173, 30, -20},            {160, "", 172, 30, -20},
    {161, "", 98, 28, -35},             {162, "", 47, 29, -30},
    {163, "", 182, 29, -30},            {164, "", 79, 35, -39},
    {165, "", 80, 34, -37},
};

// Getters return this by reference for unknown glyphs, so it must outlive every caller; a
// namespace-scope object does.
const std::string Leer;

// Builds a settings key from a prefix and the glyph number, e.g. "W" and 7 give "W7".
std::string Nummeriert(const char* schluessel, int glyphe) { return schluessel + std::to_string(glyphe); }

// Width and height of a user glyph: a whole number 1..1000 in tenths of a
// staff space; anything else keeps the default of 10.
int LiesMass(const TBenutzerSymbolDaten& daten, const std::string& schluessel) {
    // A missing key reads as "10", the default.
    const std::string text = daten.Lies(schluessel, "10");
    try {
        std::size_t ende = 0;
        // ende must reach the text's end, so "12abc" is refused although stoi parses 12; text that
        // is not a number, or overflows, throws and falls through to 10, as do 0 and 1001.
        const int wert = std::stoi(text, &ende);
        if (ende == text.size() && wert >= 1 && wert <= 1000) return wert;
    } catch (const std::exception&) {
    }
    return 10;
}
} // namespace

// The table is filled first, then names from namen by glyph number (namen[0] is never read), up to
// whichever ends first, AnzahlGlyphen or namen. The user range is set last, so user glyphs start
// with the undefined marker as name and path even when namen had a name for them.
TUrsprungsSymbole::TUrsprungsSymbole(std::vector<std::string> namen, std::string undefiniert)
    : undefiniert_(std::move(undefiniert)) {
    FuelleTabelle();
    for (int g = 1; g <= AnzahlGlyphen && g < static_cast<int>(namen.size()); ++g)
        eintraege_[g].name = std::move(namen[g]);
    for (int g = ErsteBenutzerglyphe; g <= LetzteBenutzerglyphe; ++g) {
        eintraege_[g].name = undefiniert_;
        Benutzer(g)->pfad = undefiniert_;
    }
}

void TUrsprungsSymbole::FuelleTabelle() {
    for (const TZeile& zeile : Tabelle) Setze(zeile.glyphe, zeile.datei, zeile.zeichen, zeile.groesse, zeile.versatz);
}

// The table's values fit the narrowed fields: character codes up to 215, offsets down to -117.
void TUrsprungsSymbole::Setze(int glyphe, const char* datei, int zeichen, int groesse, int versatz) {
    TEintrag& eintrag = eintraege_[glyphe];
    eintrag.datei = datei;
    eintrag.zeichen = static_cast<uint8_t>(zeichen);
    eintrag.groesse = static_cast<int16_t>(groesse);
    eintrag.versatz = static_cast<int8_t>(versatz);
}

// Each getter checks IstGlyphe first, so an out-of-range number never indexes eintraege_.
uint8_t TUrsprungsSymbole::GetZeichen(int glyphe) const {
    return IstGlyphe(glyphe) ? eintraege_[glyphe].zeichen : KeinZeichen;
}
int TUrsprungsSymbole::GetGroesse(int glyphe) const { return IstGlyphe(glyphe) ? eintraege_[glyphe].groesse : 0; }
int TUrsprungsSymbole::GetVersatz(int glyphe) const { return IstGlyphe(glyphe) ? eintraege_[glyphe].versatz : 0; }
const std::string& TUrsprungsSymbole::GetDateiname(int glyphe) const {
    return IstGlyphe(glyphe) ? eintraege_[glyphe].datei : Leer;
}
const std::string& TUrsprungsSymbole::GetName(int glyphe) const {
    return IstGlyphe(glyphe) ? eintraege_[glyphe].name : Leer;
}

// The professional range runs from after LetzteMusikschriftglyphe to AnzahlGlyphen, the other from
// 1 to LetzteMusikschriftglyphe; only glyphs with a font character are compared, the lowest
// matching number wins, and none matching gives nullopt.
std::optional<int> TUrsprungsSymbole::GlypheZuZeichen(uint8_t zeichen, bool professionell) const {
    const int von = professionell ? LetzteMusikschriftglyphe + 1 : 1;
    const int bis = professionell ? AnzahlGlyphen : LetzteMusikschriftglyphe;
    for (int g = von; g <= bis; ++g)
        if (HatSchriftzeichen(g) && eintraege_[g].zeichen == zeichen) return g;
    return std::nullopt;
}

// Maps a glyph number to its slot in benutzer_, or null for any other glyph, which the Benutzer
// getters turn into defaults.
TUrsprungsSymbole::TBenutzerglyphe* TUrsprungsSymbole::Benutzer(int glyphe) {
    return IstBenutzerglyphe(glyphe) ? &benutzer_[glyphe - ErsteBenutzerglyphe] : nullptr;
}
const TUrsprungsSymbole::TBenutzerglyphe* TUrsprungsSymbole::Benutzer(int glyphe) const {
    return IstBenutzerglyphe(glyphe) ? &benutzer_[glyphe - ErsteBenutzerglyphe] : nullptr;
}

const TBitmap* TUrsprungsSymbole::GetBenutzerBitmap(int glyphe) const {
    const TBenutzerglyphe* b = Benutzer(glyphe);
    // A bitmap that is absent or empty both give null.
    return b && b->bitmap && !b->bitmap->IstLeer() ? &*b->bitmap : nullptr;
}
int TUrsprungsSymbole::GetBenutzerBreite(int glyphe) const {
    const TBenutzerglyphe* b = Benutzer(glyphe);
    // 10 matches the default LiesMass falls back to.
    return b ? b->breite : 10;
}
int TUrsprungsSymbole::GetBenutzerHoehe(int glyphe) const {
    const TBenutzerglyphe* b = Benutzer(glyphe);
    return b ? b->hoehe : 10;
}
const std::string& TUrsprungsSymbole::GetBenutzerPfad(int glyphe) const {
    const TBenutzerglyphe* b = Benutzer(glyphe);
    return b ? b->pfad : Leer;
}

// The file name is set for any glyph; a user glyph also gets an empty bitmap, so GetBenutzerBitmap
// answers null for it, and the name NameOhneName.
void TUrsprungsSymbole::InitBitmapp(int glyphe, const std::string& datei) {
    if (!IstGlyphe(glyphe)) return;
    eintraege_[glyphe].datei = datei;
    if (TBenutzerglyphe* b = Benutzer(glyphe)) {
        b->bitmap = TBitmap();
        eintraege_[glyphe].name = NameOhneName;
    }
}

void TUrsprungsSymbole::InitBitmappByPath(int glyphe, const std::string& pfad, const TBitmapLader& lader) {
    TBenutzerglyphe* b = Benutzer(glyphe);
    // Non-user glyphs and the undefined marker leave path and bitmap as they were; otherwise the
    // path is kept and whatever the loader returns is stored.
    if (!b || pfad == undefiniert_) return;
    b->pfad = pfad;
    b->bitmap = lader.Lade(pfad);
}

void TUrsprungsSymbole::LadeBenutzerglyphen(const TBenutzerSymbolDaten& daten, const TBitmapLader& lader) {
    for (int g = ErsteBenutzerglyphe; g <= LetzteBenutzerglyphe; ++g) {
        TBenutzerglyphe& b = *Benutzer(g);
        const std::string pfad = daten.Lies(Nummeriert("BMPPath", g), undefiniert_);
        // The error_code overload keeps is_regular_file from throwing on a bad path; an error
        // counts as no file.
        std::error_code fehler;
        if (pfad != undefiniert_ && std::filesystem::is_regular_file(pfad, fehler)) {
            // Size and name are read before the bitmap is loaded; a path that is unset or not a
            // regular file resets the glyph to undefined with size 10 by 10 and no bitmap.
            b.hoehe = LiesMass(daten, Nummeriert("H", g));
            b.breite = LiesMass(daten, Nummeriert("W", g));
            eintraege_[g].name = daten.Lies(Nummeriert("Name", g), undefiniert_);
            InitBitmappByPath(g, pfad, lader);
        } else {
            b.bitmap.reset();
            b.breite = 10;
            b.hoehe = 10;
            b.pfad = undefiniert_;
            eintraege_[g].name = undefiniert_;
        }
    }
}

void TUrsprungsSymbole::WaehleStartschrift(bool musikschriftInstalliert) {
    installiert_ = musikschriftInstalliert;
    // The classical font name is chosen only when a music font is installed.
    schriftname_ = installiert_ ? SchriftKlassisch : "";
}

// Without an installed music font the name stays empty, so that every painter
// falls back to bitmaps instead of asking the canvas for a font it lacks.
void TUrsprungsSymbole::SetFont(int wahl) {
    // The choice is stored even without an installed font; 2 picks the jazz font, any other value
    // the classical one.
    schriftwahl_ = wahl;
    if (installiert_) schriftname_ = wahl == 2 ? SchriftJazz : SchriftKlassisch;
}
