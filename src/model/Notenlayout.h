#pragma once
// Layout settings: the page format of a composition — view, page
// size and margins, header and footer areas, fonts, note size and staff space,
// and the display options of instrument names, bar numbers, chord symbols and
// part labels. A composition owns one full-score layout, up to 20 further
// layout groups and one single-voice layout; the system loop and
// page drawing read it, the page-format dialog edits it.
//
// Lengths are millimetres unless said; the page-geometry queries answer in
// screen pixels before zoom.
//
// The stored fields are public so that the score-file reader can
// fill them as read; it must call PruefeNachLaden() afterwards, which puts
// damaged values back to safe ones. Editing code (the page-format dialog, the
// score window) goes through the Set… methods, which apply the limits and
// steps.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TNotenSystem;

// Encoding of one stored item of the layout record in the score file.
enum class TLayoutKodierung : uint8_t {
    Byte,            // w1: one byte
    Short,           // w2: 16-bit signed, sign and magnitude
    Text,            // s: zero-terminated string
    Flag,            // bare tag, written when the flag is set
    FlagWennAus,     // bare tag, written when the flag is clear
    Zahl,            // an integer whose width is not fixed yet
    Systemdefinition // the record of a TNotenSystem
};

// One-byte tags of the layout record, with the conditions on writing. Instrumentnamen, TitelAufAllenSeiten and
// TaktnummerZeilenanfang default to true but are written only when set, so a
// reader has to clear them before reading a record (else a cleared flag would
// read back as its default).
namespace NotenlayoutKennung {
inline constexpr uint8_t Arbeitsansicht = 'm';           // Byte
inline constexpr uint8_t TaktAnzahl = '/';               // Byte, only when > 0
inline constexpr uint8_t Seitenzahlposition = 'o';       // Byte
inline constexpr uint8_t ErsteSeitennummer = '6';        // Byte, only when > 1
inline constexpr uint8_t Beidseitig = 'w';               // Flag
inline constexpr uint8_t NummerAbErsterSeite = '8';      // Flag
inline constexpr uint8_t Instrumentnamen = 'p';          // Flag
inline constexpr uint8_t InstrumentnamenNurErstes = 'q'; // Flag
inline constexpr uint8_t TitelAufAllenSeiten = '7';      // Flag
inline constexpr uint8_t TaktnummerZeilenanfang = '9';   // Flag
inline constexpr uint8_t AkkordeOben = '[';              // FlagWennAus
inline constexpr uint8_t AkkordeImmer = 178;             // "²", Flag
inline constexpr uint8_t Notengroesse = 'g';             // Short
inline constexpr uint8_t Notenlinienabstand = 'n';       // Byte
inline constexpr uint8_t Blattbreite = 'b';              // Short
inline constexpr uint8_t Blatthoehe = 'h';               // Short
inline constexpr uint8_t Format = '+';                   // Byte
inline constexpr uint8_t RandLinks = 'l';                // Short
inline constexpr uint8_t RandRechts = 'r';               // Short
inline constexpr uint8_t KopfErste = 'k';                // Short
inline constexpr uint8_t TitelErste = 't';               // Short
inline constexpr uint8_t FussErste = 'f';                // Short
inline constexpr uint8_t KopfSonst = 252;                // "ü", Short
inline constexpr uint8_t TitelSonst = 'e';               // Short
inline constexpr uint8_t FussSonst = '2';                // Short
inline constexpr uint8_t ArbeitsBreite = 'i';            // Short
inline constexpr uint8_t ArbeitsHoehe = 'j';             // Short
inline constexpr uint8_t ArbeitsRandLinks = 'c';         // Short
inline constexpr uint8_t ArbeitsRandRechts = 'd';        // Short
inline constexpr uint8_t ArbeitsOben = 'x';              // Short
inline constexpr uint8_t ArbeitsUnten = 'y';             // Short
inline constexpr uint8_t Bildschirmbreite = 'u';         // Short
inline constexpr uint8_t Bildschirmhoehe = 'v';          // Short
inline constexpr uint8_t SchriftartText = 167;           // "§", Text (Schriftart[0])
inline constexpr uint8_t SchriftartEinzelstimme = '%';   // Text (Schriftart[1])
inline constexpr uint8_t SchriftartLiedtext = '#';       // Text (Schriftart[2])
inline constexpr uint8_t SchriftartAkkorde = ']';        // Text (Schriftart[3])
inline constexpr uint8_t Notenschrift = 179;             // "³", Byte
inline constexpr uint8_t Teilbeschriftung = 246;         // "ö", Byte
inline constexpr uint8_t Komponistanzeige = 228;         // "ä", Byte
inline constexpr uint8_t KastenAbStart = '1';            // Flag
inline constexpr uint8_t Seitenautomatik = '3';          // FlagWennAus
inline constexpr uint8_t KeineTaktstriche = 223;         // "ß", Flag
inline constexpr uint8_t Systemvorlage = 'N';            // Systemdefinition
// The stored values without a dialog control (meaning not settled; kept).
inline constexpr uint8_t Zusatzwert_s = 's';             // Zahl
inline constexpr uint8_t Zusatzwert_z = 'z';             // Zahl
inline constexpr uint8_t Zusatzflag_Minus = '-';         // Flag
inline constexpr uint8_t Zusatzflag_5 = '5';             // FlagWennAus
inline constexpr uint8_t Zusatzflag_4 = '4';             // Flag
inline constexpr uint8_t Zusatzwert_GeschweiftAuf = '{'; // Zahl
inline constexpr uint8_t Zusatzwert_GeschweiftZu = '}';  // Zahl
inline constexpr uint8_t Zusatzwert_Backslash = '\\';    // Short
inline constexpr uint8_t Name = '?';                     // Text
} // namespace NotenlayoutKennung

struct TLayoutKennung {
    uint8_t Kennung;
    const char* Feld;
    TLayoutKodierung Art;
};

// The same tags as a table, in the order of the record.
inline constexpr std::array<TLayoutKennung, 53> NotenlayoutKennungen{{
    {NotenlayoutKennung::Arbeitsansicht, "Arbeitsansicht", TLayoutKodierung::Byte},
    {NotenlayoutKennung::TaktAnzahl, "TaktAnzahl", TLayoutKodierung::Byte},
    {NotenlayoutKennung::Seitenzahlposition, "Seitenzahlposition", TLayoutKodierung::Byte},
    {NotenlayoutKennung::ErsteSeitennummer, "ErsteSeitennummer", TLayoutKodierung::Byte},
    {NotenlayoutKennung::Beidseitig, "Beidseitig", TLayoutKodierung::Flag},
    {NotenlayoutKennung::NummerAbErsterSeite, "NummerAbErsterSeite", TLayoutKodierung::Flag},
    {NotenlayoutKennung::Instrumentnamen, "Instrumentnamen", TLayoutKodierung::Flag},
    {NotenlayoutKennung::InstrumentnamenNurErstes, "InstrumentnamenNurErstes",
     TLayoutKodierung::Flag},
    {NotenlayoutKennung::TitelAufAllenSeiten, "TitelAufAllenSeiten", TLayoutKodierung::Flag},
    {NotenlayoutKennung::TaktnummerZeilenanfang, "TaktnummerZeilenanfang", TLayoutKodierung::Flag},
    {NotenlayoutKennung::AkkordeOben, "AkkordeOben", TLayoutKodierung::FlagWennAus},
    {NotenlayoutKennung::AkkordeImmer, "AkkordeImmer", TLayoutKodierung::Flag},
    {NotenlayoutKennung::Notengroesse, "Notengroesse", TLayoutKodierung::Short},
    {NotenlayoutKennung::Notenlinienabstand, "Notenlinienabstand", TLayoutKodierung::Byte},
    {NotenlayoutKennung::Blattbreite, "Blattbreite", TLayoutKodierung::Short},
    {NotenlayoutKennung::Blatthoehe, "Blatthoehe", TLayoutKodierung::Short},
    {NotenlayoutKennung::Format, "Format", TLayoutKodierung::Byte},
    {NotenlayoutKennung::RandLinks, "RandLinks", TLayoutKodierung::Short},
    {NotenlayoutKennung::RandRechts, "RandRechts", TLayoutKodierung::Short},
    {NotenlayoutKennung::KopfErste, "KopfErste", TLayoutKodierung::Short},
    {NotenlayoutKennung::TitelErste, "TitelErste", TLayoutKodierung::Short},
    {NotenlayoutKennung::FussErste, "FussErste", TLayoutKodierung::Short},
    {NotenlayoutKennung::KopfSonst, "KopfSonst", TLayoutKodierung::Short},
    {NotenlayoutKennung::TitelSonst, "TitelSonst", TLayoutKodierung::Short},
    {NotenlayoutKennung::FussSonst, "FussSonst", TLayoutKodierung::Short},
    {NotenlayoutKennung::ArbeitsBreite, "ArbeitsBreite", TLayoutKodierung::Short},
    {NotenlayoutKennung::ArbeitsHoehe, "ArbeitsHoehe", TLayoutKodierung::Short},
    {NotenlayoutKennung::ArbeitsRandLinks, "ArbeitsRandLinks", TLayoutKodierung::Short},
    {NotenlayoutKennung::ArbeitsRandRechts, "ArbeitsRandRechts", TLayoutKodierung::Short},
    {NotenlayoutKennung::ArbeitsOben, "ArbeitsOben", TLayoutKodierung::Short},
    {NotenlayoutKennung::ArbeitsUnten, "ArbeitsUnten", TLayoutKodierung::Short},
    {NotenlayoutKennung::Bildschirmbreite, "Bildschirmbreite", TLayoutKodierung::Short},
    {NotenlayoutKennung::Bildschirmhoehe, "Bildschirmhoehe", TLayoutKodierung::Short},
    {NotenlayoutKennung::SchriftartText, "Schriftart[0]", TLayoutKodierung::Text},
    {NotenlayoutKennung::SchriftartEinzelstimme, "Schriftart[1]", TLayoutKodierung::Text},
    {NotenlayoutKennung::SchriftartLiedtext, "Schriftart[2]", TLayoutKodierung::Text},
    {NotenlayoutKennung::SchriftartAkkorde, "Schriftart[3]", TLayoutKodierung::Text},
    {NotenlayoutKennung::Notenschrift, "Notenschrift", TLayoutKodierung::Byte},
    {NotenlayoutKennung::Teilbeschriftung, "Teilbeschriftung", TLayoutKodierung::Byte},
    {NotenlayoutKennung::Komponistanzeige, "Komponistanzeige", TLayoutKodierung::Byte},
    {NotenlayoutKennung::KastenAbStart, "KastenAbStart", TLayoutKodierung::Flag},
    {NotenlayoutKennung::Seitenautomatik, "Seitenautomatik", TLayoutKodierung::FlagWennAus},
    {NotenlayoutKennung::KeineTaktstriche, "KeineTaktstriche", TLayoutKodierung::Flag},
    {NotenlayoutKennung::Systemvorlage, "Systemvorlage", TLayoutKodierung::Systemdefinition},
    {NotenlayoutKennung::Zusatzwert_s, "Zusatzwert_s", TLayoutKodierung::Zahl},
    {NotenlayoutKennung::Zusatzwert_z, "Zusatzwert_z", TLayoutKodierung::Zahl},
    {NotenlayoutKennung::Zusatzflag_Minus, "Zusatzflag_Minus", TLayoutKodierung::Flag},
    {NotenlayoutKennung::Zusatzflag_5, "Zusatzflag_5", TLayoutKodierung::FlagWennAus},
    {NotenlayoutKennung::Zusatzflag_4, "Zusatzflag_4", TLayoutKodierung::Flag},
    {NotenlayoutKennung::Zusatzwert_GeschweiftAuf, "Zusatzwert_GeschweiftAuf",
     TLayoutKodierung::Zahl},
    {NotenlayoutKennung::Zusatzwert_GeschweiftZu, "Zusatzwert_GeschweiftZu",
     TLayoutKodierung::Zahl},
    {NotenlayoutKennung::Zusatzwert_Backslash, "Zusatzwert_Backslash", TLayoutKodierung::Short},
    {NotenlayoutKennung::Name, "Name", TLayoutKodierung::Text},
}};

// Index into TNotenlayout::Schriftart.
enum TSchriftartNr {
    SchriftText = 0,
    SchriftEinzelstimme = 1,
    SchriftLiedtext = 2,
    SchriftAkkorde = 3
};

// The copyable values of the layout settings. TNotenlayout adds the owned
// template system; keeping the plain values in this base lets the copy
// operations copy every field without listing them.
class TNotenlayoutWerte {
  public:
    // Limits and defaults that other parts and the validation use.
    static constexpr int KleinsteNotengroesse = -300;
    static constexpr int GroessteNotengroesse = -50;
    static constexpr int StandardNotengroesse = -150;
    static constexpr int StandardNotenlinienabstand = 7;
    static constexpr int NotenlinienabstandStattNull = 5;
    static constexpr int GroessterNotenlinienabstandDruckansicht = 7; // on leaving the working view
    static constexpr int StandardPixelProZoll = 96;
    static constexpr int GroesstePixelProZoll = 10000; // keeps the conversions in range
    static constexpr int KeinLetztesSystemSeite1 = 99;

    // ---- Stored fields (tags in NotenlayoutKennung) ----------------------
    bool Arbeitsansicht = false;      // working view; false = print view
    uint8_t TaktAnzahl = 0;           // bars per system in the print view, 0 = optimal, 0..8
    uint8_t Seitenzahlposition = 1;   // 0 none, 1..3 top left/middle/right, 4..6 bottom
    uint8_t ErsteSeitennummer = 1;    // number of the first page
    bool Beidseitig = false;          // double-sided: margins swap on even pages
    bool NummerAbErsterSeite = false; // page numbering from the first page
    bool Instrumentnamen = true;
    bool InstrumentnamenNurErstes = false;       // instrument names in the first system
    bool TitelAufAllenSeiten = true;             // title and instrument on all pages
    bool TaktnummerZeilenanfang = true;          // bar number at the start of each system
    bool AkkordeOben = true;                     // chord symbols above (true) or below the staff
    bool AkkordeImmer = false;                   // chord symbols always shown
    int16_t Notengroesse = StandardNotengroesse; // -300..-50, more negative = smaller
    uint8_t Notenlinienabstand = StandardNotenlinienabstand; // staff space in pixels at 100 %
    int16_t Blattbreite = 210;                               // print view page width
    int16_t Blatthoehe = 297;                                // print view page height
    uint8_t Format = 0;     // 0 A4 portrait, 1 A4 landscape, 2 custom
    int16_t RandLinks = 12; // 10 for the single-voice layout
    int16_t RandRechts = 10;
    int16_t KopfErste = 9;   // page 1: header distance
    int16_t TitelErste = 40; // page 1: title area; 43 for the single-voice layout
    int16_t FussErste = 13;  // page 1: footer
    int16_t KopfSonst = 10;  // other pages
    int16_t TitelSonst = 20;
    int16_t FussSonst = 10;
    int16_t ArbeitsBreite = 0; // working view page size (from the window)
    int16_t ArbeitsHoehe = 0;
    int16_t ArbeitsRandLinks = 5;
    int16_t ArbeitsRandRechts = 5;
    int16_t ArbeitsOben = 20;
    int16_t ArbeitsUnten = 10;
    int16_t Bildschirmbreite = 0; // screen page size offered by the dialog's screen button
    int16_t Bildschirmhoehe = 0;
    // Fonts, indexed by TSchriftartNr: global text, single-voice text, lyrics,
    // chord symbols.
    std::array<std::string, 4> Schriftart{"Times New Roman", "Times New Roman", "Times New Roman",
                                          "Times New Roman"};
    uint8_t Notenschrift = 0;     // 0 "Velmor", 1 "Klassisch", 2 "Jazz"
    uint8_t Teilbeschriftung = 2; // 0 none, 1 part name, 2 box A, B, C…, 3 box 1, 2, 3…
    uint8_t Komponistanzeige = 0; // 0 top right, 1 above the title
    bool KastenAbStart = false;   // part label A or 1 already at the start
    bool Seitenautomatik = true;  // page layout automatic; the constructor takes Vorgaben()'s
    bool KeineTaktstriche = false;

    // Stored values without a dialog control; their meaning is not settled,
    // they are kept through load and save.
    int32_t Zusatzwert_s = 9;
    int32_t Zusatzwert_z = 5;
    bool Zusatzflag_Minus = false;
    bool Zusatzflag_5 = true; // stored when clear, so normally set
    bool Zusatzflag_4 = false;
    int32_t Zusatzwert_GeschweiftAuf = 0;
    int32_t Zusatzwert_GeschweiftZu = 0;
    int16_t Zusatzwert_Backslash = 10;
    std::string Name;

    // ---- Results of the system loop, not stored --------------
    int Systemzahl = 0;
    int Seitenzahl = 0;
    int LetztesSystemSeite1 = KeinLetztesSystemSeite1;

  protected:
    bool FEinzelstimmenlayout = false;
    int FPixelProZoll = StandardPixelProZoll; // not stored
};

class TNotenlayout : public TNotenlayoutWerte {
  public:
    // A full-score layout or a layout group; with einzelstimmenlayout the
    // single-voice layout, whose left margin (10) and first-page title area
    // (43) differ. Seitenautomatik is taken from Vorgaben() now.
    explicit TNotenlayout(bool einzelstimmenlayout = false);
    static TNotenlayout Einzelstimmen() { return TNotenlayout(true); }

    // Deep copies: the template system is copied (TNotenSystem::Kopie);
    // every other value, PixelProZoll and the system-loop results included,
    // is copied as it is.
    TNotenlayout(const TNotenlayout& andere);
    TNotenlayout& operator=(const TNotenlayout& andere);
    TNotenlayout(TNotenlayout&&) noexcept;
    TNotenlayout& operator=(TNotenlayout&&) noexcept;
    ~TNotenlayout();

    // A full deep copy. NeueLayoutgruppe gives the new group a
    // copy of the whole layout in force.
    std::unique_ptr<TNotenlayout> Kopie() const;

    bool IstEinzelstimmenlayout() const { return FEinzelstimmenlayout; }

    // ---- Setters with their limits and steps -------------------------------
    // Each returns false and changes nothing when the value is refused.

    // Accepted for 0 < value <= half the page width (Blattbreite).
    bool SetRandLinks(int mm);
    bool SetRandRechts(int mm);
    // Accepted for 0 <= value <= half the page height (Blatthoehe).
    bool SetFussErste(int mm);
    bool SetFussSonst(int mm);
    // Note size -300..-50 (others refused); the staff space follows in steps.
    bool SetNotengroesse(int wert);
    // The dialog slider "Notenschriftgröße" (-50..200): note size = -(position + 100).
    bool SetSchiebeposition(int position) {
        return SetNotengroesse(NotengroesseAusSchiebeposition(position));
    }
    static int NotengroesseAusSchiebeposition(int position) { return -(position + 100); }
    static int SchiebepositionAusNotengroesse(int notengroesse) { return -notengroesse - 100; }
    // 0 stores 5; 1..255 are stored; other values are refused.
    bool SetNotenlinienabstand(int wert);
    // Leaving the working view caps the staff space at 7. (A writer that
    // clears the view for a score template assigns the field directly, so
    // that the staff space is kept.)
    void SetArbeitsansicht(bool an);
    // Screen resolution used by the conversions; accepted 1..10000.
    bool SetPixelProZoll(int dpi);
    int GetPixelProZoll() const { return FPixelProZoll; }

    // The staff space the note-size table gives for a note size.
    static int NotenlinienabstandFuerNotengroesse(int notengroesse);

    // ---- Conversions, in the current view --------------------------------
    // mm -> pixels: L*10*dpi div 254, times Notenlinienabstand/5, in the print
    // view times -Notengroesse/200; the fraction is truncated once at the end.
    int MmZuPixel(int mm) const;
    // pixels -> mm: px*5 div Notenlinienabstand, then *254 div (dpi*10), then
    // in the print view *(-200) div Notengroesse.
    // Neither divides by zero: where a stored value is unusable (staff space
    // 0, note size outside -300..-50) they use the value PruefeNachLaden()
    // would put there (5, -150).
    int PixelZuMm(int pixel) const;

    // ---- Page geometry of this layout, in pixels -------------------------
    // Pages are numbered from 1; a page number below 1 is read as 1.
    int GetSeitenbreite() const;
    int GetSeitenhoehe() const;
    // Left and right margin of a page; in the print view of a double-sided
    // layout they swap on even pages. The working view has its own margins.
    int GetLinkerRand(int seite) const;
    int GetRechterRand(int seite) const;
    // Top of the first system: page 1 header + title area of page 1, other
    // pages header + title area of other pages, working view the working top.
    // The two millimetre values are added before the one conversion.
    int GetOberrand(int seite) const;
    // Reserve at the bottom: footer of page 1, of other pages, or working bottom.
    int GetUnterrand(int seite) const;

    // ---- Validation -------------------------------------------------------
    // Puts values a damaged file may bring back to safe ones: note size
    // outside -300..-50 -> -150; staff space 0 -> 5; page width or height
    // <= 0, a margin outside 0 < margin <= half the page width, a negative
    // header or title area, a footer outside 0..half the page height, negative
    // working-view or screen sizes -> their defaults; selector bytes outside
    // their ranges (TaktAnzahl 0..8, Seitenzahlposition 0..6,
    // Format 0..2, Notenschrift 0..2, Teilbeschriftung 0..3, Komponistanzeige
    // 0..1) -> their defaults. Returns true when something was changed.
    bool PruefeNachLaden();

    // Template system holding the minimum distance between systems; none by
    // default.
    std::unique_ptr<TNotenSystem> Systemvorlage;

  private:
    // The values the conversions use: the stored ones, or their defaults
    // where a stored value would divide by zero or turn the sign.
    int WirksamerNotenlinienabstand() const;
    int WirksameNotengroesse() const;
    int WirksamePixelProZoll() const;
};
