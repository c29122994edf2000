/*
 * Checks the desktop registration. DesktopExecWert builds the Exec value, DesktopEintrag and
 * MimePaket build the desktop entry and MIME package texts, and Registrieren writes them into
 * applications and mime/packages below a data folder. Files already present are not rewritten.
 * Results and failures come back in TRegistrierergebnis as Ok, Fehler and one flag per written
 * file. With its last argument true, Registrieren is expected to leave a globs2 file, which is
 * checked only where update-mime-database is installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestOrdner.h"
#include "model/Sprachtexte.h"
#include "platform/Shellregistrierung.h"
#include "platform/SystemEinstellungen.h"

namespace fs = std::filesystem;

TEST(Shellregistrierung, ExecLineQuotesTheProgramAndPassesTheFileWithPercentF) {
    EXPECT_EQ(DesktopExecWert("/usr/bin/velmor"), "\"/usr/bin/velmor\" %f");
    EXPECT_EQ(DesktopExecWert("/opt/Mein Velmor/velmor"), "\"/opt/Mein Velmor/velmor\" %f");
    // Inside quotes ", `, $ and \ are escaped with a backslash; a literal % is
    // doubled; then the file format's string escape doubles each backslash.
    EXPECT_EQ(DesktopExecWert("/a\"b`c$d/velmor"), "\"/a\\\\\"b\\\\`c\\\\$d/velmor\" %f");
    // A single backslash is escaped to two and then doubled to four.
    EXPECT_EQ(DesktopExecWert("/a\\b/velmor"), "\"/a\\\\\\\\b/velmor\" %f");
    EXPECT_EQ(DesktopExecWert("/100%/velmor"), "\"/100%%/velmor\" %f");
    // A path with a line break, or an empty path, gives an empty value, and no Exec line can be
    // built from it.
    EXPECT_EQ(DesktopExecWert("/zwei\nZeilen"), "");
    EXPECT_EQ(DesktopExecWert(""), "");
}

TEST(Shellregistrierung, WritesDesktopEntryAndMimeTypeOnlyWhenAbsent) {
    TTestOrdner ordner;
    const fs::path daten = ordner / "share";
    TRegistrierergebnis r = Registrieren(daten, "/opt/Velmor Neu/velmor", "Velmor-Partitur", false);
    ASSERT_TRUE(r.Ok) << r.Fehler;
    EXPECT_TRUE(r.DesktopGeschrieben);
    EXPECT_TRUE(r.MimeGeschrieben);
    const std::string desktop = LiesDatei(daten / "applications" / "velmor.desktop");
    EXPECT_NE(desktop.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nExec=\"/opt/Velmor Neu/velmor\" %f\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nMimeType=application/x-velmor;\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nComment=Velmor-Partitur\n"), std::string::npos);
    const std::string mime = LiesDatei(daten / "mime" / "packages" / "velmor.xml");
    EXPECT_NE(mime.find("<mime-type type=\"application/x-velmor\">"), std::string::npos);
    EXPECT_NE(mime.find("<glob pattern=\"*.vlm\"/>"), std::string::npos);
    EXPECT_NE(mime.find("<comment>Velmor-Partitur</comment>"), std::string::npos);

    // Present files are never touched.
    SchreibeDatei(daten / "applications" / "velmor.desktop", "eigener Eintrag\n");
    // The desktop file is the one just written by hand and the MIME package is left from the first
    // call, so neither is rewritten, yet Ok is true.
    r = Registrieren(daten, "/anders/velmor", "Anders", false);
    EXPECT_TRUE(r.Ok);
    EXPECT_FALSE(r.DesktopGeschrieben);
    EXPECT_FALSE(r.MimeGeschrieben);
    EXPECT_EQ(LiesDatei(daten / "applications" / "velmor.desktop"), "eigener Eintrag\n");
    EXPECT_NE(LiesDatei(daten / "mime" / "packages" / "velmor.xml").find("Velmor-Partitur"),
              std::string::npos);
}

TEST(Shellregistrierung, DescriptionIsEscaped) {
    EXPECT_NE(MimePaket("A & <B>").find("<comment>A &amp; &lt;B&gt;</comment>"), std::string::npos);
    // The line break in the description becomes a blank, and the backslash is doubled.
    EXPECT_NE(DesktopEintrag("/v", "a\\b\nc").find("\nComment=a\\\\b c\n"), std::string::npos);
}

TEST(Shellregistrierung, FailuresAreReported) {
    TTestOrdner ordner;
    SchreibeDatei(ordner / "datei", "");
    // No data folder can be made below a plain file.
    TRegistrierergebnis r = Registrieren(ordner / "datei" / "share", "/usr/bin/velmor", "x", false);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Fehler.empty());
    // An empty data folder path fails as well.
    r = Registrieren(fs::path{}, "/usr/bin/velmor", "x", false);
    EXPECT_FALSE(r.Ok);
    // Without a known program path no desktop entry is written, the MIME type is.
    r = Registrieren(ordner / "share", fs::path{}, "x", false);
    // Ok is false even though the MIME package was written.
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.DesktopGeschrieben);
    EXPECT_TRUE(r.MimeGeschrieben);
}

TEST(Shellregistrierung, SettingsRegisterWithText305AndTheirPlaces) {
    TTestOrdner ordner;
    TSystemEinstellungen e(ordner.Orte(), TSystemEinstellungen::EingebauteSchluesselnamen());
    // The settings object registers with its own data folder and program path from its places, and
    // with Text(305) as the description.
    TRegistrierergebnis r = e.Registrieren(false);
    ASSERT_TRUE(r.Ok) << r.Fehler;
    const fs::path daten = ordner.Orte().XdgDaten;
    EXPECT_NE(LiesDatei(daten / "applications" / "velmor.desktop").find("Comment=" + Text(305)),
              std::string::npos);
    EXPECT_NE(LiesDatei(daten / "applications" / "velmor.desktop")
                  .find("Exec=\"/opt/velmor/bin/velmor\" %f"),
              std::string::npos);
}

TEST(Shellregistrierung, MimeDatabaseAcceptsThePackage) {
    // Skipped where the tool is missing, because globs2 is only checked after the database update
    // has run.
    if (std::system("command -v update-mime-database >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "update-mime-database not installed";
    TTestOrdner ordner;
    const fs::path daten = ordner / "share";
    TRegistrierergebnis r = Registrieren(daten, "/usr/bin/velmor", "Velmor-Partitur", true);
    ASSERT_TRUE(r.Ok) << r.Fehler;
    const std::string globs = LiesDatei(daten / "mime" / "globs2");
    EXPECT_NE(globs.find("application/x-velmor:*.vlm"), std::string::npos) << globs;
}
