/*
 * Tests TEinstellungsPortablage over a TSystemEinstellungen whose every location lies in a
 * per-process temporary folder, which is removed after each test. Voda reads back the voda.ini
 * written there. One test checks that writes through the store land in the settings' own port
 * table and options, and that indices out of range are harmless. The other checks that
 * GeraetenamenSichern writes the device names to the file at once, and that a fresh settings
 * object loads them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "platform/Portauswahl.h"
#include "platform/SystemEinstellungen.h"

namespace {
namespace fs = std::filesystem;

struct PortauswahlTest : ::testing::Test {
    PortauswahlTest() {
        fs::create_directories(pfad / "config");
        orte.Konfiguration = pfad / "config";
        orte.XdgDaten = pfad / "data";
        orte.Heim = pfad;
        orte.ProgrammTemp = pfad / "tmp";
        orte.Datenordnername = "Velmor";
    }
    ~PortauswahlTest() override { fs::remove_all(pfad); }
    // Reads the whole file as text; a missing file gives an empty string, so the find checks then
    // fail.
    std::string Voda() const {
        std::ifstream ein(orte.Konfiguration / "voda.ini");
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }
    fs::path pfad = fs::temp_directory_path() / ("velmor-ports-" + std::to_string(getpid()));
    TEinstellungsorte orte;
};

TEST_F(PortauswahlTest, ThePortTableIsTheSettingsTable) {
    TSystemEinstellungen einstellungen(orte);
    TEinstellungsPortablage ablage(einstellungen);
    ablage.SetzePortname(4, "Expander");
    ablage.SetzePortAn(4, true);
    ablage.SetzePortGarr(15, true);
    ablage.SetzeSynchronisationsverzoegerung(250);
    EXPECT_EQ(einstellungen.Ports()[4].Name, "Expander");
    EXPECT_TRUE(einstellungen.Ports()[4].An);
    EXPECT_TRUE(einstellungen.Ports()[15].Garr);
    EXPECT_EQ(einstellungen.Optionen().Synchronisationsverzoegerung, 250);
    // Indices outside the table read as no device and change nothing.
    EXPECT_EQ(ablage.Portname(16), "?");
    EXPECT_FALSE(ablage.PortAn(-1));
    ablage.SetzePortname(16, "X");
}

TEST_F(PortauswahlTest, ChosenDevicesAreWrittenAtOnce) {
    TSystemEinstellungen einstellungen(orte);
    TEinstellungsPortablage ablage(einstellungen);
    ablage.SetzeEingabename("Keys");
    ablage.SetzePortname(0, "Velmor Synth");
    ablage.SetzePortname(1, "Velmor Synth");
    ablage.GeraetenamenSichern();
    EXPECT_NE(Voda().find("DeviceIn=Keys"), std::string::npos);
    EXPECT_NE(Voda().find("DeviceOut=Velmor Synth"), std::string::npos);
    EXPECT_EQ(Voda().find("DeviceOut2"), std::string::npos) << "the same device is not kept twice";
    ablage.SetzePortname(1, "Sampler");
    ablage.GeraetenamenSichern();
    EXPECT_NE(Voda().find("DeviceOut2=Sampler"), std::string::npos);

    // A second settings object over the same folder shows the values came from the file, not from
    // memory.
    TSystemEinstellungen gelesen(orte);
    gelesen.SystemEinstellungenLaden();
    EXPECT_EQ(gelesen.Eingabegeraet, "Keys");
    EXPECT_EQ(gelesen.Ports()[1].Name, "Sampler");
}
} // namespace
