/*
 * Checks the 52-byte note record TNoteR and how TNote reads it and writes it back. TNoteR is
 * reached two ways: by byte offset through GetByte and GetLong, and by name through its setters.
 * These tests pin the layout that both ways depend on. A TNote is built from a record and GetNoteR
 * rebuilds one, so a round trip must give back an equal record. TNotenPlatz answers with its
 * note's record, or with an empty one when it has no note.
 */
#include <gtest/gtest.h>

#include "model/Note.h"
#include "model/NoteR.h"

TEST(NoteRecord, IsA52ByteValueWithItsEmptyValues) {
    // The static_assert stops the build if the size changes, because every offset checked below
    // assumes exactly 52 bytes.
    static_assert(sizeof(TNoteR) == 52);
    TNoteR r;
    // A default record holds four-byte values -1, 1680 and 100 at offsets 0, 4 and 8, and zeros up
    // to offset 20.
    EXPECT_EQ(r.GetLong(0), -1);
    EXPECT_EQ(r.GetLong(4), 1680);
    EXPECT_EQ(r.GetLong(8), 100);
    for (std::size_t i = 12; i <= 20; ++i)
        EXPECT_EQ(r.GetByte(i), 0) << i;
    // These four-byte values start at the odd offsets 21 and 25, so fields are packed without
    // alignment.
    EXPECT_EQ(r.GetLong(21), 5);
    EXPECT_EQ(r.GetLong(25), 0);
    for (std::size_t i = 29; i <= 35; ++i)
        EXPECT_EQ(r.GetByte(i), 0) << i;
    // Bytes 36 to 38 default to 2, 3 and 255 rather than zero.
    EXPECT_EQ(r.GetByte(36), 2);
    EXPECT_EQ(r.GetByte(37), 3);
    EXPECT_EQ(r.GetByte(38), 255);
    for (std::size_t i = 39; i <= 51; ++i)
        EXPECT_EQ(r.GetByte(i), 0) << i;
}

TEST(NoteRecord, NamedFieldsSitAtTheirOffsets) {
    TNoteR r;
    r.SetTonhoehe(60);
    r.SetNotenwert(40320);
    r.SetLautstaerke(90);
    r.SetMidiKuerzung(-7);
    r.SetNachschlag(123456);
    r.SetBindung(1);
    r.SetArtikulation(3);
    r.SetArtikulation2(15);
    r.SetKopfform(12);
    r.SetOhneGruppenfragmentierung(1);
    r.SetVorgabe4096(1);
    r.SetTeilung(3);
    r.SetBalken(2);
    r.SetNotenhals(1);
    r.SetFarbe(7);
    r.SetArtikulationsverschiebung(-3);
    // GetBytes exposes the raw array, so each setter's target offset is checked directly instead
    // of through the matching getter.
    const auto& b = r.GetBytes();
    EXPECT_EQ(b[0], 60);
    EXPECT_EQ(r.GetLong(4), 40320);
    EXPECT_EQ(b[8], 90);
    EXPECT_EQ(r.GetLong(21), -7);
    EXPECT_EQ(r.GetLong(25), 123456);
    EXPECT_EQ(b[29], 1);
    EXPECT_EQ(b[30], 3);
    EXPECT_EQ(b[31], 15);
    EXPECT_EQ(b[32], 12);
    EXPECT_EQ(b[33], 1);
    EXPECT_EQ(b[34], 1);
    EXPECT_EQ(b[35], 3);
    EXPECT_EQ(b[40], 7);
    // The shift is stored as an unsigned byte, and reading it back through int8_t gives -3 again,
    // so the field holds a signed byte.
    EXPECT_EQ(static_cast<int8_t>(b[43]), -3);
    // AusBytes rebuilds a record from its bytes alone; equality with r shows the 52 bytes carry
    // every field.
    EXPECT_EQ(TNoteR::AusBytes(b), r);
}

TEST(NoteRecord, OutOfRangeAccessIsHarmless) {
    TNoteR r;
    // Offset 52 is one past the end, and a long at 49 would need bytes 49 to 52. Both writes are
    // dropped whole, and no partial bytes land, since the record still equals a fresh one.
    r.SetByte(52, 9);
    r.SetLong(49, 9);
    EXPECT_EQ(r.GetByte(52), 0);
    EXPECT_EQ(r.GetLong(49), 0);
    EXPECT_EQ(r, TNoteR());
}

TEST(NoteRecord, SchreibeNoteAndGetNoteRRoundTrip) {
    TNoteR r;
    r.SetTonhoehe(67);
    r.SetNotenwert(5040);
    r.SetLautstaerke(80);
    r.SetMidiKuerzung(9);
    r.SetNachschlag(4);
    r.SetArtikulation(2);
    r.SetArtikulation2(16);
    r.SetKopfform(5);
    r.SetOhneGruppenfragmentierung(1);
    r.SetVorgabe4096(1);
    r.SetTeilung(1);
    r.SetBalken(1);
    r.SetNotenhals(2);
    r.SetFarbe(7);
    r.SetArtikulationsverschiebung(4);
    // The note takes each field from the record. The byte flags at offsets 33 and 34 come back as
    // flag bits that IstVorgabe tests.
    TNote n(r);
    EXPECT_EQ(n.Tonhoehe, 67);
    EXPECT_EQ(n.Notenwert, 5040);
    EXPECT_EQ(n.Lautstaerke, 80);
    EXPECT_EQ(n.MidiKuerzung, 9);
    EXPECT_EQ(n.Nachschlag, 4);
    EXPECT_EQ(n.Artikulation, 2);
    EXPECT_EQ(n.Artikulation2, 16);
    EXPECT_EQ(n.Kopfform, 5);
    EXPECT_TRUE(n.IstVorgabe(2048));
    EXPECT_TRUE(n.IstOhneGruppenfragmentierung());
    EXPECT_TRUE(n.IstVorgabe(4096));
    EXPECT_EQ(n.Teilung, 1);
    EXPECT_EQ(n.Balken, 1);
    EXPECT_EQ(n.Notenhals, 2);
    EXPECT_EQ(n.Farbe, 7);
    EXPECT_EQ(n.Artikulationsverschiebung, 4);
    EXPECT_EQ(n.Fragmentwert, 0); // set by the slice insert, not by the record

    // GetNoteR must reproduce every field set above for the round trip to compare equal.
    TNoteR zurueck = n.GetNoteR();
    EXPECT_EQ(zurueck, r);
}

TEST(NoteRecord, EmptyRecordGivesARest) {
    // Braces are needed here, since TNote n(TNoteR()) would declare a function instead of a
    // variable.
    TNote n{TNoteR()};
    EXPECT_EQ(n.Tonhoehe, -1);
    EXPECT_EQ(n.Notenwert, 1680);
    EXPECT_EQ(n.Balken, 2);
    EXPECT_EQ(n.Notenhals, 3);
    EXPECT_EQ(n.GetNoteR(), TNoteR());
}

TEST(NoteRecord, PitchIsClampedTo127) {
    TNoteR r;
    // 300 lies above the highest pitch, so converting clamps it to 127.
    r.SetTonhoehe(300);
    EXPECT_EQ(TNote(r).Tonhoehe, 127);
}

TEST(NoteRecord, SetUpdateNoteKeepsTheSpellingOfAnUnchangedPitch) {
    TNoteR r;
    r.SetTonhoehe(61);
    TNote n(r);
    n.Vorzeichen = 1;
    // Vorgabe::VorzeichenGesetzt is the flag that IstVorgabe(1) checks below.
    n.SetVorgabe(Vorgabe::VorzeichenGesetzt, true);
    r.SetArtikulation(3);
    // With the same pitch, SetUpdateNote takes the new articulation but keeps the accidental
    // spelling and its flag.
    n.SetUpdateNote(r);
    EXPECT_EQ(n.Artikulation, 3);
    EXPECT_EQ(n.Vorzeichen, 1);
    EXPECT_TRUE(n.IstVorgabe(1));
    r.SetTonhoehe(62);
    // A changed pitch drops the spelling: Vorzeichen goes back to 0 and the flag is cleared.
    n.SetUpdateNote(r);
    EXPECT_EQ(n.Tonhoehe, 62);
    EXPECT_EQ(n.Vorzeichen, 0);
    EXPECT_FALSE(n.IstVorgabe(1));
}

TEST(NoteRecord, FragmentAnswersThroughItsNote) {
    TNoteR r;
    r.SetTonhoehe(64);
    r.SetNotenwert(3360);
    TNote n(r);
    TNotenPlatz f;
    // Once linked to a note, the fragment's GetNoteR answers with that note's record.
    f.SetNotenVerweis(&n);
    EXPECT_EQ(f.GetNoteR(), r);
    // A fragment with no note still builds a record: an empty pitch of -1 plus its own Teilung.
    // Balken comes back 0, not the 2 that a default record's note shows.
    TNotenPlatz waise;
    waise.Teilung = 2;
    TNoteR leer = waise.GetNoteR();
    EXPECT_EQ(leer.GetTonhoehe(), -1);
    EXPECT_EQ(leer.GetTeilung(), 2);
    EXPECT_EQ(leer.GetBalken(), 0);
}
