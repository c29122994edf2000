// The music clipboard: copies of slice runs, the clipboard file form and its
// reader on damaged input.
#include <gtest/gtest.h>

#include <vector>

#include "Hilfen.h"
#include "files/Ablage.h"
#include "files/Datensaetze.h"
#include "files/KompositionNachLesen.h"
#include "files/Slicelauf.h"
#include "model/Konsistenz.h"
#include "model/Navigation.h"
#include "model/NotenSystem.h"
#include "model/SystemSonderInfos.h"

namespace {
// Voice 1: a chord tied across the first bar line into a chord, then a
// dotted quarter split into a sixteenth grid; voice 2: a whole note.
std::unique_ptr<TKomposition> MitAkkordenUndBoegen() {
    auto k = Neu(2, 3);
    AkkordUeberDenTaktstrich(Takt(*k, 1), Takt(*k, 2));
    Vorruecken(Nach(Takt(*k, 2), 2), Ticks::Sechzehntel);
    SetzeNote(Nach(Takt(*k, 2), 2), 1, 67, Ticks::Viertel + Ticks::Achtel);
    SetzeNote(Takt(*k, 2), 2, 48, Ticks::Ganze);
    return k;
}

// Walks the chain from kopf through every voice. It is used to show that a fragment's note
// reference points into the copy and not into the score.
bool LiegtIn(const T_PS* kopf, const TNote* note) {
    for (const T_PS* s = kopf; s; s = s->Nachfolger())
        for (int v = 1; v <= Stimmzahl; ++v)
            if (s->GetNote(v) == note) return true;
    return false;
}

// Writes one voice record carrying only the given name, so tests can append it to clipboard bytes.
std::string Stimmsatz(const std::string& name) {
    TStimmInfo info;
    info.Name = name;
    TPartiturSchreiber s;
    SchreibeStimme(s, &info);
    return s.Aus.Daten();
}

// Keeps the saved clipboard bytes up to their last ')' and drops anything after it, so tests can
// add their own track and voice records.
std::string SlicesMitEinemTakt() {
    auto k = Neu(1, 1);
    TAblage ablage;
    ablage.LegeAb(k->GetErsterPlatz(), nullptr, TAblage::ArtSlices, 1);
    const std::string bytes = ablage.Save();
    return bytes.substr(0, bytes.rfind(')') + 1);
}

// Collects the tracks the reader delivers, from GetErsteSpur through GetNaechsteSpur until
// KeineSpur, with each track's voice name or "-" when it has none. EndPaste ends the walk.
std::vector<int> Spuren(TAblage& a, std::vector<std::string>* namen = nullptr) {
    std::vector<int> spuren;
    const TStimmInfo* info = nullptr;
    for (int spur = a.GetErsteSpur(&info); spur != TAblage::KeineSpur;
         spur = a.GetNaechsteSpur(&info)) {
        spuren.push_back(spur);
        if (namen) namen->push_back(info ? info->Name : "-");
    }
    a.EndPaste();
    return spuren;
}
} // namespace

TEST(Ablage, KopieVonAkkordenUndBoegenUeberDenTaktstrichIstEigenstaendigUndKonsistent) {
    auto k = MitAkkordenUndBoegen();
    ErwarteKonsistent(*k);
    const std::string quelle = Bytes(*k);
    TAblage ablage;
    T_PS* letzter = GetTaktende(Takt(*k, 2));
    const T_PS* ende = ablage.LegeAb(Takt(*k, 1), letzter, TAblage::ArtSlices, 2);
    ablage.SetSpur(1, k->GetStimmInfo(1));
    ablage.SetSpur(2, k->GetStimmInfo(2));
    EXPECT_EQ(Bytes(*k), quelle); // copying leaves the score alone
    EXPECT_EQ(ende, ablage.GetEndS());
    EXPECT_EQ(ablage.GetTaktzahl(), 4);
    // Only the first and the last slice of the copy count as its edge slices; an inner slice and
    // the score's own bar start do not.
    EXPECT_TRUE(ablage.isSegmentRandsegmentInAblage(ablage.GetStartS()));
    EXPECT_TRUE(ablage.isSegmentRandsegmentInAblage(ablage.GetEndS()));
    EXPECT_FALSE(ablage.isSegmentRandsegmentInAblage(ablage.GetStartS()->Nachfolger()));
    EXPECT_FALSE(ablage.isSegmentRandsegmentInAblage(Takt(*k, 1)));
    // Every fragment in the copy must refer to a note inside the copy.
    for (const T_PS* s = ablage.GetStartS(); s; s = s->Nachfolger())
        for (int v = 1; v <= 2; ++v) {
            const TNotenPlatz* p = s->GetPlatz(v);
            if (p && !p->IstNote()) {
                EXPECT_TRUE(LiegtIn(ablage.GetStartS(), p->GetNotenVerweis()));
            }
        }

    // Through the file form and into a score of its own.
    TAblage gelesen;
    // After a Save and Load round trip, the slice count, bar count and tracks 1 and 2 are the same
    // as before.
    gelesen.Load(AlsBytes(ablage.Save()));
    EXPECT_EQ(AbstandInKette(gelesen.GetStartS(), gelesen.GetEndS()),
              AbstandInKette(ablage.GetStartS(), ablage.GetEndS()));
    EXPECT_EQ(gelesen.GetTaktzahl(), 4);
    EXPECT_EQ(Spuren(gelesen), (std::vector<int>{1, 2}));
    auto ziel = Neu(2, 1);
    // The read slices are moved into a new two-voice score and completed, which must leave that
    // score consistent.
    ziel->SetzeKette(gelesen.NimmSlices());
    VervollstaendigeGeleseneKomposition(*ziel);
    ErwarteKonsistent(*ziel);
    // The fourth slice of bar 1 holds the tied chord; its tie flag and its one chord tone must
    // survive the round trip.
    const TNote* gebunden = Nach(Takt(*ziel, 1), 4)->GetNote(1);
    ASSERT_NE(gebunden, nullptr);
    EXPECT_EQ(gebunden->Haltebogen1, 1);
    EXPECT_EQ(gebunden->getAnzAkkordToene(), 1);
    EXPECT_EQ(Takt(*ziel, 2)->GetNote(1)->getAnzAkkordToene(), 1);
    EXPECT_EQ(Takt(*ziel, 3), nullptr);
}

TEST(Ablage, KopieAbDerMitteEinerNoteVerweistNichtInDiePartitur) {
    auto k = MitAkkordenUndBoegen();
    TAblage ablage;
    // The copy starts in the middle of a note, so its first slice holds a fragment whose note
    // reference is null, because the note lies outside the copy.
    ablage.LegeAb(Nach(Takt(*k, 1), 5), Nach(Takt(*k, 1), 6), TAblage::ArtSlices, 1);
    ASSERT_NE(ablage.GetStartS()->GetPlatz(1), nullptr);
    EXPECT_EQ(ablage.GetStartS()->GetPlatz(1)->GetNotenVerweis(), nullptr);
    EXPECT_EQ(ablage.GetTaktzahl(), 2);
    // The score is freed before Save, and the copy must still write.
    k.reset(); // the copy outlives the score
    EXPECT_NE(ablage.Save(), "");
}

TEST(Ablage, LeserNimmtHoechstensVierStimmenUndNurGueltigeSpuren) {
    const std::string slices = SlicesMitEinemTakt();
    std::string sechsStimmen;
    for (int i = 1; i <= 6; ++i)
        sechsStimmen += "I" + Stimmsatz("V" + std::to_string(i));
    struct TFall {
        const char* Name;
        std::string Bytes;
        std::vector<int> Spuren;
        std::vector<std::string> Namen;
    };
    // Each case is named for what its bytes probe, and lists the tracks and names that survive. In
    // the third case the string is built with an explicit length of 9 because the literal contains
    // a NUL byte.
    const std::vector<TFall> faelle{
        {"vier Spuren, sechs Stimmsätze",
         std::string("n\1\1n\2\2n\3\3n\4\4") + slices + sechsStimmen,
         {1, 2, 3, 4},
         {"V1", "V2", "V3", "V4"}},
        {"Spurbyte außerhalb 1..4", std::string("n\1\7n\2\2") + slices, {2}, {"-"}},
        {"Index außerhalb 1..4", std::string("n\x09\1n\0\3n\1\4", 9) + slices, {4}, {"-"}},
        {"Liste endet beim letzten Index", std::string("n\2\2n\1\1") + slices, {1}, {"-"}},
        {"leer gelassener Stimmplatz",
         std::string("n\1\1n\2\3") + slices + "IN>I" + Stimmsatz("B"),
         {1, 3},
         {"-", "B"}},
        {"Dateiende mitten im Eintrag", slices + "n\1", {}, {}},
    };
    for (const TFall& fall : faelle) {
        TAblage ablage;
        // No case may throw, and the slices are read anyway: damage in the track part only loses
        // tracks.
        ASSERT_NO_THROW(ablage.Load(AlsBytes(fall.Bytes))) << fall.Name;
        std::vector<std::string> namen;
        EXPECT_EQ(Spuren(ablage, &namen), fall.Spuren) << fall.Name;
        EXPECT_EQ(namen, fall.Namen) << fall.Name;
        EXPECT_FALSE(ablage.istNotenablageLeer()) << fall.Name;
    }
}

TEST(Ablage, KeinPNachSLaesstDenInhaltUnveraendert) {
    auto k = Neu(1, 1);
    TAblage ablage;
    ablage.LegeAb(k->GetErsterPlatz(), nullptr, TAblage::ArtSlices, 1);
    ablage.SetSpur(1, nullptr);
    const std::string vorher = ablage.Save();
    try {
        // The failed load throws EBriskoFormatException with the message "kein P nach S", and the
        // later Save shows the earlier content unchanged.
        ablage.Load(AlsBytes(std::string("n\1\2SX")));
        ADD_FAILURE() << "kein Fehler";
    } catch (const EBriskoFormatException& e) {
        EXPECT_STREQ(e.what(), "kein P nach S");
    }
    EXPECT_EQ(ablage.Save(), vorher);
}

// A bar whose system definition carries a chain of special settings for
// printed system 1, nested through N: 60 entries fit the chain record, 150
// more than the writer can store in it.
TEST(Ablage, SondereinstellungenLesenSichNachDemSpeichernWieder) {
    // Counts the entries in the chain of special settings for printed system 1 of the first
    // slice's system.
    const auto kettenlaenge = [](const TAblage& a) {
        const TNotenSystem* system = a.GetStartS()->TaktInfo->System.get();
        int n = 0;
        for (const TSystemSonderInfos* e = system->Sonderinfos->GetKette(1); e;
             e = e->nextInfo.get())
            ++n;
        return n;
    };
    // With 60 entries all are kept. With 150, the reader already keeps only 100, and saving and
    // loading again keeps that count and the exact bytes.
    for (const auto& [eintraege, behalten] : {std::pair{60, 60}, std::pair{150, 100}}) {
        const std::string kette = std::string(eintraege - 1, 'N') + std::string(eintraege, '>');
        TAblage gelesen;
        gelesen.Load(AlsBytes("n\1\1SPTSIY\1" + kette + ">>>>)"));
        ASSERT_EQ(kettenlaenge(gelesen), behalten) << eintraege;
        const std::string bytes = gelesen.Save();
        TAblage wieder;
        wieder.Load(AlsBytes(bytes));
        EXPECT_EQ(kettenlaenge(wieder), behalten) << eintraege;
        EXPECT_EQ(wieder.Save(), bytes) << eintraege;
    }
}

TEST(Ablage, StimmeBleibtBeiIhrerSpurAuchHinterEinerSpurOhneStimme) {
    auto k = Neu(1, 1);
    TAblage ablage;
    ablage.LegeAb(k->GetErsterPlatz(), nullptr, TAblage::ArtSlices, 2);
    TStimmInfo info;
    info.Name = "Flöte";
    // Track 3 is set without a voice before track 1 gets one. The reader keeps the order 3, 1 with
    // the name on track 1, and track 7 does not appear.
    ablage.SetSpur(3, nullptr);
    ablage.SetSpur(1, &info);
    ablage.SetSpur(7, &info); // no such track
    TAblage gelesen;
    gelesen.Load(AlsBytes(ablage.Save()));
    std::vector<std::string> namen;
    EXPECT_EQ(Spuren(gelesen, &namen), (std::vector<int>{3, 1}));
    EXPECT_EQ(namen, (std::vector<std::string>{"-", "Flöte"}));
}

TEST(Ablage, MusterInEigenerAblageLaesstDieZwischenablageStehen) {
    auto k = MitAkkordenUndBoegen();
    TAblage& zwischenablage = GetAblage();
    zwischenablage.LegeAb(Takt(*k, 2), GetTaktende(Takt(*k, 2)), TAblage::ArtSlices, 1);
    const std::string vorher = zwischenablage.Save();
    // Loading a pattern into a separate TAblage leaves the shared clipboard's bytes as they were.
    // Loesche then empties the clipboard, and its Save writes nothing.
    TAblage muster;
    muster.Load(AlsBytes(SlicesMitEinemTakt()));
    EXPECT_FALSE(muster.istNotenablageLeer());
    EXPECT_EQ(zwischenablage.Save(), vorher);
    zwischenablage.Loesche();
    EXPECT_TRUE(zwischenablage.istNotenablageLeer());
    EXPECT_EQ(zwischenablage.Save(), "");
}

TEST(Ablage, SymbolUndModusAblage) {
    TAblage ablage;
    EXPECT_TRUE(ablage.istSymbolablageLeer());
    TSymbolListe symbol(48);
    ablage.LegeSymbolAb(&symbol);
    EXPECT_FALSE(ablage.istSymbolablageLeer());
    EXPECT_EQ(ablage.GetArt(), TAblage::ArtSymbol);
    EXPECT_EQ(ablage.GetSymbol()->Art, 48);
    EXPECT_EQ(ablage.Save(), ""); // only slices are written
    // Storing a mode replaces the stored symbol, so the symbol store reads as empty again.
    ablage.LegeModeAb(7);
    EXPECT_TRUE(ablage.istSymbolablageLeer());
    EXPECT_EQ(ablage.GetArt(), TAblage::ArtModus);
    EXPECT_EQ(ablage.GetModuswert(), 7);
}
