/*
 * Loads and saves the program's system settings through a TEinstellungsspeicher. Most key names
 * come from a key list indexed by line number; numeric options and switches are driven by the two
 * tables below, while scales, ornament offsets, recent files and directories, channel tables and
 * ports are handled one by one. Loading replaces absent or damaged entries with defaults.
 * SystemEinstellungenLaden fills the fields and the shared defaults; SystemEinstellungenSpeichern
 * writes all of them back and saves, and an unwritable store is reported only once through Melde.
 */
#include "platform/SystemEinstellungen.h"

#include <charconv>
#include <iostream>
#include <limits>

#include "model/Sprachtexte.h"
#include "model/Vorgaben.h"

namespace fs = std::filesystem;

namespace {
// Fixed key names ("PortAn" is Velmor's own).
constexpr const char* SchluesselDeviceIn = "DeviceIn";
constexpr const char* SchluesselDeviceOut = "DeviceOut";
constexpr const char* SchluesselDeviceOut2 = "DeviceOut2";
constexpr const char* SchluesselGarr = "Garr";
constexpr const char* SchluesselPortAn = "PortAn";
constexpr const char* SchluesselHgleichB = "HgleichB";
constexpr const char* SchluesselBbgleichB = "BbgleichB";
// Written by every save; when it is absent at load, ersterStart_ is set.
constexpr const char* SchluesselMarke = "MARKE";

// Lines of the key list.
constexpr int ZeileSkala = 6;
constexpr int ZeileVerschiebungY = 7;
constexpr int ZeileVerschiebungX = 8;
constexpr int ZeileHgleichB = 32;
constexpr int ZeileBbgleichB = 33;
constexpr int ZeileMollzeichen = 34;
constexpr int ZeileVerminderttext = 35;
constexpr int ZeileLetzteDatei = 36;
constexpr int ZeileVerzierungsmuster = 37;
constexpr int ZeileSicherung = 38;
constexpr int ZeileKanaltabelle1 = 39;
constexpr int ZeileKanaltabelle2 = 40;
// Five consecutive lines, one per directory index 0..4 of LetztesVerzeichnis.
constexpr int ZeileLetztesVerzeichnis = 63; // 63..67

// Marks an unset ersatz or nullWird; it lies below every min in the table, so it never clashes
// with a real value.
constexpr int32_t keinErsatz = std::numeric_limits<int32_t>::min();

// A numeric option of the key table. The stored text (or, when absent, the
// key default) is read; a value outside min..max is damaged and gives ersatz
// (the key default unless stated). nullWird: what a stored 0 stands for.
struct TZahlOption {
    int zeile;
    // The TOptionen member this entry fills.
    int32_t TOptionen::*feld;
    // The default as text, parsed by ZahlAusText exactly like a stored value.
    const char* vorgabe;
    int32_t min;
    int32_t max;
    int32_t ersatz = keinErsatz;
    int32_t nullWird = keinErsatz;
};

// Examples: Zoom absent gives "100", so 100; Zoom "300" lies outside 50..200 and, with no ersatz,
// falls back to 100. Staff space "0" becomes 5, "12" gives the ersatz 7. Note size absent parses
// to 0, which lies outside -300..-50, so it gives -150.
const TZahlOption zahlOptionen[] = {
    {9, &TOptionen::Fensterbreite, "0", 0, 99999},
    {10, &TOptionen::Fensterhoehe, "0", 0, 99999},
    {11, &TOptionen::Zoom, "100", 50, 200},
    {12, &TOptionen::Eingabetondauer, "100", 10, 10000},
    {13, &TOptionen::Eingabetonstaerke, "80", 1, 127},
    {14, &TOptionen::Programmstartzaehler, "1", 1, 99999},
    {15, &TOptionen::Eingabetonkanal, "1", 1, 16},
    {16, &TOptionen::Tonartvorgabe, "0", -7, 7},
    {17, &TOptionen::Blaetterschritt, "1", 1, 99},
    {18, &TOptionen::Startstimme, "1", 1, 4},
    {19, &TOptionen::Synchronisationsverzoegerung, "0", 0, 1000},
    {20, &TOptionen::Metronomport, "0", 0, 15},
    // Note size as in the layout settings; "0" (absent) is not a size.
    {21, &TOptionen::Notengroesse, "0", -300, -50, -150},
    // Staff space: 0 stands for 5 as in the layout setter; values
    // the note-size steps cannot produce give the layout default 7.
    {22, &TOptionen::Notenlinienabstand, "0", 3, 11, 7, 5},
    {23, &TOptionen::Notenschrift, "0", 0, 2},
    {24, &TOptionen::Tastaturbelegung, "0", 0, 1},
    {25, &TOptionen::Maximiert, "0", 0, 1},
    {26, &TOptionen::Startansicht, "0", 0, 1},
    {27, &TOptionen::Werkzeugseite, "0", 0, 12},
    {28, &TOptionen::Splitpunkt, "60", 0, 127},
    {29, &TOptionen::RegeldialogX, "25", -9999, 32767},
    {30, &TOptionen::RegeldialogY, "623", -9999, 32767},
    {68, &TOptionen::Transpositionsschritt, "1", 1, 11},
    {69, &TOptionen::Tippnummer, "1", 1, 9999},
    {70, &TOptionen::AbspielenAbCursor, "1", 0, 1},
    {71, &TOptionen::HinweiseAnzeigen, "1", 0, 1},
    {72, &TOptionen::Einzaehltakte, "2", 1, 4},
    {73, &TOptionen::TakteNeuePartitur, "1", 1, 999},
    {74, &TOptionen::Aufnahmeversatz, "0", -400, 400},
};

// A switch; vorgabe 0 means "as the switch": an absent value keeps the
// current (constructor) value.
struct TSchalterOption {
    int zeile;
    bool TOptionen::*feld;
    // 'j' makes an absent value true; 0 keeps the value the field already holds.
    char vorgabe;
};

const TSchalterOption schalterOptionen[] = {
    {41, &TOptionen::CursorBeimAbspielen, 0},
    {42, &TOptionen::Layoutautomatik, 0},
    {43, &TOptionen::Pausenautomatik, 0},
    {44, &TOptionen::MehrereKompositionen, 0},
    {45, &TOptionen::AkkordsymboleAnzeigen, 0},
    {46, &TOptionen::VorzeichenBeibehalten, 0},
    {47, &TOptionen::MidiKanalsteuerungAus, 0},
    {48, &TOptionen::MetronomVomPC, 0},
    {49, &TOptionen::MetronomPerMidi, 0},
    {50, &TOptionen::MetronomBeiPlay, 0},
    {51, &TOptionen::SpurenBeiAufnahme, 0},
    {52, &TOptionen::Stimmbereichspruefung, 0},
    {53, &TOptionen::Sechzehntelraster, 0},
    {54, &TOptionen::CursorZurueck, 0},
    {55, &TOptionen::AchtelTriolen, 0},
    {56, &TOptionen::ViertelTriolen, 0},
    {57, &TOptionen::Blaettern, 0},
    {58, &TOptionen::EingabetonSpielen, 0},
    {59, &TOptionen::Einfarbig, 0},
    {60, &TOptionen::MidiStepEingabe, 0},
    {61, &TOptionen::AutomatischeSicherung, 0},
    {62, &TOptionen::MidiThru, 0},
    {75, &TOptionen::SpezialdruckAus, 'j'},
    {76, &TOptionen::LeertastePause, 'j'},
    {77, &TOptionen::SeitenregisterOben, 0},
    {78, &TOptionen::RegelpruefungBeiEingabe, 0},
};

// Cuts to at most n bytes without splitting a UTF-8 sequence.
std::string AufLaenge(std::string text, std::size_t n) {
    if (text.size() <= n) return text;
    std::size_t ende = n;
    // text[ende] is the first byte cut off; stepping back over continuation bytes moves the cut to
    // the start of that sequence. Example: "abcdé" (six bytes) with n = 5 gives "abcd".
    while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80)
        --ende;
    text.resize(ende);
    return text;
}

// Builds numbered keys: "Datei" and 3 give "Datei3".
std::string Nummeriert(const std::string& name, int nummer) {
    return name + std::to_string(nummer);
}

// The default of meldung_: the message goes to standard error.
void StandardMeldung(const std::string& text) {
    std::cerr << "velmor: " << text << '\n';
}
} // namespace

// Fallback for Schluesselname when the loaded list lacks a line or holds an unusable name. Each
// trailing comment is the line number; a "+" range gives the numbers Nummeriert appends to that
// name.
const std::vector<std::string>& TSystemEinstellungen::EingebauteSchluesselnamen() {
    // The German key list, the same lines as resources/Texte/iniTexte.txt.
    static const std::vector<std::string> namen = {
        "Reserviert0",             // 0
        "Reserviert1",             // 1
        "Reserviert2",             // 2
        "Reserviert3",             // 3
        "Reserviert4",             // 4
        "Reserviert5",             // 5
        "Skala",                   // 6 (+1..12)
        "VerzierungY",             // 7 (+0..40)
        "VerzierungX",             // 8 (+0..40)
        "Fensterbreite",           // 9
        "Fensterhoehe",            // 10
        "Zoom",                    // 11
        "Eingabetondauer",         // 12
        "Eingabetonstaerke",       // 13
        "Programmstarts",          // 14
        "Eingabetonkanal",         // 15
        "Tonartvorgabe",           // 16
        "Blaetterschritt",         // 17
        "Startstimme",             // 18
        "Synchronisation",         // 19
        "Metronomport",            // 20
        "Notengroesse",            // 21
        "Notenlinienabstand",      // 22
        "Notenschrift",            // 23
        "Tastaturbelegung",        // 24
        "Maximiert",               // 25
        "Startansicht",            // 26
        "Werkzeugseite",           // 27
        "Splitpunkt",              // 28
        "RegeldialogX",            // 29
        "RegeldialogY",            // 30
        "Reserviert31",            // 31
        "HgleichB",                // 32
        "BbgleichB",               // 33
        "Mollzeichen",             // 34
        "Verminderttext",          // 35
        "Datei",                   // 36 (+1..8)
        "Verzierungsmuster",       // 37 (+1..49)
        "Sicherungsverzeichnis",   // 38
        "Geraet1Kanal",            // 39 (+1..16)
        "Geraet2Kanal",            // 40 (+1..16)
        "CursorBeimAbspielen",     // 41
        "Layoutautomatik",         // 42
        "Pausenautomatik",         // 43
        "MehrereKompositionen",    // 44
        "AkkordsymboleAnzeigen",   // 45
        "VorzeichenBeibehalten",   // 46
        "KanalsteuerungAus",       // 47
        "MetronomVomPC",           // 48
        "MetronomPerMidi",         // 49
        "MetronomBeiPlay",         // 50
        "SpurenBeiAufnahme",       // 51
        "Stimmbereichspruefung",   // 52
        "Sechzehntelraster",       // 53
        "CursorZurueck",           // 54
        "AchtelTriolen",           // 55
        "ViertelTriolen",          // 56
        "Blaettern",               // 57
        "EingabetonSpielen",       // 58
        "Einfarbig",               // 59
        "MidiStepEingabe",         // 60
        "AutoSicherung",           // 61
        "MidiThru",                // 62
        "VerzeichnisPartituren",   // 63
        "VerzeichnisMuster",       // 64
        "VerzeichnisVorlagen",     // 65
        "VerzeichnisStimmen",      // 66
        "VerzeichnisRegeln",       // 67
        "Transpositionsschritt",   // 68
        "Tippnummer",              // 69
        "AbspielenAbCursor",       // 70
        "HinweiseAnzeigen",        // 71
        "Einzaehltakte",           // 72
        "TakteNeuePartitur",       // 73
        "Aufnahmeversatz",         // 74
        "SpezialdruckAus",         // 75
        "LeertastePause",          // 76
        "SeitenregisterOben",      // 77
        "RegelpruefungBeiEingabe", // 78
    };
    return namen;
}

// Locations taken from the environment.
TSystemEinstellungen::TSystemEinstellungen()
    : TSystemEinstellungen(TEinstellungsorte::AusUmgebung()) {}

// Key names taken from the language texts.
TSystemEinstellungen::TSystemEinstellungen(TEinstellungsorte orte)
    : TSystemEinstellungen(std::move(orte), Sprachtexte().Liste("iniTexte.txt")) {}

// Scales and the first two ports get their defaults before any load, and the directories are
// derived from orte_ so that paths are usable even without loading.
TSystemEinstellungen::TSystemEinstellungen(TEinstellungsorte orte,
                                           std::vector<std::string> schluesselnamen)
    : orte_(std::move(orte)), schluesselnamen_(std::move(schluesselnamen)),
      speicher_(orte_.Konfiguration), meldung_(StandardMeldung) {
    skalen_.fill(StandardSkala);
    ports_[0].An = true;
    ports_[1].An = true;
    verzeichnisse_.Bestimmen(orte_);
}

// A line of the loaded list is used when it is a valid INI name, else the built-in name; past both
// lists a key "Zeile<n>" is made, so every line number yields a key, e.g. 100 gives "Zeile100".
std::string TSystemEinstellungen::Schluesselname(int zeile) const {
    if (zeile >= 0 && zeile < static_cast<int>(schluesselnamen_.size())) {
        const std::string& name = schluesselnamen_[static_cast<std::size_t>(zeile)];
        if (TIniDatei::GueltigerName(name)) return name;
    }
    const auto& eingebaut = EingebauteSchluesselnamen();
    if (zeile >= 0 && zeile < static_cast<int>(eingebaut.size()))
        return eingebaut[static_cast<std::size_t>(zeile)];
    return "Zeile" + std::to_string(zeile);
}

// Examples: "123456" is cut to "12345"; "+42" gives 42; "-7" gives -7; "12ab", "+" and "" give
// nothing. The '+' is stripped because from_chars rejects it.
std::optional<int32_t> TSystemEinstellungen::ZahlAusText(std::string_view text) {
    // A buffer of six characters: the first five count.
    text = text.substr(0, 5);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || text.empty())
        return std::nullopt;
    return wert;
}

// --- reading -----------------------------------------------------------------

std::string TSystemEinstellungen::LiesText(std::string_view schluessel, std::string_view vorgabe,
                                           std::size_t hoechstLaenge) const {
    // A stored value, even an empty one, wins over vorgabe; only an absent key gives the default.
    if (auto wert = speicher_.Lies(schluessel)) return AufLaenge(*wert, hoechstLaenge);
    return std::string(vorgabe);
}

std::optional<int32_t> TSystemEinstellungen::LiesZahl(std::string_view schluessel) const {
    auto wert = speicher_.Lies(schluessel);
    if (!wert) return std::nullopt;
    return ZahlAusText(*wert);
}

bool TSystemEinstellungen::LiesSchalter(std::string_view schluessel, bool vorgabe) const {
    auto wert = speicher_.Lies(schluessel);
    if (!wert) return vorgabe;
    const char c = wert->front();
    // Only the first character counts, in either case: "Ja" is true, "nein" false, "x" keeps
    // vorgabe.
    if (c == 'j' || c == 'J') return true;
    if (c == 'n' || c == 'N') return false;
    return vorgabe;
}

void TSystemEinstellungen::SystemEinstellungenLaden() {
    std::string grund;
    // Writability is checked before loading and reported at most once; loading goes on anyway, so
    // settings can still be read from a store that cannot be written.
    speicherbar_ = speicher_.Beschreibbar(&grund);
    if (!speicherbar_) Melde(grund);
    speicher_.Laden();
    ersterStart_ = !speicher_.Lies(SchluesselMarke).has_value();

    // user scales: "X" member, anything else not; the first twelve characters
    for (int n = 1; n <= AnzahlSkalen; ++n) {
        // Example: "X0X0" sets bits 0 and 2, so menge = 5; an absent key gives "X00000000000", so
        // 1. Characters past the twelfth are ignored, and a shorter text leaves the upper bits
        // clear.
        const std::string text =
            LiesText(Nummeriert(Schluesselname(ZeileSkala), n), "X00000000000", LaengeDatei);
        uint16_t menge = 0;
        for (std::size_t i = 0; i < 12 && i < text.size(); ++i)
            if (text[i] == 'X') menge = static_cast<uint16_t>(menge | (1u << i));
        skalen_[static_cast<std::size_t>(n - 1)] = menge;
    }

    // ornament displacements; only non-zero entries are stored
    for (int n = 0; n < AnzahlVerschiebungen; ++n) {
        // A damaged or out-of-range offset reads as 0, the same as an absent one.
        auto lies = [&](int zeile) {
            auto wert = LiesZahl(Nummeriert(Schluesselname(zeile), n));
            return (wert && *wert >= -9999 && *wert <= 99999) ? *wert : 0;
        };
        verschiebungY_[static_cast<std::size_t>(n)] = lies(ZeileVerschiebungY);
        verschiebungX_[static_cast<std::size_t>(n)] = lies(ZeileVerschiebungX);
    }

    // Order per option: stored number, else the default text; then a 0 is mapped through nullWird;
    // then a value outside min..max, or none at all, becomes ersatz or the default. Every vorgabe
    // in the table is a number, so the dereference below holds.
    for (const TZahlOption& option : zahlOptionen) {
        auto wert = LiesZahl(Schluesselname(option.zeile));
        if (!wert) wert = ZahlAusText(option.vorgabe);
        if (wert && *wert == 0 && option.nullWird != keinErsatz) wert = option.nullWird;
        if (!wert || *wert < option.min || *wert > option.max)
            wert = option.ersatz != keinErsatz ? option.ersatz : *ZahlAusText(option.vorgabe);
        optionen_.*option.feld = *wert;
    }

    for (const TSchalterOption& option : schalterOptionen) {
        // With vorgabe 0 the field's current value, from TOptionen or an earlier load, is the
        // default.
        const bool vorgabe = option.vorgabe ? option.vorgabe == 'j' : optionen_.*option.feld;
        optionen_.*option.feld = LiesSchalter(Schluesselname(option.zeile), vorgabe);
    }
    // Read under lines 32 and 33, written under the fixed names; the shipped
    // key list holds exactly these names, and a list with other names still
    // finds what was written.
    optionen_.HgleichB =
        LiesSchalter(Schluesselname(ZeileHgleichB), LiesSchalter(SchluesselHgleichB, false));
    // As for HgleichB, the fixed-name key is only the fallback (here with default true); the
    // line-named key wins when both exist.
    optionen_.BbgleichB =
        LiesSchalter(Schluesselname(ZeileBbgleichB), LiesSchalter(SchluesselBbgleichB, true));
    // Chord texts keep at most 16 bytes.
    optionen_.Mollzeichen = LiesText(Schluesselname(ZeileMollzeichen), "m", 16);
    optionen_.Verminderttext = LiesText(Schluesselname(ZeileVerminderttext), "o7", 16);

    // Recent files are numbered from 1 in the file; index 0 holds Datei1.
    for (int i = 0; i < AnzahlLetzteDateien; ++i)
        letzteDateien_[static_cast<std::size_t>(i)] =
            LiesText(Nummeriert(Schluesselname(ZeileLetzteDatei), i + 1), "", LaengeDatei);
    for (int i = 0; i < AnzahlVerzierungsmuster; ++i)
        verzierungsmuster_[static_cast<std::size_t>(i)] =
            LiesText(Nummeriert(Schluesselname(ZeileVerzierungsmuster), i + 1), "", LaengeDatei);
    // Directory keys are separate lines of the list, not numbered names.
    for (int i = 0; i < AnzahlLetzteVerzeichnisse; ++i)
        letzteVerzeichnisse_[static_cast<std::size_t>(i)] =
            LiesText(Schluesselname(ZeileLetztesVerzeichnis + i), "", LaengeVerzeichnis);
    sicherungsverzeichnis_ = LiesText(Schluesselname(ZeileSicherung), "", LaengeVerzeichnis);

    // per-device tables: an absent or damaged entry keeps its value
    for (int geraet = 1; geraet <= 2; ++geraet) {
        const std::string name =
            Schluesselname(geraet == 1 ? ZeileKanaltabelle1 : ZeileKanaltabelle2);
        for (int kanal = 1; kanal <= 16; ++kanal) {
            auto wert = LiesZahl(Nummeriert(name, kanal));
            // Only 0..128 is taken; an absent or other value keeps what kanalprogramme_ held.
            // Device and channel index the table directly from 1.
            if (wert && *wert >= 0 && *wert <= 128)
                kanalprogramme_[static_cast<std::size_t>(geraet)][static_cast<std::size_t>(kanal)] =
                    *wert;
        }
    }

    // the port table's stored part
    Eingabegeraet = LiesText(SchluesselDeviceIn, "?", LaengeDatei);
    // Device names use fixed keys, independent of the key list; an absent name reads as "?".
    ports_[0].Name = LiesText(SchluesselDeviceOut, "?", LaengeDatei);
    ports_[1].Name = LiesText(SchluesselDeviceOut2, "?", LaengeDatei);
    for (int p = 1; p <= AnzahlPorts; ++p) {
        TAusgabeport& port = ports_[static_cast<std::size_t>(p - 1)];
        port.Garr = LiesSchalter(Nummeriert(SchluesselGarr, p), false);
        // Ports 1 and 2 default to on, as in the constructor, the others to off; keys are numbered
        // from 1 while ports_ starts at 0.
        port.An = LiesSchalter(Nummeriert(SchluesselPortAn, p), p <= 2);
    }

    // Directories are determined again after loading, and the loaded values are then copied into
    // the shared defaults.
    verzeichnisse_.Bestimmen(orte_);
    VorgabenFuellen();
}

void TSystemEinstellungen::ZaehleProgrammstart() {
    int32_t& zaehler = optionen_.Programmstartzaehler;
    // Example: 99998 becomes 99999, while 99999, like a damaged counter, restarts at 1; the upper
    // bound is the one the load accepts.
    zaehler = (zaehler >= 1 && zaehler < 99999) ? zaehler + 1 : 1;
    VorgabenFuellen();
}

// Copies the values other code reads through Vorgaben(); it is const because it changes only the
// object Vorgaben() returns.
void TSystemEinstellungen::VorgabenFuellen() const {
    TVorgaben& vorgaben = Vorgaben();
    vorgaben.Programmstartzaehler = optionen_.Programmstartzaehler;
    vorgaben.LayoutautomatikVoreingestellt = optionen_.Layoutautomatik;
    vorgaben.PausenautomatikVoreingestellt = optionen_.Pausenautomatik;
    for (std::size_t geraet = 1; geraet <= 2; ++geraet)
        for (std::size_t kanal = 1; kanal <= 16; ++kanal)
            vorgaben.Standardinstrument[geraet][kanal] = kanalprogramme_[geraet][kanal];
}

// --- writing -----------------------------------------------------------------

void TSystemEinstellungen::SchreibeText(std::string_view schluessel, std::string_view wert) {
    speicher_.Schreibe(schluessel, wert);
}

void TSystemEinstellungen::SchreibeZahl(std::string_view schluessel, int32_t wert) {
    speicher_.Schreibe(schluessel, std::to_string(wert));
}

void TSystemEinstellungen::SchreibeSchalter(std::string_view schluessel, bool wert) {
    speicher_.Schreibe(schluessel, wert ? "j" : "n");
}

// Puts every field into the store, then saves the file once at the end.
bool TSystemEinstellungen::SystemEinstellungenSpeichern() {
    for (int n = 1; n <= AnzahlSkalen; ++n) {
        // Example: menge 5 gives "X0X000000000".
        std::string text(12, '0');
        for (std::size_t i = 0; i < 12; ++i)
            if (skalen_[static_cast<std::size_t>(n - 1)] & (1u << i)) text[i] = 'X';
        SchreibeText(Nummeriert(Schluesselname(ZeileSkala), n), text);
    }
    for (int n = 0; n < AnzahlVerschiebungen; ++n) {
        auto schreibe = [&](int zeile, int32_t wert) {
            const std::string schluessel = Nummeriert(Schluesselname(zeile), n);
            // Only non-zero entries are written; a zero removes an old value.
            if (wert != 0)
                SchreibeZahl(schluessel, wert);
            else
                speicher_.Entferne(schluessel);
        };
        schreibe(ZeileVerschiebungY, verschiebungY_[static_cast<std::size_t>(n)]);
        schreibe(ZeileVerschiebungX, verschiebungX_[static_cast<std::size_t>(n)]);
    }
    // Values are written as held, after the load's mapping: a staff space read from "0" is written
    // as 5.
    for (const TZahlOption& option : zahlOptionen)
        SchreibeZahl(Schluesselname(option.zeile), optionen_.*option.feld);
    for (const TSchalterOption& option : schalterOptionen)
        SchreibeSchalter(Schluesselname(option.zeile), optionen_.*option.feld);
    // Written only under the fixed names, which loading reads as the fallback of the line-named
    // keys.
    SchreibeSchalter(SchluesselHgleichB, optionen_.HgleichB);
    SchreibeSchalter(SchluesselBbgleichB, optionen_.BbgleichB);
    SchreibeText(Schluesselname(ZeileMollzeichen), optionen_.Mollzeichen);
    SchreibeText(Schluesselname(ZeileVerminderttext), optionen_.Verminderttext);

    for (int i = 0; i < AnzahlLetzteDateien; ++i)
        SchreibeText(Nummeriert(Schluesselname(ZeileLetzteDatei), i + 1),
                     letzteDateien_[static_cast<std::size_t>(i)]);
    for (int i = 0; i < AnzahlVerzierungsmuster; ++i)
        SchreibeText(Nummeriert(Schluesselname(ZeileVerzierungsmuster), i + 1),
                     verzierungsmuster_[static_cast<std::size_t>(i)]);
    for (int i = 0; i < AnzahlLetzteVerzeichnisse; ++i)
        SchreibeText(Schluesselname(ZeileLetztesVerzeichnis + i),
                     letzteVerzeichnisse_[static_cast<std::size_t>(i)]);
    SchreibeText(Schluesselname(ZeileSicherung), sicherungsverzeichnis_);
    for (int geraet = 1; geraet <= 2; ++geraet) {
        const std::string name =
            Schluesselname(geraet == 1 ? ZeileKanaltabelle1 : ZeileKanaltabelle2);
        for (int kanal = 1; kanal <= 16; ++kanal)
            SchreibeZahl(
                Nummeriert(name, kanal),
                kanalprogramme_[static_cast<std::size_t>(geraet)][static_cast<std::size_t>(kanal)]);
    }

    SchreibeText(SchluesselDeviceIn, Eingabegeraet);
    SchreibeText(SchluesselDeviceOut, ports_[0].Name);
    // Port 2's name only when it differs from port 1's.
    if (ports_[1].Name != ports_[0].Name)
        SchreibeText(SchluesselDeviceOut2, ports_[1].Name);
    else
        speicher_.Entferne(SchluesselDeviceOut2);
    for (int p = 1; p <= AnzahlPorts; ++p) {
        const TAusgabeport& port = ports_[static_cast<std::size_t>(p - 1)];
        SchreibeSchalter(Nummeriert(SchluesselGarr, p), port.Garr);
        SchreibeSchalter(Nummeriert(SchluesselPortAn, p), port.An);
    }
    // Marks the file so that the next load does not count as a first start.
    SchreibeText(SchluesselMarke, "j");

    std::string grund;
    // speicherbar_ follows the last save; a failure is reported through Melde, which speaks once
    // per object.
    if (speicher_.Speichern(&grund)) {
        speicherbar_ = true;
        return true;
    }
    speicherbar_ = false;
    Melde(grund);
    return false;
}

void TSystemEinstellungen::Melde(const std::string& grund) {
    // gemeldet_ limits the message to the first problem, whether from the check at load or from a
    // save.
    if (gemeldet_) return;
    gemeldet_ = true;
    std::string text = Text(306);
    text += " " + speicher_.Ordner().string();
    if (!grund.empty()) text += " (" + grund + ")";
    text += ". " + Text(307);
    // Nothing is shown when meldung_ is empty.
    if (meldung_) meldung_(text);
}

// --- lists -------------------------------------------------------------------

void TSystemEinstellungen::NeuesFileEinfuegen(const std::string& datei) {
    // Empty names are not recorded.
    if (datei.empty()) return;
    auto& liste = letzteDateien_;
    // An existing copy is taken out first so a file never appears twice. Example: [a,b,c,d] with c
    // becomes [a,b,d,""] and then [c,a,b,d]; with e it becomes [e,a,b,c], the last entry dropping
    // off.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i] == datei) {
            for (std::size_t j = i; j + 1 < liste.size(); ++j)
                liste[j] = liste[j + 1];
            liste.back().clear();
            break;
        }
    for (std::size_t j = liste.size() - 1; j > 0; --j)
        liste[j] = liste[j - 1];
    liste[0] = datei;
}

// Only the stored text, empty when nothing was remembered; LetztesVerzeichnis substitutes the
// default folder instead.
const std::string& TSystemEinstellungen::GespeichertesVerzeichnis(int i) const {
    static const std::string leer;
    if (i < 0 || i >= AnzahlLetzteVerzeichnisse) return leer;
    return letzteVerzeichnisse_[static_cast<std::size_t>(i)];
}

fs::path TSystemEinstellungen::LetztesVerzeichnis(int i) const {
    if (i < 0 || i >= AnzahlLetzteVerzeichnisse) return {};
    const std::string& gespeichert = letzteVerzeichnisse_[static_cast<std::size_t>(i)];
    if (!gespeichert.empty()) return fs::path(gespeichert);
    switch (i) {
    case 0:
        return verzeichnisse_.Titel();
    case 1:
        return verzeichnisse_.Muster();
    case 2:
        return verzeichnisse_.Vorlagen();
    case 3:
        return verzeichnisse_.Stimmen();
    // The default case covers index 4, the rules folder.
    default:
        return verzeichnisse_.Rules();
    }
}

void TSystemEinstellungen::SetzeLetztesVerzeichnis(int i, const fs::path& pfad) {
    if (i < 0 || i >= AnzahlLetzteVerzeichnisse) return;
    letzteVerzeichnisse_[static_cast<std::size_t>(i)] = pfad.string();
}

uint16_t TSystemEinstellungen::Benutzerskala(int n) const {
    if (n < 1 || n > AnzahlSkalen) return StandardSkala;
    return skalen_[static_cast<std::size_t>(n - 1)];
}

void TSystemEinstellungen::SetzeBenutzerskala(int n, uint16_t menge) {
    if (n < 1 || n > AnzahlSkalen) return;
    // Only the low twelve bits are kept, one per character of the stored scale text.
    skalen_[static_cast<std::size_t>(n - 1)] = static_cast<uint16_t>(menge & 0x0FFF);
}

int32_t TSystemEinstellungen::VerschiebungX(int n) const {
    if (n < 0 || n >= AnzahlVerschiebungen) return 0;
    return verschiebungX_[static_cast<std::size_t>(n)];
}

int32_t TSystemEinstellungen::VerschiebungY(int n) const {
    if (n < 0 || n >= AnzahlVerschiebungen) return 0;
    return verschiebungY_[static_cast<std::size_t>(n)];
}

// Both offsets are set together; zeros make the next save remove their keys.
void TSystemEinstellungen::SetzeVerschiebung(int n, int32_t x, int32_t y) {
    if (n < 0 || n >= AnzahlVerschiebungen) return;
    verschiebungX_[static_cast<std::size_t>(n)] = x;
    verschiebungY_[static_cast<std::size_t>(n)] = y;
}

const std::string& TSystemEinstellungen::Verzierungsmuster(int i) const {
    static const std::string leer;
    // 1-based, like the keys Verzierungsmuster1 and following.
    if (i < 1 || i > AnzahlVerzierungsmuster) return leer;
    return verzierungsmuster_[static_cast<std::size_t>(i - 1)];
}

void TSystemEinstellungen::SetzeVerzierungsmuster(int i, const std::string& datei) {
    if (i < 1 || i > AnzahlVerzierungsmuster) return;
    verzierungsmuster_[static_cast<std::size_t>(i - 1)] = datei;
}

int32_t TSystemEinstellungen::Kanalprogramm(int geraet, int kanal) const {
    // An out-of-range device or channel reads as 0.
    if (geraet < 1 || geraet > 2 || kanal < 1 || kanal > 16) return 0;
    return kanalprogramme_[static_cast<std::size_t>(geraet)][static_cast<std::size_t>(kanal)];
}

void TSystemEinstellungen::SetzeKanalprogramm(int geraet, int kanal, int32_t programm) {
    if (geraet < 1 || geraet > 2 || kanal < 1 || kanal > 16) return;
    // Programs outside 0..128 are stored as 0, the range the load accepts.
    if (programm < 0 || programm > 128) programm = 0;
    kanalprogramme_[static_cast<std::size_t>(geraet)][static_cast<std::size_t>(kanal)] = programm;
}

// --- directories, hand-over, shell ---------------------------------------------

bool TSystemEinstellungen::VerzeichnisseAnlegen() {
    return verzeichnisse_.Anlegen(orte_);
}

fs::path TSystemEinstellungen::Sicherungsverzeichnis() const {
    // Without a chosen backup folder the temp directory is used.
    if (!sicherungsverzeichnis_.empty()) return fs::path(sicherungsverzeichnis_);
    return verzeichnisse_.Temp();
}

void TSystemEinstellungen::SetzeSicherungsverzeichnis(const fs::path& pfad) {
    sicherungsverzeichnis_ = pfad.string();
}

bool TSystemEinstellungen::savePfad(const std::string& pfad, std::string* fehler) {
    return speicher_.SchreibeUebergabe(pfad, fehler);
}

std::string TSystemEinstellungen::LoadPfad() const {
    return speicher_.LiesUebergabe();
}

TRegistrierergebnis TSystemEinstellungen::Registrieren(bool datenbankenAktualisieren) const {
    // Language text 305 serves as the description in both registration files.
    return ::Registrieren(orte_.XdgDaten, orte_.Programm, Text(305), datenbankenAktualisieren);
}
