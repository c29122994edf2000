/*
 * Drives TMidiInput against an in-memory loopback backend whose Spielen call injects raw MIDI
 * bytes as if a device had played them. The tests read the results by processing the component's
 * window and then draining its queue through ReadEvent. The cases cover defaults, refused
 * settings, opening when the driver is told to fail, short and sysex input, buffer reuse,
 * overflow, the sysex-only filter, close and reopen, and a second thread feeding the queue while
 * the main thread reads. Nothing is queued until Open and then Start have run, and device settings
 * change only while the component is closed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "midi/LoopbackBackend.h"
#include "midi/MidiErgebnis.h"
#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"
#include "midi/MyMidiEvent.h"
#include "model/Ausnahmen.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Runs the call and returns the text of an EMidiInputError it throws, or a fixed marker when it
// returns normally; any other exception type passes through and fails the test.
template <class F> std::string Meldung(F&& f) {
    try {
        f();
    } catch (const EMidiInputError& fehler) {
        return fehler.what();
    }
    return "(nothing raised)";
}

struct MidiInputTest : ::testing::Test {
    // ASSERT_TRUE in this void helper only returns from the helper, so a test that calls it goes
    // on even after a failed open.
    void OeffnenUndStarten() {
        eingang.Open();
        ASSERT_TRUE(eingang.IstOffen());
        eingang.Start();
    }
    std::vector<std::unique_ptr<TMyMidiEvent>> AllesLesen() {
        // Window processing runs first so that anything it delivers is already in the queue;
        // ReadEvent then hands events out oldest first until it yields null.
        eingang.Fenster().Verarbeiten();
        std::vector<std::unique_ptr<TMyMidiEvent>> ereignisse;
        while (auto ereignis = eingang.ReadEvent()) ereignisse.push_back(std::move(ereignis));
        return ereignisse;
    }
    // Declared before eingang, so it is constructed first and destroyed last; device 0 on both
    // sides is Port A.
    TLoopbackBackend backend{{"Port A", "Port B"}, {"Port A", "Port B"}};
    TMidiInput eingang{backend};
};

// A fresh component is closed on device 0, with a 1024-event queue and 16 sysex buffers of 4096
// bytes each.
TEST_F(MidiInputTest, CreatedClosedWithItsDefaults) {
    EXPECT_EQ(eingang.GetZustand(), TMidiInput::Geschlossen);
    EXPECT_EQ(eingang.GetDeviceID(), 0);
    EXPECT_EQ(eingang.GetProductName(), "Port A");
    EXPECT_EQ(eingang.GetCapacity(), 1024);
    EXPECT_EQ(eingang.GetSysexBufferSize(), 4096);
    EXPECT_EQ(eingang.GetSysexBufferCount(), 16);
    EXPECT_FALSE(eingang.GetSysexOnly());
    EXPECT_EQ(eingang.PendingCount(), 0);
    EXPECT_EQ(eingang.ReadEvent(), nullptr);
}

// With no devices, Open throws nothing and leaves the component closed, and Start, Stop and
// ReadEvent are harmless on it.
TEST(MidiInputOhneGeraet, ConstructionWithoutDevicesStillGivesAClosedComponent) {
    TLoopbackBackend leer({}, {});
    TMidiInput eingang(leer);
    EXPECT_EQ(eingang.GetZustand(), TMidiInput::Geschlossen);
    EXPECT_EQ(eingang.GetCapacity(), 1024);
    eingang.Open();
    EXPECT_FALSE(eingang.IstOffen());
    eingang.Start();
    eingang.Stop();
    EXPECT_EQ(eingang.ReadEvent(), nullptr);
}

// Only ids 0 and 1 exist here, so -1 is refused for input, and the expected not-installed text
// ends in a space. Choosing Port B by name selects id 1.
TEST_F(MidiInputTest, InvalidIdsAndUnknownNames) {
    for (int32_t id : {-1, 2, 70000})
        EXPECT_EQ(Meldung([&] { eingang.SetDeviceID(id); }), "Invalid device ID") << id;
    EXPECT_EQ(Meldung([&] { eingang.SetProductName("Orgel"); }),
              "MIDI Input Device Orgel not installed ");
    eingang.SetProductName("Port B");
    EXPECT_EQ(eingang.GetDeviceID(), 1);
}

// Every device setting throws while open; the expected text for the buffer count is spelled
// SysexBuffercount.
TEST_F(MidiInputTest, SettingsCannotChangeWhileOpen) {
    OeffnenUndStarten();
    EXPECT_EQ(Meldung([&] { eingang.SetDeviceID(1); }), "Change to DeviceID while device was open");
    EXPECT_EQ(Meldung([&] { eingang.SetProductName("Port B"); }),
              "Change to ProductName while device was open");
    EXPECT_EQ(Meldung([&] { eingang.SetSysexBufferSize(10); }),
              "Change to SysexBufferSize while device was open");
    EXPECT_EQ(Meldung([&] { eingang.SetSysexBufferCount(2); }),
              "Change to SysexBuffercount while device was open");
}

TEST_F(MidiInputTest, OpenSwallowsFailuresAndGivesTheDeviceBack) {
    // For each injected failure, Open must swallow it and stay closed with no ring. Clearing the
    // failure with KeinFehler and opening again succeeds only if the failed attempt gave device 0
    // back, and Close ends the round so the next one starts closed.
    for (auto stoerung : {TLoopbackStoerung::EingangOeffnen, TLoopbackStoerung::PufferHinzufuegen}) {
        backend.Stoere(stoerung, 0, Midiergebnis::Belegt);
        eingang.Open();
        EXPECT_FALSE(eingang.IstOffen());
        EXPECT_EQ(eingang.Ring(), nullptr);
        backend.Stoere(stoerung, 0, Midiergebnis::KeinFehler);
        eingang.Open();
        EXPECT_TRUE(eingang.IstOffen()) << "the device was released by the failed open";
        eingang.Close();
    }
}

TEST_F(MidiInputTest, PlayedMessagesArriveInOrderWithTimes) {
    int gemeldet = 0;
    eingang.OnMidiInput = [&] { ++gemeldet; };
    OeffnenUndStarten();
    const std::vector<Bytes> gespielt{{0x90, 60, 100}, {0xB0, 64, 127}, {0xC0, 5}, {0x80, 60, 0}};
    for (const auto& bytes : gespielt) backend.Spielen(0, bytes);
    backend.Spielen(1, {0x90, 1, 1}); // another device
    // Only device 0 is open, so the message on device 1 is not counted: four pending, not five.
    EXPECT_EQ(eingang.PendingCount(), 4);
    const auto ereignisse = AllesLesen();
    ASSERT_EQ(ereignisse.size(), gespielt.size());
    uint32_t vorher = 0;
    for (std::size_t i = 0; i < gespielt.size(); ++i) {
        EXPECT_FALSE(ereignisse[i]->IstLang());
        EXPECT_EQ(ereignisse[i]->status, gespielt[i][0]);
        EXPECT_EQ(ereignisse[i]->data1, gespielt[i][1]);
        // A two-byte program change reads 0 in data2, e.g. {0xC0, 5} gives data1 5 and data2 0.
        EXPECT_EQ(ereignisse[i]->data2, gespielt[i].size() > 2 ? gespielt[i][2] : 0);
        // Timestamps never go backwards across the read order.
        EXPECT_GE(ereignisse[i]->timestamp, vorher);
        vorher = ereignisse[i]->timestamp;
    }
    // Only at least one notification is required, not one per message.
    EXPECT_GE(gemeldet, 1);
}

// A message played before Start and one played after Stop both stay out of the queue.
TEST_F(MidiInputTest, NothingArrivesBeforeStartOrAfterStop) {
    eingang.Open();
    backend.Spielen(0, {0x90, 60, 100});
    eingang.Start();
    eingang.Stop();
    backend.Spielen(0, {0x90, 61, 100});
    EXPECT_EQ(eingang.PendingCount(), 0);
}

TEST_F(MidiInputTest, SysexIsCopiedAndItsBufferReused) {
    // Two 8-byte buffers serve six messages, so from the third message on, each one arrives only
    // if an earlier buffer went back to the device once its bytes were copied into the event.
    eingang.SetSysexBufferCount(2);
    eingang.SetSysexBufferSize(8);
    OeffnenUndStarten();
    for (uint8_t n = 0; n < 6; ++n) {
        const Bytes sysex{0xF0, 0x7D, n, 0xF7};
        backend.Spielen(0, sysex);
        const auto ereignisse = AllesLesen();
        ASSERT_EQ(ereignisse.size(), 1u) << "buffer " << int(n) << " was handed back";
        ASSERT_TRUE(ereignisse[0]->IstLang());
        EXPECT_EQ(ereignisse[0]->status, 0xF0);
        // sysexData is the event's own copy, compared here against all four bytes.
        ASSERT_EQ(ereignisse[0]->sysexLength, 4);
        EXPECT_EQ(Bytes(ereignisse[0]->sysexData.get(), ereignisse[0]->sysexData.get() + 4), sysex);
    }
}

TEST_F(MidiInputTest, LongSysexSpreadsOverBuffers) {
    eingang.SetSysexBufferCount(3);
    // Ten bytes in 4-byte buffers need at least three buffers; the test checks only that the
    // pieces, read in order, join back into the message.
    eingang.SetSysexBufferSize(4);
    OeffnenUndStarten();
    const Bytes sysex{0xF0, 1, 2, 3, 4, 5, 6, 7, 8, 0xF7};
    backend.Spielen(0, sysex);
    Bytes zusammen;
    for (const auto& ereignis : AllesLesen())
        zusammen.insert(zusammen.end(), ereignis->sysexData.get(),
                        ereignis->sysexData.get() + ereignis->sysexLength);
    EXPECT_EQ(zusammen, sysex);
}

TEST_F(MidiInputTest, ReturnedEmptyBuffersGiveLongEventsWithoutData) {
    eingang.SetSysexBufferCount(2);
    OeffnenUndStarten();
    // Resetting input hands both unused buffers back empty, and each becomes a long event with
    // status 0xF0, length 0 and no data.
    backend.EingangZuruecksetzen(0);
    const auto ereignisse = AllesLesen();
    ASSERT_EQ(ereignisse.size(), 2u);
    for (const auto& ereignis : ereignisse) {
        EXPECT_EQ(ereignis->status, 0xF0);
        EXPECT_EQ(ereignis->sysexLength, 0);
        EXPECT_EQ(ereignis->sysexData, nullptr);
    }
    // After the reset, Start is called again and a new sysex must arrive, which shows the returned
    // buffers were queued to the device again.
    eingang.Start();
    backend.Spielen(0, {0xF0, 0x01, 0xF7});
    EXPECT_EQ(AllesLesen().size(), 1u) << "the buffers went back to the device";
}

TEST_F(MidiInputTest, OverflowIsReportedAndInputGoesOn) {
    int ueberlaeufe = 0;
    eingang.OnOverflow = [&] { ++ueberlaeufe; };
    // With a queue of 4 and one sysex buffer, notes 0 to 3 fill the queue while notes 4 and 5 and
    // the sysex find no room. That gives three overflow reports, and the four oldest events are
    // kept.
    eingang.SetCapacity(4);
    eingang.SetSysexBufferCount(1);
    OeffnenUndStarten();
    for (uint8_t n = 0; n < 6; ++n) backend.Spielen(0, {0x90, n, 1});
    backend.Spielen(0, {0xF0, 0x02, 0xF7}); // no room: its buffer must come back
    const auto ereignisse = AllesLesen();
    EXPECT_EQ(ueberlaeufe, 3);
    ASSERT_EQ(ereignisse.size(), 4u);
    for (uint8_t n = 0; n < 4; ++n) EXPECT_EQ(ereignisse[n]->data1, n);
    // Arrives only if the single buffer is free again; byte 1 tells it apart from the dropped
    // message.
    backend.Spielen(0, {0xF0, 0x03, 0xF7});
    const auto danach = AllesLesen();
    ASSERT_EQ(danach.size(), 1u);
    EXPECT_EQ(danach[0]->sysexData[1], 0x03);
}

TEST_F(MidiInputTest, SysexOnlyDropsShortMessages) {
    OeffnenUndStarten();
    // Set after Start, the filter takes effect at once: the note is dropped and only the sysex is
    // queued.
    eingang.SetSysexOnly(true);
    backend.Spielen(0, {0x90, 60, 100});
    backend.Spielen(0, {0xF0, 0x05, 0xF7});
    const auto ereignisse = AllesLesen();
    ASSERT_EQ(ereignisse.size(), 1u);
    EXPECT_TRUE(ereignisse[0]->IstLang());
}

TEST_F(MidiInputTest, CloseFreesRingAndBuffersAndReopenWorks) {
    OeffnenUndStarten();
    backend.Spielen(0, {0xF0, 0x05, 0xF7});
    backend.Spielen(0, {0x90, 60, 100});
    // Closing with a sysex and a note still pending frees the ring and drops both. Processing the
    // window afterwards must do nothing, and a reopen starts with an empty ring.
    eingang.Close();
    EXPECT_EQ(eingang.Ring(), nullptr);
    EXPECT_EQ(eingang.PendingCount(), 0);
    EXPECT_EQ(eingang.ReadEvent(), nullptr);
    eingang.Fenster().Verarbeiten();
    OeffnenUndStarten();
    backend.Spielen(0, {0x90, 62, 100});
    EXPECT_EQ(AllesLesen().size(), 1u);
}

// Output 0 of the loopback is wired to input 0: what one component sends the
// other receives, while another thread plays at the same time.
TEST_F(MidiInputTest, OutputToInputAndAConcurrentPlayerKeepOrder) {
    // Message n carries n % 128 in data1 and n / 128 % 128 in data2, e.g. n = 300 gives 44 and 2.
    // The reader compares against its own counter, so order is still checked where values repeat
    // past 16384.
    constexpr int Anzahl = 20000;
    OeffnenUndStarten();
    // The player waits while more than 512 events are queued in the 1024-event ring, so no
    // overflow drops a message and breaks the count.
    std::thread spieler([&] {
        for (int n = 0; n < Anzahl; ++n) {
            while (eingang.Ring()->Anzahl() > 512) std::this_thread::yield();
            backend.Spielen(0, {0x90, static_cast<uint8_t>(n % 128), static_cast<uint8_t>(n / 128 % 128)});
        }
    });
    int erhalten = 0;
    bool inOrdnung = true;
    // A 60-second deadline turns a lost message into a short count rather than a hang.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (erhalten < Anzahl && std::chrono::steady_clock::now() < frist) {
        eingang.Fenster().Verarbeiten();
        auto ereignis = eingang.ReadEvent();
        if (!ereignis) {
            std::this_thread::yield();
            continue;
        }
        inOrdnung = inOrdnung && ereignis->data1 == erhalten % 128 &&
                    ereignis->data2 == erhalten / 128 % 128;
        ++erhalten;
    }
    // Joined before the checks so the thread never outlives the fixture it reads.
    spieler.join();
    EXPECT_EQ(erhalten, Anzahl);
    EXPECT_TRUE(inOrdnung);

    // The output opens device 0 of the same backend.
    TMidiOutput ausgang(backend);
    ausgang.Open();
    ausgang.SendShort(0xE0, 0x00, 0x40);
    const uint8_t sysex[] = {0xF0, 0x41, 0x10, 0xF7};
    ausgang.SendSysex(sysex, sizeof sysex);
    // The pitch bend and the sysex come back in send order, as one short and one long event.
    const auto ereignisse = AllesLesen();
    ASSERT_EQ(ereignisse.size(), 2u);
    EXPECT_EQ(ereignisse[0]->status, 0xE0);
    EXPECT_EQ(ereignisse[0]->data2, 0x40);
    EXPECT_EQ(ereignisse[1]->sysexLength, 4);
}
} // namespace
