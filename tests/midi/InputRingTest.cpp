/*
 * Checks InputRing, a fixed-capacity first-in first-out store of TRingEintrag entries (time, short
 * message, long-message header), and midiHandler, which turns MIDI input events into ring entries.
 * Reading the oldest entry does not remove it; EntferneAeltesten does that separately. The handler
 * finds the ring and a TNachrichtenfenster through a CallbackContext and posts a window message
 * for each entry or overflow; those messages reach the test's callback only when Verarbeiten runs.
 */
#include <gtest/gtest.h>

#include <thread>

#include "midi/CallbackContext.h"
#include "midi/InputRing.h"
#include "midi/MidiHandler.h"
#include "midi/MidiHeader.h"
#include "midi/Nachrichtenfenster.h"

namespace {
// The number goes into the time and into the second byte of the message: Eintrag(3) has message
// 0x390.
TRingEintrag Eintrag(uint32_t n) { return {n, 0x90 | n << 8, nullptr}; }

TEST(InputRing, FreshRingIsEmptyWithAllPointersAtTheFirstEntry) {
    auto ring = InputRing::Erzeuge(8);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->Kapazitaet(), 8);
    EXPECT_EQ(ring->Anzahl(), 0);
    EXPECT_EQ(ring->Put(), ring->Erster());
    EXPECT_EQ(ring->Get(), ring->Erster());
    // Ende is one past the last of the eight slots.
    EXPECT_EQ(ring->Ende(), ring->Erster() + 8);
    TRingEintrag eintrag;
    EXPECT_FALSE(ring->LiesAeltesten(eintrag));
    EXPECT_FALSE(ring->EntferneAeltesten());
}

TEST(InputRing, EntriesComeOutInOrderAcrossTheWrap) {
    auto ring = InputRing::Erzeuge(4);
    uint32_t geschrieben = 0, gelesen = 0;
    // Five rounds of four writes and four reads give 20 entries in all, each round wrapping both
    // pointers once.
    for (int runde = 0; runde < 5; ++runde) {
        while (ring->Schreibe(Eintrag(geschrieben))) ++geschrieben;
        TRingEintrag eintrag;
        while (ring->LiesAeltesten(eintrag)) {
            EXPECT_EQ(eintrag.Zeit, gelesen);
            EXPECT_EQ(eintrag.Nachricht, 0x90u | gelesen << 8);
            ASSERT_TRUE(ring->EntferneAeltesten());
            ++gelesen;
        }
        EXPECT_EQ(ring->Get(), ring->Erster()) << "after capacity reads the get pointer wraps";
    }
    EXPECT_EQ(gelesen, 20u);
}

TEST(InputRing, FullRingRefusesAndReadingDoesNotRemove) {
    auto ring = InputRing::Erzeuge(2);
    EXPECT_TRUE(ring->Schreibe(Eintrag(1)));
    EXPECT_TRUE(ring->Schreibe(Eintrag(2)));
    EXPECT_FALSE(ring->Schreibe(Eintrag(3)));
    TRingEintrag eintrag;
    ASSERT_TRUE(ring->LiesAeltesten(eintrag));
    // A second read without removal gives the same oldest entry, time 1, and the count stays 2.
    ASSERT_TRUE(ring->LiesAeltesten(eintrag));
    EXPECT_EQ(eintrag.Zeit, 1u);
    EXPECT_EQ(ring->Anzahl(), 2);
}

TEST(InputRing, CapacityZeroHoldsNothing) {
    // A ring of capacity zero is still created, but it refuses every write.
    auto ring = InputRing::Erzeuge(0);
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->Schreibe(Eintrag(1)));
    EXPECT_EQ(ring->Anzahl(), 0);
}

// One producer thread, one consumer thread, a small ring that is full most of
// the time: every entry arrives exactly once and in order.
TEST(InputRing, ProducerAndConsumerThreadsLoseNothing) {
    constexpr uint32_t Anzahl = 200000;
    // Sixteen slots against 200000 entries keep the producer waiting on a full ring most of the
    // time.
    auto ring = InputRing::Erzeuge(16);
    std::thread erzeuger([&] {
        for (uint32_t n = 0; n < Anzahl;)
            if (ring->Schreibe(Eintrag(n))) ++n;
            else std::this_thread::yield();
    });
    uint32_t erwartet = 0;
    bool inOrdnung = true;
    while (erwartet < Anzahl) {
        TRingEintrag eintrag;
        if (!ring->LiesAeltesten(eintrag)) {
            std::this_thread::yield();
            continue;
        }
        // One entry out of order turns the flag false for the rest of the run.
        inOrdnung = inOrdnung && eintrag.Zeit == erwartet;
        ring->EntferneAeltesten();
        ++erwartet;
    }
    // Joined before the count is checked, so the producer has finished writing.
    erzeuger.join();
    EXPECT_TRUE(inOrdnung);
    EXPECT_EQ(ring->Anzahl(), 0);
}

struct HandlerTest : ::testing::Test {
    HandlerTest() {
        kontext.Ring = ring.get();
        kontext.Fenster = &fenster;
    }
    // Capacity 2, so a third input overflows.
    std::unique_ptr<InputRing> ring = InputRing::Erzeuge(2);
    std::vector<std::pair<uint32_t, uintptr_t>> nachrichten;
    // Records each delivered window message as its message code and parameter.
    TNachrichtenfenster fenster{[this](uint32_t n, uintptr_t p) { nachrichten.emplace_back(n, p); }};
    CallbackContext kontext;
};

TEST_F(HandlerTest, ShortAndLongInputBecomeEntriesAndAnnounceThemselves) {
    TMidiHeader header;
    midiHandler(Eingangsmeldung::Daten, &kontext, 0x7F3C90, 17);
    // For long data the parameter is the address of the header, which ends up in the entry.
    midiHandler(Eingangsmeldung::LangeDaten, &kontext, reinterpret_cast<uintptr_t>(&header), 18);
    // Both queued announcements are delivered now; each is EingabeDaten with parameter 0.
    fenster.Verarbeiten();
    TRingEintrag eintrag;
    ASSERT_TRUE(ring->LiesAeltesten(eintrag));
    EXPECT_EQ(eintrag.Zeit, 17u);
    EXPECT_EQ(eintrag.Nachricht, 0x7F3C90u);
    EXPECT_EQ(eintrag.Header, nullptr);
    ring->EntferneAeltesten();
    ASSERT_TRUE(ring->LiesAeltesten(eintrag));
    EXPECT_EQ(eintrag.Header, &header);
    EXPECT_EQ(nachrichten, (std::vector<std::pair<uint32_t, uintptr_t>>{
                               {Fensternachricht::EingabeDaten, 0}, {Fensternachricht::EingabeDaten, 0}}));
}

TEST_F(HandlerTest, FullRingPostsOverflowInsteadOfWriting) {
    TMidiHeader header;
    midiHandler(Eingangsmeldung::Daten, &kontext, 0x90, 1);
    midiHandler(Eingangsmeldung::Daten, &kontext, 0x90, 2);
    // The third short message finds the ring full and is posted as an overflow with parameter 0.
    midiHandler(Eingangsmeldung::Daten, &kontext, 0x90, 3);
    // The long message also overflows; its header address is the overflow's parameter.
    midiHandler(Eingangsmeldung::LangeDaten, &kontext, reinterpret_cast<uintptr_t>(&header), 4);
    fenster.Verarbeiten();
    EXPECT_EQ(ring->Anzahl(), 2);
    EXPECT_NE(ring->Fehlercode(), 0);
    ASSERT_EQ(nachrichten.size(), 4u);
    EXPECT_EQ(nachrichten[2], std::make_pair(Fensternachricht::Ueberlauf, uintptr_t{0}));
    EXPECT_EQ(nachrichten[3],
              std::make_pair(Fensternachricht::Ueberlauf, reinterpret_cast<uintptr_t>(&header)))
        << "a buffer that found no room travels with the overflow message";
}

TEST_F(HandlerTest, SysexOnlyDropsShortMessagesAndOtherMessagesAreIgnored) {
    // With SysexOnly set short data is not written; an open notice and a call with no context add
    // neither an entry nor a message.
    kontext.SysexOnly = 1;
    midiHandler(Eingangsmeldung::Daten, &kontext, 0x90, 1);
    midiHandler(Eingangsmeldung::Geoeffnet, &kontext, 0, 0);
    midiHandler(Eingangsmeldung::Daten, nullptr, 0x90, 1);
    EXPECT_EQ(ring->Anzahl(), 0);
    EXPECT_EQ(fenster.Wartend(), 0u);
}
} // namespace
