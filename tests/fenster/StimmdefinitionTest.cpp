// The voice-definition page: a voice's name, MIDI and notation settings are
// read from its descriptor and written back as one undoable edit; values the
// descriptor cannot hold are refused and change nothing.
#include <gtest/gtest.h>

#include "FensterHilfen.h"
#include "app/fenster/Stimmdefinition.h"

using namespace fenstertest;

namespace {
TStimmdefinition Tenor() {
    TStimmdefinition d;
    d.Name = "Tenor";
    d.Abkuerzung = "T.";
    d.MidiKanal = 3;
    d.Programm = 52;
    d.Ausgang = 1;
    d.Lautstaerke = 100;
    d.Schluessel = {0, 1, 0};
    d.Transposition = {-12, -12, 0};
    return d;
}

using Stimmdefinition = TMitOrdner;

// Undo of edits that reach beyond the music goes through the backup files.
TEST_F(Stimmdefinition, IsStoredInTheVoiceAsOneUndoableEdit) {
    TFenster f(NeuePartitur(1, 0, 2));
    // Backups are switched on and pointed at the test folder before any edit, because undo of this
    // edit is restored from the backup files rather than from the music.
    f.Optionen.AutomatischeSicherung = true;
    f.Optionen.Sicherungsverzeichnis = ordner;
    TStimmdefinition vorher;
    // The definition of voice 2 is read before the edit so that undo can be checked field by
    // field, and not only by the file's bytes.
    ASSERT_TRUE(LiesStimmdefinition(f.K(), 2, vorher));
    const std::string bytesVorher = f.Bytes();

    EXPECT_EQ(SetzeStimmdefinition(f.Fenster, 2, Tenor()), "");
    TStimmdefinition gelesen;
    ASSERT_TRUE(LiesStimmdefinition(f.K(), 2, gelesen));
    EXPECT_EQ(gelesen, Tenor());
    EXPECT_TRUE(f.Fenster.IstFormZuSpeichern());
    // Voice 1 keeps its default name, so the edit reaches only the voice it was given.
    EXPECT_EQ(f.K().GetStimmInfo(1)->Name, StandardVorgabe(2).Stimmen[0].Info.Name);

    // A single Ctrl+Z must bring back both the exact bytes and the earlier definition, which shows
    // the whole write was one edit.
    f.Tippe("Ctrl+Z");
    EXPECT_EQ(f.Bytes(), bytesVorher);
    ASSERT_TRUE(LiesStimmdefinition(f.K(), 2, gelesen));
    EXPECT_EQ(gelesen, vorher);
}

TEST_F(Stimmdefinition, ValuesTheVoiceCannotHoldAreRefusedAndChangeNothing) {
    // Each case spoils one field of the otherwise accepted Tenor definition, so a refusal can be
    // traced to that field alone.
    struct Fall {
        const char* was;
        void (*aendere)(TStimmdefinition&);
    };
    const Fall faelle[] = {
        {"no name", [](TStimmdefinition& d) { d.Name.clear(); }},
        {"channel 0", [](TStimmdefinition& d) { d.MidiKanal = 0; }},
        {"channel 17", [](TStimmdefinition& d) { d.MidiKanal = 17; }},
        {"program 128", [](TStimmdefinition& d) { d.Programm = 128; }},
        {"port 16", [](TStimmdefinition& d) { d.Ausgang = 16; }},
        {"volume -1", [](TStimmdefinition& d) { d.Lautstaerke = -1; }},
        {"clef 300", [](TStimmdefinition& d) { d.Schluessel[1] = 300; }},
        {"transposition 49", [](TStimmdefinition& d) { d.Transposition[0] = 49; }},
    };
    for (const Fall& fall : faelle) {
        TFenster f(NeuePartitur(1, 0, 2));
        const std::string vorher = f.Bytes();
        TStimmdefinition d = Tenor();
        fall.aendere(d);
        EXPECT_NE(PruefeStimmdefinition(d), "") << fall.was;
        // The setter must give back the same message as the checker, so a window refuses for the
        // reason the check names.
        EXPECT_EQ(SetzeStimmdefinition(f.Fenster, 2, d), PruefeStimmdefinition(d)) << fall.was;
        // A refused value leaves the bytes as they were and does not mark the form as needing to
        // be saved.
        EXPECT_EQ(f.Bytes(), vorher) << fall.was;
        EXPECT_FALSE(f.Fenster.IstFormZuSpeichern()) << fall.was;
    }
    // Voice 4 can be neither written nor read in this score: the setter gives a message and the
    // reader gives false.
    TFenster f(NeuePartitur(1, 0, 2));
    EXPECT_NE(SetzeStimmdefinition(f.Fenster, 4, Tenor()), "");
    TStimmdefinition d;
    EXPECT_FALSE(LiesStimmdefinition(f.K(), 4, d));
}
} // namespace
