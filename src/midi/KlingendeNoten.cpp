/*
 * Keeps one bit per channel and key, set by a note on and cleared by a note off. It turns the set
 * bits into note-off messages, followed by controller messages for each channel.
 */
#include "midi/KlingendeNoten.h"

#include "midi/MyMidiEvent.h"

namespace {
constexpr uint8_t NoteAus = 0x80;
constexpr uint8_t NoteAn = 0x90;
constexpr uint8_t Controller = 0xB0;
constexpr uint8_t AllSoundOff = 120;
constexpr uint8_t AllNotesOff = 123;
} // namespace

void TKlingendeNoten::Verfolge(uint32_t nachricht) {
    const auto status = static_cast<uint8_t>(nachricht);
    const uint8_t art = status & 0xF0;
    if (art != NoteAn && art != NoteAus) return;
    const auto taste = static_cast<uint8_t>(nachricht >> 8) & 0x7F;
    const auto staerke = static_cast<uint8_t>(nachricht >> 16);
    // Example: status 0x93 with key 60 and velocity 64 sets bit 3*128+60 = 444; the same message
    // with velocity 0 clears it.
    an_.set((status & 0x0F) * 128 + taste, art == NoteAn && staerke > 0);
}

std::vector<uint32_t> TKlingendeNoten::Ausschalten() {
    std::vector<uint32_t> nachrichten;
    for (std::size_t i = 0; i < an_.size(); ++i)
        if (an_.test(i))
            nachrichten.push_back(
                PackeKurznachricht(static_cast<uint8_t>(NoteAus | i / 128), i % 128, 0));
    for (uint8_t kanal = 0; kanal < 16; ++kanal) {
        nachrichten.push_back(PackeKurznachricht(Controller | kanal, AllSoundOff, 0));
        nachrichten.push_back(PackeKurznachricht(Controller | kanal, AllNotesOff, 0));
    }
    an_.reset();
    return nachrichten;
}
