/*
 * Tests the built-in synthesiser backend with a General MIDI soundfont, and the fixture skips when
 * StandardSoundfont does not exist. The tests cover offline rendering with RendereWav, the file
 * WavSchreiben writes from what the live port played, and the start-up choice of devices. A last
 * test runs ErzeugeSystemMidi with no soundfont at all. LiesWav reads files back into Wav, whose
 * Pegel and Einsatz measure loudness and onset on the first channel. Every file goes into an
 * Ordner that is created and removed with each fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "midi/Ausgabeports.h"
#include "midi/Geraetewahl.h"
#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"
#include "midi/MyMidiEvent.h"
#include "platform/midi/SynthRenderer.h"
#include "platform/midi/SystemMidi.h"
#include "platform/midi/VelmorSynth.h"
#include "../midi/Portspeicher.h"

namespace {
namespace fs = std::filesystem;

struct Wav {
    uint16_t kanaele = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;

    // Samples are interleaved by channel; with no channels read the frame count is 0, so both
    // measures below do nothing.
    std::size_t Frames() const { return kanaele ? samples.size() / kanaele : 0; }
    // Root mean square of the first channel between two times.
    double Pegel(double vonMs, double bisMs) const {
        // Milliseconds become frame indices: 250 ms at 44100 Hz is frame 11025. bis is clipped to
        // the file length, and an empty range gives 0.
        const auto von = static_cast<std::size_t>(vonMs * rate / 1000);
        const auto bis = std::min(Frames(), static_cast<std::size_t>(bisMs * rate / 1000));
        double summe = 0;
        // Only the first channel, at index f * kanaele, is summed.
        for (std::size_t f = von; f < bis; ++f) summe += double(samples[f * kanaele]) * samples[f * kanaele];
        return bis > von ? std::sqrt(summe / double(bis - von)) : 0;
    }
    // Time of the first sample louder than schwelle, in ms; −1 when none.
    double Einsatz(double abMs, int schwelle) const {
        // The scan starts at the frame for abMs; 1200 ms at 44100 Hz starts at frame 52920.
        for (auto f = static_cast<std::size_t>(abMs * rate / 1000); f < Frames(); ++f)
            if (std::abs(samples[f * kanaele]) > schwelle) return 1000.0 * double(f) / rate;
        return -1;
    }
};

uint32_t Lies(std::ifstream& ein, int bytes) {
    uint32_t wert = 0;
    // Bytes are read little-endian: 0x44, 0xAC, 0, 0 give 44100.
    for (int i = 0; i < bytes; ++i) wert |= uint32_t(uint8_t(ein.get())) << (8 * i);
    return wert;
}

Wav LiesWav(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    Wav wav;
    char kennung[4];
    ein.read(kennung, 4);
    // A file that does not start with RIFF gives an empty Wav, which then fails the channel and
    // rate asserts.
    if (std::string(kennung, 4) != "RIFF") return wav;
    // Fixed offsets are used: channels at 22, rate at 24, data size at 40 and samples from 44, as
    // in a header whose fmt chunk is followed directly by data.
    ein.seekg(22);
    wav.kanaele = static_cast<uint16_t>(Lies(ein, 2));
    wav.rate = Lies(ein, 4);
    ein.seekg(40);
    const uint32_t bytes = Lies(ein, 4);
    // The data size is in bytes, two per 16-bit sample.
    wav.samples.resize(bytes / 2);
    for (auto& s : wav.samples) s = static_cast<int16_t>(Lies(ein, 2));
    return wav;
}

struct Ordner {
    // The per-process name keeps test programs running side by side apart; the destructor removes
    // the folder together with its files.
    Ordner() : pfad(fs::temp_directory_path() / ("velmor-synth-" + std::to_string(getpid()))) {
        fs::create_directories(pfad);
    }
    ~Ordner() { fs::remove_all(pfad); }
    fs::path pfad;
};

std::vector<uint8_t> An(uint8_t taste) { return {0x90, taste, 110}; }
std::vector<uint8_t> Aus(uint8_t taste) { return {0x80, taste, 0}; }

class VelmorSynthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(StandardSoundfont())) GTEST_SKIP() << "no General MIDI soundfont";
    }
    Ordner ordner;
};

// Two notes with a long gap: sound exactly where the notes are, silence
// before, between (after the release) and at the end.
TEST_F(VelmorSynthTest, RenderedNotesSoundWhereTheyAreAndNowhereElse) {
    const fs::path datei = ordner.pfad / "noten.wav";
    // Each event pairs a time in ms with MIDI bytes, and the list is not in time order, so the
    // renderer must place events by their times.
    ASSERT_TRUE(RendereWav(StandardSoundfont(),
                           {{1500, An(67)}, {2000, Aus(67)}, {200, {0xC0, 0}}, {200, An(60)},
                            {700, Aus(60)}},
                           datei, 1000));
    const Wav wav = LiesWav(datei);
    ASSERT_EQ(wav.kanaele, 2);
    ASSERT_EQ(wav.rate, 44100u);
    EXPECT_NEAR(double(wav.Frames()) / wav.rate, 3.0, 0.01);

    // Silence is the synthesiser's dither, about one step of the 16-bit scale.
    constexpr double Stille = 2.0, Ton = 100.0;
    // Each note window starts 50 ms after its note-on and ends before its note-off: 250 to 650 for
    // the note at 200 to 700.
    EXPECT_GT(wav.Pegel(250, 650), Ton);
    EXPECT_GT(wav.Pegel(1550, 1950), Ton);
    EXPECT_LT(wav.Pegel(0, 199), Stille) << "nothing before the first note";
    // This window starts 550 ms after the first release at 700 and ends just before the second
    // note at 1500.
    EXPECT_LT(wav.Pegel(1250, 1495), Stille) << "silence between the notes";
    EXPECT_LT(wav.Pegel(2600, 3000), Stille) << "silence after the last note";
    // Onsets must lie within 15 ms of the note-ons at 200 and 1500; the second search starts at
    // 1200, past the first note.
    EXPECT_NEAR(wav.Einsatz(0, 50), 200, 15);
    EXPECT_NEAR(wav.Einsatz(1200, 50), 1500, 15);
}

TEST_F(VelmorSynthTest, TheLivePortRemembersWhatItPlayedForTheWavFile) {
    TSystemMidi midi = ErzeugeSystemMidi(StandardSoundfont(), false, false);
    ASSERT_NE(midi.Synth, nullptr);
    TVelmorSynthBackend& synth = *midi.Synth;
    TMidiOutput ausgang(*midi.Geraete);
    ausgang.SetProductName("Velmor Synth");
    ausgang.Open();
    ausgang.SendShort(0x90, 64, 120);
    // The 300 ms pause sets how long the note sounds in the session.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ausgang.SendShort(0x80, 64, 0);
    const uint8_t gmReset[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    ausgang.SendSysex(gmReset, sizeof gmReset);
    ausgang.Close();
    const fs::path datei = ordner.pfad / "sitzung.wav";
    // The file is written after Close, from what the port played; the check only needs a level
    // above 100 for 200 ms after the first onset.
    ASSERT_TRUE(synth.WavSchreiben(datei, 500));
    const Wav wav = LiesWav(datei);
    const double einsatz = wav.Einsatz(0, 50);
    ASSERT_GE(einsatz, 0);
    EXPECT_GT(wav.Pegel(einsatz, einsatz + 200), 100.0);
}

TEST_F(VelmorSynthTest, WithOnlyTheSynthItBecomesPortOne) {
    TSystemMidi midi = ErzeugeSystemMidi(StandardSoundfont(), false, false);
    ASSERT_NE(midi.Synth, nullptr);
    TPortspeicher ablage;
    TAusgabeports ports(*midi.Geraete, ablage);
    TMidiInput eingang(*midi.Geraete);
    std::vector<std::string> meldungen;
    // With the synth as the only output, the start-up choice must raise no message, store the
    // synth's device name as port 0 and open it.
    GeraeteBeimStartWaehlen(ports, &eingang, false,
                            [&](const std::string& m) { meldungen.push_back(m); });
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(ablage.namen[0], TVelmorSynthBackend::Geraetename);
    EXPECT_TRUE(ports.Ausgang(0)->IstOffen());
    EXPECT_NO_THROW(ports.Ausgang(0)->SendEvent(TMyMidiEvent(0x90, 60, 100)));
}

// No ALSA, no JACK, no soundfont: the devices are empty, the program says
// once that there is no output, and every component still behaves.
TEST(OhneGeraete, EverythingWorksWithoutSound) {
    // A soundfont path that does not exist means no synthesiser and no outputs.
    TSystemMidi midi = ErzeugeSystemMidi("/nonexistent/none.sf2", false, false);
    EXPECT_EQ(midi.Synth, nullptr);
    EXPECT_EQ(midi.Geraete->AnzahlAusgaenge(), 0);
    TPortspeicher ablage;
    // A remembered synth name for port 0 still cannot be opened, so the only message is
    // KeineMidiAusgabe.
    ablage.namen[0] = "Velmor Synth";
    TAusgabeports ports(*midi.Geraete, ablage);
    TMidiInput eingang(*midi.Geraete);
    std::vector<std::string> meldungen;
    GeraeteBeimStartWaehlen(ports, &eingang, false,
                            [&](const std::string& m) { meldungen.push_back(m); });
    EXPECT_EQ(meldungen, std::vector<std::string>{KeineMidiAusgabe});
    EXPECT_FALSE(ports.Ausgang(0)->IstOffen());
    EXPECT_FALSE(eingang.IstOffen());
    EXPECT_EQ(eingang.ReadEvent(), nullptr);
    // With a missing soundfont, RendereWav returns false.
    EXPECT_FALSE(RendereWav("/nonexistent/none.sf2", {}, "/nonexistent/x.wav", 10));
}
} // namespace
