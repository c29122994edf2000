/*
 * Exercises the chord handling of TNote and TNotenPlatz: a note heads a chain of appended chord
 * tones, and colour, ties, accidentals, register, transposition and marking act along that chain.
 * Rec builds a TNoteR with pitch and value. Tonhoehen collects pitches in the order FuerAkkord
 * visits them, head first, so order checks read straight off a vector. The later tests cover
 * fragments, which are linked to a note through SetNotenVerweis and whose chord tones refer to the
 * note's chord tones or stand as notes of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/Note.h"

namespace {
// Most tests keep the default value of 1680 because they compare only pitches.
TNoteR Rec(int32_t tonhoehe, int32_t wert = 1680) {
    TNoteR r;
    r.SetTonhoehe(tonhoehe);
    r.SetNotenwert(wert);
    return r;
}

// FuerAkkord visits the entry itself and then each chord tone in chain order, as the 60, 64, 67
// result below shows.
std::vector<int32_t> Tonhoehen(const TNotenPlatz& p) {
    std::vector<int32_t> t;
    p.FuerAkkord([&](const TNotenPlatz& e) { t.push_back(e.GetTonhoehe()); });
    return t;
}
} // namespace

TEST(NoteChord, AppendsTonesAtTheEnd) {
    TNote n(Rec(60, 3360));
    n.Fragmentwert = 3360;
    EXPECT_FALSE(n.HasAkkordtoene());
    EXPECT_FALSE(n.HatAkkordton());
    EXPECT_EQ(n.getAnzAkkordToene(), 0);
    // Each appended tone goes to the end of the chain, and the head stays first.
    EXPECT_EQ(n.AppendAkkordton(Rec(64)), TAnfuegeErgebnis::Angefuegt);
    EXPECT_EQ(n.AppendAkkordton(Rec(67)), TAnfuegeErgebnis::Angefuegt);
    EXPECT_EQ(n.getAnzAkkordToene(), 2);
    EXPECT_TRUE(n.HasAkkordtoene());
    EXPECT_TRUE(n.HatAkkordton());
    EXPECT_EQ(Tonhoehen(n), (std::vector<int32_t>{60, 64, 67}));
    // A chord tone takes the head's time values.
    TNote* ton = n.GetAkkordton()->AlsNote();
    ASSERT_NE(ton, nullptr);
    EXPECT_EQ(ton->Notenwert, 3360);
    EXPECT_EQ(ton->Fragmentwert, 3360);
}

TEST(NoteChord, RefusesExistingAndNegativePitches) {
    TNote n(Rec(60));
    // A pitch equal to the head, or to a tone already appended, is refused as TonVorhanden. The
    // pitches -1 and -2 are refused as KeineTonhoehe. Only the one appended 64 is counted.
    EXPECT_EQ(n.AppendAkkordton(Rec(60)), TAnfuegeErgebnis::TonVorhanden);
    EXPECT_EQ(n.AppendAkkordton(Rec(64)), TAnfuegeErgebnis::Angefuegt);
    EXPECT_EQ(n.AppendAkkordton(Rec(64)), TAnfuegeErgebnis::TonVorhanden);
    EXPECT_EQ(n.AppendAkkordton(Rec(-1)), TAnfuegeErgebnis::KeineTonhoehe);
    EXPECT_EQ(n.AppendAkkordton(Rec(-2)), TAnfuegeErgebnis::KeineTonhoehe);
    EXPECT_EQ(n.getAnzAkkordToene(), 1);
}

TEST(NoteChord, RestsAndUnlinkedFragmentsTakeNoChordTone) {
    // A rest (pitch -1) and a TNotenPlatz with no note link both return KeineNote, while a default
    // TNote accepts tones.
    TNote pause(Rec(-1));
    EXPECT_EQ(pause.AppendAkkordton(Rec(60)), TAnfuegeErgebnis::KeineNote);
    EXPECT_FALSE(pause.HasAkkordtoene());
    TNotenPlatz waise;
    EXPECT_EQ(waise.AppendAkkordton(Rec(60)), TAnfuegeErgebnis::KeineNote);
    TNote platzhalter; // pitch −2: takes chord tones (entry mode 4)
    EXPECT_EQ(platzhalter.AppendAkkordton(Rec(60)), TAnfuegeErgebnis::Angefuegt);
}

TEST(NoteChord, LimitOfSixAppendedTonesIsReportedNotSilent) {
    TNote n(Rec(48));
    // Appends 50, 52, … up to the limit; together with the count check below, this ties
    // MaxAkkordtoene to six.
    for (int i = 1; i <= MaxAkkordtoene; ++i)
        EXPECT_EQ(n.AppendAkkordton(Rec(48 + 2 * i)), TAnfuegeErgebnis::Angefuegt) << i;
    EXPECT_EQ(n.getAnzAkkordToene(), 6);
    // A seventh tone is reported as GrenzeErreicht, and the chord is left as it was.
    EXPECT_EQ(n.AppendAkkordton(Rec(80)), TAnfuegeErgebnis::GrenzeErreicht);
    EXPECT_EQ(n.getAnzAkkordToene(), 6);
    EXPECT_FALSE(n.TonhoeheExistiertImAkkord(80));

    // appendAkkordtonVerweis signals refusal by returning false, both for a ready-made tone over
    // the limit and for nullptr.
    EXPECT_FALSE(n.appendAkkordtonVerweis(std::make_unique<TNote>(Rec(81))));
    EXPECT_EQ(n.getAnzAkkordToene(), 6);
    EXPECT_FALSE(n.TonhoeheExistiertImAkkord(81));
    EXPECT_FALSE(n.appendAkkordtonVerweis(nullptr));
}

TEST(NoteChord, AppendingAChainCountsAllItsTones) {
    TNote n(Rec(48));
    for (int i = 1; i <= 4; ++i)
        n.AppendAkkordton(Rec(48 + i));
    auto kette = std::make_unique<TNote>(Rec(70));
    kette->AppendAkkordton(Rec(72));
    kette->AppendAkkordton(Rec(74)); // three tones in all: 4 + 3 > 6
    // A Copy() is passed, so kette itself stays available for the second attempt.
    EXPECT_FALSE(n.appendAkkordtonVerweis(kette->Copy()));
    EXPECT_EQ(n.getAnzAkkordToene(), 4);
    // After 74 is deleted the chain has two tones, and 4 + 2 = 6 fits exactly. The chain's own
    // head 70 becomes an appended tone too, which gives the order 48–52, 70, 72.
    kette->LoescheAkkordton(74);
    EXPECT_TRUE(n.appendAkkordtonVerweis(std::move(kette)));
    EXPECT_EQ(n.getAnzAkkordToene(), 6);
    EXPECT_EQ(Tonhoehen(n), (std::vector<int32_t>{48, 49, 50, 51, 52, 70, 72}));
}

TEST(NoteChord, DeleteFindAndCompare) {
    TNote n(Rec(60));
    n.AppendAkkordton(Rec(64));
    n.AppendAkkordton(Rec(67));
    n.AppendAkkordton(Rec(72));
    EXPECT_TRUE(n.TonhoeheExistiertImAkkord(60));
    EXPECT_TRUE(n.TonhoeheExistiertImAkkord(67));
    EXPECT_FALSE(n.TonhoeheExistiertImAkkord(65));
    EXPECT_EQ(n.HoleAkkordton(60), nullptr); // only appended tones
    ASSERT_NE(n.HoleAkkordton(67), nullptr);
    EXPECT_EQ(n.HoleAkkordton(67)->GetTonhoehe(), 67);
    // Unlike HoleAkkordton, GetAkkordF also finds the head (it returns &n for 60); it returns null
    // for a pitch not in the chord.
    EXPECT_EQ(n.GetAkkordF(60), &n);
    EXPECT_EQ(n.GetAkkordF(67), n.HoleAkkordton(67));
    EXPECT_EQ(n.GetAkkordF(61), nullptr);

    EXPECT_TRUE(n.LoescheAkkordton(67)); // from the middle
    EXPECT_EQ(Tonhoehen(n), (std::vector<int32_t>{60, 64, 72}));
    EXPECT_FALSE(n.LoescheAkkordton(67));
    EXPECT_FALSE(n.LoescheAkkordton(60)); // the entry itself stays
    EXPECT_TRUE(n.LoescheAkkordton(72));  // the last
    EXPECT_EQ(Tonhoehen(n), (std::vector<int32_t>{60, 64}));

    TNote m(Rec(64));
    m.AppendAkkordton(Rec(60));
    // The comparison is by pitch set, not by which tone heads the chain: 60+64 matches 64+60 in
    // both directions.
    EXPECT_TRUE(n.IstAkkordIdentischMit(&m));
    EXPECT_TRUE(m.IstAkkordIdentischMit(&n));
    m.AppendAkkordton(Rec(67));
    EXPECT_FALSE(n.IstAkkordIdentischMit(&m));
    EXPECT_FALSE(n.IstAkkordIdentischMit(nullptr));

    n.LoescheAkkordtoene();
    EXPECT_FALSE(n.HasAkkordtoene());
}

TEST(NoteChord, CopyReversed) {
    TNote n(Rec(60));
    n.AppendAkkordton(Rec(64));
    n.AppendAkkordton(Rec(67));
    // KopiereAkkordUmgekehrt returns a new chain in reverse order and leaves the original order
    // untouched.
    auto umgekehrt = n.KopiereAkkordUmgekehrt();
    ASSERT_NE(umgekehrt, nullptr);
    EXPECT_EQ(Tonhoehen(*umgekehrt), (std::vector<int32_t>{67, 64, 60}));
    EXPECT_EQ(Tonhoehen(n), (std::vector<int32_t>{60, 64, 67}));
}

TEST(NoteChord, ColourTiesAndShownAccidentalsOverTheChord) {
    TNote n(Rec(60));
    n.AppendAkkordton(Rec(64));
    n.AppendAkkordton(Rec(67));
    // Faerbe sets the colour on every tone of the chain.
    n.Faerbe(2);
    n.FuerAkkord([](TNotenPlatz& t) { EXPECT_EQ(t.Farbe, 2); });

    // SetzeManuellehalteboegen sets both tie fields to 1 on each tone. LoescheHalteboegen with a
    // pitch clears only that tone and returns false if the pitch is absent; without an argument it
    // clears all tones.
    n.SetzeManuellehalteboegen();
    n.FuerAkkord([](TNotenPlatz& t) {
        EXPECT_EQ(t.Haltebogen1, 1);
        EXPECT_EQ(t.Haltebogen2, 1);
    });
    EXPECT_TRUE(n.LoescheHalteboegen(64));
    EXPECT_EQ(n.GetAkkordF(64)->Haltebogen1, 0);
    EXPECT_EQ(n.GetAkkordF(64)->Haltebogen2, 0);
    EXPECT_EQ(n.GetAkkordF(67)->Haltebogen1, 1);
    EXPECT_FALSE(n.LoescheHalteboegen(65));
    n.LoescheHalteboegen();
    n.FuerAkkord([](TNotenPlatz& t) { EXPECT_EQ(t.Haltebogen1 + t.Haltebogen2, 0); });

    n.FuerAkkord([](TNotenPlatz& t) { t.ZeichenAnzeigen = 1; });
    // Every tone is set to show its accidental. InitAkkordVorzeichen then resets this to 0, except
    // on a tone whose VorzeichenGezeigt Vorgabe is set.
    n.GetAkkordF(67)->SetVorgabe(Vorgabe::VorzeichenGezeigt, true);
    n.InitAkkordVorzeichen();
    EXPECT_EQ(n.ZeichenAnzeigen, 0);
    EXPECT_EQ(n.GetAkkordF(64)->ZeichenAnzeigen, 0);
    EXPECT_EQ(n.GetAkkordF(67)->ZeichenAnzeigen, 1); // shown by the user: kept
}

TEST(NoteChord, RegisterAndArticulationOffsetReachTheChordTones) {
    TNote n(Rec(60));
    n.AppendAkkordton(Rec(64));
    n.AppendAkkordton(Rec(67));
    // Only tone 67 starts with an offset of its own (2). SetArtikulationsverschiebung shifts each
    // chord tone by the head's change, so that extra offset survives: 2 + 3 = 5, then 5 − 2 = 3.
    n.GetAkkordF(67)->AlsNote()->Artikulationsverschiebung = 2;
    // SetLage passes the register on to every chord tone.
    n.SetLage(2);
    n.FuerAkkord([](TNotenPlatz& t) { EXPECT_EQ(t.GetLage(), 2); });
    n.SetArtikulationsverschiebung(3); // a change of +3
    EXPECT_EQ(n.Artikulationsverschiebung, 3);
    EXPECT_EQ(n.GetAkkordF(64)->GetArtikulationsverschiebung(), 3);
    EXPECT_EQ(n.GetAkkordF(67)->GetArtikulationsverschiebung(), 5);
    n.SetArtikulationsverschiebung(1); // −2
    EXPECT_EQ(n.GetAkkordF(64)->GetArtikulationsverschiebung(), 1);
    EXPECT_EQ(n.GetAkkordF(67)->GetArtikulationsverschiebung(), 3);
}

TEST(NoteChord, ChordToneMarkSteps) {
    TNote n(Rec(60));
    n.AppendAkkordton(Rec(64));
    n.AppendAkkordton(Rec(67));
    EXPECT_EQ(n.GetMarkiertesAkkordFragment(), nullptr);
    // Each call moves the mark one step: to the head, then 64, then 67, then none, when it returns
    // false. Ist_ATon_Markiert tells whether the head itself is the marked tone.
    EXPECT_TRUE(n.Markiere_Folge_ATon());
    EXPECT_EQ(n.GetMarkiertesAkkordFragment(), &n);
    EXPECT_TRUE(n.Ist_ATon_Markiert());
    EXPECT_TRUE(n.Markiere_Folge_ATon());
    EXPECT_EQ(n.GetMarkiertesAkkordFragment()->GetTonhoehe(), 64);
    EXPECT_FALSE(n.Ist_ATon_Markiert());
    EXPECT_TRUE(n.Markiere_Folge_ATon());
    EXPECT_EQ(n.GetMarkiertesAkkordFragment()->GetTonhoehe(), 67);
    EXPECT_FALSE(n.Markiere_Folge_ATon()); // past the last tone: none
    EXPECT_EQ(n.GetMarkiertesAkkordFragment(), nullptr);
    // Markiere_ATon sets or clears the ATon Vorgabe on one tone; once it is cleared, no tone of
    // the chord is marked.
    n.GetAkkordF(64)->Markiere_ATon(true);
    EXPECT_TRUE(n.GetAkkordF(64)->IstVorgabe(Vorgabe::ATon));
    n.GetAkkordF(64)->Markiere_ATon(false);
    EXPECT_EQ(n.GetMarkiertesAkkordFragment(), nullptr);
}

TEST(NoteChord, TransposeMovesWhatStaysInRange) {
    // C4–G4 by 64: 60 → 124, 67 unchanged (131 would leave 0..127).
    TNote n(Rec(60));
    n.AppendAkkordton(Rec(67));
    n.Flags = 1 | 2 | 64 | 4;
    n.Vorzeichen = 3;
    n.Vorzeichen2 = 1;
    n.ZeichenAnzeigen = 1;
    TNotenPlatz* g = n.GetAkkordF(67);
    g->Vorzeichen = 1;
    g->Flags = 1;
    // Only the tone that moved loses its spelling. The head's Flags drop to 4, and its two
    // accidental fields and ZeichenAnzeigen drop to 0, while g keeps its Vorzeichen and Flags.
    n.Transponiere(64);
    EXPECT_EQ(Tonhoehen(n), (std::vector<int32_t>{124, 67}));
    EXPECT_EQ(n.Flags, 4u);
    EXPECT_EQ(n.Vorzeichen, 0);
    EXPECT_EQ(n.Vorzeichen2, 0);
    EXPECT_EQ(n.ZeichenAnzeigen, 0);
    EXPECT_EQ(g->Vorzeichen, 1); // an unchanged tone keeps its spelling
    EXPECT_EQ(g->Flags, 1u);

    // Now both tones fit (124→122, 67→65), so g's accidental is reset too.
    n.Transponiere(-2);
    EXPECT_EQ(Tonhoehen(n), (std::vector<int32_t>{122, 65}));
    EXPECT_EQ(g->Vorzeichen, 0);

    // The pitches of a rest (-1) and of a placeholder (-2) do not change under transposition.
    TNote pause(Rec(-1));
    pause.Transponiere(5);
    EXPECT_EQ(pause.Tonhoehe, -1);
    TNote platzhalter;
    platzhalter.Transponiere(5);
    EXPECT_EQ(platzhalter.Tonhoehe, -2);
}

TEST(NoteChord, FragmentToneStandsForTheNotesChordTone) {
    // The note is worth 5040 and has 3360 in its own slice; fragment f covers the remaining 1680.
    TNote n(Rec(60, 5040));
    n.Fragmentwert = 3360;
    TNotenPlatz f;
    f.Fragmentwert = 1680;
    f.SetNotenVerweis(&n);

    // The note gets the tone first, then its fragment (entry mode 4).
    ASSERT_EQ(n.AppendAkkordton(Rec(64)), TAnfuegeErgebnis::Angefuegt);
    ASSERT_EQ(f.AppendAkkordton(Rec(64)), TAnfuegeErgebnis::Angefuegt);
    // 60 is the note's head, seen through the link, so it counts as present in the fragment.
    EXPECT_EQ(f.AppendAkkordton(Rec(60)), TAnfuegeErgebnis::TonVorhanden);
    // The fragment's chord tone is not a note but a link to the note's chord tone, and it has the
    // fragment's own 1680.
    TNotenPlatz* fton = f.GetAkkordton();
    ASSERT_NE(fton, nullptr);
    EXPECT_FALSE(fton->IstNote());
    EXPECT_EQ(fton->GetNotenVerweis(), n.GetAkkordton());
    EXPECT_EQ(fton->Fragmentwert, 1680);
    EXPECT_TRUE(f.HatAkkordton());
    EXPECT_EQ(Tonhoehen(f), (std::vector<int32_t>{60, 64}));

    // The fragment follows a transposition of the note.
    n.Transponiere(2);
    EXPECT_EQ(Tonhoehen(f), (std::vector<int32_t>{62, 66}));
    EXPECT_TRUE(f.IstAkkordIdentischMit(&n));

    // A tone the note lacks becomes a note of its own in the fragment.
    ASSERT_EQ(f.AppendAkkordton(Rec(69)), TAnfuegeErgebnis::Angefuegt);
    TNotenPlatz* eigen = f.GetAkkordF(69);
    ASSERT_NE(eigen, nullptr);
    EXPECT_TRUE(eigen->IstNote());
    EXPECT_EQ(eigen->Fragmentwert, 1680);

    // Removing the pitch from the fragment (mode 4 with a pitch already there).
    EXPECT_TRUE(f.LoescheAkkordton(66));
    EXPECT_EQ(Tonhoehen(f), (std::vector<int32_t>{62, 69}));
}

// SetNotenVerweis relinks the fragment's chord tones by position, so f's second and third tones
// now read b's 54 and 57. With nullptr, every entry, the head included, reads -4.
TEST(NoteChord, SetNotenVerweisRelinksTheFragmentChordByPlace) {
    TNote a(Rec(60));
    a.AppendAkkordton(Rec(64));
    a.AppendAkkordton(Rec(67));
    TNotenPlatz f;
    f.SetNotenVerweis(&a);
    f.AppendAkkordton(Rec(64));
    f.AppendAkkordton(Rec(67));

    TNote b(Rec(50));
    b.AppendAkkordton(Rec(54));
    b.AppendAkkordton(Rec(57));
    f.SetNotenVerweis(&b);
    EXPECT_EQ(Tonhoehen(f), (std::vector<int32_t>{50, 54, 57}));
    f.SetNotenVerweis(nullptr);
    EXPECT_EQ(Tonhoehen(f), (std::vector<int32_t>{-4, -4, -4}));
}
