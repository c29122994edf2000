// File undo: the ring of 30 snapshot files and the undo command's use of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "Hilfen.h"
#include "files/Dateiring.h"
#include "files/Rueckgaengig.h"
#include "files/RueckgaengigBefehl.h"

namespace {
// Each test gets its own temporary snapshot directory, an empty ring and an undo command.
// Automatic backup is switched on, because the command takes file snapshots from the ring only
// then.
class Dateiring : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random number in the name keeps separate runs from sharing snapshot files.
        verzeichnis = std::filesystem::temp_directory_path() /
                      ("velmor_dateiring_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(verzeichnis);
        umgebung.AutomatischeSicherung = true;
        umgebung.Sicherungsverzeichnis = verzeichnis;
    }
    void TearDown() override { std::filesystem::remove_all(verzeichnis); }

    // An edit as the edit frame makes it: snapshot file first, then the change.
    void Bearbeite(TKomposition& k, int tonhoehe) {
        // The snapshot is taken before the note is set, so a file undo brings back the pitch from
        // before this edit.
        SichereDateistand(ring, k, "Note " + std::to_string(tonhoehe), verzeichnis);
        SetzeNote(k.GetErsterPlatz(), 1, tonhoehe, Ticks::Achtel);
    }

    // −1 means the first slice has no voice-1 note, as in a freshly made composition.
    static int Tonhoehe(const TKomposition& k) {
        const TNote* note = k.GetErsterPlatz()->GetNote(1);
        return note ? note->Tonhoehe : -1;
    }

    std::filesystem::path verzeichnis;
    TFileStack ring;
    TRueckgaengigUmgebung umgebung;
    TRueckgaengigBefehl befehl;
};
} // namespace

TEST_F(Dateiring, RingNummeriertZyklischUndZaehltHoechstensDreissig) {
    auto k = Neu(1, 1);
    std::string name;
    for (int i = 1; i <= 31; ++i) {
        ring.PutFile("A" + std::to_string(i), k->GetDateiname(), name, *k);
        // Names cycle through 30 slots, so the 31st put reuses slot 1 and overwrites the first
        // snapshot.
        EXPECT_EQ(name, Snapshotname(i == 31 ? 1 : i));
    }
    EXPECT_EQ(name, "UD1.vb");
    EXPECT_EQ(ring.GetTiefe(), 30);
    EXPECT_EQ(ring.GetAktAktion(), "A31");
    std::string aktuell, vorig;
    EXPECT_FALSE(ring.Get(false, aktuell, vorig)); // only while automatic backup is on
    // Each Get steps one place back. Here the first Get yields UD2 and UD1. The second lands on
    // UD30 because numbering wraps from 1 to 30, and the current action drops to A29.
    ASSERT_TRUE(ring.Get(true, aktuell, vorig));
    EXPECT_EQ(aktuell, "UD2.vb");
    EXPECT_EQ(vorig, "UD1.vb");
    ASSERT_TRUE(ring.Get(true, aktuell, vorig));
    EXPECT_EQ(vorig, "UD30.vb"); // 1 steps back to 30
    EXPECT_EQ(ring.GetAktAktion(), "A29");
    // After Clear the action name is "#" and Get finds nothing.
    ring.Clear();
    EXPECT_EQ(ring.GetAktAktion(), "#");
    EXPECT_FALSE(ring.Get(true, aktuell, vorig));
}

TEST_F(Dateiring, EinunddreissigBearbeitungenErlaubenDreissigDateiUndos) {
    auto k = Neu(1, 1);
    k->SetDateiname("/irgendwo/stueck.vlm");
    for (int i = 1; i <= 31; ++i)
        Bearbeite(*k, 40 + i);
    EXPECT_EQ(Tonhoehe(*k), 71);
    // Worked example: the first undo (i = 31) restores the state saved before edit 31, which is
    // pitch 70, i.e. 40 + 31 − 1.
    for (int i = 31; i >= 2; --i) {
        TRueckgaengigErgebnis e = befehl.Ausfuehren(k.get(), ring, umgebung);
        ASSERT_EQ(e.Art, TRueckgaengigArt::Datei) << i << " " << e.Meldung;
        EXPECT_TRUE(e.Geaendert);
        EXPECT_EQ(e.Ersatz->GetDateiname(), "/irgendwo/stueck.vlm");
        EXPECT_EQ(e.Ersatz->GetWerknummer(), k->GetWerknummer());
        // The command does not change k in place; it hands back a replacement, so the next undo
        // must act on that.
        k = std::move(e.Ersatz);
        EXPECT_EQ(Tonhoehe(*k), 40 + i - 1);
    }
    // The first snapshot was overwritten by the 31st: nothing further.
    const std::string vorher = Bytes(*k);
    // Only 30 of the 31 snapshots survive, so the 31st undo has nothing left.
    TRueckgaengigErgebnis e = befehl.Ausfuehren(k.get(), ring, umgebung);
    EXPECT_EQ(e.Art, TRueckgaengigArt::NichtsRueckgaengig);
    EXPECT_FALSE(e.Geaendert);
    EXPECT_EQ(Bytes(*k), vorher);
}

TEST_F(Dateiring, SchnappschussEinerAnderenKompositionWirdNieAngewandt) {
    auto erste = Neu(1, 1);
    Bearbeite(*erste, 60);
    // Another composition of the same (default) name opened afterwards.
    auto zweite = Neu(1, 1);
    ASSERT_EQ(zweite->GetDateiname(), erste->GetDateiname());
    const std::string vorher = Bytes(*zweite);
    // The top snapshot was saved for the other composition, even though both share the default
    // file name.
    TRueckgaengigErgebnis e = befehl.Ausfuehren(zweite.get(), ring, umgebung);
    EXPECT_EQ(e.Art, TRueckgaengigArt::NichtsRueckgaengig);
    EXPECT_EQ(Bytes(*zweite), vorher);

    // A snapshot file overwritten with another composition is discarded on load.
    std::string name;
    // A snapshot is registered for zweite, and then its file is overwritten with erste's bytes.
    ring.PutFile("fremd", zweite->GetDateiname(), name, *zweite);
    int ersetzt = 0;
    const std::string fremd = Partiturbytes(*erste, false, {}, ersetzt);
    std::ofstream(verzeichnis / name, std::ios::binary) << fremd;
    e = befehl.Ausfuehren(zweite.get(), ring, umgebung);
    EXPECT_EQ(e.Art, TRueckgaengigArt::FremdeKomposition);
    EXPECT_EQ(e.Ersatz, nullptr);
    EXPECT_FALSE(e.Geaendert);
    EXPECT_EQ(Bytes(*zweite), vorher);
}

// A bare header fails to load. The half file loads but is flagged Unvollstaendig. The command must
// refuse both and leave k as it was.
TEST_F(Dateiring, UnlesbarerSchnappschussLaesstDieKompositionStehen) {
    // A damaged snapshot, and one cut short (which would read as part of the music).
    for (const bool halb : {false, true}) {
        SCOPED_TRACE(halb);
        auto k = Neu(1, 1);
        const std::filesystem::path datei = SichereDateistand(ring, *k, "kaputt", verzeichnis);
        const std::string ganz = Bytes(*k);
        std::ofstream(datei, std::ios::binary | std::ios::trunc)
            << (halb ? ganz.substr(0, ganz.size() / 2) : "Bris9");
        ASSERT_EQ(LadeKomposition(datei).Unvollstaendig, halb);
        TRueckgaengigErgebnis e = befehl.Ausfuehren(k.get(), ring, umgebung);
        EXPECT_EQ(e.Art, TRueckgaengigArt::NichtLesbar);
        EXPECT_FALSE(e.Meldung.empty());
        EXPECT_EQ(e.Ersatz, nullptr);
        EXPECT_EQ(Bytes(*k), ganz);
    }
}

// The range snapshot on the composition is undone first, and that also takes one step off the
// ring, leaving depth 1. The next undo then restores the file saved before the first edit, so no
// note is left.
TEST_F(Dateiring, BereichsundoGehtVorUndHaeltDenRingImSchritt) {
    auto k = Neu(1, 2);
    Bearbeite(*k, 60);
    SichereDateistand(ring, *k, "Bereich", verzeichnis);
    SichereBereich(*k, false, 0);
    SetzeNote(k->GetErsterPlatz(), 1, 62, Ticks::Achtel);
    TRueckgaengigErgebnis e = befehl.Ausfuehren(k.get(), ring, umgebung);
    EXPECT_EQ(e.Art, TRueckgaengigArt::Bereich);
    EXPECT_EQ(Tonhoehe(*k), 60);
    EXPECT_EQ(ring.GetTiefe(), 1);
    e = befehl.Ausfuehren(k.get(), ring, umgebung);
    ASSERT_EQ(e.Art, TRueckgaengigArt::Datei);
    EXPECT_EQ(Tonhoehe(*e.Ersatz), -1);
}
