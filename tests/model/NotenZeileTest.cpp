/*
 * Checks TNotenZeile, a line of up to 35 track numbers held in slots 1..35 of Spuren, with a role
 * per slot in Rolle and a role filter that decides which slots count. The tests build lines by
 * appending through FuegeSpurEin, then check lookup by filtered position, the static overloads
 * that take a null line, insertion and removal that move roles with their tracks, cleanup of
 * invalid tracks, the clamping of a damaged AnzSpuren to 0..35, and that Kopie makes a separate
 * object.
 */
#include <gtest/gtest.h>

#include "model/Ausnahmen.h"
#include "model/NotenZeile.h"

namespace {
// Position MaxSpuren + 1 always lies past the end, so each track is appended in the order given; a
// refused insertion fails the calling test through EXPECT_TRUE without stopping the helper.
TNotenZeile ZeileMit(std::initializer_list<int> spuren) {
    TNotenZeile z;
    for (int s : spuren)
        EXPECT_TRUE(z.FuegeSpurEin(TNotenZeile::MaxSpuren + 1, s));
    return z;
}
} // namespace

TEST(NotenZeile, Defaults) {
    // A fresh line has no tracks, every slot holds track 0 with role 3, and the filter is 3, which
    // the role tests below show selects every slot.
    TNotenZeile z;
    EXPECT_EQ(z.AnzSpuren, 0);
    EXPECT_EQ(z.Abstand, -5);
    EXPECT_EQ(z.Abstand2, -5);
    EXPECT_EQ(z.Name, "");
    EXPECT_EQ(z.Kurzname, "");
    EXPECT_FALSE(z.Klammer);
    EXPECT_EQ(z.AbstandZurOberen, 0);
    EXPECT_EQ(z.Linienart, 0);
    EXPECT_EQ(z.Sichtbar, 1);
    EXPECT_EQ(z.Zusatzabstand, 0);
    EXPECT_EQ(z.Rollenfilter, 3);
    for (int k = 1; k <= TNotenZeile::MaxSpuren; ++k) {
        EXPECT_EQ(z.Rolle[k], 3);
        EXPECT_EQ(z.Spuren[k], 0);
    }
    EXPECT_EQ(z.Spuren.size(), 36u); // index k is slot k, 1..35
}

TEST(NotenZeile, SpurAnStelleWithoutFilter) {
    TNotenZeile z = ZeileMit({2, 4, 1});
    EXPECT_EQ(z.SpurAnStelle(1), 2);
    EXPECT_EQ(z.SpurAnStelle(2), 4);
    EXPECT_EQ(z.SpurAnStelle(3), 1);
    EXPECT_EQ(z.SpurAnStelle(4), 1);  // beyond the count: the last track
    EXPECT_EQ(z.SpurAnStelle(99), 1); // likewise
    // Positions of zero or below also give the last track, 1, not the first, 2.
    EXPECT_EQ(z.SpurAnStelle(0), 1);
    EXPECT_EQ(z.SpurAnStelle(-3), 1);
    EXPECT_EQ(z.AnzSpurenGefiltert(), 3);
}

TEST(NotenZeile, SpurAnStelleOnEmptyAndAbsentLine) {
    TNotenZeile leer;
    // An empty line answers -1 for any position, while the static overload given nullptr answers
    // 1, so the two cases give different results.
    EXPECT_EQ(leer.SpurAnStelle(1), -1);
    EXPECT_EQ(leer.SpurAnStelle(5), -1);
    EXPECT_EQ(TNotenZeile::SpurAnStelle(nullptr, 1), 1);
    EXPECT_EQ(TNotenZeile::SpurAnStelle(nullptr, 7), 1);
    EXPECT_EQ(TNotenZeile::SpurAnStelle(&leer, 1), -1);
    EXPECT_EQ(TNotenZeile::AnzSpurenGefiltert(nullptr), 0);
    EXPECT_EQ(TNotenZeile::AnzSpurenGefiltert(&leer), 0);
}

TEST(NotenZeile, RoleFilterSelectsEntries) {
    TNotenZeile z = ZeileMit({1, 2, 3, 4});
    // SetRolle takes a track number, not a slot; here each track sits in the slot of the same
    // number.
    z.SetRolle(1, 1);
    z.SetRolle(2, 2);
    z.SetRolle(3, 1);
    z.SetRolle(4, 2);

    // Filter 2 selects tracks 2 and 4, so position 1 is 2 and position 2 is 4; filter 1 then
    // selects tracks 1 and 3.
    EXPECT_TRUE(z.SetRollenfilter(2));
    EXPECT_EQ(z.AnzSpurenGefiltert(), 2);
    EXPECT_EQ(z.SpurAnStelle(1), 2);
    EXPECT_EQ(z.SpurAnStelle(2), 4);
    EXPECT_EQ(z.SpurAnStelle(3), 4); // last selected

    EXPECT_TRUE(z.SetRollenfilter(1));
    EXPECT_EQ(z.SpurAnStelle(2), 3);

    // 7 is stored although the call returns false: the count drops to 0 and lookups give -1 as on
    // an empty line.
    EXPECT_FALSE(z.SetRollenfilter(7)); // nothing matches
    EXPECT_EQ(z.AnzSpurenGefiltert(), 0);
    EXPECT_EQ(z.SpurAnStelle(1), -1);

    EXPECT_TRUE(z.SetRollenfilter(3)); // 3 selects all
    EXPECT_EQ(z.AnzSpurenGefiltert(), 4);
    // Values outside a byte are refused and leave the stored filter at 3.
    EXPECT_FALSE(z.SetRollenfilter(-1));
    EXPECT_FALSE(z.SetRollenfilter(256));
    EXPECT_EQ(z.Rollenfilter, 3);
}

TEST(NotenZeile, SetRollenfilterOnAbsentLineRaises) {
    try {
        // The static form throws ESonstigeException for a null line instead of returning; for an
        // empty line it returns false because no slot matches.
        TNotenZeile::SetRollenfilter(nullptr, 3);
        FAIL() << "no exception";
    } catch (const ESonstigeException& e) {
        EXPECT_STREQ(e.what(), "Ungültiger Aufruf");
    }
    TNotenZeile leer;
    EXPECT_FALSE(TNotenZeile::SetRollenfilter(&leer, 3));
}

TEST(NotenZeile, SetzeSpurSetsOrExtendsByOne) {
    TNotenZeile z;
    // SetzeSpur writes slot k for 1 <= k <= AnzSpuren and appends for k = AnzSpuren + 1; any other
    // slot, and any track number below 1, is refused without change.
    EXPECT_FALSE(z.SetzeSpur(2, 1)); // two past the end
    EXPECT_TRUE(z.SetzeSpur(1, 3));
    EXPECT_EQ(z.AnzSpuren, 1);
    EXPECT_TRUE(z.SetzeSpur(2, 4));
    EXPECT_EQ(z.AnzSpuren, 2);
    EXPECT_TRUE(z.SetzeSpur(1, 2)); // overwrite
    EXPECT_EQ(z.AnzSpuren, 2);
    EXPECT_EQ(z.Spuren[1], 2);
    EXPECT_EQ(z.Spuren[2], 4);
    EXPECT_FALSE(z.SetzeSpur(0, 1));
    EXPECT_FALSE(z.SetzeSpur(-1, 1));
    EXPECT_FALSE(z.SetzeSpur(36, 1));
    EXPECT_FALSE(z.SetzeSpur(1, 0)); // not a track number
    EXPECT_EQ(z.AnzSpuren, 2);
}

TEST(NotenZeile, SetzeSpurStopsAt35) {
    TNotenZeile z;
    for (int k = 1; k <= 35; ++k)
        EXPECT_TRUE(z.SetzeSpur(k, 1));
    EXPECT_EQ(z.AnzSpuren, 35);
    // Slot 36 is refused although it is one past the count, because 35 slots is the capacity.
    EXPECT_FALSE(z.SetzeSpur(36, 1));
    EXPECT_EQ(z.AnzSpuren, 35);
}

TEST(NotenZeile, FuegeSpurEinShiftsEntriesAndRoles) {
    TNotenZeile z = ZeileMit({1, 2});
    z.SetRolle(1, 1);
    z.SetRolle(2, 2);
    // Inserting 4 at slot 2 moves track 2 with its role 2 up to slot 3; the new entry gets the
    // default role 3.
    EXPECT_TRUE(z.FuegeSpurEin(2, 4));
    ASSERT_EQ(z.AnzSpuren, 3);
    EXPECT_EQ(z.Spuren[1], 1);
    EXPECT_EQ(z.Spuren[2], 4);
    EXPECT_EQ(z.Spuren[3], 2);
    EXPECT_EQ(z.Rolle[1], 1);
    EXPECT_EQ(z.Rolle[2], 3);
    EXPECT_EQ(z.Rolle[3], 2);
    EXPECT_TRUE(z.FuegeSpurEin(50, 3)); // past the end appends
    EXPECT_EQ(z.Spuren[4], 3);
    EXPECT_TRUE(z.FuegeSpurEin(0, 2)); // before the start inserts at the front
    EXPECT_EQ(z.Spuren[1], 2);
    EXPECT_EQ(z.AnzSpuren, 5);
    EXPECT_FALSE(z.FuegeSpurEin(1, 0));
    EXPECT_FALSE(z.FuegeSpurEin(1, -2));
    EXPECT_FALSE(z.FuegeSpurEin(1, 40000));
}

TEST(NotenZeile, FuegeSpurEinRefusedWhenFull) {
    TNotenZeile z;
    for (int k = 1; k <= 35; ++k)
        EXPECT_TRUE(z.FuegeSpurEin(k, k));
    // On a full line insertion is refused at any position and every slot stays as it was.
    EXPECT_FALSE(z.FuegeSpurEin(1, 36));
    EXPECT_FALSE(z.FuegeSpurEin(36, 36));
    EXPECT_EQ(z.AnzSpuren, 35);
    EXPECT_EQ(z.Spuren[1], 1);
    EXPECT_EQ(z.Spuren[35], 35);
}

TEST(NotenZeile, EntferneSpurRemovesFirstEntryAndClosesGap) {
    TNotenZeile z = ZeileMit({1, 2, 3, 2});
    z.SetRolle(3, 5);
    // Only the first slot holding track 2 is removed; later slots move down by one with their
    // roles, so the second 2 lands in slot 3.
    EXPECT_TRUE(z.EntferneSpur(2));
    ASSERT_EQ(z.AnzSpuren, 3);
    EXPECT_EQ(z.Spuren[1], 1);
    EXPECT_EQ(z.Spuren[2], 3);
    EXPECT_EQ(z.Spuren[3], 2);
    EXPECT_EQ(z.Rolle[2], 5); // the role moved with its track
    EXPECT_FALSE(z.EntferneSpur(4));
    EXPECT_FALSE(z.EntferneSpur(0));
    EXPECT_EQ(z.AnzSpuren, 3);
}

TEST(NotenZeile, RolesAndPositions) {
    TNotenZeile z = ZeileMit({3, 1});
    EXPECT_TRUE(z.HatSpur(1));
    EXPECT_FALSE(z.HatSpur(2));
    // PositionVon gives the 1-based slot of a track and 0 when the track is absent.
    EXPECT_EQ(z.PositionVon(3), 1);
    EXPECT_EQ(z.PositionVon(1), 2);
    EXPECT_EQ(z.PositionVon(2), 0);
    EXPECT_EQ(z.PositionVon(-1), 0);
    EXPECT_EQ(z.GetRolle(1), 3);
    z.SetRolle(1, 6);
    EXPECT_EQ(z.GetRolle(1), 6);
    EXPECT_EQ(z.GetRolle(2), 3); // not on the line
    z.SetRolle(2, 1);            // ignored
    z.SetRolle(3, 300);          // out of range: ignored
    EXPECT_EQ(z.GetRolle(3), 3);
}

TEST(NotenZeile, GesamtAbstandAddsExtra) {
    TNotenZeile z;
    z.AbstandZurOberen = 30;
    z.Zusatzabstand = -7;
    // GesamtAbstand adds the signed extra: 30 + (-7) = 23.
    EXPECT_EQ(z.GesamtAbstand(), 23);
}

TEST(NotenZeile, IstMehrstimmigOhneRollen) {
    TNotenZeile z = ZeileMit({1, 2});
    // Two tracks both at role 3 do not count; giving track 2 role 2 makes the line count, while a
    // single track with a role set does not.
    EXPECT_FALSE(z.IstMehrstimmigOhneRollen());
    z.SetRolle(2, 2);
    EXPECT_TRUE(z.IstMehrstimmigOhneRollen());
    TNotenZeile eine = ZeileMit({1});
    eine.SetRolle(1, 1);
    EXPECT_FALSE(eine.IstMehrstimmigOhneRollen());
}

TEST(NotenZeile, AusdehnungFromLinienart) {
    TNotenZeile z;
    const int erwartet[] = {4, 4, 10, 6, 8, 2, 4, 4};
    for (int art = 0; art < 8; ++art) {
        z.Linienart = static_cast<uint8_t>(art);
        EXPECT_EQ(z.GetAusdehnung(), erwartet[art]) << art;
    }
}

TEST(NotenZeile, CleanUpKeepsValidTracksWithTheirRoles) {
    // Reading a line that lists tracks 2 and 7 keeps only 2 and keeps the line.
    TNotenZeile z = ZeileMit({2, 7});
    z.SetRolle(2, 1);
    // Limit 4: track 7 is above it and goes, track 2 stays with its role, slot 2 is set back to 0,
    // and the call returns true because a track remains.
    EXPECT_TRUE(z.EntferneUngueltigeSpuren(4));
    EXPECT_EQ(z.AnzSpuren, 1);
    EXPECT_EQ(z.Spuren[1], 2);
    EXPECT_EQ(z.Rolle[1], 1);
    EXPECT_EQ(z.Spuren[2], 0);

    // A line listing only 7 is discarded.
    TNotenZeile nur7 = ZeileMit({7});
    // No track remains, so the call returns false and the count is 0.
    EXPECT_FALSE(nur7.EntferneUngueltigeSpuren(4));
    EXPECT_EQ(nur7.AnzSpuren, 0);
}

TEST(NotenZeile, CleanUpDropsTracksBelowOneAndRepairsCount) {
    TNotenZeile z;
    z.Spuren[1] = 0;
    z.Spuren[2] = 3;
    z.Spuren[3] = -2;
    z.Rolle[2] = 4;
    z.AnzSpuren = 3;
    // Slots holding 0 and -2 are dropped, so track 3 moves to slot 1 with its role 4.
    EXPECT_TRUE(z.EntferneUngueltigeSpuren(4));
    EXPECT_EQ(z.AnzSpuren, 1);
    EXPECT_EQ(z.Spuren[1], 3);
    EXPECT_EQ(z.Rolle[1], 4);

    TNotenZeile kaputt;
    kaputt.AnzSpuren = 200; // damaged count: treated as 35
    kaputt.Spuren[35] = 1;
    // Slots 1..34 still hold 0 and go; only slot 35 survives.
    EXPECT_TRUE(kaputt.EntferneUngueltigeSpuren(4));
    EXPECT_EQ(kaputt.AnzSpuren, 1);

    TNotenZeile negativ;
    negativ.AnzSpuren = -4;
    // A negative count means no slots to scan, so nothing remains and the count is set to 0.
    EXPECT_FALSE(negativ.EntferneUngueltigeSpuren(4));
    EXPECT_EQ(negativ.AnzSpuren, 0);

    // Fewer voices drop more.
    TNotenZeile drei = ZeileMit({1, 2, 3});
    EXPECT_TRUE(drei.EntferneUngueltigeSpuren(2));
    EXPECT_EQ(drei.AnzSpuren, 2);
}

TEST(NotenZeile, DamagedCountNeverLeavesTheArrays) {
    TNotenZeile z;
    z.AnzSpuren = 1000;
    // A count above 35 reads as 35 everywhere, so lookups stop at slot 35 and insertion sees a
    // full line.
    EXPECT_EQ(z.GetAnzSpuren(), 35);
    EXPECT_EQ(z.AnzSpurenGefiltert(), 35);
    EXPECT_EQ(z.SpurAnStelle(500), 0); // slot 35 holds 0
    EXPECT_FALSE(z.FuegeSpurEin(1, 1));
    // Every slot holds 0, so track 1 is not found even among 35 counted slots.
    EXPECT_FALSE(z.HatSpur(1));
    z.AnzSpuren = -1000;
    // A negative count reads as 0: the line behaves as empty, and the next insertion goes to slot
    // 1 and sets the count to 1.
    EXPECT_EQ(z.GetAnzSpuren(), 0);
    EXPECT_EQ(z.SpurAnStelle(1), -1);
    EXPECT_TRUE(z.FuegeSpurEin(1, 2));
    EXPECT_EQ(z.AnzSpuren, 1);
}

TEST(NotenZeile, KopieIsIndependent) {
    TNotenZeile z = ZeileMit({1, 2});
    z.Name = "Sopran";
    z.Linienart = 3;
    // Kopie returns an owning pointer to a new line; removing a track and renaming the original
    // afterwards leave the copy's count, name and style unchanged.
    auto k = z.Kopie();
    z.EntferneSpur(1);
    z.Name = "Alt";
    EXPECT_EQ(k->AnzSpuren, 2);
    EXPECT_EQ(k->Name, "Sopran");
    EXPECT_EQ(k->Linienart, 3);
}
