#pragma once
// TSystemEinstellungen: the program-wide options, the working
// directories, the recently used files, the user scales, the per-device
// tables and the storage of the output-port table. One instance exists; the
// main window creates it, loads it at start and saves it when it closes.
//
// Storage: every value lives in both stores of TEinstellungsspeicher
// (registry.ini read first, then voda.ini section [Velmor]). Key names are the
// lines of the initialisation-key list "iniTexte.txt" (a line that is missing
// there falls back to the built-in German name of the same line); a few keys
// have fixed names ("DeviceIn", "DeviceOut", "DeviceOut2", "Garr" + port,
// "PortAn" + port, "HgleichB", "BbgleichB", "MARKE"). Booleans are "j"/"n",
// numbers decimal text of which only the first five characters are read, paths
// are read up to 250 characters (directories) or 255 (file names).
//
// Every value that later indexes an array or divides is checked when it is
// read: a value outside its range counts as damaged and the default applies
// (see the key table in SystemEinstellungen.cpp). A damaged or empty store
// gives the defaults; reading never throws.
//
// Meaning of the numeric options and the unnamed switches,
// by line of the key list:
//   11 zoom in percent (50..200)            12 duration of the entered tone, ms
//   13 velocity of the entered tone         14 program-start counter
//   15 MIDI channel of the entered tone     16 key-signature preset (−7..7)
//   17 bars per step of bar-wise paging     18 voice at start (1..4)
//   19 synchronisation delay of port 2, ms  20 metronome port (0-based, 0..15)
//   21 note size of new layouts             22 staff space of new layouts
//   23 music font (0 Velmor, 1 Klassisch, 2 Jazz)
//   24 key layout (0 letters, 1 solfège)    25 main window maximised (0/1)
//   26 view at start (0 working, 1 print)   27 tool-bar page at start (0..12)
//   28 split point of recording (key)       29, 30 rule-weight dialog x, y
//   68 transposition step in semitones      69 number of the next tip
//   70 playback from the cursor (0/1)       71 show tool-bar hints (0/1)
//   72 count-in bars (1..4)                 73 bars of a new composition
//   74 recording synchronisation, ms (−400..400)
//   switches 41 cursor during playback, 43 rest automatic, 45 chord symbols
//   shown, 46 keep accidentals, 48 metronome from the PC, 49 metronome by MIDI,
//   50 metronome during playback, 51 play existing tracks while recording,
//   53 sixteenth grid (else eighths), 55 eighth triplets, 56 quarter triplets,
//   78 rule check during entry.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Einstellungsspeicher.h"
#include "platform/Shellregistrierung.h"
#include "platform/Verzeichnisse.h"

// One slot of the output-port table. The device objects themselves
// belong to the MIDI layer; the settings keep what is stored.
struct TAusgabeport {
    std::string Name = "?"; // device name; "?" = no device
    bool An = false;        // on flag
    bool Garr = false;      // sample-library instrument naming
};

// The options of the key table. Defaults are the constructor's.
struct TOptionen {
    // numeric options
    int32_t Fensterbreite = 0;                // 9
    int32_t Fensterhoehe = 0;                 // 10
    int32_t Zoom = 100;                       // 11
    int32_t Eingabetondauer = 1000;           // 12
    int32_t Eingabetonstaerke = 100;          // 13
    int32_t Programmstartzaehler = 1;         // 14
    int32_t Eingabetonkanal = 1;              // 15, MIDI channel 1..16
    int32_t Tonartvorgabe = 0;                // 16, key count −7..7
    int32_t Blaetterschritt = 1;              // 17
    int32_t Startstimme = 1;                  // 18, voice 1..4
    int32_t Synchronisationsverzoegerung = 0; // 19, 0..1000 ms
    int32_t Metronomport = 0;                 // 20, port index 0..15
    int32_t Notengroesse = -150;              // 21, −300..−50
    int32_t Notenlinienabstand = 7;           // 22
    int32_t Notenschrift = 0;                 // 23, 0..2
    int32_t Tastaturbelegung = 0;             // 24, 0..1
    int32_t Maximiert = 0;                    // 25, 0..1
    int32_t Startansicht = 0;                 // 26, 0..1
    int32_t Werkzeugseite = 0;                // 27, 0..12
    int32_t Splitpunkt = 60;                  // 28, key 0..127
    int32_t RegeldialogX = 20;                // 29
    int32_t RegeldialogY = 623;               // 30
    int32_t Transpositionsschritt = 1;        // 68, 1..11
    int32_t Tippnummer = 1;                   // 69
    int32_t AbspielenAbCursor = 1;            // 70, 0..1
    int32_t HinweiseAnzeigen = 1;             // 71, 0..1
    int32_t Einzaehltakte = 2;                // 72, 1..4
    int32_t TakteNeuePartitur = 1;            // 73
    int32_t Aufnahmeversatz = 0;              // 74, −400..400 ms

    // switches
    bool CursorBeimAbspielen = false;     // 41
    bool Layoutautomatik = true;          // 42 "Layoutautomatik voreingestellt"
    bool Pausenautomatik = false;         // 43
    bool MehrereKompositionen = true;     // 44
    bool AkkordsymboleAnzeigen = false;   // 45
    bool VorzeichenBeibehalten = false;   // 46
    bool MidiKanalsteuerungAus = false;   // 47
    bool MetronomVomPC = false;           // 48
    bool MetronomPerMidi = false;         // 49
    bool MetronomBeiPlay = false;         // 50
    bool SpurenBeiAufnahme = false;       // 51
    bool Stimmbereichspruefung = false;   // 52
    bool Sechzehntelraster = false;       // 53
    bool CursorZurueck = false;           // 54
    bool AchtelTriolen = false;           // 55
    bool ViertelTriolen = false;          // 56
    bool Blaettern = false;               // 57
    bool EingabetonSpielen = true;        // 58
    bool Einfarbig = false;               // 59
    bool MidiStepEingabe = false;         // 60
    bool AutomatischeSicherung = true;    // 61
    bool MidiThru = true;                 // 62
    bool SpezialdruckAus = false;         // 75
    bool LeertastePause = false;          // 76
    bool SeitenregisterOben = true;       // 77
    bool RegelpruefungBeiEingabe = false; // 78
    bool HgleichB = false;                // 32 (written as "HgleichB")
    bool BbgleichB = false;               // 33 (written as "BbgleichB")

    // Not stored: cleared by the glyph layer when no music font can be used
    //, so that glyphs are drawn from bitmaps.
    bool MusikschriftVerwenden = true;

    // the two short codes of the chord names
    std::string Mollzeichen = "m";     // 34
    std::string Verminderttext = "o7"; // 35
};

class TSystemEinstellungen {
  public:
    static constexpr int AnzahlPorts = 16;
    static constexpr int AnzahlLetzteDateien = 8;
    static constexpr int AnzahlLetzteVerzeichnisse = 5;
    static constexpr int AnzahlSkalen = 12;
    static constexpr int AnzahlVerschiebungen = 41; // ornament kinds 61..101
    static constexpr int AnzahlVerzierungsmuster = 49;
    static constexpr std::size_t LaengeVerzeichnis = 250;
    static constexpr std::size_t LaengeDatei = 255;
    static constexpr uint16_t StandardSkala = 0x0001; // "X00000000000"

    // The places come from the environment unless given; the key names from
    // the language list "iniTexte.txt".
    TSystemEinstellungen();
    explicit TSystemEinstellungen(TEinstellungsorte orte);
    TSystemEinstellungen(TEinstellungsorte orte, std::vector<std::string> schluesselnamen);

    // Loads every value (registry.ini first, then voda.ini), determines the
    // directories and fills Vorgaben(). Never fails: what cannot be read gets
    // its default. When the configuration directory cannot be written, says
    // once through the message hook that settings will not be kept.
    void SystemEinstellungenLaden();
    // Writes every value into both stores. False when they could not be
    // written (reported once through the message hook).
    bool SystemEinstellungenSpeichern();

    // The message hook (default: one line on standard error).
    void SetzeMeldung(std::function<void(const std::string&)> meldung) {
        meldung_ = std::move(meldung);
    }
    // Whether the settings of this session can be kept (known after loading).
    bool Speicherbar() const { return speicherbar_; }
    // No "MARKE" in either store when loading: the first start.
    bool ErsterStart() const { return ersterStart_; }

    TOptionen& Optionen() { return optionen_; }
    const TOptionen& Optionen() const { return optionen_; }

    // Recent files, most recent first; empty entries are unused.
    const std::array<std::string, AnzahlLetzteDateien>& LetzteDateien() const {
        return letzteDateien_;
    }
    // Puts a file at the head of the list: a name already in the
    // list is removed by moving the later entries up, then all entries move
    // down by one (the eighth is lost) and the name becomes the first.
    void NeuesFileEinfuegen(const std::string& datei);

    // Last-used directories 0..4: scores, patterns, templates, voices, rule
    // sets. An unset entry gives the matching folder of the data folder.
    std::filesystem::path LetztesVerzeichnis(int i) const;
    const std::string& GespeichertesVerzeichnis(int i) const;
    void SetzeLetztesVerzeichnis(int i, const std::filesystem::path& pfad);

    // User scales 1..12 (theory table 37..48): bit i = pitch class i.
    uint16_t Benutzerskala(int n) const;
    void SetzeBenutzerskala(int n, uint16_t menge);

    // Remembered displacement of the ornament kind 61 + n, n = 0..40.
    int32_t VerschiebungX(int n) const;
    int32_t VerschiebungY(int n) const;
    void SetzeVerschiebung(int n, int32_t x, int32_t y);

    // Realisation pattern file of ornament index 1..49.
    const std::string& Verzierungsmuster(int i) const;
    void SetzeVerzierungsmuster(int i, const std::string& datei);

    // Channel tables of devices 1 and 2: default program (1..128, 0 = none)
    // per MIDI channel 1..16.
    int32_t Kanalprogramm(int geraet, int kanal) const;
    void SetzeKanalprogramm(int geraet, int kanal, int32_t programm);

    // Output ports, index 0..15 (= ports 1..16), and the input device name.
    std::array<TAusgabeport, AnzahlPorts>& Ports() { return ports_; }
    const std::array<TAusgabeport, AnzahlPorts>& Ports() const { return ports_; }
    std::string Eingabegeraet = "?";

    // Directories.
    const TVerzeichnisse& Verzeichnisse() const { return verzeichnisse_; }
    // Creates the data folder and its subdirectories where missing.
    bool VerzeichnisseAnlegen();
    // The backup directory: the stored one, else the temporary directory.
    std::filesystem::path Sicherungsverzeichnis() const;
    void SetzeSicherungsverzeichnis(const std::filesystem::path& pfad);

    // Single-instance hand-over: the path under vlmfile/Param1.
    bool savePfad(const std::string& pfad, std::string* fehler = nullptr);
    std::string LoadPfad() const;

    // Shell registration of ".vlm" (desktop entry and MIME type, when absent).
    TRegistrierergebnis Registrieren(bool datenbankenAktualisieren = true) const;

    // The key name of a line of the key list.
    std::string Schluesselname(int zeile) const;
    static const std::vector<std::string>& EingebauteSchluesselnamen();
    // Reads a stored number: only the first five characters count, since no
    // setting needs more; nothing when they are not a decimal number.
    static std::optional<int32_t> ZahlAusText(std::string_view text);

    const TEinstellungsorte& Orte() const { return orte_; }
    TEinstellungsspeicher& Speicher() { return speicher_; }

    // Counts one program start (the main window calls it once after loading;
    // after 99999 the counter starts again at 1) and updates Vorgaben().
    void ZaehleProgrammstart();

    // Copies the settings the score model reads into Vorgaben().
    void VorgabenFuellen() const;

  private:
    std::string LiesText(std::string_view schluessel, std::string_view vorgabe,
                         std::size_t hoechstLaenge) const;
    std::optional<int32_t> LiesZahl(std::string_view schluessel) const;
    bool LiesSchalter(std::string_view schluessel, bool vorgabe) const;
    void SchreibeText(std::string_view schluessel, std::string_view wert);
    void SchreibeZahl(std::string_view schluessel, int32_t wert);
    void SchreibeSchalter(std::string_view schluessel, bool wert);
    void Melde(const std::string& grund);

    TEinstellungsorte orte_;
    std::vector<std::string> schluesselnamen_;
    TEinstellungsspeicher speicher_;
    TVerzeichnisse verzeichnisse_;
    TOptionen optionen_;
    std::array<std::string, AnzahlLetzteDateien> letzteDateien_{};
    std::array<std::string, AnzahlLetzteVerzeichnisse> letzteVerzeichnisse_{};
    std::array<uint16_t, AnzahlSkalen> skalen_{};
    std::array<int32_t, AnzahlVerschiebungen> verschiebungX_{};
    std::array<int32_t, AnzahlVerschiebungen> verschiebungY_{};
    std::array<std::string, AnzahlVerzierungsmuster> verzierungsmuster_{};
    std::array<std::array<int32_t, 17>, 3> kanalprogramme_{};
    std::array<TAusgabeport, AnzahlPorts> ports_{};
    std::string sicherungsverzeichnis_;
    std::function<void(const std::string&)> meldung_;
    bool speicherbar_ = true;
    bool gemeldet_ = false;
    bool ersterStart_ = true;
};
