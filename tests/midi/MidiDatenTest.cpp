/*
 * Checks the MIDI data helpers: TMyMidiHdr owns a zero-filled buffer and a header that points at
 * it, HeaderVorbereiten and HeaderFreigeben prepare and release a header, TMyMidiEvent holds
 * either a packed short message or a copied sysex block, ErrorText maps result codes to text, and
 * TKlingendeNoten tracks sounding notes so a reset can switch them off.
 */
#include <gtest/gtest.h>

#include "midi/KlingendeNoten.h"
#include "midi/MidiErgebnis.h"
#include "midi/MyMidiEvent.h"
#include "midi/MyMidiHdr.h"

namespace {
TEST(MyMidiHdr, LengthZeroAllocatesNothing) {
    // Length zero allocates neither header nor data.
    TMyMidiHdr puffer(0);
    EXPECT_EQ(puffer.Header(), nullptr);
    EXPECT_EQ(puffer.Daten(), nullptr);
}

TEST(MyMidiHdr, HeaderPointsAtAZeroFilledBlockOfTheLength) {
    TMyMidiHdr puffer(300);
    ASSERT_NE(puffer.Header(), nullptr);
    EXPECT_EQ(puffer.Header()->Daten, puffer.Daten());
    EXPECT_EQ(puffer.Header()->Pufferlaenge, 300u);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(puffer.Daten()[i], 0);
}

TEST(MidiHeader, PreparingNeedsABufferAndUnpreparingWaitsForTheDevice) {
    TMidiHeader leer;
    // A header without a buffer cannot be prepared.
    EXPECT_EQ(HeaderVorbereiten(leer), Midiergebnis::UngueltigerParameter);
    TMyMidiHdr puffer(4);
    TMidiHeader& header = *puffer.Header();
    EXPECT_EQ(HeaderVorbereiten(header), Midiergebnis::KeinFehler);
    // While the header is queued for the device, releasing it is refused; after a successful
    // release it is no longer prepared.
    header.Setze(TMidiHeader::InWarteschlange);
    EXPECT_EQ(HeaderFreigeben(header), Midiergebnis::NochInArbeit);
    header.Loesche(TMidiHeader::InWarteschlange);
    EXPECT_EQ(HeaderFreigeben(header), Midiergebnis::KeinFehler);
    EXPECT_FALSE(header.Hat(TMidiHeader::Vorbereitet));
}

TEST(MyMidiEvent, ShortAndLongEvents) {
    TMyMidiEvent kurz(0x93, 60, 100);
    EXPECT_FALSE(kurz.IstLang());
    // Status in the low byte, 60 (0x3C) in the second and 100 (0x64) in the third: 0x643C93.
    EXPECT_EQ(kurz.Kurznachricht(), 0x643C93u);
    const uint8_t bytes[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    TMyMidiEvent lang = TMyMidiEvent::Sysex(bytes, sizeof bytes);
    EXPECT_TRUE(lang.IstLang());
    ASSERT_EQ(lang.sysexLength, sizeof bytes);
    // The sysex bytes are copied into the event's own block, not referenced.
    EXPECT_NE(lang.sysexData.get(), bytes);
    EXPECT_TRUE(std::equal(bytes, bytes + sizeof bytes, lang.sysexData.get()));
    // Null data with a length still makes a long event, but of length 0.
    EXPECT_TRUE(TMyMidiEvent::Sysex(nullptr, 5).IstLang());
    EXPECT_EQ(TMyMidiEvent::Sysex(nullptr, 5).sysexLength, 0);
}

TEST(ErrorText, KnownCodesHaveTheirTextUnknownOnesTheRangeMessage) {
    for (uint16_t code : {Midiergebnis::KeinFehler, Midiergebnis::Fehler,
                          Midiergebnis::UngueltigeGeraetenummer, Midiergebnis::UngueltigesHandle,
                          Midiergebnis::NichtVorbereitet, Midiergebnis::NochInArbeit}) {
        const std::string text = ErrorText(code);
        EXPECT_NE(text, "Specified error number is out of range") << code;
        // Every known code's text stays under 128 characters.
        EXPECT_LT(text.size(), 128u);
    }
    EXPECT_NE(ErrorText(Midiergebnis::Fehler), ErrorText(Midiergebnis::UngueltigesHandle));
    // Unassigned codes, including the largest 16-bit value, all get the range message.
    for (uint16_t code : {3, 63, 200, 65535})
        EXPECT_EQ(ErrorText(code), "Specified error number is out of range") << code;
}

TEST(KlingendeNoten, ResetSwitchesOffExactlyTheSoundingNotes) {
    TKlingendeNoten noten;
    noten.Verfolge(PackeKurznachricht(0x90, 60, 100));
    noten.Verfolge(PackeKurznachricht(0x95, 70, 90));
    noten.Verfolge(PackeKurznachricht(0x90, 64, 100));
    noten.Verfolge(PackeKurznachricht(0x80, 64, 0));
    noten.Verfolge(PackeKurznachricht(0x95, 70, 0)); // velocity 0 = off
    // Still sounding: 60 on channel 1 and 127 on channel 16 (velocity 1 counts as on); 64 was
    // ended by 0x80 and 70 by velocity 0.
    noten.Verfolge(PackeKurznachricht(0x9F, 127, 1));
    const auto aus = noten.Ausschalten();
    // One note-off per sounding note with velocity 0, followed by 32 further messages.
    ASSERT_EQ(aus.size(), 2u + 32u);
    EXPECT_EQ(aus[0], PackeKurznachricht(0x80, 60, 0));
    EXPECT_EQ(aus[1], PackeKurznachricht(0x8F, 127, 0));
    // The second reset gives only the fixed 32 messages, since no note is tracked any more.
    EXPECT_EQ(noten.Ausschalten().size(), 32u) << "nothing sounds after a reset";
}
} // namespace
