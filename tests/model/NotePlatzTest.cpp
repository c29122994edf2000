/*
 * Pins the default state and single-field rules of a note position and of a note, one rule per
 * test. Fragments hold only a share of a note's length and answer note queries through a link to
 * that note, with fixed fallback values when unlinked or absent. Flags hold user settings that the
 * automatic setters must not overwrite, grouped so that one reset call clears a whole group, and
 * some groups spread from a note to its chord tones. Beam flags keep a three-bit kind in bits 15
 * to 17 beside other bits, and the tests show how the two are split and rejoined for storage.
 */
#include <gtest/gtest.h>

#include "model/Note.h"
#include "model/NotenPlatz.h"

// Kopfverschiebung 2, Notenhals 3 and the ratio 1 to 1 are the only non-zero defaults; every other
// field starts empty, null or 0.
TEST(NotePosition, DefaultsOfEveryField) {
    TNotenPlatz p;
    EXPECT_TRUE(p.FixFragwerte.empty());
    EXPECT_EQ(p.Reserve, 0);
    EXPECT_EQ(p.Teilung, 0);
    EXPECT_EQ(p.Triolenklammer, 0);
    EXPECT_EQ(p.Kopfverschiebung, 2);
    EXPECT_EQ(p.Zusatzwert, 0);
    EXPECT_EQ(p.ZeichenAnzeigen, 0);
    EXPECT_EQ(p.Haltebogen1, 0);
    EXPECT_EQ(p.Haltebogen2, 0);
    EXPECT_EQ(p.Farbe, 0);
    EXPECT_EQ(p.Fragmentwert, 0);
    EXPECT_EQ(p.DataZahl, 0);
    EXPECT_EQ(p.HalsOffset, 0);
    EXPECT_EQ(p.Flags, 0u);
    EXPECT_EQ(p.Balkenflags, 0u);
    EXPECT_EQ(p.xShift, 0);
    EXPECT_EQ(p.GetNotenVerweis(), nullptr);
    EXPECT_EQ(p.GetAkkordton(), nullptr);
    EXPECT_EQ(p.Halsverschiebung, 0);
    EXPECT_EQ(p.Notenhals, 3);
    EXPECT_EQ(p.Vorzeichen, 0);
    EXPECT_EQ(p.Vorzeichen2, 0);
    EXPECT_EQ(p.Balken, 0);
    EXPECT_EQ(p.Vorplatz, 0);
    EXPECT_EQ(p.Hinterplatz, 0);
    EXPECT_EQ(p.Zaehler, 1);
    EXPECT_EQ(p.Nenner, 1);
    EXPECT_FALSE(p.IstNote());
}

// A note keeps the position defaults and adds non-zero defaults for Tonhoehe, Lautstaerke,
// Notenwert, MidiKuerzung and Schluessel; the ornament class starts from the same note defaults.
TEST(NotePosition, NoteDefaultsOfEveryField) {
    TNote n;
    EXPECT_EQ(n.Tonhoehe, -2);
    EXPECT_EQ(n.Lautstaerke, 100);
    EXPECT_EQ(n.Notenwert, 1680);
    EXPECT_EQ(n.MidiKuerzung, 5);
    EXPECT_EQ(n.Nachschlag, 0);
    EXPECT_EQ(n.Artikulation, 0);
    EXPECT_EQ(n.Artikulation2, 0);
    EXPECT_EQ(n.Kopfform, 0);
    EXPECT_EQ(n.Schluessel, 111);
    EXPECT_EQ(n.Lage, 0);
    EXPECT_EQ(n.Artikulationsverschiebung, 0);
    EXPECT_EQ(n.Saite, 0);
    EXPECT_EQ(n.Fingersatz, 0);
    EXPECT_EQ(n.GetSonderbyte(), 0);
    EXPECT_EQ(n.GetVerzierung(), nullptr);
    EXPECT_EQ(n.Kopfverschiebung, 2);
    EXPECT_EQ(n.Notenhals, 3);
    EXPECT_TRUE(n.IstNote());
    TVerziehrNote v;
    EXPECT_EQ(v.Tonhoehe, -2);
    EXPECT_EQ(v.Notenwert, 1680);
    EXPECT_EQ(v.Schluessel, 111);
}

TEST(NotePosition, SonderbyteIsTheFirstByteOfTheReserve) {
    TNote n;
    n.Reserve = 0x12345678;
    // The low byte of 0x12345678 is 0x78, and SetSonderbyte replaces only that byte, giving
    // 0x123456AB.
    EXPECT_EQ(n.GetSonderbyte(), 0x78);
    n.SetSonderbyte(0xAB);
    EXPECT_EQ(n.Reserve, 0x123456AB);
}

TEST(NotePosition, FragmentValueAppliesTheTupletRatio) {
    TNotenPlatz p;
    p.Fragmentwert = 1680;
    // GetFragmentwert scales by Zaehler over Nenner, 1680 * 2 / 3 = 1120, while
    // GetFragmentwertReal returns the stored 1680. A zero numerator or denominator is refused and
    // leaves the earlier ratio in place.
    EXPECT_TRUE(p.SetTeiler(2, 3));
    EXPECT_EQ(p.GetFragmentwert(), 1120);
    EXPECT_EQ(p.GetFragmentwertReal(), 1680);
    EXPECT_FALSE(p.SetTeiler(2, 0));
    EXPECT_FALSE(p.SetTeiler(0, 3));
    EXPECT_EQ(p.Zaehler, 2);
    EXPECT_EQ(p.Nenner, 3);
    // Large values do not overflow.
    p.Fragmentwert = 215040;
    p.SetTeiler(30000, 1);
    // 215040 * 30000 is 6451200000, above INT32_MAX, so the result saturates at INT32_MAX.
    EXPECT_EQ(p.GetFragmentwert(), INT32_MAX);
    p.Nenner = 0; // set by hand: no division by zero
    // With Nenner 0 the stored value comes back unscaled.
    EXPECT_EQ(p.GetFragmentwert(), 215040);
}

TEST(NotePosition, FragmentKind) {
    TNote n;
    // Kinds seen here: 0 for a note or an ornament, 2 for a plain position with Fragmentwert 0,
    // and 1 once a plain position carries a Fragmentwert.
    EXPECT_EQ(n.GetFragmentart(), 0);
    TNotenPlatz p;
    EXPECT_EQ(p.GetFragmentart(), 2);
    p.Fragmentwert = 840;
    EXPECT_EQ(p.GetFragmentart(), 1);
    TVerziehrNote v;
    EXPECT_EQ(v.GetFragmentart(), 0);
}

TEST(NotePosition, AbsentEntriesAnswer) {
    // The free functions accept null and answer -4 for pitch and value and 1 for the ratio; an
    // unlinked position gives the same -4 through its members and 0 for MidiKuerzung.
    EXPECT_EQ(GetTonhoehe(nullptr), -4);
    EXPECT_EQ(GetNotenwert(nullptr), -4);
    EXPECT_EQ(GetZaehler(nullptr), 1);
    EXPECT_EQ(GetNenner(nullptr), 1);
    TNotenPlatz waise;
    EXPECT_EQ(waise.GetTonhoehe(), -4);
    EXPECT_EQ(waise.GetNotenwert(), -4);
    EXPECT_EQ(GetTonhoehe(&waise), -4);
    EXPECT_EQ(waise.GetMidiKuerzung(), 0);
}

TEST(NotePosition, FragmentAnswersThroughItsNote) {
    TNote n;
    n.Tonhoehe = 60;
    n.Notenwert = 5040;
    n.Lautstaerke = 77;
    n.MidiKuerzung = 9;
    n.Kopfform = 3;
    n.Saite = 2;
    n.Schluessel = 4;
    n.Lage = 1;
    n.Artikulation = 6;
    n.Artikulationsverschiebung = -2;
    TNotenPlatz f;
    f.SetNotenVerweis(&n);
    // Each getter below reads from the linked note, except GetMidiKuerzung.
    EXPECT_EQ(f.GetNotenVerweis(), &n);
    EXPECT_EQ(f.GetTonhoehe(), 60);
    EXPECT_EQ(f.GetNotenwert(), 5040);
    EXPECT_EQ(f.GetLautstaerke(), 77);
    EXPECT_EQ(f.GetMidiKuerzung(), 0); // a fragment answers 0
    EXPECT_EQ(f.GetKopfform(), 3);
    EXPECT_EQ(f.GetSaite(), 2);
    EXPECT_EQ(f.GetSchluessel(), 4);
    EXPECT_EQ(f.GetLage(), 1);
    EXPECT_EQ(f.GetArtikulation(), 6);
    EXPECT_EQ(f.GetArtikulationsverschiebung(), -2);
    // Setters of note fields do not reach through a fragment.
    f.SetTonhoehe(70);
    f.SetNotenwert(10);
    EXPECT_EQ(n.Tonhoehe, 60);
    EXPECT_EQ(n.Notenwert, 5040);
}

TEST(NotePosition, DottedQuarterOverTwoSlices) {
    // The note (5040) at the first slice with 3360 there, a fragment of 1680
    // at the second pointing to the note.
    TNoteR r;
    r.SetTonhoehe(62);
    r.SetNotenwert(5040);
    TNote n(r);
    n.Fragmentwert = 3360;
    TNotenPlatz f;
    f.Fragmentwert = 1680;
    f.SetNotenVerweis(&n);
    // The note's own slice of 3360 plus the fragment's 1680 gives the full 5040, and the fragment,
    // with a non-zero Fragmentwert, reports kind 1 and the note's pitch 62.
    EXPECT_EQ(n.GetFragmentwert() + f.GetFragmentwert(), n.GetNotenwert());
    EXPECT_EQ(f.GetFragmentart(), 1);
    EXPECT_EQ(f.GetTonhoehe(), 62);
}

TEST(NotePosition, TupletBracketToggles) {
    TNotenPlatz p;
    // ZeigeTriolenklammer moves 0 to 1 and then alternates between 2 and 1 without returning to 0;
    // SwitchTriolenklammer turns 1 into 0 and 0 into 1.
    p.ZeigeTriolenklammer();
    EXPECT_EQ(p.Triolenklammer, 1);
    p.ZeigeTriolenklammer();
    EXPECT_EQ(p.Triolenklammer, 2);
    p.ZeigeTriolenklammer();
    EXPECT_EQ(p.Triolenklammer, 1);
    p.SwitchTriolenklammer();
    EXPECT_EQ(p.Triolenklammer, 0);
    p.SwitchTriolenklammer();
    EXPECT_EQ(p.Triolenklammer, 1);
    p.setTeilung(3);
    EXPECT_EQ(p.GetTeilung(), 3);
}

TEST(NotePosition, StemShiftCycles) {
    TNotenPlatz p;
    // Halsverschiebung counts 1, 2, 3 and wraps to 0 on the fourth call.
    for (int erwartet : {1, 2, 3, 0, 1}) {
        p.VerschiebeHals();
        EXPECT_EQ(p.Halsverschiebung, erwartet);
    }
}

TEST(NotePosition, ExtraSpaceOutsideRangeIsIgnored) {
    TNotenPlatz p;
    // 100 and -11 are refused and leave both field and flag unchanged, while -10 is accepted and
    // also sets the Vorplatz user flag; for Hinterplatz, 99 is accepted and -11 refused.
    EXPECT_FALSE(p.SetVorplatz(100));
    EXPECT_EQ(p.Vorplatz, 0);
    EXPECT_FALSE(p.IstVorgabe(Vorgabe::Vorplatz));
    EXPECT_EQ(p.GetVorplatz(), 0);
    EXPECT_TRUE(p.SetVorplatz(-10));
    EXPECT_EQ(p.Vorplatz, -10);
    EXPECT_EQ(p.GetVorplatz(), -10);
    EXPECT_TRUE(p.IstVorgabe(Vorgabe::Vorplatz));
    EXPECT_FALSE(p.SetVorplatz(-11));
    EXPECT_EQ(p.GetVorplatz(), -10);

    EXPECT_FALSE(p.SetHinterplatz(-11));
    EXPECT_TRUE(p.SetHinterplatz(99));
    EXPECT_EQ(p.GetHinterplatz(), 99);
    EXPECT_TRUE(p.IstVorgabe(Vorgabe::Hinterplatz));
    // After a reset of the GrundPlatz group both getters answer 0, although values were accepted
    // above.
    p.InitGrundeinstellung(GrundPlatz);
    EXPECT_EQ(p.GetVorplatz(), 0);
    EXPECT_EQ(p.GetHinterplatz(), 0);
}

TEST(NotePosition, HeadMovedByHandOnlyOnce) {
    TNotenPlatz p;
    // From the default 2, a manual move left gives 4, after which a move right has no effect; on a
    // fresh position a move right gives 5.
    p.SchiebeKopfmanuellLinks();
    EXPECT_EQ(p.Kopfverschiebung, 4);
    p.SchiebeKopfmanuellrechts();
    EXPECT_EQ(p.Kopfverschiebung, 4);
    TNotenPlatz q;
    q.SchiebeKopfmanuellrechts();
    EXPECT_EQ(q.Kopfverschiebung, 5);
}

TEST(NotePosition, FixedSplits) {
    TNotenPlatz p;
    EXPECT_EQ(p.getFixFragwert(1), 0);
    // Positions count from 1, and the third argument is kept as Art. A position past the end
    // appends, and getFixFragwert answers 0 for position 0 or past the end.
    p.InsertFixFragwert(1680, 1, 0);
    p.InsertFixFragwert(840, 2, 1);
    p.InsertFixFragwert(420, 9, 0); // beyond the end: appended
    ASSERT_EQ(p.GetAnzFixFragwerte(), 3);
    EXPECT_EQ(p.getFixFragwert(1), 1680);
    EXPECT_EQ(p.getFixFragwert(2), 840);
    EXPECT_EQ(p.FixFragwerte[1].Art, 1);
    EXPECT_EQ(p.getFixFragwert(3), 420);
    EXPECT_EQ(p.getFixFragwert(4), 0);
    EXPECT_EQ(p.getFixFragwert(0), 0);
    // Inserting at 2 shifts the old second entry, 840, to position 3.
    p.InsertFixFragwert(210, 2, 0);
    EXPECT_EQ(p.getFixFragwert(2), 210);
    EXPECT_EQ(p.getFixFragwert(3), 840);
    // Removes the last of four entries, leaving three.
    p.LoescheLetztesEl();
    EXPECT_EQ(p.GetAnzFixFragwerte(), 3);
    p.InsertFixFragwert(3360, 1, 0); // position 1 clears the list first
    ASSERT_EQ(p.GetAnzFixFragwerte(), 1);
    EXPECT_EQ(p.getFixFragwert(1), 3360);
    p.LoescheLetztesEl();
    // This call runs on an empty list and leaves the count at 0.
    p.LoescheLetztesEl();
    EXPECT_EQ(p.GetAnzFixFragwerte(), 0);
}

TEST(NotePosition, FlagPairExcludesEachOther) {
    TNotenPlatz p;
    // 512 and 1024 form a pair: setting one clears the other, and clearing 512 leaves no flag at
    // all.
    p.SetVorgabe(512, true);
    EXPECT_TRUE(p.IstVorgabe(512));
    p.SetVorgabe(1024, true);
    EXPECT_TRUE(p.IstVorgabe(1024));
    EXPECT_FALSE(p.IstVorgabe(512));
    p.SetVorgabe(512, true);
    EXPECT_FALSE(p.IstVorgabe(1024));
    p.SetVorgabe(512, false);
    EXPECT_EQ(p.Flags, 0u);
}

TEST(NotePosition, BeamAndStemFlagsApplyToTheChord) {
    TNoteR r;
    r.SetTonhoehe(60);
    TNote n(r);
    for (int t : {64, 67}) {
        r.SetTonhoehe(t);
        ASSERT_EQ(n.AppendAkkordton(r), TAnfuegeErgebnis::Angefuegt);
    }
    n.SetVorgabe(Vorgabe::Balken, true);
    n.SetVorgabe(Vorgabe::Hals, true);
    n.SetVorgabe(Vorgabe::Vorplatz, true);
    // The checks read bits by number: 4 and 8 set through the note appear on every chord tone, 16
    // on none.
    for (TNotenPlatz* t = n.GetAkkordton(); t; t = t->GetAkkordton()) {
        EXPECT_TRUE(t->IstVorgabe(4));
        EXPECT_TRUE(t->IstVorgabe(8));
        EXPECT_FALSE(t->IstVorgabe(16));
    }
    // Resetting GrundBalken clears 4 on the note and its chord and keeps 8; GrundHals then clears
    // 8 on the chord.
    n.InitGrundeinstellung(GrundBalken);
    EXPECT_FALSE(n.IstVorgabe(4));
    EXPECT_TRUE(n.IstVorgabe(8));
    for (TNotenPlatz* t = n.GetAkkordton(); t; t = t->GetAkkordton()) {
        EXPECT_FALSE(t->IstVorgabe(4));
        EXPECT_TRUE(t->IstVorgabe(8));
    }
    n.InitGrundeinstellung(GrundHals);
    for (TNotenPlatz* t = n.GetAkkordton(); t; t = t->GetAkkordton())
        EXPECT_FALSE(t->IstVorgabe(8));
}

TEST(NotePosition, AccidentalGroupIsCleared) {
    TNotenPlatz p;
    p.Flags = 1 | 2 | 4 | 8 | 16 | 64 | 2048 | 16384 | 32768;
    // GrundVorzeichen clears 1, 2, 64, 16384 and 32768 and keeps 4, 8, 16 and 2048; an unknown
    // group number changes nothing.
    p.InitGrundeinstellung(GrundVorzeichen);
    EXPECT_EQ(p.Flags, uint32_t{4 | 8 | 16 | 2048});
    p.InitGrundeinstellung(99); // unknown group: nothing
    EXPECT_EQ(p.Flags, uint32_t{4 | 8 | 16 | 2048});
}

TEST(NotePosition, BeamKindLivesInBits15To17) {
    TNotenPlatz p;
    EXPECT_FALSE(p.HatManuelleBalken());
    // Kind 1 is stored as 1 << 15 and counts as manual beams; kind 5 is stored as 5 << 15 and does
    // not. 8 would need a fourth bit and is ignored.
    p.SetBalkenart(1);
    EXPECT_EQ(p.Balkenflags, 1u << 15);
    EXPECT_TRUE(p.HatManuelleBalken());
    p.SetBalkenart(5);
    EXPECT_EQ(p.GetBalkenart(), 5);
    EXPECT_EQ(p.Balkenflags, 5u << 15);
    EXPECT_FALSE(p.HatManuelleBalken());
    p.SetBalkenart(8); // not a kind: ignored
    EXPECT_EQ(p.GetBalkenart(), 5);

    p.SetBalkenflag(1u << 3, true);
    p.SetBalkenflag(1u << 14, true);
    EXPECT_TRUE(p.HatBalken());
    EXPECT_TRUE(p.GetBalkenflag(1u << 14));
    // The file word holds 16 bits: the writer takes the flags without the kind
    // and the kind apart, and the reader puts both together again.
    const uint32_t ohneArt = p.GetBalkenflagsOhneArt();
    EXPECT_EQ(ohneArt, (1u << 3) | (1u << 14));
    EXPECT_LE(ohneArt, 0xFFFFu);
    const uint8_t art = p.GetBalkenart();
    TNotenPlatz q;
    q.SetBalkenflagsUndArt(ohneArt, art);
    EXPECT_EQ(q.Balkenflags, p.Balkenflags);
    p.SetBalkenflag(1u << 3, false);
    p.SetBalkenflag(1u << 14, false);
    EXPECT_FALSE(p.HatBalken());
    // SetBalkenflags(0) clears the kind bits too.
    p.SetBalkenflags(0);
    EXPECT_EQ(p.Balkenflags, 0u);
}

TEST(NotePosition, Tremolo) {
    TNotenPlatz p;
    EXPECT_FALSE(p.hatTremolo());
    p.SetBalkenart(1);
    // With kind 1 and a tremolo of 3, HatBalken stays false; clearing the tremolo to 0 keeps kind
    // 1.
    p.SetTremoloWert(3);
    EXPECT_TRUE(p.hatTremolo());
    EXPECT_EQ(p.GetTremoloWert(), 3);
    EXPECT_TRUE(p.HatManuelleBalken());
    EXPECT_FALSE(p.HatBalken());
    p.SetTremoloWert(0);
    EXPECT_FALSE(p.hatTremolo());
    EXPECT_TRUE(p.HatManuelleBalken());
}

TEST(NotePosition, EnharmonicExchange) {
    TNotenPlatz p;
    // Only Vorzeichen 1 and 3 are exchanged, each into the other, and a successful exchange sets
    // user flag 1; 0 and 4 are refused. With true the same rule acts on Vorzeichen2 and leaves
    // Vorzeichen alone.
    EXPECT_FALSE(p.VerwechseleEnharmonisch());
    EXPECT_FALSE(p.IstVorgabe(1));
    p.Vorzeichen = 1;
    EXPECT_TRUE(p.VerwechseleEnharmonisch());
    EXPECT_EQ(p.Vorzeichen, 3);
    EXPECT_TRUE(p.IstVorgabe(1));
    EXPECT_TRUE(p.VerwechseleEnharmonisch());
    EXPECT_EQ(p.Vorzeichen, 1);
    p.Vorzeichen = 4;
    EXPECT_FALSE(p.VerwechseleEnharmonisch());
    p.Vorzeichen2 = 3;
    EXPECT_TRUE(p.VerwechseleEnharmonisch(true));
    EXPECT_EQ(p.Vorzeichen2, 1);
    EXPECT_EQ(p.Vorzeichen, 4);
}

TEST(NotePosition, RemovingAnAccidentalCorrectsThePitch) {
    TNote n;
    n.Tonhoehe = 61;
    n.Vorzeichen = 1; // D flat: removing it gives D
    // Removing 1 raises the pitch by one, removing 3 lowers it by one, and 5 leaves it. A first
    // argument of true keeps the pitch, false comes back when nothing is left to remove, and a
    // second argument of true acts on Vorzeichen2.
    EXPECT_TRUE(n.LoescheVorzeichen(false));
    EXPECT_EQ(n.Tonhoehe, 62);
    EXPECT_EQ(n.Vorzeichen, 0);
    n.Vorzeichen = 3; // D sharp... spelled on 62: removing gives 61
    EXPECT_TRUE(n.LoescheVorzeichen(false));
    EXPECT_EQ(n.Tonhoehe, 61);
    n.Vorzeichen = 3;
    EXPECT_TRUE(n.LoescheVorzeichen(true)); // keep the pitch
    EXPECT_EQ(n.Tonhoehe, 61);
    EXPECT_FALSE(n.LoescheVorzeichen(false)); // nothing left
    n.Vorzeichen = 5;
    EXPECT_TRUE(n.LoescheVorzeichen(false)); // a natural: no pitch change
    EXPECT_EQ(n.Tonhoehe, 61);
    n.Vorzeichen2 = 1;
    EXPECT_TRUE(n.LoescheVorzeichen(false, true));
    EXPECT_EQ(n.Tonhoehe, 62);
    EXPECT_EQ(n.Vorzeichen2, 0);
    // Never out of range.
    n.Tonhoehe = 127;
    n.Vorzeichen = 1;
    n.LoescheVorzeichen(false);
    // 127 cannot rise and 0 cannot fall, and a negative pitch is left as it is.
    EXPECT_EQ(n.Tonhoehe, 127);
    n.Tonhoehe = 0;
    n.Vorzeichen = 3;
    n.LoescheVorzeichen(false);
    EXPECT_EQ(n.Tonhoehe, 0);
    n.Tonhoehe = -1;
    n.Vorzeichen = 3;
    n.LoescheVorzeichen(false);
    EXPECT_EQ(n.Tonhoehe, -1);
}

TEST(NotePosition, SetTonhoeheClampsAndClearsTheSpelling) {
    TNote n;
    n.Vorzeichen = 1;
    n.Vorzeichen2 = 3;
    n.Flags = 1 | 2 | 64 | 4;
    // 200 clamps to 127 and -1000 to -128, while -1 is kept; both accidental fields and flags 1, 2
    // and 64 are cleared, and flag 4 survives.
    n.SetTonhoehe(200);
    EXPECT_EQ(n.Tonhoehe, 127);
    EXPECT_EQ(n.Vorzeichen, 0);
    EXPECT_EQ(n.Vorzeichen2, 0);
    EXPECT_EQ(n.Flags, 4u);
    n.SetTonhoehe(-1);
    EXPECT_EQ(n.Tonhoehe, -1);
    n.SetTonhoehe(-1000);
    EXPECT_EQ(n.Tonhoehe, -128);
}

TEST(NotePosition, NoteSetters) {
    TNote n;
    n.SetSaite(3);
    n.SetKopfform(5);
    n.SetArtikulation(2);
    n.SetSchluessel(1);
    n.SetNotenwert(40320);
    n.Setlautstaerke(90);
    n.SetMidiKuerzung(0);
    EXPECT_EQ(n.GetSaite(), 3);
    EXPECT_EQ(n.GetKopfform(), 5);
    EXPECT_EQ(n.GetArtikulation(), 2);
    EXPECT_EQ(n.GetSchluessel(), 1);
    EXPECT_EQ(n.GetNotenwert(), 40320);
    EXPECT_EQ(n.GetLautstaerke(), 90);
    EXPECT_EQ(n.GetMidiKuerzung(), 0);
    // 100000 saturates at INT16_MAX.
    n.Setlautstaerke(100000);
    EXPECT_EQ(n.Lautstaerke, INT16_MAX);
}

TEST(NotePosition, AutomaticPassesLeaveUserSettingsAlone) {
    TNotenPlatz p;
    // Each SetAuto setter writes and returns true while its user flag is clear; once the flags are
    // set, each returns false and the earlier value stays.
    EXPECT_TRUE(p.SetAutoZeichenAnzeigen(1));
    EXPECT_TRUE(p.SetAutoBalken(1));
    EXPECT_TRUE(p.SetAutoNotenhals(2));
    EXPECT_TRUE(p.SetAutoxShift(-3));
    EXPECT_EQ(p.ZeichenAnzeigen, 1);
    EXPECT_EQ(p.Balken, 1);
    EXPECT_EQ(p.Notenhals, 2);
    EXPECT_EQ(p.xShift, -3);
    p.SetVorgabe(Vorgabe::VorzeichenGezeigt | Vorgabe::Balken | Vorgabe::Hals | Vorgabe::XShift,
                 true);
    EXPECT_FALSE(p.SetAutoZeichenAnzeigen(0));
    EXPECT_FALSE(p.SetAutoBalken(0));
    EXPECT_FALSE(p.SetAutoNotenhals(1));
    EXPECT_FALSE(p.SetAutoxShift(0));
    EXPECT_EQ(p.ZeichenAnzeigen, 1);
    EXPECT_EQ(p.Balken, 1);
    EXPECT_EQ(p.Notenhals, 2);
    EXPECT_EQ(p.xShift, -3);
}

TEST(NotePosition, TheChordToneMarkIsNeverStored) {
    TNotenPlatz p;
    p.Flags = 4 | 2048;
    // Markiere_ATon sets 65536 in Flags, and GetFlagsZumSpeichern leaves that bit out while
    // keeping the rest.
    p.Markiere_ATon(true);
    EXPECT_EQ(p.Flags, uint32_t{4 | 2048 | 65536});
    EXPECT_EQ(p.GetFlagsZumSpeichern(), uint32_t{4 | 2048});
}
