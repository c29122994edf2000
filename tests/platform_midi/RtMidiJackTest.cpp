// Messages through a real JACK server: Velmor's output plays into the port of a
// separate client, and what that client plays arrives in Velmor's input ring.
#include <gtest/gtest.h>

#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "JackServer.h"
#include "midi/Geraeteverbund.h"
#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"
#include "midi/MyMidiEvent.h"
#include "platform/midi/RtMidiBackend.h"

namespace {
using namespace std::chrono_literals;
using Bytes = std::vector<unsigned char>;

// Each test gets two RtMidi clients of its own on the shared JACK server: a sink with input port
// "ein" and a source with output port "aus". It also gets Velmor's JACK backend, placed inside a
// TGeraeteverbund. Tests reach devices through backend, the verbund, while rtmidi keeps the raw
// backend for listing ports.
class RtMidiJackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const TJackServer& server = TJackServer::Gemeinsam();
        // GTEST_SKIP returns from SetUp, so no clients are made and the test body does not run.
        if (!server.Laeuft()) GTEST_SKIP() << "no JACK server: " << server.Fehler();
        senke = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "Pruefsenke");
        // The arguments keep system exclusive messages and drop timing and active sensing, so the
        // sysex checks can see them.
        senke->ignoreTypes(false, true, true);
        senke->openVirtualPort("ein");
        quelle = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "Pruefquelle");
        quelle->openVirtualPort("aus");
        auto jack = std::make_unique<TRtMidiBackend>(TRtMidiBackend::TSchnittstelle::Jack);
        rtmidi = jack.get();
        // After the move geraete owns the backend; rtmidi is a non-owning pointer that is valid as
        // long as the fixture lives.
        geraete.Hinzufuegen(std::move(jack));
    }

    // What the separate client received, waiting up to a generous bound.
    std::vector<Bytes> Empfangen(std::size_t anzahl) {
        // Polls the sink every 5 ms; getMessage leaves the vector empty when nothing is queued. On
        // timeout it returns whatever arrived, so callers must check the size.
        std::vector<Bytes> nachrichten;
        const auto frist = std::chrono::steady_clock::now() + 20s;
        while (nachrichten.size() < anzahl && std::chrono::steady_clock::now() < frist) {
            Bytes nachricht;
            senke->getMessage(&nachricht);
            if (nachricht.empty())
                std::this_thread::sleep_for(5ms);
            else
                nachrichten.push_back(nachricht);
        }
        return nachrichten;
    }

    // Each round calls Warten(50ms) and Verarbeiten on the input's Fenster, then drains ReadEvent
    // until it yields null; it stops at anzahl events or after 20 s.
    std::vector<std::unique_ptr<TMyMidiEvent>> Lesen(TMidiInput& eingang, std::size_t anzahl) {
        std::vector<std::unique_ptr<TMyMidiEvent>> ereignisse;
        const auto frist = std::chrono::steady_clock::now() + 20s;
        while (ereignisse.size() < anzahl && std::chrono::steady_clock::now() < frist) {
            eingang.Fenster().Warten(50ms);
            eingang.Fenster().Verarbeiten();
            while (auto ereignis = eingang.ReadEvent()) ereignisse.push_back(std::move(ereignis));
        }
        return ereignisse;
    }

    std::unique_ptr<RtMidiIn> senke;
    std::unique_ptr<RtMidiOut> quelle;
    TGeraeteverbund geraete; // the devices as the program sees them, behind the mapper
    TRtMidiBackend* rtmidi = nullptr;
    TMidiBackend* backend = &geraete;
};

// Lists the names of the output ids whose Ausgangsfaehigkeiten returns 0; ids with any other
// result are left out.
std::vector<std::string> Ausgangsnamen(TMidiBackend& backend) {
    std::vector<std::string> namen;
    for (int id = 0; id < backend.AnzahlAusgaenge(); ++id) {
        TAusgangsfaehigkeiten f;
        if (backend.Ausgangsfaehigkeiten(id, f) == 0) namen.push_back(f.Name);
    }
    return namen;
}

TEST_F(RtMidiJackTest, DevicesAreTheOtherClientsPortsNeverVelmorsOwn) {
    TMidiOutput ausgang(*backend);
    ausgang.SetProductName("Pruefsenke:ein");
    ausgang.Open();
    const auto namen = Ausgangsnamen(*rtmidi);
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Pruefsenke:ein"), namen.end());
    // rfind(x, 0) == 0 means the name starts with Velmor, so no listed output may be one of
    // Velmor's own ports.
    for (const auto& name : namen) EXPECT_NE(name.rfind("Velmor", 0), 0u) << name;
    TMidiInput eingang(*backend);
    // Only checks that naming the source's output port as the input does not throw.
    EXPECT_NO_THROW(eingang.SetProductName("Pruefquelle:aus"));
}

TEST_F(RtMidiJackTest, ShortAndSystemExclusiveMessagesReachASeparateClient) {
    TMidiOutput ausgang(*backend);
    ausgang.SetProductName("Pruefsenke:ein");
    ausgang.Open();
    int fertig = 0;
    // Four sends followed by one Verarbeiten must produce exactly one callback.
    ausgang.Onmidioutput = [&] { ++fertig; };
    const Bytes sysex{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    ausgang.SendEvent(TMyMidiEvent(0xC0, 19, 0));
    ausgang.SendEvent(TMyMidiEvent(0x90, 60, 100));
    ausgang.SendEvent(TMyMidiEvent::Sysex(sysex.data(), static_cast<uint16_t>(sysex.size())));
    ausgang.SendEvent(TMyMidiEvent(0x80, 60, 0));
    ausgang.Fenster().Verarbeiten();
    EXPECT_EQ(fertig, 1);
    // Order and bytes must match; the program change arrives as two bytes, not three.
    EXPECT_EQ(Empfangen(4), (std::vector<Bytes>{{0xC0, 19}, {0x90, 60, 100}, sysex, {0x80, 60, 0}}));
}

TEST_F(RtMidiJackTest, ClosingSwitchesOffTheSoundingNote) {
    TMidiOutput ausgang(*backend);
    ausgang.SetProductName("Pruefsenke:ein");
    ausgang.Open();
    ausgang.SendShort(0x93, 70, 127);
    ausgang.Close();
    // Asks for up to 34 messages; if fewer come, the call returns at its 20 s bound, and only the
    // first two are checked.
    const auto empfangen = Empfangen(1 + 1 + 32);
    ASSERT_GE(empfangen.size(), 2u);
    EXPECT_EQ(empfangen[0], (Bytes{0x93, 70, 127}));
    // 0x83 is the note-off for the same channel as the 0x93 note-on, with the same key.
    EXPECT_EQ(empfangen[1], (Bytes{0x83, 70, 0}));
}

TEST_F(RtMidiJackTest, PlayedInputArrivesInTheRingInOrder) {
    TMidiInput eingang(*backend);
    eingang.SetProductName("Pruefquelle:aus");
    eingang.Open();
    ASSERT_TRUE(eingang.IstOffen());
    eingang.Start();
    std::vector<Bytes> gespielt;
    // 32 keys give 64 note messages; with the sysex and the controller message that makes 66 in
    // all.
    for (unsigned char taste = 48; taste < 80; ++taste) {
        gespielt.push_back({0x90, taste, 90});
        gespielt.push_back({0x80, taste, 0});
    }
    gespielt.push_back({0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7});
    gespielt.push_back({0xB0, 64, 127});
    for (auto& nachricht : gespielt) quelle->sendMessage(&nachricht);

    const auto ereignisse = Lesen(eingang, gespielt.size());
    // If the count falls short, this fails before the loop indexes ereignisse.
    ASSERT_EQ(ereignisse.size(), gespielt.size());
    uint32_t vorher = 0;
    for (std::size_t i = 0; i < gespielt.size(); ++i) {
        const TMyMidiEvent& ereignis = *ereignisse[i];
        Bytes bytes;
        // Sysex events carry their bytes in sysexData; short ones are compared as status, data1
        // and data2.
        if (ereignis.IstLang())
            bytes.assign(ereignis.sysexData.get(), ereignis.sysexData.get() + ereignis.sysexLength);
        else
            bytes = {ereignis.status, ereignis.data1, ereignis.data2};
        EXPECT_EQ(bytes, gespielt[i]) << "message " << i;
        // Timestamps may repeat but must never decrease along the sequence.
        EXPECT_GE(ereignis.timestamp, vorher);
        vorher = ereignis.timestamp;
    }
}

TEST_F(RtMidiJackTest, OutputLoopsBackIntoInputThroughTheServer) {
    // Our output into the separate client's input port, which the client
    // forwards to its output port, which our input listens to.
    TMidiInput eingang(*backend);
    eingang.SetProductName("Pruefquelle:aus");
    eingang.Open();
    eingang.Start();
    TMidiOutput ausgang(*backend);
    ausgang.SetProductName("Pruefsenke:ein");
    ausgang.Open();
    ausgang.SendShort(0x95, 61, 33);
    const uint8_t sysex[] = {0xF0, 0x01, 0x02, 0xF7};
    ausgang.SendSysex(sysex, sizeof sysex);
    // The test itself resends the sink's messages, in the order received; Empfangen(2) yields at
    // most two.
    for (auto nachricht : Empfangen(2)) quelle->sendMessage(&nachricht);
    const auto ereignisse = Lesen(eingang, 2);
    ASSERT_EQ(ereignisse.size(), 2u);
    EXPECT_EQ(ereignisse[0]->status, 0x95);
    EXPECT_EQ(ereignisse[0]->data1, 61);
    // 4 is the whole sysex, counting its F0 and F7 bytes.
    EXPECT_EQ(ereignisse[1]->sysexLength, 4);
}
} // namespace
