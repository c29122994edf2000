/*
 * Checks the loading and saving of options from two ini stores in the configuration folder:
 * registry.ini with section velmor and voda.ini with section Velmor. On load, registry.ini is read
 * first, and voda.ini supplies keys that registry.ini lacks or leaves empty. Numbers are cut to
 * five characters, and values that are out of range fall back to fixed values. Saving writes both
 * stores and keeps keys that other code put there. Key i is named by line i of a key list, and a
 * configuration folder that cannot be written leaves the session running on defaults with one
 * message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <unistd.h>

#include "TestOrdner.h"
#include "model/Sprachtexte.h"
#include "model/Vorgaben.h"
#include "platform/IniDatei.h"
#include "platform/SystemEinstellungen.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {
// A settings object on temporary folders with the built-in key names; its
// messages are collected.
struct TPruefling {
    TTestOrdner ordner;
    // Collects every message the settings send, so tests can count them.
    std::vector<std::string> meldungen;
    TSystemEinstellungen einstellungen;

    // Own temporary places unless others are given (ordner is made first).
    explicit TPruefling(std::optional<TEinstellungsorte> orte = std::nullopt)
        : einstellungen(orte ? std::move(*orte) : ordner.Orte(),
                        TSystemEinstellungen::EingebauteSchluesselnamen()) {
        einstellungen.SetzeMeldung([this](const std::string& m) { meldungen.push_back(m); });
    }
    fs::path Registry() const { return einstellungen.Orte().Konfiguration / "registry.ini"; }
    fs::path Voda() const { return einstellungen.Orte().Konfiguration / "voda.ini"; }
    void Registryinhalt(const std::string& zeilen) {
        // Each helper replaces the whole store file, with its section header first.
        SchreibeDatei(Registry(), "[velmor]\n" + zeilen);
    }
    void Vodainhalt(const std::string& zeilen) { SchreibeDatei(Voda(), "[Velmor]\n" + zeilen); }
    // Returns the live options, so the reference also shows later changes.
    const TOptionen& Laden() {
        einstellungen.SystemEinstellungenLaden();
        return einstellungen.Optionen();
    }
};

// The key name on the given line of the built-in list. The key numbers in the tests are these
// lines.
std::string Name(int zeile) {
    return TSystemEinstellungen::EingebauteSchluesselnamen()[zeile];
}
} // namespace

TEST(SystemEinstellungen, ConstructorDefaults) {
    TPruefling p;
    const TOptionen& o = p.einstellungen.Optionen();
    EXPECT_TRUE(o.AutomatischeSicherung);
    EXPECT_TRUE(o.SeitenregisterOben);
    EXPECT_TRUE(o.Layoutautomatik);
    EXPECT_TRUE(o.EingabetonSpielen);
    EXPECT_TRUE(o.MehrereKompositionen);
    EXPECT_TRUE(o.MidiThru);
    EXPECT_FALSE(o.Stimmbereichspruefung);
    EXPECT_FALSE(o.MidiKanalsteuerungAus);
    EXPECT_EQ(o.Zoom, 100);              // key 11
    EXPECT_EQ(o.Eingabetondauer, 1000);  // key 12
    EXPECT_EQ(o.Eingabetonstaerke, 100); // key 13
    EXPECT_EQ(o.RegeldialogX, 20);       // key 29
    EXPECT_EQ(o.RegeldialogY, 623);      // key 30
    // User scales start at 0x001, and only ports 0 and 1 start switched on.
    EXPECT_EQ(p.einstellungen.Benutzerskala(1), 0x001);
    EXPECT_EQ(p.einstellungen.Ports()[0].Name, "?");
    EXPECT_TRUE(p.einstellungen.Ports()[0].An);
    EXPECT_TRUE(p.einstellungen.Ports()[1].An);
    EXPECT_FALSE(p.einstellungen.Ports()[2].An);
}

TEST(SystemEinstellungen, EmptyStoresGiveTheKeyTableDefaults) {
    TPruefling p;
    const TOptionen& o = p.Laden();
    EXPECT_TRUE(p.meldungen.empty());
    // With no store present, this counts as the first start.
    EXPECT_TRUE(p.einstellungen.ErsterStart());
    EXPECT_EQ(o.Fensterbreite, 0);
    EXPECT_EQ(o.Fensterhoehe, 0);
    EXPECT_EQ(o.Zoom, 100);
    // The constructor had set 1000 and 100, but loading with nothing stored gives the key table's
    // 100 and 80.
    EXPECT_EQ(o.Eingabetondauer, 100);
    EXPECT_EQ(o.Eingabetonstaerke, 80);
    for (int32_t wert :
         {o.Programmstartzaehler, o.Eingabetonkanal, o.Blaetterschritt, o.Startstimme})
        EXPECT_EQ(wert, 1); // keys 14, 15, 17, 18
    for (int32_t wert :
         {o.Tonartvorgabe, o.Synchronisationsverzoegerung, o.Metronomport, o.Notenschrift,
          o.Tastaturbelegung, o.Maximiert, o.Startansicht, o.Werkzeugseite})
        EXPECT_EQ(wert, 0);             // keys 16, 19, 20, 23..27
    EXPECT_EQ(o.Notengroesse, -150);    // key 21: "0" is no note size
    EXPECT_EQ(o.Notenlinienabstand, 5); // key 22: staff space 0 stands for 5
    EXPECT_EQ(o.Splitpunkt, 60);
    // 25 after loading, against the constructor's 20.
    EXPECT_EQ(o.RegeldialogX, 25);
    EXPECT_EQ(o.RegeldialogY, 623);
    for (int32_t wert : {o.Transpositionsschritt, o.Tippnummer, o.AbspielenAbCursor,
                         o.HinweiseAnzeigen, o.TakteNeuePartitur})
        EXPECT_EQ(wert, 1);          // keys 68..71, 73
    EXPECT_EQ(o.Einzaehltakte, 2);   // key 72
    EXPECT_EQ(o.Aufnahmeversatz, 0); // key 74
    // Switches keep the constructor's value; 75 and 76 default to "j".
    EXPECT_TRUE(o.AutomatischeSicherung);
    EXPECT_TRUE(o.MidiThru);
    EXPECT_FALSE(o.Blaettern);
    EXPECT_TRUE(o.SpezialdruckAus);
    EXPECT_TRUE(o.LeertastePause);
    EXPECT_FALSE(o.HgleichB);
    EXPECT_TRUE(o.BbgleichB);
    EXPECT_EQ(o.Mollzeichen, "m");
    EXPECT_EQ(o.Verminderttext, "o7");
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(p.einstellungen.Benutzerskala(n), 0x001);
    for (const std::string& datei : p.einstellungen.LetzteDateien())
        EXPECT_EQ(datei, "");
    EXPECT_EQ(p.einstellungen.Eingabegeraet, "?");
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(p.einstellungen.Ports()[i].Name, "?");
        // Only the first two ports are on, and no port is marked Garr.
        EXPECT_EQ(p.einstellungen.Ports()[i].An, i < 2);
        EXPECT_FALSE(p.einstellungen.Ports()[i].Garr);
    }
    // With no stored folder, backups go to the temporary folder.
    EXPECT_EQ(p.einstellungen.Sicherungsverzeichnis(), p.einstellungen.Verzeichnisse().Temp());
}

TEST(SystemEinstellungen, RegistryIsReadFirstThenTheFile) {
    TPruefling p;
    p.Registryinhalt(Name(11) + "=150\n" + Name(13) + "=\n" + Name(58) + "=n\n");
    p.Vodainhalt(Name(11) + "=75\n" + Name(12) + "=500\n" + Name(13) + "=90\n" + Name(58) + "=j\n" +
                 Name(57) + "=j\n");
    const TOptionen& o = p.Laden();
    EXPECT_EQ(o.Zoom, 150);             // in both: the registry's
    EXPECT_EQ(o.Eingabetondauer, 500);  // only in the file: the file's
    EXPECT_EQ(o.Eingabetonstaerke, 90); // empty in the registry: the file's
    EXPECT_FALSE(o.EingabetonSpielen);  // switch in both: the registry's
    EXPECT_TRUE(o.Blaettern);           // switch only in the file
    EXPECT_EQ(o.Fensterbreite, 0);      // in neither: the default
}

TEST(SystemEinstellungen, DamagedOrEmptyFilesGiveDefaults) {
    const std::string inhalte[] = {
        "",
        "\0\0\0\xff\xfe\x01[[[===\n\r\r"s,
        "[velmor\nZoom=150\n",
        "[Velmor]\n" + Name(11) + "\n=150\n" + Name(11) + "=abc\n",
        std::string(300000, '['),
    };
    // Both stores get the same damaged text, and each case must load to the defaults.
    for (const std::string& inhalt : inhalte) {
        TPruefling p;
        SchreibeDatei(p.Registry(), inhalt);
        SchreibeDatei(p.Voda(), inhalt);
        const TOptionen& o = p.Laden();
        EXPECT_EQ(o.Zoom, 100);
        EXPECT_EQ(o.Eingabetondauer, 100);
        EXPECT_TRUE(o.AutomatischeSicherung);
        EXPECT_EQ(p.einstellungen.Benutzerskala(3), 0x001);
        // and saving over a damaged file works
        EXPECT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());
    }
    // A directory where a store file should be is only a missing value too.
    TPruefling p;
    // A folder named voda.ini cannot be read as a file, so Zoom stays at 100.
    fs::create_directories(p.Voda());
    EXPECT_EQ(p.Laden().Zoom, 100);
}

TEST(SystemEinstellungen, NumbersAreCutToFiveCharacters) {
    // Only the first five characters are read, so 123456 gives 12345.
    EXPECT_EQ(TSystemEinstellungen::ZahlAusText("123456"), 12345);
    EXPECT_EQ(TSystemEinstellungen::ZahlAusText("1234567890123"), 12345);
    // The sign is one of the five characters, so -123456 gives -1234.
    EXPECT_EQ(TSystemEinstellungen::ZahlAusText("-123456"), -1234);
    EXPECT_EQ(TSystemEinstellungen::ZahlAusText("99999"), 99999);
    EXPECT_EQ(TSystemEinstellungen::ZahlAusText("+42"), 42);
    EXPECT_EQ(TSystemEinstellungen::ZahlAusText("00007"), 7);
    EXPECT_EQ(TSystemEinstellungen::ZahlAusText("12345abc"), 12345); // the rest is never seen
    // A non-digit inside the first five characters gives no value at all.
    EXPECT_FALSE(TSystemEinstellungen::ZahlAusText("12a45").has_value());
    EXPECT_FALSE(TSystemEinstellungen::ZahlAusText("").has_value());
    EXPECT_FALSE(TSystemEinstellungen::ZahlAusText("-").has_value());
    EXPECT_FALSE(TSystemEinstellungen::ZahlAusText("1.5").has_value());

    TPruefling p;
    // Each value is cut to five characters: 7689999 gives 76899 and 4711815 gives 47118.
    p.Vodainhalt(Name(9) + "=123456\n" + Name(10) + "=7689999\n" + Name(14) + "=4711815\n");
    const TOptionen& o = p.Laden();
    EXPECT_EQ(o.Fensterbreite, 12345);
    EXPECT_EQ(o.Fensterhoehe, 76899);
    EXPECT_EQ(o.Programmstartzaehler, 47118);
}

TEST(SystemEinstellungen, ValuesThatIndexOrDivideAreCheckedOnRead) {
    struct Fall {
        int zeile;
        const char* text;
        // A pointer to a member, so one table can test fields of any name.
        int32_t TOptionen::*feld;
        int32_t erwartet;
    };
    // Each case puts one key into registry.ini. A value in range is kept, and any other value
    // gives the listed fallback, which need not be the constructor's value. For example, key 22
    // maps 0 to 5 but maps 12 or -5 to 7. The accepted ranges shown are 0..15 for key 20, 1..16
    // for key 15, -7..7 for key 16 and -300..-50 for key 21.
    const Fall faelle[] = {
        {20, "0", &TOptionen::Metronomport, 0},
        {20, "15", &TOptionen::Metronomport, 15},
        {20, "16", &TOptionen::Metronomport, 0},
        {20, "-1", &TOptionen::Metronomport, 0},
        {15, "1", &TOptionen::Eingabetonkanal, 1},
        {15, "16", &TOptionen::Eingabetonkanal, 16},
        {15, "0", &TOptionen::Eingabetonkanal, 1},
        {15, "17", &TOptionen::Eingabetonkanal, 1},
        {16, "-7", &TOptionen::Tonartvorgabe, -7},
        {16, "7", &TOptionen::Tonartvorgabe, 7},
        {16, "8", &TOptionen::Tonartvorgabe, 0},
        {16, "-8", &TOptionen::Tonartvorgabe, 0},
        {21, "-300", &TOptionen::Notengroesse, -300},
        {21, "-50", &TOptionen::Notengroesse, -50},
        {21, "-301", &TOptionen::Notengroesse, -150},
        {21, "-49", &TOptionen::Notengroesse, -150},
        {21, "0", &TOptionen::Notengroesse, -150},
        {21, "150", &TOptionen::Notengroesse, -150},
        {22, "0", &TOptionen::Notenlinienabstand, 5},
        {22, "3", &TOptionen::Notenlinienabstand, 3},
        {22, "11", &TOptionen::Notenlinienabstand, 11},
        {22, "12", &TOptionen::Notenlinienabstand, 7},
        {22, "-5", &TOptionen::Notenlinienabstand, 7},
        {11, "0", &TOptionen::Zoom, 100},
        {11, "200", &TOptionen::Zoom, 200},
        {13, "0", &TOptionen::Eingabetonstaerke, 80},
        {13, "128", &TOptionen::Eingabetonstaerke, 80},
        {14, "0", &TOptionen::Programmstartzaehler, 1},
        {18, "0", &TOptionen::Startstimme, 1},
        {18, "5", &TOptionen::Startstimme, 1},
        {18, "4", &TOptionen::Startstimme, 4},
        {19, "1001", &TOptionen::Synchronisationsverzoegerung, 0},
        {23, "3", &TOptionen::Notenschrift, 0},
        {23, "2", &TOptionen::Notenschrift, 2},
        {27, "13", &TOptionen::Werkzeugseite, 0},
        {28, "128", &TOptionen::Splitpunkt, 60},
        {28, "-1", &TOptionen::Splitpunkt, 60},
        {68, "0", &TOptionen::Transpositionsschritt, 1},
        {72, "0", &TOptionen::Einzaehltakte, 2},
        {72, "5", &TOptionen::Einzaehltakte, 2},
        {72, "4", &TOptionen::Einzaehltakte, 4},
        {74, "-401", &TOptionen::Aufnahmeversatz, 0},
        {74, "-400", &TOptionen::Aufnahmeversatz, -400},
        {9, "-5", &TOptionen::Fensterbreite, 0},
    };
    for (const Fall& fall : faelle) {
        // A fresh object per case keeps one case's value out of the next.
        TPruefling p;
        p.Registryinhalt(Name(fall.zeile) + "=" + fall.text + "\n");
        EXPECT_EQ(p.Laden().*fall.feld, fall.erwartet)
            << "key " << fall.zeile << " = " << fall.text;
    }

    // Per-device tables: a program outside 0..128 keeps the value.
    TPruefling p;
    // Program 25 is set first, to show that an invalid stored -1 leaves it alone.
    p.einstellungen.SetzeKanalprogramm(1, 3, 25);
    // 41 and 128 are taken. 129 and -1 are not, so channel 2 keeps its 0 and channel 3 keeps its
    // 25.
    p.Vodainhalt("Geraet1Kanal1=41\nGeraet1Kanal2=129\nGeraet1Kanal3=-1\nGeraet2Kanal16=128\n");
    p.Laden();
    EXPECT_EQ(p.einstellungen.Kanalprogramm(1, 1), 41);
    EXPECT_EQ(p.einstellungen.Kanalprogramm(1, 2), 0);
    EXPECT_EQ(p.einstellungen.Kanalprogramm(1, 3), 25);
    EXPECT_EQ(p.einstellungen.Kanalprogramm(2, 16), 128);
    EXPECT_EQ(p.einstellungen.Kanalprogramm(3, 1), 0); // outside the table
    // Channel 17 is outside the table too.
    EXPECT_EQ(p.einstellungen.Kanalprogramm(1, 17), 0);
}

TEST(SystemEinstellungen, BooleansAreJOrN) {
    TPruefling p;
    // j reads as true and n as false. Anything else, such as x or kaputt, keeps the default.
    p.Vodainhalt(Name(52) + "=j\n" + Name(61) + "=n\n" + Name(59) + "=x\n" + Name(75) + "=n\n" +
                 "Garr3=j\nGarr4=kaputt\nPortAn1=n\nPortAn5=j\nHgleichB=j\nBbgleichB=n\n");
    const TOptionen& o = p.Laden();
    EXPECT_TRUE(o.Stimmbereichspruefung);
    EXPECT_FALSE(o.AutomatischeSicherung);
    EXPECT_FALSE(o.Einfarbig); // damaged: the default
    EXPECT_FALSE(o.SpezialdruckAus);
    EXPECT_TRUE(o.HgleichB);
    EXPECT_FALSE(o.BbgleichB);
    EXPECT_TRUE(p.einstellungen.Ports()[2].Garr);
    EXPECT_FALSE(p.einstellungen.Ports()[3].Garr);
    // The port keys count from 1 and Ports() from 0, so PortAn1 is port 0 and PortAn5 is port 4.
    EXPECT_FALSE(p.einstellungen.Ports()[0].An);
    EXPECT_TRUE(p.einstellungen.Ports()[4].An);

    // Saving writes switches back as j or n.
    ASSERT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());
    TIniDatei voda;
    ASSERT_TRUE(voda.Laden(p.Voda()));
    EXPECT_EQ(voda.Lies("Velmor", Name(52)), "j");
    EXPECT_EQ(voda.Lies("Velmor", Name(61)), "n");
    EXPECT_EQ(voda.Lies("Velmor", "HgleichB"), "j");
    EXPECT_EQ(voda.Lies("Velmor", "BbgleichB"), "n");
    EXPECT_EQ(voda.Lies("Velmor", "Garr3"), "j");
}

TEST(SystemEinstellungen, SaveWritesBothStoresAndLoadReadsThemBack) {
    TPruefling p;
    p.Laden();
    TOptionen& o = p.einstellungen.Optionen();
    o.Zoom = 175;
    o.Fensterbreite = 1024;
    o.Tonartvorgabe = -3;
    o.Blaettern = true;
    o.AutomatischeSicherung = false;
    o.Mollzeichen = "-";
    o.Verminderttext = "dim";
    // Bit i of the scale becomes character i of the stored text: X for set, 0 for clear.
    p.einstellungen.SetzeBenutzerskala(2, 0b101010110101);
    p.einstellungen.SetzeVerschiebung(5, 3, -4);
    p.einstellungen.SetzeVerzierungsmuster(41, "/muster/triller.vlp");
    p.einstellungen.SetzeKanalprogramm(2, 10, 17);
    p.einstellungen.SetzeLetztesVerzeichnis(0, "/noten/eigene");
    p.einstellungen.SetzeSicherungsverzeichnis("/sicher");
    p.einstellungen.NeuesFileEinfuegen("/noten/a.vlm");
    p.einstellungen.NeuesFileEinfuegen("/noten/b c.vlm");
    p.einstellungen.Eingabegeraet = "Keyboard";
    p.einstellungen.Ports()[0].Name = "Velmor Synth";
    p.einstellungen.Ports()[1].Name = "USB MIDI";
    p.einstellungen.Ports()[7].Garr = true;
    ASSERT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());

    TIniDatei registry, voda;
    ASSERT_TRUE(registry.Laden(p.Registry()));
    ASSERT_TRUE(voda.Laden(p.Voda()));
    // Both stores get the same keys, each under its own section name.
    for (const TIniDatei* ini : {&registry, &voda}) {
        const char* sektion = ini == &registry ? "velmor" : "Velmor";
        EXPECT_EQ(ini->Lies(sektion, Name(11)), "175");
        // 0b101010110101, read from bit 0 upwards, gives X0X0XX0X0X0X.
        EXPECT_EQ(ini->Lies(sektion, "Skala2"), "X0X0XX0X0X0X");
        // The most recently inserted name comes first, as Datei1.
        EXPECT_EQ(ini->Lies(sektion, "Datei1"), "/noten/b c.vlm");
        EXPECT_EQ(ini->Lies(sektion, "DeviceOut"), "Velmor Synth");
        EXPECT_EQ(ini->Lies(sektion, "MARKE"), "j");
    }

    // A second object on the same places reads back what p saved.
    TPruefling q(p.einstellungen.Orte());
    const TOptionen& w = q.Laden();
    EXPECT_FALSE(q.einstellungen.ErsterStart());
    EXPECT_EQ(w.Zoom, 175);
    EXPECT_EQ(w.Fensterbreite, 1024);
    EXPECT_EQ(w.Tonartvorgabe, -3);
    EXPECT_TRUE(w.Blaettern);
    EXPECT_FALSE(w.AutomatischeSicherung);
    EXPECT_EQ(w.Mollzeichen, "-");
    EXPECT_EQ(w.Verminderttext, "dim");
    EXPECT_EQ(w.Eingabetondauer, 100); // the loaded key default was written and read back
    EXPECT_EQ(q.einstellungen.Benutzerskala(2), 0b101010110101);
    EXPECT_EQ(q.einstellungen.VerschiebungX(5), 3);
    EXPECT_EQ(q.einstellungen.VerschiebungY(5), -4);
    EXPECT_EQ(q.einstellungen.Verzierungsmuster(41), "/muster/triller.vlp");
    EXPECT_EQ(q.einstellungen.Kanalprogramm(2, 10), 17);
    EXPECT_EQ(q.einstellungen.LetztesVerzeichnis(0), fs::path("/noten/eigene"));
    EXPECT_EQ(q.einstellungen.Sicherungsverzeichnis(), fs::path("/sicher"));
    EXPECT_EQ(q.einstellungen.LetzteDateien()[0], "/noten/b c.vlm");
    EXPECT_EQ(q.einstellungen.LetzteDateien()[1], "/noten/a.vlm");
    EXPECT_EQ(q.einstellungen.LetzteDateien()[2], "");
    EXPECT_EQ(q.einstellungen.Eingabegeraet, "Keyboard");
    EXPECT_EQ(q.einstellungen.Ports()[0].Name, "Velmor Synth");
    EXPECT_EQ(q.einstellungen.Ports()[1].Name, "USB MIDI");
    EXPECT_TRUE(q.einstellungen.Ports()[7].Garr);
    EXPECT_EQ(q.einstellungen.Ports()[2].Name, "?"); // ports 3-16 are found again at start
}

TEST(SystemEinstellungen, SavingKeepsWhatOthersWroteIntoTheStores) {
    TPruefling p;
    // Keys that the settings do not own, in both stores.
    p.Vodainhalt("R1=/regeln/bach.rlv\nBMPPath59=/bilder/a.bmp\n");
    SchreibeDatei(p.Registry(), "[vlmfile]\nParam1=/noten/x.vlm\n[velmor]\n");
    p.Laden();
    // Another part of the program writes voda.ini after the settings were loaded.
    {
        TIniDatei voda;
        voda.Laden(p.Voda());
        voda.Schreibe("Velmor", "O1", "/regeln/neu.rlv");
        ASSERT_TRUE(voda.Speichern(p.Voda()));
    }
    // The save comes after another writer added O1. O1 surviving shows the save does not put back
    // the store as it was when loaded.
    ASSERT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());
    TIniDatei voda, registry;
    voda.Laden(p.Voda());
    registry.Laden(p.Registry());
    EXPECT_EQ(voda.Lies("Velmor", "R1"), "/regeln/bach.rlv");
    EXPECT_EQ(voda.Lies("Velmor", "BMPPath59"), "/bilder/a.bmp");
    EXPECT_EQ(voda.Lies("Velmor", "O1"), "/regeln/neu.rlv");
    EXPECT_EQ(registry.Lies("vlmfile", "Param1"), "/noten/x.vlm");
}

TEST(SystemEinstellungen, RecentFileInsertion) {
    TPruefling p;
    // Copies the eight names into a vector for comparison.
    auto liste = [&] {
        const auto& l = p.einstellungen.LetzteDateien();
        return std::vector<std::string>(l.begin(), l.end());
    };
    using V = std::vector<std::string>;
    p.einstellungen.NeuesFileEinfuegen("a");
    // The list has eight places, and empty places hold an empty string.
    EXPECT_EQ(liste(), (V{"a", "", "", "", "", "", "", ""}));
    for (const char* name : {"b", "c", "d", "e", "f", "g", "h"})
        p.einstellungen.NeuesFileEinfuegen(name);
    EXPECT_EQ(liste(), (V{"h", "g", "f", "e", "d", "c", "b", "a"}));
    // A ninth name pushes out the eighth.
    p.einstellungen.NeuesFileEinfuegen("i");
    EXPECT_EQ(liste(), (V{"i", "h", "g", "f", "e", "d", "c", "b"}));
    // A name already in the list moves to the head; nothing is lost.
    p.einstellungen.NeuesFileEinfuegen("e");
    EXPECT_EQ(liste(), (V{"e", "i", "h", "g", "f", "d", "c", "b"}));
    p.einstellungen.NeuesFileEinfuegen("b"); // the last one
    EXPECT_EQ(liste(), (V{"b", "e", "i", "h", "g", "f", "d", "c"}));
    p.einstellungen.NeuesFileEinfuegen("b"); // already first
    EXPECT_EQ(liste(), (V{"b", "e", "i", "h", "g", "f", "d", "c"}));
    p.einstellungen.NeuesFileEinfuegen(""); // nothing to remember
    EXPECT_EQ(liste()[0], "b");
    // Names are compared exactly (Linux file names).
    p.einstellungen.NeuesFileEinfuegen("B");
    // B differs from b, so it is inserted at the head and c, the last name, falls off.
    EXPECT_EQ(liste(), (V{"B", "b", "e", "i", "h", "g", "f", "d"}));

    // A short list with gaps.
    TPruefling q;
    q.Vodainhalt("Datei1=x\nDatei2=y\n");
    q.Laden();
    // y moves to the head with x after it, and the empty places stay empty.
    q.einstellungen.NeuesFileEinfuegen("y");
    EXPECT_EQ(std::vector<std::string>(q.einstellungen.LetzteDateien().begin(),
                                       q.einstellungen.LetzteDateien().end()),
              (V{"y", "x", "", "", "", "", "", ""}));
}

TEST(SystemEinstellungen, PathsAreReadUpTo250And255Characters) {
    TPruefling p;
    const std::string lang(300, 'a');
    // "ä" is two bytes: a cut must not split it.
    const std::string umlaute = "/" + std::string(253, 'b') + "ä";
    p.Vodainhalt("Datei1=/" + lang + "\nDatei2=" + umlaute + "\n" + Name(63) + "=/" + lang + "\n" +
                 Name(38) + "=/" + lang + "\n");
    p.Laden();
    // Recent files keep 255 bytes: the slash and 254 a's.
    EXPECT_EQ(p.einstellungen.LetzteDateien()[0].size(), 255u);
    // The slash and 253 b's are 254 bytes, so the two-byte ä would end at byte 256. It is dropped
    // whole rather than split.
    EXPECT_EQ(p.einstellungen.LetzteDateien()[1], "/" + std::string(253, 'b'));
    // Stored folders keep 250 bytes.
    EXPECT_EQ(p.einstellungen.GespeichertesVerzeichnis(0).size(), 250u);
    EXPECT_EQ(p.einstellungen.Sicherungsverzeichnis().string().size(), 250u);
}

TEST(SystemEinstellungen, UserScalesAreTwelveXOrZeroCharacters) {
    TPruefling p;
    p.Vodainhalt("Skala1=X000X00X0000\nSkala2=XXXXXXXXXXXXXXXX\nSkala3=X0X\nSkala4=xX?0000000X\n"
                 "Skala5=000000000000\n");
    p.Laden();
    // X000X00X0000 has X at positions 0, 4 and 7.
    EXPECT_EQ(p.einstellungen.Benutzerskala(1), (1 << 0) | (1 << 4) | (1 << 7));
    // Only the first 12 characters count, so the 16 X's give 0x0FFF.
    EXPECT_EQ(p.einstellungen.Benutzerskala(2), 0x0FFF);
    // A shorter text sets what it has: X0X gives bits 0 and 2.
    EXPECT_EQ(p.einstellungen.Benutzerskala(3), 0b101);
    // Only an upper-case X sets a bit, so in xX?0000000X only positions 1 and 10 count.
    EXPECT_EQ(p.einstellungen.Benutzerskala(4), (1 << 1) | (1 << 10));
    // All zeros gives 0, not the default. Scale 6 is not stored, so it keeps 0x001.
    EXPECT_EQ(p.einstellungen.Benutzerskala(5), 0);
    EXPECT_EQ(p.einstellungen.Benutzerskala(6), 0x001);
    EXPECT_EQ(p.einstellungen.Benutzerskala(0), 0x001); // outside 1..12
    EXPECT_EQ(p.einstellungen.Benutzerskala(13), 0x001);
}

TEST(SystemEinstellungen, OnlyNonZeroDisplacementsAreStored) {
    TPruefling p;
    p.Laden();
    // Item 0 gets X 7 and Y 0, and item 40 gets X 0 and Y -2. Only the non-zero halves are
    // written.
    p.einstellungen.SetzeVerschiebung(0, 7, 0);
    p.einstellungen.SetzeVerschiebung(40, 0, -2);
    ASSERT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());
    TIniDatei voda;
    voda.Laden(p.Voda());
    EXPECT_EQ(voda.Lies("Velmor", "VerzierungX0"), "7");
    EXPECT_FALSE(voda.Lies("Velmor", "VerzierungY0").has_value());
    EXPECT_EQ(voda.Lies("Velmor", "VerzierungY40"), "-2");
    EXPECT_FALSE(voda.Lies("Velmor", "VerzierungX1").has_value());
    // Setting back to zero removes the stored value instead of leaving the old one.
    p.einstellungen.SetzeVerschiebung(0, 0, 0);
    ASSERT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());
    TPruefling q(p.einstellungen.Orte());
    q.Laden();
    EXPECT_EQ(q.einstellungen.VerschiebungX(0), 0);
    // Item 0, set back to zero, reads 0 after reloading. Item 40 keeps -2.
    EXPECT_EQ(q.einstellungen.VerschiebungY(40), -2);
}

TEST(SystemEinstellungen, SecondPortNameOnlyWhenItDiffers) {
    TPruefling p;
    p.Laden();
    p.einstellungen.Ports()[0].Name = "A";
    p.einstellungen.Ports()[1].Name = "B";
    ASSERT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());
    // With both names equal, the second name is not written. Loading then leaves port 1 at ?, so
    // the earlier B is not read back either.
    p.einstellungen.Ports()[1].Name = "A";
    ASSERT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());
    TPruefling q(p.einstellungen.Orte());
    q.Laden();
    EXPECT_EQ(q.einstellungen.Ports()[0].Name, "A");
    EXPECT_EQ(q.einstellungen.Ports()[1].Name, "?");
}

TEST(SystemEinstellungen, FillsTheModelDefaults) {
    TPruefling p;
    p.Vodainhalt(Name(14) + "=37\n" + Name(42) + "=n\nGeraet1Kanal2=5\nGeraet2Kanal16=100\n");
    p.Laden();
    // Loading copies values into the global Vorgaben.
    EXPECT_EQ(Vorgaben().Programmstartzaehler, 37);
    EXPECT_FALSE(Vorgaben().LayoutautomatikVoreingestellt);
    // Standardinstrument is indexed by device and then channel, as in Geraet1Kanal2. Unstored
    // entries stay 0.
    EXPECT_EQ(Vorgaben().Standardinstrument[1][2], 5);
    EXPECT_EQ(Vorgaben().Standardinstrument[2][16], 100);
    EXPECT_EQ(Vorgaben().Standardinstrument[1][1], 0);
    p.einstellungen.ZaehleProgrammstart();
    EXPECT_EQ(Vorgaben().Programmstartzaehler, 38);
    p.einstellungen.Optionen().Programmstartzaehler = 99999; // five characters at most
    p.einstellungen.ZaehleProgrammstart();
    // 99999 + 1 would need six characters, so the count starts again at 1.
    EXPECT_EQ(Vorgaben().Programmstartzaehler, 1);
    // Resets the global defaults so later tests start from a clean state.
    Vorgaben() = TVorgaben{};
}

TEST(SystemEinstellungen, UnwritableConfigurationRunsWithDefaultsAndSaysSoOnce) {
    TTestOrdner ordner;
    TEinstellungsorte orte = ordner.Orte();
    // Below a plain file no folder can be made, whoever runs the test.
    SchreibeDatei(ordner / "blockiert", "");
    // The configuration folder is set below a plain file, so it can never be created.
    orte.Konfiguration = ordner / "blockiert" / "velmor";
    TPruefling p(orte);
    const TOptionen& o = p.Laden();
    EXPECT_EQ(o.Zoom, 100);
    EXPECT_TRUE(o.AutomatischeSicherung);
    EXPECT_FALSE(p.einstellungen.Speicherbar());
    // Exactly one message, which contains Text(306), Text(307) and the folder path.
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_NE(p.meldungen[0].find(Text(306)), std::string::npos);
    EXPECT_NE(p.meldungen[0].find(Text(307)), std::string::npos);
    EXPECT_NE(p.meldungen[0].find(orte.Konfiguration.string()), std::string::npos);

    p.einstellungen.NeuesFileEinfuegen("/a.vlm");
    // Repeated failed saves send no further message.
    EXPECT_FALSE(p.einstellungen.SystemEinstellungenSpeichern());
    EXPECT_FALSE(p.einstellungen.SystemEinstellungenSpeichern());
    EXPECT_EQ(p.meldungen.size(), 1u) << "said more than once";
    EXPECT_EQ(p.einstellungen.LetzteDateien()[0], "/a.vlm"); // the session still works

    // No configuration folder at all (no HOME): the same.
    orte.Konfiguration.clear();
    // An empty configuration path behaves like the blocked one: one message at load and none when
    // saving.
    TPruefling ohne(orte);
    ohne.Laden();
    EXPECT_EQ(ohne.meldungen.size(), 1u);
    EXPECT_FALSE(ohne.einstellungen.SystemEinstellungenSpeichern());
    EXPECT_EQ(ohne.meldungen.size(), 1u);
}

TEST(SystemEinstellungen, ReadOnlyConfigurationFolderIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TPruefling p;
    fs::create_directories(p.einstellungen.Orte().Konfiguration);
    p.Vodainhalt(Name(11) + "=120\n");
    // The folder is made read-only after voda.ini was written, so it can be read but not written.
    fs::permissions(p.einstellungen.Orte().Konfiguration,
                    fs::perms::owner_read | fs::perms::owner_exec);
    const TOptionen& o = p.Laden();
    EXPECT_EQ(o.Zoom, 120); // what can be read is still used
    // Loading already reports the folder once, and the failed save adds nothing.
    EXPECT_EQ(p.meldungen.size(), 1u);
    EXPECT_FALSE(p.einstellungen.SystemEinstellungenSpeichern());
    EXPECT_EQ(p.meldungen.size(), 1u);
    // Gives the owner full rights to the folder again.
    fs::permissions(p.einstellungen.Orte().Konfiguration, fs::perms::owner_all);
}

TEST(SystemEinstellungen, HandOverPathHasOnePlaceAndFailuresAreReported) {
    TPruefling p;
    // Blanks, quotes, $ and %f in the name must pass through unchanged.
    const std::string pfad = "/home/anna/Noten mit Leerzeichen/\"Fuge\" $1 %f.vlm";
    std::string fehler;
    ASSERT_TRUE(p.einstellungen.savePfad(pfad, &fehler)) << fehler;
    EXPECT_EQ(p.einstellungen.LoadPfad(), pfad);
    TIniDatei registry;
    ASSERT_TRUE(registry.Laden(p.Registry()));
    // The path goes only into section vlmfile of registry.ini. It goes neither into the settings
    // section nor into voda.ini.
    EXPECT_EQ(registry.Lies("vlmfile", "Param1"), pfad);
    EXPECT_FALSE(registry.Lies("velmor", "Param1").has_value());
    EXPECT_FALSE(fs::exists(p.Voda())) << "the hand-over belongs to the registry stand-in only";

    // A second instance (another object) reads what the first wrote.
    TPruefling zweite(p.einstellungen.Orte());
    EXPECT_EQ(zweite.einstellungen.LoadPfad(), pfad);
    // Saving the settings keeps the hand-over value.
    ASSERT_TRUE(p.einstellungen.SystemEinstellungenSpeichern());
    EXPECT_EQ(zweite.einstellungen.LoadPfad(), pfad);

    // A name with a line break cannot be handed over.
    fehler.clear();
    EXPECT_FALSE(p.einstellungen.savePfad("/a\nb.vlm", &fehler));
    EXPECT_FALSE(fehler.empty());
    // A refused path leaves the earlier value in place.
    EXPECT_EQ(p.einstellungen.LoadPfad(), pfad);

    // An unwritable configuration folder makes the write fail visibly.
    TTestOrdner ordner;
    TEinstellungsorte orte = ordner.Orte();
    SchreibeDatei(ordner / "blockiert", "");
    orte.Konfiguration = ordner / "blockiert" / "velmor";
    TPruefling blockiert(orte);
    fehler.clear();
    EXPECT_FALSE(blockiert.einstellungen.savePfad("/x.vlm", &fehler));
    EXPECT_FALSE(fehler.empty());
    // After the failed write, nothing is there to read, so the result is empty.
    EXPECT_EQ(blockiert.einstellungen.LoadPfad(), "");
}

TEST(SystemEinstellungen, LastDirectoriesFallBackToTheDataFolder) {
    TPruefling p;
    p.Laden();
    const TVerzeichnisse& v = p.einstellungen.Verzeichnisse();
    // With nothing stored, indexes 0 to 4 give the subfolders of the data folder and index 5 gives
    // an empty path.
    EXPECT_EQ(p.einstellungen.LetztesVerzeichnis(0), v.Titel());
    EXPECT_EQ(p.einstellungen.LetztesVerzeichnis(1), v.Muster());
    EXPECT_EQ(p.einstellungen.LetztesVerzeichnis(2), v.Vorlagen());
    EXPECT_EQ(p.einstellungen.LetztesVerzeichnis(3), v.Stimmen());
    EXPECT_EQ(p.einstellungen.LetztesVerzeichnis(4), v.Rules());
    EXPECT_EQ(p.einstellungen.LetztesVerzeichnis(5), fs::path());
    // The data folder is a fixed subfolder below Orte().Dokumente.
    EXPECT_EQ(v.Daten(), p.einstellungen.Orte().Dokumente / "Velmor");
    ASSERT_TRUE(p.einstellungen.VerzeichnisseAnlegen());
    // After VerzeichnisseAnlegen, backups go to Temp below the data folder.
    EXPECT_EQ(p.einstellungen.Sicherungsverzeichnis(), v.Daten() / "Temp");
}

TEST(SystemEinstellungen, KeyNamesComeFromTheKeyList) {
    TTestOrdner ordner;
    std::vector<std::string> namen = TSystemEinstellungen::EingebauteSchluesselnamen();
    namen[11] = "Vergroesserung";
    namen[12] = ""; // a missing line falls back to the built-in name
    TSystemEinstellungen e(ordner.Orte(), namen);
    e.SetzeMeldung([](const std::string&) {});
    SchreibeDatei(ordner.Orte().Konfiguration / "voda.ini",
                  "[Velmor]\nVergroesserung=60\nZoom=70\nEingabetondauer=300\n");
    e.SystemEinstellungenLaden();
    // Key 11 is read under its new name, so Zoom=70 is ignored.
    EXPECT_EQ(e.Optionen().Zoom, 60);
    EXPECT_EQ(e.Optionen().Eingabetondauer, 300);
    EXPECT_EQ(e.Schluesselname(12), "Eingabetondauer");
}

TEST(SystemEinstellungen, ShippedKeyListMatchesTheBuiltInNames) {
    TSprachtexte texte;
    texte.Laden(VELMOR_RESOURCES);
    const std::vector<std::string>& liste = texte.Liste("iniTexte.txt");
    const std::vector<std::string>& eingebaut = TSystemEinstellungen::EingebauteSchluesselnamen();
    // The shipped list may be longer, but its first lines must equal the built-in names.
    ASSERT_GE(liste.size(), eingebaut.size());
    for (std::size_t i = 0; i < eingebaut.size(); ++i)
        EXPECT_EQ(liste[i], eingebaut[i]) << "line " << i;

    // Every key the settings write is unique, also with the running numbers.
    std::set<std::string> schluessel;
    // Keys are compared in lower case, because ini lookups ignore letter case. Each key must also
    // be a valid ini name.
    auto neu = [&](const std::string& name) {
        std::string klein;
        for (char c : name)
            klein += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(TIniDatei::GueltigerName(name)) << name;
        EXPECT_TRUE(schluessel.insert(klein).second) << "duplicate key " << name;
    };
    for (int zeile = 0; zeile < static_cast<int>(eingebaut.size()); ++zeile) {
        const std::string& name = eingebaut[static_cast<std::size_t>(zeile)];
        int von = 0, bis = -1;
        if (zeile == 6) von = 1, bis = 12;
        if (zeile == 7 || zeile == 8) von = 0, bis = 40;
        if (zeile == 36) von = 1, bis = 8;
        if (zeile == 37) von = 1, bis = 49;
        if (zeile == 39 || zeile == 40) von = 1, bis = 16;
        if (bis < 0)
            neu(name);
        else
            for (int n = von; n <= bis; ++n)
                neu(name + std::to_string(n));
    }
    for (const char* fest : {"DeviceIn", "DeviceOut", "DeviceOut2", "MARKE"})
        neu(fest);
    for (int n = 1; n <= 16; ++n) {
        neu("Garr" + std::to_string(n));
        neu("PortAn" + std::to_string(n));
    }
    // Keys other parts of the program keep in voda.ini (rule sets, user symbols) stay apart.
    for (int n = 1; n <= 32; ++n)
        EXPECT_FALSE(schluessel.count("r" + std::to_string(n)));
    // r1..r32 and bmppath, h, w and name with 59..98 are used by other code in voda.ini, so the
    // settings must not claim them.
    for (int n = 59; n <= 98; ++n)
        for (const char* vorsilbe : {"bmppath", "h", "w", "name"})
            EXPECT_FALSE(schluessel.count(vorsilbe + std::to_string(n)));
}
