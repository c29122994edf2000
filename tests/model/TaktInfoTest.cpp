/*
 * Exercises the bar record TTaktInfo: bar length in ticks (a quarter is 3360), beat-group starts,
 * per-voice counter metres, multi-bar rests and key roots, plus the part record TTeilInfo. Most
 * tests build a bar directly from MacheTaktart. The last three use
 * TKomposition::NeueTakteAnhaengen, because the system in force, room at a system end and part
 * links depend on neighbouring bars. The two comparisons used by file compression are each checked
 * on a fresh bar against one unchanged 4/4 reference.
 */
#include <gtest/gtest.h>

#include "model/Komposition.h"
#include "model/NotenSystem.h"
#include "model/TaktInfo.h"

namespace {
// Fills Gruppe from index 1 on and leaves index 0 as MacheTaktart set it, so {3, 3} gives
// Gruppe[1] = Gruppe[2] = 3.
Taktart MitGruppen(int zaehler, int nenner, std::initializer_list<int> gruppen) {
    Taktart t = MacheTaktart(zaehler, nenner);
    int g = 1;
    for (int n : gruppen) t.Gruppe[static_cast<size_t>(g++)] = static_cast<int16_t>(n);
    return t;
}
} // namespace

TEST(TaktInfo, BarDurationCountsQuartersForUnusualDenominators) {
    struct Fall {
        int zaehler, nenner;
        int32_t dauer;
    };
    // A quarter is 3360 ticks and an eighth 1680, so 6/8 is 10080 and 5/8 is 8400. For 3/16 and
    // 7/32 each count is taken as a quarter: 3 × 3360 and 7 × 3360.
    for (Fall f : {Fall{4, 4, 13440}, Fall{3, 4, 10080}, Fall{6, 8, 10080}, Fall{2, 2, 13440},
                   Fall{3, 16, 10080}, Fall{5, 8, 8400}, Fall{7, 32, 23520}}) {
        TTaktInfo takt(MacheTaktart(f.zaehler, f.nenner));
        EXPECT_EQ(takt.GetTaktDauer(), f.dauer) << f.zaehler << "/" << f.nenner;
    }
}

TEST(TaktInfo, GroupStartsFollowTheBeatGroups) {
    // A group of three eighths lasts 5040 ticks, so groups start at 0 and 5040, and the eighths
    // inside them do not.
    TTaktInfo sechsAchtel(MitGruppen(6, 8, {3, 3}));
    EXPECT_EQ(sechsAchtel.GetTaktDauer(), 10080);
    for (auto [pos, erwartet] : {std::pair{0, true}, {5040, true}, {1680, false}, {3360, false}})
        EXPECT_EQ(sechsAchtel.Gruppenbeginn(pos), erwartet) << pos;

    TTaktInfo siebenAchtel(MitGruppen(7, 8, {2, 2, 3}));
    // With 2 + 2 + 3, groups start at 0, 3360 and 6720, and 11760, the bar's end, also counts.
    // 8000 lies in the last group, starting at 6720 and lasting 5040.
    for (auto [pos, erwartet] : {std::pair{3360, true}, {6720, true}, {5040, false}, {11760, true}})
        EXPECT_EQ(siebenAchtel.Gruppenbeginn(pos), erwartet) << pos;
    int32_t start = -1, laenge = -1;
    siebenAchtel.GetAktuelleGruppe(8000, start, laenge);
    EXPECT_EQ(start, 6720);
    EXPECT_EQ(laenge, 5040);

    // Without groups every beat starts a group, so a quarter on beat 2 of an
    // ungrouped 4/4 bar stands on a group start.
    TTaktInfo vierViertel(MacheTaktart(4, 4));
    for (auto [pos, erwartet] : {std::pair{3360, true}, {6720, true}, {1680, false}})
        EXPECT_EQ(vierViertel.Gruppenbeginn(pos), erwartet) << pos;
    vierViertel.GetAktuelleGruppe(5000, start, laenge);
    EXPECT_EQ(start, 3360);
    EXPECT_EQ(laenge, 3360);
}

TEST(TaktInfo, CounterTimeSignatureConversion) {
    TTaktInfo takt(MacheTaktart(4, 4));
    takt.Settaktart(MacheTaktart(3, 4), 2);
    int p = 0, q = 0;
    // Voice 2's ratio is 12 to 16: numerator times denominator of its 3/4 against the bar's 4/4. A
    // voice quarter is then 3360 × 16 / 12 = 4480 ticks, and TicksInNominal turns it back.
    takt.GetTaktumrechnung(2, p, q);
    EXPECT_EQ(p, 12);
    EXPECT_EQ(q, 16);
    // Three quarters of the voice fill the bar exactly.
    EXPECT_EQ(3 * takt.NominalInTicks(3360, 2), takt.GetTaktDauer());
    EXPECT_EQ(takt.TicksInNominal(4480, 2), 3360);
    EXPECT_TRUE(takt.hatGegentaktart());
    EXPECT_EQ(takt.getTaktArt(2).Zaehler, 3);
    EXPECT_EQ(takt.getTaktArt(1).Zaehler, 4);
    EXPECT_EQ(takt.getTaktArt(5).Zaehler, 4);
    // Voices without a counter metre, and numbers outside the voices, read 1/1, just as getTaktArt
    // falls back to the bar's metre.
    for (int stimme : {0, 1, 5, -1}) {
        takt.GetTaktumrechnung(stimme, p, q);
        EXPECT_EQ(p, 1);
        EXPECT_EQ(q, 1);
    }
    takt.Settaktart(MacheTaktart(0, 4), 3); // a zero product reads 1/1
    takt.GetTaktumrechnung(3, p, q);
    EXPECT_EQ(p * 1000 + q, 1001);
}

TEST(TaktInfo, MultiBarRests) {
    TTaktInfo takt;
    EXPECT_FALSE(takt.HatSondertaktstatus());
    // A negative status holds a multi-bar rest's count, so -4 reads 4 bars. -120 and voice 9,
    // outside the array, read as one normal bar.
    takt.Status[2] = -4;
    EXPECT_TRUE(takt.HatSondertaktstatus());
    EXPECT_EQ(takt.GetAnzTaktePause_OderNormal(2), 4);
    EXPECT_EQ(takt.GetAnzTaktePause_OderNormal(1), 1);
    takt.Status[2] = -120;
    EXPECT_EQ(takt.GetAnzTaktePause_OderNormal(2), 1);
    EXPECT_EQ(takt.GetAnzTaktePause_OderNormal(9), 1);
}

TEST(TaktInfo, KeyRootFromSignature) {
    struct Fall {
        int vorzeichen, grundton;
    };
    // Sharps raise the root by 7 semitones and flats by 5, modulo 12: three sharps give 21 mod 12
    // = 9, and six flats give 30 mod 12 = 6.
    for (Fall f : {Fall{0, 0}, Fall{1, 7}, Fall{3, 9}, Fall{7, 1}, Fall{-1, 5}, Fall{-2, 10},
                   Fall{-6, 6}, Fall{-7, 11}}) {
        TTeilInfo teil;
        teil.Vorzeichen = f.vorzeichen;
        EXPECT_EQ(teil.GetTonartGrundton(), f.grundton) << f.vorzeichen;
    }
}

TEST(TaktInfo, PartRecordCopyMarksTheName) {
    // Built as an auxiliary part. Copy keeps that flag and the tempo but appends an apostrophe to
    // the name.
    TTeilInfo teil(true);
    teil.Name = "Refrain";
    teil.Tempo = 96;
    auto kopie = teil.Copy();
    EXPECT_EQ(kopie->Name, "Refrain'");
    EXPECT_EQ(kopie->Tempo, 96);
    EXPECT_TRUE(kopie->isBehilfsteil());
}

// The comparisons the score file's bar compression starts from: the first
// covers the metre, the stored options and values and the whole bar's
// density, the second density and multi-bar rests of voices 1..4.
TEST(TaktInfo, BarComparisonsOfTheFileCompression) {
    TTaktInfo vorher(MacheTaktart(4, 4));
    using Aenderung = void (*)(TTaktInfo&);
    struct TFall {
        const char* Name;
        Aenderung Aendern;
        bool Unterscheidet;
        bool DichteOderStatus;
    };
    const std::vector<TFall> faelle = {
        {"numerator", [](TTaktInfo& t) { t.GetTaktart().Zaehler = 3; }, true, false},
        {"group", [](TTaktInfo& t) { t.GetTaktart().Gruppe[1] = 2; }, true, false},
        {"text", [](TTaktInfo& t) { t.GetTaktart().Text[4] = "x"; }, true, false},
        {"free length", [](TTaktInfo& t) { t.GetTaktart().OptionF = 1; }, true, false},
        {"option S", [](TTaktInfo& t) { t.GetTaktart().OptionS = 1; }, true, false},
        {"offset", [](TTaktInfo& t) { t.Einzug = 3; }, true, false},
        {"own system", [](TTaktInfo& t) { t.System = std::make_unique<TNotenSystem>(); }, true,
         false},
        {"part", [](TTaktInfo& t) { t.Teil = std::make_unique<TTeilInfo>(); }, true, false},
        {"counter metre", [](TTaktInfo& t) { t.Settaktart(MacheTaktart(3, 4), 1); }, true, false},
        {"density of the bar", [](TTaktInfo& t) { t.Dichte[0] = 30; }, true, false},
        {"density of voice 3", [](TTaktInfo& t) { t.Dichte[3] = 30; }, false, true},
        {"status of the bar", [](TTaktInfo& t) { t.Status[0] = -2; }, false, false},
        {"density off", [](TTaktInfo& t) { t.Dichteaktiv = 0; }, false, true},
        {"special", [](TTaktInfo& t) { t.Sonderstatus = 1; }, true, true},
        {"multi-bar rest", [](TTaktInfo& t) { t.Status[1] = -3; }, false, true},
    };
    // Voice densities, Dichteaktiv and multi-bar rests count only for the second comparison. The
    // bar's own status counts for neither, and Sonderstatus for both.
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TTaktInfo takt(MacheTaktart(4, 4));
        fall.Aendern(takt);
        EXPECT_EQ(takt.unterscheidetSichVon(&vorher), fall.Unterscheidet);
        EXPECT_EQ(takt.Dichte_und_Status_Verschiedenvon(&vorher), fall.DichteOderStatus);
    }
    TTaktInfo gleich(MacheTaktart(4, 4));
    EXPECT_FALSE(gleich.unterscheidetSichVon(&vorher));
    EXPECT_FALSE(gleich.Dichte_und_Status_Verschiedenvon(&vorher));
    // A null previous bar counts as different for both comparisons.
    EXPECT_TRUE(gleich.unterscheidetSichVon(nullptr));
    EXPECT_TRUE(gleich.Dichte_und_Status_Verschiedenvon(nullptr));
}

TEST(TaktInfo, CopyTakesOverTheMetreWithItsDisplayButNoOptionsDensityOrStatus) {
    TTaktInfo von(MacheTaktart(6, 8));
    Taktart& art = von.GetTaktart();
    art.Gruppe = {0, 3, 3, 0, 0, 0};
    art.Anzeige = 2;
    art.Text[1] = "6";
    art.Text[5] = "x";
    art.OptionF = 1;
    art.OptionS = 1;
    von.Kopfbreite = 5;
    von.SysNr = 3;
    von.SetAnzVorzeichenReal(2);
    von.TaktartAngezeigt = 1;
    von.Einzug = 4;
    von.Taktflag = 1;
    von.Dichteaktiv = 0;
    von.Sonderstatus = 1;
    von.Dichte = {30, 31, 32, 33, 34};
    von.Status = {-2, -2, 1, 1, 1};
    von.Teil = std::make_unique<TTeilInfo>();
    von.System = std::make_unique<TNotenSystem>();

    TTaktInfo kopie;
    kopie.Copy(von);
    const Taktart& k = kopie.GetTaktart();
    EXPECT_EQ(k.Zaehler, 6);
    EXPECT_EQ(k.Nenner, 8);
    EXPECT_EQ(k.Gruppe, art.Gruppe);
    EXPECT_EQ(k.Anzeige, 2);
    EXPECT_EQ(k.Text, art.Text);
    EXPECT_EQ(kopie.Kopfbreite, 5);
    EXPECT_EQ(kopie.SysNr, 3);
    EXPECT_EQ(kopie.GetAnzVorzeichenReal(), 2);
    EXPECT_EQ(kopie.TaktartAngezeigt, 1);

    // A default bar supplies the expected Dichte and Status, which Copy resets rather than takes
    // over; options, offset, flags, part and system are dropped too.
    const TTaktInfo neu;
    EXPECT_EQ(k.OptionF, 0);
    EXPECT_EQ(k.OptionS, 0);
    EXPECT_EQ(kopie.Einzug, 0);
    EXPECT_EQ(kopie.Taktflag, 0);
    EXPECT_EQ(kopie.Dichteaktiv, 1);
    EXPECT_EQ(kopie.Sonderstatus, 0);
    EXPECT_EQ(kopie.Dichte, neu.Dichte);
    EXPECT_EQ(kopie.Status, neu.Status);
    EXPECT_FALSE(kopie.Teil);
    EXPECT_FALSE(kopie.System);
}

TEST(TaktInfo, SystemInForceIsFoundWalkingBack) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(3, MacheTaktart(1, 4));
    T_PS* takt3 = takt1->Nachfolger()->Nachfolger()->Nachfolger()->Nachfolger();
    // Four successors from bar 1's start reach bar 3's start here, which is asserted before it is
    // relied on.
    ASSERT_TRUE(takt3->IstTaktanfang());
    EXPECT_EQ(takt3->TaktInfo->Get_AktSystem(), nullptr);
    takt1->TaktInfo->System = std::make_unique<TNotenSystem>();
    // Get_AktSystem looks back for the nearest bar with its own System, so bar 3 finds bar 1's.
    EXPECT_EQ(takt3->TaktInfo->Get_AktSystem(), takt1->TaktInfo->System.get());
}

TEST(TaktInfo, CourtesyRoomAtTheEndOfTheSystemBefore) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(2, MacheTaktart(4, 4));
    TTaktInfo& erster = *takt1->TaktInfo;
    erster.TaktartAngezeigt = 1;
    EXPECT_EQ(erster.GetZeilenendPlatz_fallsZeilenwechsel(), 0) << "first bar";
    T_PS* takt2 = takt1;
    while (!takt2->Nachfolger()->IstTaktanfang()) takt2 = takt2->Nachfolger();
    TTaktInfo& zweiter = *takt2->Nachfolger()->TaktInfo;
    EXPECT_EQ(zweiter.GetZeilenendPlatz_fallsZeilenwechsel(), 0);
    zweiter.TaktartAngezeigt = 1;
    zweiter.GetTaktart().Text[2] = "x";
    // Bar 2 reserves nothing until it shows its metre; with Text[2] set, the expected room is 6.
    EXPECT_EQ(zweiter.GetZeilenendPlatz_fallsZeilenwechsel(), 3 + 2 + 1);
    // A key change (auxiliary part) adds its widest signature.
    zweiter.Teil = std::make_unique<TTeilInfo>(true);
    zweiter.Teil->SetMaxVorz(4);
    EXPECT_EQ(zweiter.GetZeilenendPlatz_fallsZeilenwechsel(), 3 + 2 + 4 + 1);
    // A real new part starts afresh: nothing at the end of the system before.
    zweiter.Teil->SetHilfsteil(false);
    EXPECT_EQ(zweiter.GetZeilenendPlatz_fallsZeilenwechsel(), 0);
}

TEST(TaktInfo, SettingAndRemovingPartsKeepsTheLinksCurrent) {
    TKomposition k;
    T_PS* takt1 = k.NeueTakteAnhaengen(4, MacheTaktart(1, 8));
    std::vector<T_PS*> takte;
    for (T_PS* s = takt1; s; s = s->Nachfolger()) takte.push_back(s);
    TTeilInfo a;
    a.Name = "A";
    k.SetzeTeil(takte[0], a, false);
    TTeilInfo b;
    b.Name = "B";
    b.Vorzeichen = -2;
    takte[1]->TaktInfo->Taktflag = 1;
    // The third argument true makes B an auxiliary part, and because takte[1] has Taktflag set,
    // B's TonartImmer becomes 1.
    k.SetzeTeil(takte[2], b, true);
    EXPECT_EQ(k.AnzTeile(), 2);
    // takte[3] points to takte[2]'s record as its part start and reads B, while takte[1] still
    // reads A.
    EXPECT_EQ(takte[3]->TaktInfo->Teilanfang, takte[2]->TaktInfo.get());
    EXPECT_EQ(takte[3]->TaktInfo->GetTeilInForce()->Name, "B");
    EXPECT_EQ(takte[1]->TaktInfo->GetTeilInForce()->Name, "A");
    EXPECT_TRUE(takte[2]->TaktInfo->Teil->isBehilfsteil());
    EXPECT_EQ(takte[2]->TaktInfo->Teil->TonartImmer, 1) << "bar before had Taktflag";

    // Removing B leaves one part and relinks takte[2] and takte[3] to A, with takte[2]'s part
    // start now takte[0].
    k.EntferneTeil(takte[2]);
    EXPECT_EQ(k.AnzTeile(), 1);
    EXPECT_EQ(takte[3]->TaktInfo->GetTeilInForce()->Name, "A");
    EXPECT_EQ(takte[2]->TaktInfo->Teilanfang, takte[0]->TaktInfo.get());
}
