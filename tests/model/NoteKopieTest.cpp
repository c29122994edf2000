/*
 * Exercises deep copies of single note positions and of the per-voice container. A helper writes a
 * non-default value into every shared position field, so a copy that drops or resets any field
 * fails its check. The same helper serves plain positions and notes, since a note is passed
 * wherever a position is expected. Later tests cover the voice container: which voices accept an
 * entry, how ownership moves in and out, and how copying several containers through one shared
 * link map reattaches fragments to the copied notes instead of the originals.
 */
#include <gtest/gtest.h>

#include "model/NotenDaten.h"

namespace {
// Builds the record that the note constructors and the append calls take; the value defaults to
// 1680, so most calls give only a pitch.
TNoteR Rec(int32_t tonhoehe, int32_t wert = 1680) {
    TNoteR r;
    r.SetTonhoehe(tonhoehe);
    r.SetNotenwert(wert);
    return r;
}

// Every value here differs from the defaults checked in NotePlatzTest, so a field that the copy
// leaves at its default is caught. Flags includes 65536, the bit that Markiere_ATon sets, which
// the checker expects the copy to drop.
void SetzePositionsfelder(TNotenPlatz& p) {
    p.FixFragwerte = {{1680, 1}, {840, 2}, {420, 0}};
    p.Reserve = 0x01020304;
    p.Teilung = 3;
    p.Triolenklammer = 2;
    p.Kopfverschiebung = 5;
    p.Zusatzwert = 9;
    p.ZeichenAnzeigen = 1;
    p.Haltebogen1 = 1;
    p.Haltebogen2 = 1;
    p.Farbe = 4;
    p.Fragmentwert = 1120;
    p.DataZahl = 6;
    p.HalsOffset = -3;
    p.Flags = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 512 | 2048 | 4096 | 16384 | 32768 | 65536;
    p.Balkenflags = (1u << 15) | (1u << 16) | (1u << 4) | 2;
    p.xShift = -7;
    p.Halsverschiebung = 3;
    p.Notenhals = 1;
    p.Vorzeichen = 4;
    p.Vorzeichen2 = 8;
    p.Balken = 2;
    p.Vorplatz = -10;
    p.Hinterplatz = 99;
    p.Zaehler = 2;
    p.Nenner = 3;
}

// Mirrors SetzePositionsfelder field by field; only Flags expects a different set, the written one
// without 65536.
void PruefePositionsfelder(const TNotenPlatz& k) {
    EXPECT_EQ(k.FixFragwerte, (std::vector<TWertObjekt>{{1680, 1}, {840, 2}, {420, 0}}));
    EXPECT_EQ(k.Reserve, 0x01020304);
    EXPECT_EQ(k.Teilung, 3);
    EXPECT_EQ(k.Triolenklammer, 2);
    EXPECT_EQ(k.Kopfverschiebung, 5);
    EXPECT_EQ(k.Zusatzwert, 9);
    EXPECT_EQ(k.ZeichenAnzeigen, 1);
    EXPECT_EQ(k.Haltebogen1, 1);
    EXPECT_EQ(k.Haltebogen2, 1);
    EXPECT_EQ(k.Farbe, 4);
    EXPECT_EQ(k.Fragmentwert, 1120);
    EXPECT_EQ(k.DataZahl, 6);
    EXPECT_EQ(k.HalsOffset, -3);
    // Everything but the chord-tone mark.
    EXPECT_EQ(k.Flags,
              uint32_t{1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 512 | 2048 | 4096 | 16384 | 32768});
    EXPECT_FALSE(k.Ist_ATon_Markiert());
    EXPECT_EQ(k.Balkenflags, (1u << 15) | (1u << 16) | (1u << 4) | 2);
    EXPECT_EQ(k.xShift, -7);
    EXPECT_EQ(k.Halsverschiebung, 3);
    EXPECT_EQ(k.Notenhals, 1);
    EXPECT_EQ(k.Vorzeichen, 4);
    EXPECT_EQ(k.Vorzeichen2, 8);
    EXPECT_EQ(k.Balken, 2);
    EXPECT_EQ(k.Vorplatz, -10);
    EXPECT_EQ(k.Hinterplatz, 99);
    EXPECT_EQ(k.Zaehler, 2);
    EXPECT_EQ(k.Nenner, 3);
}
} // namespace

TEST(NoteCopy, PositionCopiesEveryFieldButTheMark) {
    TNotenPlatz p;
    SetzePositionsfelder(p);
    // Copy on a plain position yields a position and not a note, as the IstNote check shows.
    auto k = p.Copy();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(k->IstNote());
    PruefePositionsfelder(*k);
    EXPECT_TRUE(p.Ist_ATon_Markiert()); // the original keeps its mark
}

TEST(NoteCopy, NoteCopiesEveryField) {
    TNote n;
    SetzePositionsfelder(n);
    n.Tonhoehe = 61;
    n.Lautstaerke = 300;
    n.Notenwert = 40320;
    n.MidiKuerzung = -3;
    n.Nachschlag = 77;
    n.Artikulation = 1;
    n.Artikulation2 = 15;
    n.Kopfform = 12;
    n.Schluessel = 2;
    n.Lage = 1;
    n.Artikulationsverschiebung = -5;
    n.Saite = 6;
    n.Fingersatz = 4;
    // CopyNote gives a pointer through which the note-only fields below are read without a cast.
    auto k = n.CopyNote();
    ASSERT_NE(k, nullptr);
    PruefePositionsfelder(*k);
    EXPECT_EQ(k->Tonhoehe, 61);
    EXPECT_EQ(k->Lautstaerke, 300);
    EXPECT_EQ(k->Notenwert, 40320);
    EXPECT_EQ(k->MidiKuerzung, -3);
    EXPECT_EQ(k->Nachschlag, 77);
    EXPECT_EQ(k->Artikulation, 1);
    EXPECT_EQ(k->Artikulation2, 15);
    EXPECT_EQ(k->Kopfform, 12);
    EXPECT_EQ(k->Schluessel, 2);
    EXPECT_EQ(k->Lage, 1);
    EXPECT_EQ(k->Artikulationsverschiebung, -5);
    EXPECT_EQ(k->Saite, 6);
    EXPECT_EQ(k->Fingersatz, 4);
    // Reserve was written as 0x01020304, so its low byte 0x04 is expected.
    EXPECT_EQ(k->GetSonderbyte(), 0x04); // the first byte of the reserve
}

TEST(NoteCopy, CopyKeepsTheClass) {
    TVerziehrNote v(Rec(62));
    // Copy is called on an ornament and must still produce the ornament class; the checks below
    // show that a plain note is not turned into one.
    auto k = v.Copy();
    EXPECT_NE(dynamic_cast<TVerziehrNote*>(k.get()), nullptr);
    TNote n(Rec(60));
    // The temporary returned by Copy lives until the end of the full expression, so the pointer
    // from get stays valid for the cast.
    EXPECT_EQ(dynamic_cast<TVerziehrNote*>(n.Copy().get()), nullptr);
    EXPECT_NE(dynamic_cast<TNote*>(n.Copy().get()), nullptr);
}

TEST(NoteCopy, DeepCopyOfChordAndOrnamentsIsIndependent) {
    auto n = std::make_unique<TNote>(Rec(60));
    // The main note 60 gets chord tones 64 and 67, and only 64 carries the chord-tone mark.
    n->AppendAkkordton(Rec(64));
    n->AppendAkkordton(Rec(67));
    n->GetAkkordF(64)->Markiere_ATon(true);
    n->AppendVerzierung(Rec(62, 420));
    // Attaches 65 as a chord tone of the ornament appended just before, 62, as the later checks on
    // ornament 1 show.
    n->AppendVerzierAkkordton(Rec(65));
    n->AppendVerzierung(Rec(59, 420));

    auto k = n->CopyNote();
    EXPECT_EQ(k->getAnzAkkordToene(), 2);
    // Different chord pointers show that the chord list is copied, not shared.
    EXPECT_NE(k->GetAkkordton(), n->GetAkkordton());
    EXPECT_EQ(k->GetAkkordF(64)->GetTonhoehe(), 64);
    EXPECT_TRUE(k->GetAkkordF(64)->IstNote());
    EXPECT_EQ(k->GetMarkiertesAkkordFragment(), nullptr); // the mark is not copied
    // Ornaments are counted from 1: index 1 is the 62 appended first, index 2 the 59.
    ASSERT_EQ(k->AnzVerzierungsToene(), 2);
    EXPECT_NE(k->GetVerzierung(1), n->GetVerzierung(1));
    EXPECT_NE(dynamic_cast<TVerziehrNote*>(k->GetVerzierung(1)), nullptr);
    EXPECT_EQ(k->GetVerzierung(1)->Tonhoehe, 62);
    EXPECT_EQ(k->GetVerzierung(1)->Notenwert, 420);
    EXPECT_EQ(k->GetVerzierung(1)->GetAkkordton()->GetTonhoehe(), 65);
    EXPECT_EQ(k->GetVerzierung(2)->Tonhoehe, 59);

    // Changing or freeing the original leaves the copy whole.
    n->Transponiere(1);
    n->LoescheAkkordton(65);
    n.reset();
    EXPECT_EQ(k->Tonhoehe, 60);
    EXPECT_EQ(k->GetAkkordF(67)->GetTonhoehe(), 67);
    EXPECT_EQ(k->GetVerzierung(1)->GetAkkordton()->GetTonhoehe(), 65);
}

TEST(NoteCopy, CopiedFragmentsAreNotLinked) {
    TNote n(Rec(60, 3360));
    n.AppendAkkordton(Rec(64));
    auto f = std::make_unique<TNotenPlatz>();
    f->Fragmentwert = 1680;
    // Both the fragment and its chord tone 64 are linked to n; the copy drops both links.
    f->SetNotenVerweis(&n);
    f->AppendAkkordton(Rec(64));
    auto k = f->Copy();
    EXPECT_EQ(k->GetNotenVerweis(), nullptr);
    ASSERT_NE(k->GetAkkordton(), nullptr);
    EXPECT_EQ(k->GetAkkordton()->GetNotenVerweis(), nullptr);
    // Without a note link a position answers -4 for its pitch, while its own Fragmentwert of 1680
    // is still copied.
    EXPECT_EQ(k->GetTonhoehe(), -4);
    EXPECT_EQ(k->Fragmentwert, 1680);
    // Linking the copy links its chord too.
    k->SetNotenVerweis(&n);
    EXPECT_EQ(k->GetAkkordton()->GetTonhoehe(), 64);
}

TEST(NoteDaten, EmptyAndEntries) {
    TNotenDaten d;
    EXPECT_TRUE(d.IstLeer());
    for (int v = 0; v <= 6; ++v)
        EXPECT_EQ(d.GetPlatz(v), nullptr);
    // Voices 1 to 4 accept an entry in these tests and report true; 0, 5 and 6 are refused below.
    EXPECT_TRUE(d.SetPlatz(2, std::make_unique<TNote>(Rec(60))));
    EXPECT_FALSE(d.IstLeer());
    // GetNote returns an entry only when it is a note; the plain position in voice 3 answers null
    // there, while GetPlatz returns it.
    EXPECT_NE(d.GetNote(2), nullptr);
    EXPECT_EQ(d.GetNote(1), nullptr);

    auto f = std::make_unique<TNotenPlatz>();
    TNotenPlatz* roh = f.get();
    EXPECT_TRUE(d.SetPlatz(3, std::move(f)));
    EXPECT_EQ(d.GetPlatz(3), roh);
    EXPECT_EQ(d.GetNote(3), nullptr);

    // Entry 5 is reserved and stays empty; 0 and 6 do not exist.
    for (int v : {0, 5, 6})
        EXPECT_FALSE(d.SetPlatz(v, std::make_unique<TNote>()));
    EXPECT_EQ(d.GetPlatz(5), nullptr);

    // NimmPlatz hands ownership to the caller and leaves the voice empty; an index past the range
    // gives null.
    auto genommen = d.NimmPlatz(2);
    EXPECT_NE(genommen, nullptr);
    EXPECT_EQ(d.GetPlatz(2), nullptr);
    d.LoeschePlatz(3);
    EXPECT_TRUE(d.IstLeer());
    EXPECT_EQ(d.NimmPlatz(7), nullptr);
}

TEST(NoteDaten, SetPlatzWithNothingClearsTheVoice) {
    TNotenDaten d;
    d.SetPlatz(4, std::make_unique<TNote>());
    // A null entry empties the voice and still counts as success.
    EXPECT_TRUE(d.SetPlatz(4, nullptr));
    EXPECT_TRUE(d.IstLeer());
}

TEST(NoteDaten, CopyIsDeep) {
    TNotenDaten d;
    auto n = std::make_unique<TNote>(Rec(60));
    n->AppendAkkordton(Rec(64));
    d.SetPlatz(1, std::move(n));
    d.SetPlatz(4, std::make_unique<TNote>(Rec(-1)));
    // The empty voice 2 stays empty in the copy, and deleting the original's voice 1 afterwards
    // leaves the copy's chord tone readable.
    auto k = d.Copy();
    ASSERT_NE(k->GetNote(1), nullptr);
    EXPECT_NE(k->GetNote(1), d.GetNote(1));
    EXPECT_EQ(k->GetNote(1)->getAnzAkkordToene(), 1);
    EXPECT_EQ(k->GetNote(4)->Tonhoehe, -1);
    EXPECT_EQ(k->GetPlatz(2), nullptr);
    d.LoeschePlatz(1);
    EXPECT_EQ(k->GetNote(1)->GetAkkordF(64)->GetTonhoehe(), 64);
}

TEST(NoteDaten, CopyOfAStretchRelinksFragmentsToTheCopiedNotes) {
    // Voice 1: a note over two slices; voice 2: a fragment of a note that lies
    // before the copied stretch.
    TNote frueher(Rec(50, 6720));
    TNotenDaten s1, s2;
    auto n = std::make_unique<TNote>(Rec(60, 5040));
    n->Fragmentwert = 3360;
    n->AppendAkkordton(Rec(64));
    TNote* note = n.get();
    s1.SetPlatz(1, std::move(n));
    auto waise = std::make_unique<TNotenPlatz>();
    waise->SetNotenVerweis(&frueher);
    s1.SetPlatz(2, std::move(waise));
    auto f = std::make_unique<TNotenPlatz>();
    f->Fragmentwert = 1680;
    f->SetNotenVerweis(note);
    f->AppendAkkordton(Rec(64));
    s2.SetPlatz(1, std::move(f));

    // One TNotenVerweise is passed to both copies. s1, holding the note, is copied before s2,
    // whose fragment then links to the copied note, and its chord tone to the copied note's chord
    // tone; the fragment's pitch 60 comes through that new link.
    TNotenVerweise verweise;
    auto k1 = s1.Copy(verweise);
    auto k2 = s2.Copy(verweise);
    EXPECT_EQ(k2->GetPlatz(1)->GetNotenVerweis(), k1->GetNote(1));
    EXPECT_EQ(k2->GetPlatz(1)->GetAkkordton()->GetNotenVerweis(), k1->GetNote(1)->GetAkkordton());
    EXPECT_EQ(k2->GetPlatz(1)->GetTonhoehe(), 60);
    EXPECT_EQ(k1->GetPlatz(2)->GetNotenVerweis(), nullptr); // its note was not copied

    // The copies never point into the originals.
    s1.LoeschePlatz(1);
    s2.LoeschePlatz(1);
    EXPECT_EQ(k2->GetPlatz(1)->GetTonhoehe(), 60);
    EXPECT_EQ(k2->GetPlatz(1)->GetAkkordton()->GetTonhoehe(), 64);
}

TEST(NoteDaten, InitAkkordVorzeichenResetsEveryVoice) {
    TNotenDaten d;
    for (int v = 1; v <= 4; ++v) {
        auto n = std::make_unique<TNote>(Rec(60 + v));
        n->AppendAkkordton(Rec(70 + v));
        // Turns ZeichenAnzeigen on for the main note and the chord tone of each voice.
        n->FuerAkkord([](TNotenPlatz& t) { t.ZeichenAnzeigen = 1; });
        d.SetPlatz(v, std::move(n));
    }
    // Only voice 3's main note is marked as a user setting; the check below shows that this
    // protects that note alone, and its chord tone is still reset to 0.
    d.GetNote(3)->SetVorgabe(Vorgabe::VorzeichenGezeigt, true);
    d.InitAkkordVorzeichen();
    for (int v = 1; v <= 4; ++v)
        d.GetPlatz(v)->FuerAkkord([&](TNotenPlatz& t) {
            EXPECT_EQ(t.ZeichenAnzeigen, (v == 3 && &t == d.GetPlatz(3)) ? 1 : 0) << v;
        });
}
