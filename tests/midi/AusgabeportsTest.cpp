/*
 * Checks how TAusgabeports assigns, opens and reports sixteen MIDI output ports over a loopback
 * backend with named devices. The backend and a TPortspeicher holding the sixteen saved device
 * names and on flags are shared with the ports object: tests write names into the store, call a
 * ports method, then read both the store and the port state back. Faults are injected per device
 * index with Stoere. The last test covers Kanalstatus, which builds a channel status byte from a
 * message kind and a channel number.
 */
#include <gtest/gtest.h>

#include "Portspeicher.h"
#include "midi/Ausgabeports.h"
#include "midi/Kanalstatus.h"
#include "midi/LoopbackBackend.h"
#include "midi/MidiErgebnis.h"
#include "model/StimmInfo.h"

namespace {
struct AusgabeportsTest : ::testing::Test {
    explicit AusgabeportsTest(std::vector<std::string> geraete = {"Synth A", "Synth B", "Synth C",
                                                                 "Synth D"})
        : backend(std::move(geraete), {}) {}
    TLoopbackBackend backend;
    TPortspeicher ablage;
    // Declared after backend and ablage so both exist before the ports object takes them by
    // reference.
    std::unique_ptr<TAusgabeports> ports = std::make_unique<TAusgabeports>(backend, ablage);
};

TEST_F(AusgabeportsTest, PortsOneAndTwoGetTheStartVolume) {
    // 65000 in both the upper and the lower 16 bits; << binds tighter than |.
    EXPECT_EQ(backend.Lautstaerke(0), 65000u << 16 | 65000u);
    // Port indices outside 0 to 15 give no output.
    EXPECT_EQ(ports->Ausgang(16), nullptr);
    EXPECT_EQ(ports->Ausgang(-1), nullptr);
}

TEST_F(AusgabeportsTest, SetzeMIDIOutDeviceFindsTheNamedDevice) {
    TMidiOutput* ausgang = ports->Ausgang(0);
    ausgang->Open();
    EXPECT_TRUE(ports->SetzeMIDIOutDevice(ausgang, "Synth C"));
    // Switching the device closes a port that was open.
    EXPECT_FALSE(ausgang->IstOffen());
    // "Synth C" is the third name in the backend's list, so its id is 2.
    EXPECT_EQ(ausgang->GetDeviceID(), 2);
    EXPECT_FALSE(ports->SetzeMIDIOutDevice(nullptr, "Synth C"));
}

// A device whose capabilities cannot be read is skipped: the search goes on
// and never reports success for a name that no device has.
TEST_F(AusgabeportsTest, SetzeMIDIOutDeviceSkipsFailingDevices) {
    struct Fall {
        int kaputt;
        std::string name;
        bool gefunden;
        int id;
    };
    // Not found: the last id tried stays selected.
    for (const Fall& fall : {Fall{0, "Synth D", true, 3}, Fall{1, "Synth C", true, 2},
                             Fall{3, "Synth B", true, 1}, Fall{2, "Orgel", false, 3},
                             Fall{3, "Synth D", false, 3}}) {
        // Worked cases: with device 2 broken, "Orgel" is never found and the walk ends on id 3;
        // with device 3 broken, "Synth D" is not found although it is id 3, and id 3 stays
        // selected.
        TLoopbackBackend geraete({"Synth A", "Synth B", "Synth C", "Synth D"}, {});
        TPortspeicher speicher;
        // Each case gets its own backend, store and ports, so an injected fault does not carry
        // into the next case.
        TAusgabeports eigene(geraete, speicher);
        geraete.Stoere(TLoopbackStoerung::Ausgangsfaehigkeiten, fall.kaputt, Midiergebnis::KeinTreiber);
        TMidiOutput* ausgang = eigene.Ausgang(0);
        EXPECT_EQ(eigene.SetzeMIDIOutDevice(ausgang, fall.name), fall.gefunden) << fall.name;
        EXPECT_EQ(ausgang->GetDeviceID(), fall.id) << fall.name;
    }
}

TEST_F(AusgabeportsTest, InGeraeteListeLooksAtAllSixteenNames) {
    // Slot 15 is the last of the sixteen names, so the search must reach it.
    ablage.namen[15] = "Synth B";
    EXPECT_TRUE(ports->InGeraeteListe("Synth B"));
    // "?" is found because it stands in at least one slot; "Synth A" stands in none.
    EXPECT_TRUE(ports->InGeraeteListe("?"));
    EXPECT_FALSE(ports->InGeraeteListe("Synth A"));
}

TEST_F(AusgabeportsTest, RemainingPortsGetTheUnusedDevicesInOrder) {
    ablage.namen = {"Synth B", "Synth D", "alt", "alt", "alt", "alt", "alt", "alt",
                    "alt",     "alt",     "alt", "alt", "alt", "alt", "alt", "alt"};
    // Devices not named in slots 0 and 1 fill slot 2 onwards in backend order (A, then C), and
    // every slot after them becomes "?", overwriting "alt".
    ports->HoleRestlicheOutDevices();
    EXPECT_EQ(ablage.namen[2], "Synth A");
    EXPECT_EQ(ablage.namen[3], "Synth C");
    for (int i = 4; i < 16; ++i) EXPECT_EQ(ablage.namen[i], "?") << i;
}

TEST_F(AusgabeportsTest, RemainingPortsSkipDevicesThatCannotBeRead) {
    // Device 0 cannot be read, so it is skipped and B, C and D move up into slots 2 to 4.
    backend.Stoere(TLoopbackStoerung::Ausgangsfaehigkeiten, 0, Midiergebnis::KeinTreiber);
    ports->HoleRestlicheOutDevices();
    EXPECT_EQ(ablage.namen[2], "Synth B");
    EXPECT_EQ(ablage.namen[3], "Synth C");
    EXPECT_EQ(ablage.namen[4], "Synth D");
    EXPECT_EQ(ablage.namen[5], "?");
}

TEST(AusgabeportsViele, MoreThanSixteenDevicesOnlyDeviceZeroIsWalked) {
    std::vector<std::string> namen;
    for (int i = 0; i < 17; ++i) namen.push_back("Port " + std::to_string(i));
    TLoopbackBackend backend(namen, {});
    TPortspeicher ablage;
    TAusgabeports ports(backend, ablage);
    // With seventeen devices only "Port 0" is placed; every later slot is "?".
    ports.HoleRestlicheOutDevices();
    EXPECT_EQ(ablage.namen[2], "Port 0");
    EXPECT_EQ(ablage.namen[3], "?");
}

TEST_F(AusgabeportsTest, OeffneDevicesOpensWhatIsOnAndDistinct) {
    ablage.namen[0] = "Synth A";
    ablage.namen[1] = "Synth A"; // same as port 1: never opened
    ablage.namen[2] = "Synth C";
    ablage.namen[3] = "Synth D"; // off
    ablage.namen[4] = "?";
    ablage.namen[5] = "Orgel";   // not installed
    // On flags for the first six ports only.
    ablage.an = {true, true, true, false, true, true};
    ports->OeffneDevices();
    // Slot 1 repeats slot 0 and slot 4 is "?", so both end closed and off; slot 3 stays off with
    // its name; "Orgel" is not installed, so slot 5 is set to "?" and off.
    const std::vector<bool> offen{true, false, true, false, false, false};
    const std::vector<bool> an{true, false, true, false, false, false};
    const std::vector<std::string> namen{"Synth A", "Synth A", "Synth C", "Synth D", "?", "?"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ports->Ausgang(i)->IstOffen(), offen[i]) << i;
        EXPECT_EQ(ablage.an[i], an[i]) << i;
        EXPECT_EQ(ablage.namen[i], namen[i]) << i;
    }
    EXPECT_EQ(ports->Ausgang(2)->GetProductName(), "Synth C");
}

TEST_F(AusgabeportsTest, OeffneDevicesDropsAPortWhoseDeviceWillNotOpen) {
    ablage.namen[0] = "Synth B";
    // Opening device 1 ("Synth B") reports busy, so port 1 is not opened, its name becomes "?" and
    // it is switched off.
    backend.Stoere(TLoopbackStoerung::AusgangOeffnen, 1, Midiergebnis::Belegt);
    ports->OeffneDevices();
    EXPECT_FALSE(ports->Ausgang(0)->IstOffen());
    EXPECT_EQ(ablage.namen[0], "?");
    EXPECT_FALSE(ablage.an[0]);
}

TEST_F(AusgabeportsTest, VoicePortIsAlwaysAValidPort) {
    // "Synth C" stands in slots 2 and 7; the name lookup answers the first of them.
    ablage.namen[2] = "Synth C";
    ablage.namen[7] = "Synth C";
    struct Fall {
        std::string name;
        uint8_t ausgang;
        int port;
    };
    // With the name "?" the voice's output number is used and held at 15 at most (16 and 255 give
    // 15); a known name gives its slot whatever the number; an unknown name gives port 0.
    for (const Fall& fall : {Fall{"?", 0, 0}, Fall{"?", 2, 2}, Fall{"?", 15, 15},
                             Fall{"?", 16, 15}, Fall{"?", 255, 15}, Fall{"Synth C", 9, 2},
                             Fall{"Orgel", 9, 0}}) {
        TStimmInfo stimme;
        stimme.Ausgangsname = fall.name;
        stimme.Ausgang = fall.ausgang;
        EXPECT_EQ(ports->VoicePort(stimme), fall.port) << fall.name << " " << int(fall.ausgang);
    }
}

// Channels 1 to 16 go into the low nibble as channel minus one; 0 and below act as channel 1 and
// 17 and above as channel 16, so 0xC0 with 17 gives 0xCF.
TEST(Kanalstatus, ChannelsOutsideOneToSixteenStayChannelMessagesOfTheirKind) {
    EXPECT_EQ(Kanalstatus(0x90, 1), 0x90);
    EXPECT_EQ(Kanalstatus(0x90, 16), 0x9F);
    EXPECT_EQ(Kanalstatus(0xB0, 10), 0xB9);
    EXPECT_EQ(Kanalstatus(0x90, 0), 0x90);
    EXPECT_EQ(Kanalstatus(0x90, -1), 0x90);
    EXPECT_EQ(Kanalstatus(0xC0, 17), 0xCF);
    // Over channels -300 to 300 the upper nibble always stays the message kind.
    for (uint8_t art : {0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0})
        for (int kanal = -300; kanal <= 300; ++kanal)
            ASSERT_EQ(Kanalstatus(art, kanal) & 0xF0, art) << kanal;
}
} // namespace
