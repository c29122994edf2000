/*
 * Tests the ten-row table that maps a written key plus a notehead form to the MIDI key to play, as
 * a percussion note needs. Rows are numbered 1 to 10, and Zeile throws std::out_of_range outside
 * that range. getMidiTon returns the MIDI key of the first row whose written key and head form
 * both match, or else the written key itself. Copying the table, a single row, or a TStimmInfo
 * that owns a table gives rows that are independent of the source.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/StimmInfo.h"
#include "model/Tonzuordnung.h"

TEST(Tonzuordnung, NewRowsHaveTheirDefaults) {
    TTonRelation zeile;
    EXPECT_EQ(zeile.Anzeigeton, 60);
    EXPECT_EQ(zeile.MidiTon, 60);
    EXPECT_EQ(zeile.Kopfform, 0);
    EXPECT_EQ(zeile.Name, "?");
    TTonzuordnung tabelle;
    // Every untouched row reads written key 60, MIDI key 60, head form 0 and name "?".
    for (int nr = 1; nr <= TTonzuordnung::AnzZeilen; ++nr) {
        EXPECT_EQ(tabelle.Zeile(nr).Anzeigeton, 60);
        EXPECT_EQ(tabelle.Zeile(nr).MidiTon, 60);
        EXPECT_EQ(tabelle.Zeile(nr).Kopfform, 0);
        EXPECT_EQ(tabelle.Zeile(nr).Name, "?");
    }
    EXPECT_EQ(TTonzuordnung::AnzZeilen, 10);
}

TEST(Tonzuordnung, RowsAreNumberedOneToTen) {
    TTonzuordnung tabelle;
    // There is no row 0; numbering starts at 1.
    EXPECT_THROW(tabelle.Zeile(0), std::out_of_range);
    EXPECT_THROW(tabelle.Zeile(11), std::out_of_range);
    // The const overload checks the bounds as well.
    const TTonzuordnung& fest = tabelle;
    EXPECT_THROW(fest.Zeile(11), std::out_of_range);
}

TEST(Tonzuordnung, MidiKeyOfAPercussionNote) {
    TTonzuordnung tabelle;
    tabelle.Zeile(1).Anzeigeton = 64;
    tabelle.Zeile(1).Kopfform = 2;
    tabelle.Zeile(1).MidiTon = 42;
    tabelle.Zeile(1).Name = "Hi-Hat";
    EXPECT_EQ(tabelle.getMidiTon(64, 2), 42); // E4 with head form 2
    // Row 1 needs head form 2, so head form 0 finds no row and the written key comes back
    // unchanged.
    EXPECT_EQ(tabelle.getMidiTon(64, 0), 64); // no row: the written key
}

TEST(Tonzuordnung, MidiKeyTable) {
    TTonzuordnung tabelle;
    struct {
        int nr, anzeige, kopf, midi;
    } zeilen[] = {
        {1, 64, 2, 42}, {2, 62, 0, 38},    {3, 65, 0, 36},
        {4, 77, 5, 49}, {5, 62, 0, 40}, // same key and head as row 2: never reached
        {6, 0, 0, 35},  {7, 127, 255, 81},
    };
    for (auto z : zeilen) {
        tabelle.Zeile(z.nr).Anzeigeton = static_cast<int16_t>(z.anzeige);
        tabelle.Zeile(z.nr).Kopfform = static_cast<uint8_t>(z.kopf);
        tabelle.Zeile(z.nr).MidiTon = static_cast<int16_t>(z.midi);
    }
    struct {
        int anzeige, kopf, erwartet;
    } faelle[] = {
        {64, 2, 42}, {64, 0, 64}, {62, 0, 38},    {62, 1, 62},   {65, 0, 36}, {77, 5, 49},
        {77, 0, 77}, {0, 0, 35},  {127, 255, 81}, {127, 0, 127}, {60, 0, 60}, // rows 8..10 still
                                                                              // hold the default 60
                                                                              // -> 60
        {60, 1, 60}, {-1, 0, -1}, {64, 258, 64}, // 258 is no byte head form
    };
    // Keys that no row matches, including the negative -1, come back as they are. The expected 64
    // for head form 258 requires that 258 is not cut down to the byte 2, which would match row 1.
    for (auto f : faelle)
        EXPECT_EQ(tabelle.getMidiTon(f.anzeige, f.kopf), f.erwartet) << f.anzeige << "/" << f.kopf;

    // Row 10 is scanned too.
    TTonzuordnung letzte;
    // Every other row still holds key 60, so key 50 can match only row 10.
    letzte.Zeile(10).Anzeigeton = 50;
    letzte.Zeile(10).MidiTon = 51;
    EXPECT_EQ(letzte.getMidiTon(50, 0), 51);
}

TEST(Tonzuordnung, CopyIsDeep) {
    TTonzuordnung tabelle;
    for (int nr = 1; nr <= 10; ++nr) {
        tabelle.Zeile(nr).Anzeigeton = static_cast<int16_t>(40 + nr);
        tabelle.Zeile(nr).MidiTon = static_cast<int16_t>(80 + nr);
        tabelle.Zeile(nr).Kopfform = static_cast<uint8_t>(nr);
        tabelle.Zeile(nr).Name = "Zeile " + std::to_string(nr);
    }
    // The copy is a separate table held by unique_ptr; the changes made to it further down must
    // leave the original's row 3 untouched.
    std::unique_ptr<TTonzuordnung> kopie = tabelle.Copy();
    ASSERT_NE(kopie, nullptr);
    for (int nr = 1; nr <= 10; ++nr) {
        EXPECT_EQ(kopie->Zeile(nr).Anzeigeton, 40 + nr);
        EXPECT_EQ(kopie->Zeile(nr).MidiTon, 80 + nr);
        EXPECT_EQ(kopie->Zeile(nr).Kopfform, nr);
        EXPECT_EQ(kopie->Zeile(nr).Name, "Zeile " + std::to_string(nr));
        // All rows differ here, so each row's own key and head form must lead back to that row's
        // MIDI key.
        EXPECT_EQ(kopie->getMidiTon(40 + nr, nr), 80 + nr);
    }
    kopie->Zeile(3).MidiTon = 1;
    kopie->Zeile(3).Name = "anders";
    EXPECT_EQ(tabelle.Zeile(3).MidiTon, 83);
    EXPECT_EQ(tabelle.Zeile(3).Name, "Zeile 3");

    // A row's Copy returns the row by value with all four fields.
    TTonRelation zeile = tabelle.Zeile(4).Copy();
    EXPECT_EQ(zeile.Anzeigeton, 44);
    EXPECT_EQ(zeile.MidiTon, 84);
    EXPECT_EQ(zeile.Kopfform, 4);
    EXPECT_EQ(zeile.Name, "Zeile 4");
}

TEST(Tonzuordnung, TravelsWithTheVoice) {
    TStimmInfo stimme;
    // A new voice owns no table.
    EXPECT_EQ(stimme.Tonzuordnung, nullptr); // created on demand
    stimme.Tonzuordnung = std::make_unique<TTonzuordnung>();
    stimme.Tonzuordnung->Zeile(1).Anzeigeton = 64;
    stimme.Tonzuordnung->Zeile(1).Kopfform = 2;
    stimme.Tonzuordnung->Zeile(1).MidiTon = 42;
    std::unique_ptr<TStimmInfo> kopie = stimme.Copy();
    ASSERT_NE(kopie->Tonzuordnung, nullptr);
    // The voice copy holds a table of its own, at a different address, that carries the same rows.
    EXPECT_NE(kopie->Tonzuordnung.get(), stimme.Tonzuordnung.get());
    EXPECT_EQ(kopie->Tonzuordnung->getMidiTon(64, 2), 42);
}
