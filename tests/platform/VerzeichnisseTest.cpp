/*
 * Tests the folder lookup against an environment held in a TTestUmgebung map, so the real process
 * environment is never read. Each call to Funktion returns a lambda that reads the map when it is
 * called, so changing u.werte between calls changes what the next call sees. The first three tests
 * cover XDG bases, the documents folder from user-dirs.dirs and the per-user temp folder. The last
 * test checks that TVerzeichnisse::Bestimmen only computes paths and that Anlegen creates them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "TestOrdner.h"
#include "platform/Verzeichnisse.h"

namespace fs = std::filesystem;

TEST(Verzeichnisse, ConfigAndDataFollowXdgWithHomeDefaults) {
    TTestUmgebung u;
    u.werte["HOME"] = "/home/anna";
    EXPECT_EQ(XdgKonfigurationsBasis(u.Funktion()), fs::path("/home/anna/.config"));
    EXPECT_EQ(XdgDatenBasis(u.Funktion()), fs::path("/home/anna/.local/share"));
    u.werte["XDG_CONFIG_HOME"] = "/x/konfig";
    u.werte["XDG_DATA_HOME"] = "/x/daten";
    EXPECT_EQ(XdgKonfigurationsBasis(u.Funktion()), fs::path("/x/konfig"));
    EXPECT_EQ(XdgDatenBasis(u.Funktion()), fs::path("/x/daten"));
    EXPECT_EQ(TEinstellungsorte::AusUmgebung(u.Funktion()).Konfiguration,
              fs::path("/x/konfig/velmor"));
    // Relative XDG paths are invalid for XDG and ignored.
    u.werte["XDG_CONFIG_HOME"] = "konfig";
    EXPECT_EQ(XdgKonfigurationsBasis(u.Funktion()), fs::path("/home/anna/.config"));
    // No home at all: nothing to point to.
    TTestUmgebung leer;
    EXPECT_TRUE(XdgKonfigurationsBasis(leer.Funktion()).empty());
    EXPECT_TRUE(TEinstellungsorte::AusUmgebung(leer.Funktion()).Konfiguration.empty());
    // With no HOME the string form is empty, not a lone "/".
    EXPECT_EQ(Hole_EigeneDaten_Dir(leer.Funktion()), "");
}

TEST(Verzeichnisse, DocumentsFolderFromUserDirs) {
    TTestOrdner ordner;
    TTestUmgebung u;
    u.werte["HOME"] = ordner.Pfad().string();
    // Pointing XDG_CONFIG_HOME into the test folder makes the code read user-dirs.dirs written
    // below it.
    u.werte["XDG_CONFIG_HOME"] = (ordner / "konfig").string();
    // No user-dirs.dirs: ~/Documents.
    EXPECT_EQ(DokumentenVerzeichnis(u.Funktion()), ordner / "Documents");

    SchreibeDatei(ordner / "konfig" / "user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                                        "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                                        "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(DokumentenVerzeichnis(u.Funktion()), ordner / "Dokumente");
    // The string form ends with a slash, for example "<ordner>/Dokumente/".
    EXPECT_EQ(Hole_EigeneDaten_Dir(u.Funktion()), (ordner / "Dokumente").string() + "/");
    EXPECT_EQ(Hole_gemeinsammeDaten_Dir(u.Funktion()), Hole_EigeneDaten_Dir(u.Funktion()));

    SchreibeDatei(ordner / "konfig" / "user-dirs.dirs",
                  "XDG_DOCUMENTS_DIR=\"/daten/Meine \\\"Noten\\\"\"\n");
    EXPECT_EQ(DokumentenVerzeichnis(u.Funktion()), fs::path("/daten/Meine \"Noten\""));

    // "$HOME/" disables the folder; damaged lines are ignored.
    SchreibeDatei(ordner / "konfig" / "user-dirs.dirs",
                  "XDG_DOCUMENTS_DIR=\"$HOME/\"\nXDG_DOCUMENTS_DIR=kaputt\n");
    EXPECT_EQ(DokumentenVerzeichnis(u.Funktion()), ordner / "Documents");
    // A relative value is rejected, and the stray non-text bytes after the line must not stop
    // parsing.
    SchreibeDatei(ordner / "konfig" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"relativ\"\n\xff\xfe");
    EXPECT_EQ(DokumentenVerzeichnis(u.Funktion()), ordner / "Documents");
}

TEST(Verzeichnisse, ProgramTemporaryDirectoryIsPerUser) {
    TTestUmgebung u;
    u.werte["TMPDIR"] = "/var/tmp";
    EXPECT_EQ(ProgrammTempVerzeichnis(u.Funktion()),
              fs::path("/var/tmp/velmor-" + std::to_string(::getuid())));
    TTestUmgebung ohne;
    // Without TMPDIR only the parent is checked, which is /tmp.
    EXPECT_EQ(ProgrammTempVerzeichnis(ohne.Funktion()).parent_path(), fs::path("/tmp"));
}

TEST(Verzeichnisse, DataFolderAndItsSubdirectories) {
    TTestOrdner ordner;
    TEinstellungsorte orte = ordner.Orte();
    TVerzeichnisse v;
    v.Bestimmen(orte);
    EXPECT_EQ(v.Dokumente(), orte.Dokumente);
    EXPECT_EQ(v.Daten(), orte.Dokumente / "Velmor");
    EXPECT_EQ(v.Titel(), orte.Dokumente / "Velmor" / "Titel");
    EXPECT_EQ(v.Rules(), orte.Dokumente / "Velmor" / "Rules");
    // "Temp" of the data folder only when it exists.
    EXPECT_EQ(v.Temp(), orte.ProgrammTemp);
    EXPECT_FALSE(fs::exists(v.Daten())) << "Bestimmen must not create anything";

    // Anlegen creates the data subfolders and the program temp folder.
    ASSERT_TRUE(v.Anlegen(orte));
    for (const char* name : {"Temp", "Titel", "Muster", "Stimmen", "Vorlagen", "Rules"})
        EXPECT_TRUE(fs::is_directory(orte.Dokumente / "Velmor" / name)) << name;
    EXPECT_TRUE(fs::is_directory(orte.ProgrammTemp));
    // Only the owner may read, write or enter the program temp folder.
    EXPECT_EQ(fs::status(orte.ProgrammTemp).permissions() & fs::perms::all, fs::perms::owner_all);
    // Once the data folder's Temp exists, Temp switches to it.
    EXPECT_EQ(v.Temp(), orte.Dokumente / "Velmor" / "Temp");

    // Without a documents folder the data folder goes into the home directory;
    // a name from the language list that is not a plain folder name is not used.
    orte.Dokumente.clear();
    // Because "../weg" is not a plain folder name, the default "Velmor" is used.
    orte.Datenordnername = "../weg";
    v.Bestimmen(orte);
    EXPECT_EQ(v.Daten(), orte.Heim / "Velmor");
}
