/*
 * Tests grace-note ornaments on a TNote and the fragment list TVerzFragmentListe. Grace notes form
 * a linked chain that GetVerzierung reaches by 1-based position and GetNaechste steps through. The
 * chain is capped at MaxVerzierungen, which the loop shows to be 13. Append calls report their
 * outcome through TAnfuegeErgebnis. Chord tones attach only to the last grace note, and
 * transposition walks the whole chain. The fragment list owns at most 40 entries and sums their
 * durations, leaving out marked reference pitches.
 */
#include <gtest/gtest.h>

#include "model/Note.h"
#include "model/VerzFragmentListe.h"

namespace {
// Builds a record with a pitch and a duration, defaulting the duration to 420.
TNoteR Rec(int32_t tonhoehe, int32_t wert = 420) {
    TNoteR r;
    r.SetTonhoehe(tonhoehe);
    r.SetNotenwert(wert);
    return r;
}
} // namespace

TEST(NoteOrnament, ChainOfAtMostThirteenGraceNotes) {
    TNote n(Rec(60, 1680));
    EXPECT_EQ(n.AnzVerzierungsToene(), 0);
    EXPECT_EQ(n.GetLetzteVerzierung(), nullptr);
    for (int i = 1; i <= MaxVerzierungen; ++i)
        EXPECT_EQ(n.AppendVerzierung(Rec(60 + i)), TAnfuegeErgebnis::Angefuegt) << i;
    EXPECT_EQ(n.AnzVerzierungsToene(), 13);
    // The fourteenth append is refused with GrenzeErreicht and the count stays at 13.
    EXPECT_EQ(n.AppendVerzierung(Rec(80)), TAnfuegeErgebnis::GrenzeErreicht);
    EXPECT_EQ(n.AnzVerzierungsToene(), 13);

    // The overload that takes an owned TVerziehrNote keeps the same cap.
    EXPECT_EQ(n.AppendVerzierung(std::make_unique<TVerziehrNote>(Rec(81))),
              TAnfuegeErgebnis::GrenzeErreicht);
    // Even at the cap, null answers KeineNote rather than GrenzeErreicht, so the null check comes
    // before the limit check.
    EXPECT_EQ(n.AppendVerzierung(nullptr), TAnfuegeErgebnis::KeineNote);

    // With no argument, GetVerzierung returns the first grace note. Positions are 1-based, so 0
    // and 14 give nullptr.
    EXPECT_EQ(n.GetVerzierung()->Tonhoehe, 61);
    EXPECT_EQ(n.GetVerzierung(1), n.GetVerzierung());
    EXPECT_EQ(n.GetVerzierung(13)->Tonhoehe, 73);
    EXPECT_EQ(n.GetVerzierung(14), nullptr);
    EXPECT_EQ(n.GetVerzierung(0), nullptr);
    EXPECT_EQ(n.GetLetzteVerzierung()->Tonhoehe, 73);
    EXPECT_EQ(n.GetVerzierung(2)->GetNaechste(), n.GetVerzierung(3));

    // LoescheVerzierton drops only the last grace note and returns false once the chain is empty.
    EXPECT_TRUE(n.LoescheVerzierton());
    EXPECT_EQ(n.AnzVerzierungsToene(), 12);
    EXPECT_EQ(n.GetLetzteVerzierung()->Tonhoehe, 72);
    // DeleteVerzierung clears the whole chain at once.
    n.DeleteVerzierung();
    EXPECT_EQ(n.AnzVerzierungsToene(), 0);
    EXPECT_FALSE(n.LoescheVerzierton());
}

TEST(NoteOrnament, GraceChordToneGoesToTheLastGraceNote) {
    TNote n(Rec(60, 1680));
    // Without any grace note there is no target, so the chord tone is refused with KeineNote.
    EXPECT_EQ(n.AppendVerzierAkkordton(Rec(64)), TAnfuegeErgebnis::KeineNote);
    n.AppendVerzierung(Rec(62));
    n.AppendVerzierung(Rec(64));
    EXPECT_EQ(n.AppendVerzierAkkordton(Rec(67)), TAnfuegeErgebnis::Angefuegt);
    // A second chord tone of the same pitch is refused with TonVorhanden.
    EXPECT_EQ(n.AppendVerzierAkkordton(Rec(67)), TAnfuegeErgebnis::TonVorhanden);
    EXPECT_EQ(n.GetVerzierung(1)->getAnzAkkordToene(), 0);
    EXPECT_EQ(n.GetVerzierung(2)->getAnzAkkordToene(), 1);
    EXPECT_EQ(n.GetVerzierung(2)->GetAkkordton()->GetTonhoehe(), 67);
    // Chord tones of grace notes do not count as chord tones of the main note.
    EXPECT_FALSE(n.HasAkkordtoene());
}

TEST(NoteOrnament, RoomOfAGraceNote) {
    TVerziehrNote v(Rec(62));
    // A bare grace note needs 7. A shown sign raises this to 9 whether it sits on the note or on
    // its chord tone, so the extra 2 counts once.
    EXPECT_EQ(v.GetPlatzbedarf(), 7);
    v.ZeichenAnzeigen = 1;
    EXPECT_EQ(v.GetPlatzbedarf(), 9);
    v.ZeichenAnzeigen = 0;
    v.AppendAkkordton(Rec(66));
    EXPECT_EQ(v.GetPlatzbedarf(), 7);
    v.GetAkkordton()->ZeichenAnzeigen = 1;
    EXPECT_EQ(v.GetPlatzbedarf(), 9);
}

TEST(NoteOrnament, TransposeMovesTheGraceNotesAndTheirChords) {
    TNote n(Rec(60, 1680));
    n.AppendVerzierung(Rec(62));
    n.AppendVerzierAkkordton(Rec(65));
    n.AppendVerzierung(Rec(125));
    n.GetVerzierung(1)->Vorzeichen = 3;
    // Shifting by 3 traces as 60 to 63, 62 to 65 and its chord tone 65 to 68. Moved grace notes
    // lose their accidental, while 125 would become 128 and stays unchanged.
    n.Transponiere(3);
    EXPECT_EQ(n.Tonhoehe, 63);
    EXPECT_EQ(n.GetVerzierung(1)->Tonhoehe, 65);
    EXPECT_EQ(n.GetVerzierung(1)->Vorzeichen, 0);
    EXPECT_EQ(n.GetVerzierung(1)->GetAkkordton()->GetTonhoehe(), 68);
    EXPECT_EQ(n.GetVerzierung(2)->Tonhoehe, 125); // 128 is out of range
}

TEST(NoteOrnament, FragmentListHoldsFortyAndSumsItsDuration) {
    TVerzFragmentListe liste;
    // An empty list has duration 0 and is not marked.
    EXPECT_EQ(liste.GetVerzDauer(), 0);
    EXPECT_FALSE(liste.Markiert);
    liste.Append(std::make_unique<TNote>(Rec(60, 420)));
    auto bezug = std::make_unique<TNote>(Rec(62, 840));
    bezug->Farbe = 2; // a reference pitch: does not count, marks the list
    liste.Append(std::move(bezug));
    liste.Append(std::make_unique<TNote>(Rec(64, 210)));
    auto platz = std::make_unique<TNotenPlatz>();
    platz->Fragmentwert = 1680;
    liste.Append(std::move(platz)); // no note: no value
    EXPECT_EQ(liste.GetAnzahl(), 4);
    EXPECT_TRUE(liste.Markiert);
    // 420 plus 210 gives 630: the marked 840 and the placeholder's 1680 are both left out.
    EXPECT_EQ(liste.GetVerzDauer(), 630);
    // Entries are numbered from 1, so 0 and 5 give nullptr and 3 is the third appended.
    EXPECT_EQ(liste.GetEintrag(0), nullptr);
    EXPECT_EQ(liste.GetEintrag(5), nullptr);
    EXPECT_EQ(liste.GetEintrag(3)->GetTonhoehe(), 64);

    // Copy clones each entry and carries Markiert, so the copy's entries are different objects
    // with the same values.
    auto kopie = liste.Copy();
    EXPECT_EQ(kopie->GetAnzahl(), 4);
    EXPECT_TRUE(kopie->Markiert);
    EXPECT_EQ(kopie->GetVerzDauer(), 630);
    EXPECT_NE(kopie->GetEintrag(1), liste.GetEintrag(1));

    // The list fills to MaxEintraege. After that, Append returns false for both a further note and
    // null.
    while (liste.GetAnzahl() < TVerzFragmentListe::MaxEintraege)
        EXPECT_TRUE(liste.Append(std::make_unique<TNote>(Rec(60, 70))));
    EXPECT_FALSE(liste.Append(std::make_unique<TNote>(Rec(60, 70))));
    EXPECT_FALSE(liste.Append(nullptr));
    EXPECT_EQ(liste.GetAnzahl(), 40);
    // Leeren removes every entry and also clears the mark.
    liste.Leeren();
    EXPECT_EQ(liste.GetAnzahl(), 0);
    EXPECT_FALSE(liste.Markiert);
}
