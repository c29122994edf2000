/*
 * Exercises TDLGMidiSchnittstelle without a window, using lambdas for its message, per-round and
 * sleep hooks that only record what they get. The fixture stores port names and flags in memory,
 * opens the output ports and the Pads input from them, and then builds the dialog over both. Tests
 * follow the dialog's sequence: Oeffnen closes the devices and fills the lists, choices and flags
 * change, and Test plays a note. Ok then writes the choice back and reopens the devices, while
 * Abbrechen restores what was there before.
 */
#include <gtest/gtest.h>

#include "Portspeicher.h"
#include "midi/Ausgabeports.h"
#include "midi/LoopbackBackend.h"
#include "midi/MidiErgebnis.h"
#include "midi/MidiInput.h"
#include "midi/MidiSchnittstelle.h"
#include "model/Sprachtexte.h"

namespace {
using Bytes = std::vector<uint8_t>;

struct SchnittstelleTest : ::testing::Test {
    // Port 1 is stored as Synth B and port 2 as Sampler, port 2 is on and port 4's garr flag is
    // set; the outputs and the Pads input are open before the dialog sees them.
    SchnittstelleTest() {
        ablage.namen[0] = "Synth B";
        ablage.namen[1] = "Sampler";
        ablage.eingabe = "Pads";
        ablage.an[1] = true;
        ablage.garr[3] = true;
        ports.OeffneDevices();
        eingang.SetProductName("Pads");
        eingang.Open();
    }
    // The message hook collects texts, the per-round hook counts rounds and runs waehrendTest if
    // one is set, and the sleep hook adds up the milliseconds instead of waiting.
    TSchnittstellenHooks Hooks() {
        return {[this](const std::string& text) { meldungen.push_back(text); },
                [this] {
                    ++runden;
                    if (waehrendTest) waehrendTest();
                },
                [this](int ms) { geschlafen += ms; }};
    }
    // Four outputs and two inputs; every member below is built from it, so it is declared first
    // and the dialog last.
    TLoopbackBackend backend{{"Synth A", "Synth B", "Sampler", "Organ"}, {"Keys", "Pads"}};
    TPortspeicher ablage;
    TAusgabeports ports{backend, ablage};
    TMidiInput eingang{backend};
    std::vector<std::string> meldungen;
    int runden = 0;
    int geschlafen = 0;
    std::function<void()> waehrendTest;
    TDLGMidiSchnittstelle dialog{&ports, &eingang, Hooks()};
};

TEST_F(SchnittstelleTest, WithoutInputOrPortOneTheDialogExplainsWhy) {
    // A missing input and missing ports each make opening fail, each with its own text followed by
    // Text(98).
    TDLGMidiSchnittstelle ohneEingang(&ports, nullptr, Hooks());
    EXPECT_FALSE(ohneEingang.Oeffnen());
    TDLGMidiSchnittstelle ohnePorts(nullptr, &eingang, Hooks());
    EXPECT_FALSE(ohnePorts.Oeffnen());
    EXPECT_EQ(meldungen, (std::vector<std::string>{Text(283) + "\n" + Text(98),
                                                   Text(284) + "\n" + Text(98)}));
}

TEST_F(SchnittstelleTest, OpeningClosesTheDevicesAndPreselectsTheCurrentOnes) {
    ASSERT_TRUE(dialog.Oeffnen());
    EXPECT_FALSE(eingang.IstOffen());
    EXPECT_FALSE(ports.Ausgang(0)->IstOffen());
    EXPECT_FALSE(ports.Ausgang(1)->IstOffen());
    EXPECT_EQ(dialog.Eingabeliste(), (std::vector<std::string>{"Keys", "Pads"}));
    EXPECT_EQ(dialog.Ausgabeliste(0), (std::vector<std::string>{"Synth A", "Synth B", "Sampler", "Organ"}));
    EXPECT_EQ(dialog.Ausgabeliste(1), dialog.Ausgabeliste(0));
    // Preselections are list indices found from the stored names: Pads is 1, Synth B 1 and Sampler
    // 2.
    EXPECT_EQ(dialog.Eingabeauswahl(), 1);
    EXPECT_EQ(dialog.Ausgabeauswahl(0), 1);
    EXPECT_EQ(dialog.Ausgabeauswahl(1), 2);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(SchnittstelleTest, AnUnreadableDeviceIsLeftOutOfItsListAndReported) {
    // Device 0 cannot be read, so it is missing from the output list and reported twice, once with
    // Text(114) and once with Text(116).
    backend.Stoere(TLoopbackStoerung::Ausgangsfaehigkeiten, 0, Midiergebnis::KeinTreiber);
    ASSERT_TRUE(dialog.Oeffnen());
    EXPECT_EQ(dialog.Ausgabeliste(0), (std::vector<std::string>{"Synth B", "Sampler", "Organ"}));
    EXPECT_EQ(meldungen, (std::vector<std::string>{Text(285) + "\n" + Text(114) + "\n" + Text(236),
                                                   Text(285) + "\n" + Text(116) + "\n" + Text(236)}));
    // The list index is not the device id any more: OK must still pick "Organ".
    dialog.WaehleAusgang(0, 2);
    dialog.Ok();
    EXPECT_EQ(ports.Ausgang(0)->GetProductName(), "Organ");
    EXPECT_TRUE(ports.Ausgang(0)->IstOffen());
}

TEST_F(SchnittstelleTest, PairsCycleThroughAllSixteenPortsAndCarryTheirFlags) {
    ASSERT_TRUE(dialog.Oeffnen());
    std::vector<std::string> beschriftungen;
    // Nine steps over the eight pairs of sixteen ports show the wrap back to ports 1 and 2, and
    // only the first pair allows editing the device lists.
    for (int i = 0; i < 9; ++i) {
        beschriftungen.push_back(dialog.Beschriftung(0) + "/" + dialog.Beschriftung(1));
        EXPECT_EQ(dialog.ListenEditierbar(), dialog.ErsterPort() == 0);
        dialog.Weiter();
    }
    EXPECT_EQ(beschriftungen.front(), "G 1/G 2");
    EXPECT_EQ(beschriftungen[1], "G 3/G 4");
    EXPECT_EQ(beschriftungen[7], "G 15/G 16");
    EXPECT_EQ(beschriftungen[8], "G 1/G 2");

    // Nine steps from the first pair end on the second pair; port 4's flag comes from the fixture.
    ASSERT_EQ(dialog.ErsterPort(), 2); // ports 3 and 4
    EXPECT_FALSE(dialog.Garr(0));
    EXPECT_TRUE(dialog.Garr(1));
    dialog.SetzeGarr(0, true);
    dialog.SetzePortAn(1, true);
    EXPECT_FALSE(dialog.WaehleAusgang(0, 0)) << "only ports 1 and 2 choose devices here";
    dialog.Weiter();
    // Changed flags reach the store only when the pair changes: port 3's garr and port 4's on.
    EXPECT_TRUE(ablage.garr[2]) << "written back when the pair changes";
    EXPECT_TRUE(ablage.an[3]);
}

TEST_F(SchnittstelleTest, ChoosingAnOutputRecomputesTheOtherPorts) {
    ASSERT_TRUE(dialog.Oeffnen());
    // Organ on port 1, with Sampler kept on port 2, leaves Synth A and Synth B for ports 3 and 4
    // and nothing for port 5, which reads '?'. List index 4 does not exist and is refused.
    EXPECT_TRUE(dialog.WaehleAusgang(0, 3));
    EXPECT_EQ(ablage.namen[0], "Organ");
    EXPECT_EQ(ablage.namen[2], "Synth A");
    EXPECT_EQ(ablage.namen[3], "Synth B");
    EXPECT_EQ(ablage.namen[4], "?");
    EXPECT_FALSE(dialog.WaehleAusgang(0, 4));
}

TEST_F(SchnittstelleTest, TestPlaysTheTestNoteAndStopsItByClosing) {
    ASSERT_TRUE(dialog.Oeffnen());
    dialog.WaehleAusgang(1, 3);
    // The test note goes to device 3 and the sleeps add up to 400 ms over Testrunden rounds. The
    // port is closed afterwards, which resets the device once.
    dialog.Test(1);
    EXPECT_EQ(backend.Gesendet(3).front(), (Bytes{0x90, 70, 127}));
    EXPECT_EQ(geschlafen, 400);
    EXPECT_EQ(runden, TDLGMidiSchnittstelle::Testrunden);
    EXPECT_FALSE(ports.Ausgang(1)->IstOffen());
    EXPECT_EQ(backend.Rueckgesetzt(3), 1);
}

TEST_F(SchnittstelleTest, TestEndsWhenTheUserActsMeanwhile) {
    ASSERT_TRUE(dialog.Oeffnen());
    // Choosing an input in round 5 ends the test after that round.
    waehrendTest = [this] {
        if (runden == 5) dialog.WaehleEingang(0);
    };
    dialog.Test(0);
    EXPECT_EQ(runden, 5);
}

TEST_F(SchnittstelleTest, TestOfAMissingDeviceIsReported) {
    ASSERT_TRUE(dialog.Oeffnen());
    // Opening device 1 for port 1 fails, so the driver text is reported and no round runs.
    backend.Stoere(TLoopbackStoerung::AusgangOeffnen, 1, Midiergebnis::Belegt);
    dialog.Test(0);
    EXPECT_EQ(meldungen, std::vector<std::string>{ErrorText(Midiergebnis::Belegt)});
    EXPECT_EQ(runden, 0);
}

TEST_F(SchnittstelleTest, OkStoresTheChoiceAndReopensEverything) {
    ASSERT_TRUE(dialog.Oeffnen());
    dialog.WaehleEingang(0);
    dialog.WaehleAusgang(0, 3);
    // A delay of 5000 ms is stored as 1000.
    dialog.SetzeSynchronisation(5000);
    dialog.Ok();
    EXPECT_EQ(ablage.verzoegerung, 1000);
    // Ok saves the device names once, with input Keys and outputs Organ and Sampler, and reopens
    // every device with the new choice.
    EXPECT_EQ(ablage.gesichert, 1);
    EXPECT_EQ(ablage.gesichertEin, "Keys");
    EXPECT_EQ(ablage.gesichertAus1, "Organ");
    EXPECT_EQ(ablage.gesichertAus2, "Sampler");
    EXPECT_EQ(ports.Ausgang(0)->GetProductName(), "Organ");
    EXPECT_TRUE(ports.Ausgang(0)->IstOffen());
    EXPECT_TRUE(ports.Ausgang(1)->IstOffen());
    EXPECT_EQ(eingang.GetProductName(), "Keys");
    EXPECT_TRUE(eingang.IstOffen());
}

TEST_F(SchnittstelleTest, OkWithTheSameDeviceTwiceClearsTheSecond) {
    ASSERT_TRUE(dialog.Oeffnen());
    // With both ports on device 1, Ok clears port 2's choice, stores '?' for it and leaves it
    // closed, while port 1 opens.
    dialog.WaehleAusgang(1, 1);
    dialog.Ok();
    EXPECT_EQ(dialog.Ausgabeauswahl(1), -1);
    EXPECT_EQ(ablage.namen[1], "?");
    EXPECT_EQ(ablage.gesichertAus2, "?");
    EXPECT_FALSE(ports.Ausgang(1)->IstOffen());
    EXPECT_TRUE(ports.Ausgang(0)->IstOffen());
}

TEST_F(SchnittstelleTest, CancelRestoresTheTableAndTheDevices) {
    // Snapshot of the names before the dialog changes anything.
    const auto vorher = ablage.namen;
    ASSERT_TRUE(dialog.Oeffnen());
    dialog.WaehleAusgang(0, 3);
    dialog.WaehleEingang(0);
    dialog.SetzePortAn(1, false);
    dialog.SetzeSynchronisation(300);
    // Abbrechen puts back names, flags and the delay, saves nothing and reopens the devices on
    // their former names.
    dialog.Abbrechen();
    EXPECT_EQ(ablage.namen, vorher);
    EXPECT_TRUE(ablage.an[1]);
    EXPECT_EQ(ablage.verzoegerung, 0);
    EXPECT_EQ(ablage.gesichert, 0);
    EXPECT_EQ(ports.Ausgang(0)->GetProductName(), "Synth B");
    EXPECT_TRUE(ports.Ausgang(0)->IstOffen());
    EXPECT_EQ(eingang.GetProductName(), "Pads");
    EXPECT_TRUE(eingang.IstOffen());
}

TEST(MidiTexte, EveryMessageTheDevicesUseExists) {
    // Every text number the device code uses must have a non-empty text.
    for (int nr : {87, 98, 112, 114, 116, 233, 234, 235, 236, 283, 284, 285})
        EXPECT_FALSE(Text(nr).empty()) << nr;
}
} // namespace
