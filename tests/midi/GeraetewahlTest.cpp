/*
 * Checks GeraeteBeimStartWaehlen, which restores the saved output ports and the saved input device
 * at start-up, falls back to devices that are present, opens them and reports problems through a
 * message callback. The Start helper wires a loopback backend with given output and input names to
 * a port store, a TAusgabeports and a TMidiInput, and collects every message. Tests then read the
 * store, the port and input state, and what the backend sent or received.
 */
#include <gtest/gtest.h>

#include "Portspeicher.h"
#include "midi/Ausgabeports.h"
#include "midi/Geraetewahl.h"
#include "midi/LoopbackBackend.h"
#include "midi/MidiInput.h"
#include "midi/MyMidiEvent.h"

namespace {
// Members are declared in the order they need: ports and eingang take the backend, ports also the
// store.
struct Start {
    Start(std::vector<std::string> ausgaenge, std::vector<std::string> eingaenge)
        : backend(std::move(ausgaenge), std::move(eingaenge)) {}
    // Each message passed to the callback is appended to meldungen.
    void Waehlen(bool wiedergabe = false) {
        GeraeteBeimStartWaehlen(ports, &eingang, wiedergabe,
                                [this](const std::string& text) { meldungen.push_back(text); });
    }
    TLoopbackBackend backend;
    TPortspeicher ablage;
    TAusgabeports ports{backend, ablage};
    TMidiInput eingang{backend};
    std::vector<std::string> meldungen;
};

TEST(Geraetewahl, WithoutAnyDeviceSaysOnceThatThereIsNoOutput) {
    // With no device the saved name of port 1 is not kept open: port 1 is switched off, port 2 is
    // "?", and exactly one message is given.
    Start start({}, {});
    start.ablage.namen[0] = "Alter Synth";
    start.Waehlen();
    EXPECT_EQ(start.meldungen, std::vector<std::string>{KeineMidiAusgabe});
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(start.ports.Ausgang(i)->IstOffen());
    EXPECT_FALSE(start.ablage.an[0]);
    EXPECT_EQ(start.ablage.namen[1], "?");
    EXPECT_FALSE(start.eingang.IstOffen());
}

TEST(Geraetewahl, SavedDevicesAreFoundAgain) {
    Start start({"MPU-401", "GM Synth", "Sampler", "Piano"}, {"Keys", "Pads"});
    start.ablage.namen[0] = "Sampler";
    start.ablage.namen[1] = "Piano";
    start.ablage.eingabe = "Pads";
    start.Waehlen();
    EXPECT_TRUE(start.meldungen.empty());
    EXPECT_EQ(start.ablage.namen[0], "Sampler");
    EXPECT_EQ(start.ablage.namen[1], "Piano");
    EXPECT_EQ(start.ports.Ausgang(0)->GetProductName(), "Sampler");
    EXPECT_TRUE(start.ports.Ausgang(1)->IstOffen());
    // The remaining devices, MPU-401 and GM Synth, fill slots 2 and 3 in backend order.
    EXPECT_EQ(start.ablage.namen[2], "MPU-401");
    EXPECT_EQ(start.ablage.namen[3], "GM Synth");
    EXPECT_EQ(start.eingang.GetProductName(), "Pads");
    EXPECT_TRUE(start.eingang.IstOffen());
    // Input device 1 is "Pads"; an event there is queued only if the input was both opened and
    // started.
    start.backend.Spielen(1, {0x90, 60, 100});
    EXPECT_EQ(start.eingang.PendingCount(), 1) << "the input was started";
}

TEST(Geraetewahl, UnknownSavedDevicesFallBackToTheFirstDevicesThatAreThere) {
    Start start({"MPU-401 Port", "GM Synth", "Sampler"}, {"Keys"});
    start.ablage.namen[0] = "Weg";
    start.ablage.namen[1] = "Auch weg";
    start.ablage.eingabe = "Weg";
    // Playback is running here, which changes only whether the input is started, not which devices
    // are picked.
    start.Waehlen(true);
    EXPECT_EQ(start.ablage.namen[0], "GM Synth") << "an MPU port is passed over for port 1";
    EXPECT_EQ(start.ablage.namen[1], "Sampler");
    EXPECT_TRUE(start.ports.Ausgang(0)->IstOffen());
    EXPECT_TRUE(start.ports.Ausgang(1)->IstOffen());
    // The MPU device passed over for port 1 still lands in slot 2.
    EXPECT_EQ(start.ablage.namen[2], "MPU-401 Port");
    EXPECT_TRUE(start.eingang.IstOffen());
    // Input device 0 is "Keys", the fallback for the unknown saved input.
    start.backend.Spielen(0, {0x90, 60, 100});
    EXPECT_EQ(start.eingang.PendingCount(), 0) << "not started while playback runs";
}

TEST(Geraetewahl, WithOneDevicePortTwoStaysOff) {
    Start start({"Velmor Synth"}, {});
    start.Waehlen();
    EXPECT_EQ(start.ablage.namen[0], "Velmor Synth");
    EXPECT_TRUE(start.ports.Ausgang(0)->IstOffen());
    EXPECT_EQ(start.ablage.namen[1], "?");
    EXPECT_FALSE(start.ablage.an[1]);
    EXPECT_FALSE(start.ports.Ausgang(1)->IstOffen());
    EXPECT_TRUE(start.meldungen.empty());
    // An event sent on port 1 reaches the sent list of backend device 0.
    start.ports.Ausgang(0)->SendEvent(TMyMidiEvent(0x90, 60, 100));
    EXPECT_EQ(start.backend.Gesendet(0).size(), 1u);
}

TEST(Geraetewahl, MoreThanElevenInputDevicesAreNotOpened) {
    std::vector<std::string> eingaenge;
    for (int i = 0; i < 12; ++i) eingaenge.push_back("In " + std::to_string(i));
    Start start({"Out"}, eingaenge);
    // With twelve input devices the saved name is chosen but the input is left closed.
    start.ablage.eingabe = "In 5";
    start.Waehlen();
    EXPECT_EQ(start.eingang.GetProductName(), "In 5");
    EXPECT_FALSE(start.eingang.IstOffen());
}
} // namespace
