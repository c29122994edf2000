/*
 * Checks TMidiOutput through a TGeraeteverbund that holds one loopback backend. That backend
 * records every message sent per device, counts resets and open outputs, and can be told to fail a
 * given call on a given device. Tests cover selection by id and name, id -1 for the mapper, errors
 * raised with the driver's text, sending short and long messages, and sysex buffers that live
 * until the window reports them done. The id and name may change only while the output is closed.
 */
#include <gtest/gtest.h>

#include "midi/Geraeteverbund.h"
#include "midi/LoopbackBackend.h"
#include "midi/MidiErgebnis.h"
#include "midi/MidiOutput.h"
#include "midi/MyMidiEvent.h"
#include "model/Ausnahmen.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Same pattern as for input, but for EmidioutputError; any other exception escapes.
template <class F> std::string Meldung(F&& f) {
    try {
        f();
    } catch (const EmidioutputError& fehler) {
        return fehler.what();
    }
    return "(nothing raised)";
}

// The devices as the program sees them: behind the mapper.
struct Geraete {
    // Outputs get the given names and there are no inputs; the raw pointer is taken before
    // ownership moves into the composite, so tests can still steer the backend.
    explicit Geraete(std::vector<std::string> namen) {
        auto eigen = std::make_unique<TLoopbackBackend>(std::move(namen), std::vector<std::string>{});
        backend = eigen.get();
        verbund.Hinzufuegen(std::move(eigen));
    }
    TGeraeteverbund verbund;
    TLoopbackBackend* backend;
};

// Member order matters: geraete is built first, then the reference into it, then the output over
// its composite.
struct MidiOutputTest : ::testing::Test {
    Geraete geraete{{"Keyboard", "Expander", "Sampler"}};
    TLoopbackBackend& backend = *geraete.backend;
    TMidiOutput ausgang{geraete.verbund};
};

TEST_F(MidiOutputTest, CreatedClosedOnDeviceZero) {
    EXPECT_FALSE(ausgang.IstOffen());
    EXPECT_EQ(ausgang.GetZustand(), TMidiOutput::Geschlossen);
    EXPECT_EQ(ausgang.GetDeviceID(), 0);
    EXPECT_EQ(ausgang.GetAnzGeraete(), 3);
}

TEST_F(MidiOutputTest, DeviceIdSelectsTheDeviceAndItsName) {
    ausgang.SetDeviceID(2);
    EXPECT_EQ(ausgang.GetProductName(), "Sampler");
    ausgang.SetProductName("Expander");
    EXPECT_EQ(ausgang.GetDeviceID(), 1);
}

// Id -1 names the mapper, and with a single device its messages land on loopback device 0.
TEST(MidiOutputMapper, MinusOneIsTheMapperPlayingOnTheFirstDevice) {
    Geraete geraete({"A"});
    TLoopbackBackend& loop = *geraete.backend;
    TMidiOutput ausgang(geraete.verbund);
    ausgang.SetDeviceID(-1);
    EXPECT_EQ(ausgang.GetProductName(), TGeraeteverbund::MapperName);
    ausgang.Open();
    ausgang.SendShort(0x90, 60, 1);
    EXPECT_EQ(loop.Gesendet(0), (std::vector<Bytes>{{0x90, 60, 1}}));
}

// Here -1 to 2 are valid, so -2, just below the mapper, and 3, just past the last device, are
// refused.
TEST_F(MidiOutputTest, InvalidIdsAreRefused) {
    for (int32_t id : {-2, 3, 1000})
        EXPECT_EQ(Meldung([&] { ausgang.SetDeviceID(id); }), "Invalid device ID") << id;
}

TEST_F(MidiOutputTest, UnknownNameIsNotInstalled) {
    EXPECT_EQ(Meldung([&] { ausgang.SetProductName("Harfe"); }),
              "MIDI output Device Harfe not installed");
}

TEST_F(MidiOutputTest, DeviceCannotChangeWhileOpen) {
    ausgang.Open();
    EXPECT_EQ(Meldung([&] { ausgang.SetDeviceID(1); }), "Change to DeviceID while device was open");
    EXPECT_EQ(Meldung([&] { ausgang.SetProductName("Sampler"); }),
              "Change to ProductName while device was open");
    // The refused change leaves the id at 0.
    EXPECT_EQ(ausgang.GetDeviceID(), 0);
}

TEST_F(MidiOutputTest, FailingCapabilitiesRaiseWithTheDriverText) {
    // Reading the capabilities of device 1 fails, so selecting it raises the driver's text and
    // keeps the result code.
    backend.Stoere(TLoopbackStoerung::Ausgangsfaehigkeiten, 1, Midiergebnis::KeinTreiber);
    EXPECT_EQ(Meldung([&] { ausgang.SetDeviceID(1); }), ErrorText(Midiergebnis::KeinTreiber));
    EXPECT_EQ(ausgang.GetLetztesErgebnis(), Midiergebnis::KeinTreiber);
}

// SendEvent checks for an open device itself and raises its own text, while SendShort passes the
// closed handle to the driver and raises the driver's invalid-handle text.
TEST_F(MidiOutputTest, SendingOnAClosedOutput) {
    EXPECT_EQ(Meldung([&] { ausgang.SendEvent(TMyMidiEvent(0x90, 60, 100)); }),
              "MIDI Output device not open");
    EXPECT_EQ(Meldung([&] { ausgang.SendShort(0x90, 60, 100); }),
              ErrorText(Midiergebnis::UngueltigesHandle));
}

TEST_F(MidiOutputTest, FailedOpenRaisesAndStaysClosed) {
    backend.Stoere(TLoopbackStoerung::AusgangOeffnen, 0, Midiergebnis::Belegt);
    EXPECT_EQ(Meldung([&] { ausgang.Open(); }), ErrorText(Midiergebnis::Belegt));
    EXPECT_FALSE(ausgang.IstOffen());
    backend.Stoere(TLoopbackStoerung::AusgangOeffnen, 0, Midiergebnis::KeinFehler);
    ausgang.Open();
    EXPECT_TRUE(ausgang.IstOffen());
}

TEST_F(MidiOutputTest, ShortAndLongEventsReachTheDevice) {
    ausgang.SetDeviceID(1);
    ausgang.Open();
    const Bytes sysex{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
    // Program change 0xC2 goes out as two bytes with its data2 left off, and all three messages
    // keep their order.
    ausgang.SendEvent(TMyMidiEvent(0xC2, 19, 0));
    ausgang.SendEvent(TMyMidiEvent::Sysex(sysex.data(), static_cast<uint16_t>(sysex.size())));
    ausgang.SendEvent(TMyMidiEvent(0x92, 64, 90));
    EXPECT_EQ(backend.Gesendet(1), (std::vector<Bytes>{{0xC2, 19}, sysex, {0x92, 64, 90}}));
}

// Each sysex counts as running until Verarbeiten on the window handles its completion. Verarbeiten
// returns the number it handled and calls Onmidioutput once per message.
TEST_F(MidiOutputTest, LongMessageBufferLivesUntilTheDeviceReportsItDone) {
    int fertig = 0;
    ausgang.Onmidioutput = [&] { ++fertig; };
    ausgang.Open();
    const uint8_t sysex[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    ausgang.SendSysex(sysex, sizeof sysex);
    ausgang.SendSysex(sysex, sizeof sysex);
    EXPECT_EQ(ausgang.GetAnzLaufendeSysex(), 2u);
    EXPECT_EQ(fertig, 0) << "completion runs on the main thread, from the window";
    EXPECT_EQ(ausgang.Fenster().Verarbeiten(), 2);
    EXPECT_EQ(fertig, 2);
    EXPECT_EQ(ausgang.GetAnzLaufendeSysex(), 0u);
}

// With sending made to fail, the raised text is the driver's and no buffer stays counted as
// running.
TEST_F(MidiOutputTest, FailedLongSendRaisesAndKeepsNoBuffer) {
    ausgang.Open();
    backend.Stoere(TLoopbackStoerung::Senden, 0, Midiergebnis::NichtBereit);
    const uint8_t sysex[] = {0xF0, 0x01, 0xF7};
    EXPECT_EQ(Meldung([&] { ausgang.SendSysex(sysex, sizeof sysex); }),
              ErrorText(Midiergebnis::NichtBereit));
    EXPECT_EQ(ausgang.GetAnzLaufendeSysex(), 0u);
}

// Close resets device 0 once and closes it; when the reset fails, the output is still closed and
// the error is raised afterwards.
TEST_F(MidiOutputTest, CloseResetsTheDeviceEvenWhenTheResetFails) {
    ausgang.Open();
    ausgang.Close();
    EXPECT_EQ(backend.Rueckgesetzt(0), 1);
    EXPECT_EQ(backend.OffeneAusgaenge(0), 0);
    ausgang.Open();
    backend.Stoere(TLoopbackStoerung::Zuruecksetzen, 0, Midiergebnis::Fehler);
    EXPECT_EQ(Meldung([&] { ausgang.Close(); }), ErrorText(Midiergebnis::Fehler));
    EXPECT_FALSE(ausgang.IstOffen());
    EXPECT_EQ(backend.OffeneAusgaenge(0), 0);
}

// The first argument lands in the high 16 bits and the second in the low ones: 0x1234 and 0xABCD
// give 0x1234ABCD. The output need not be open for this.
TEST_F(MidiOutputTest, VolumePacksRightAndLeft) {
    ausgang.SetDeviceID(2);
    ausgang.SetVolume(0x1234, 0xABCD);
    EXPECT_EQ(backend.Lautstaerke(2), 0x1234ABCDu);
    backend.Stoere(TLoopbackStoerung::Lautstaerke, 2, Midiergebnis::NichtUnterstuetzt);
    EXPECT_EQ(Meldung([&] { ausgang.SetVolume(1, 1); }), ErrorText(Midiergebnis::NichtUnterstuetzt));
}

// With no devices, id 0 is invalid, Open raises the driver's invalid-device text and any name is
// not installed.
TEST(MidiOutputOhneGeraete, EverythingRaisesCleanly) {
    Geraete leer({});
    TMidiOutput ausgang(leer.verbund);
    EXPECT_EQ(Meldung([&] { ausgang.SetDeviceID(0); }), "Invalid device ID");
    EXPECT_EQ(Meldung([&] { ausgang.Open(); }), ErrorText(Midiergebnis::UngueltigeGeraetenummer));
    EXPECT_EQ(Meldung([&] { ausgang.SetProductName("X"); }), "MIDI output Device X not installed");
}
} // namespace
