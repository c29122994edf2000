// What a save and reload keeps, and what the reader puts right.
#include <gtest/gtest.h>

#include <functional>

#include "Hilfen.h"
#include "model/NotenSystem.h"

namespace {
// Steps along Nachfolger nr − 1 times from the first slice, so nr 1 (or anything below 2) gives
// the first slice and Platz(k, 3) steps twice. If the chain ends first, the result is null.
T_PS* Platz(TKomposition& k, int nr) {
    T_PS* s = k.GetErsterPlatz();
    for (int i = 1; i < nr && s; ++i) s = s->Nachfolger();
    return s;
}

// Bytes of the composition after `vorher` with one item's payload changed.
std::string Ersetze(std::string d, const std::string& alt, const std::string& neu) {
    // Only the first match is replaced. A pattern that is not found records a non-fatal failure
    // naming it, and the bytes come back unchanged, so that case then reads the unpatched file.
    const auto pos = d.find(alt);
    EXPECT_NE(pos, std::string::npos) << alt;
    if (pos != std::string::npos) d.replace(pos, alt.size(), neu);
    return d;
}
} // namespace

// One note carries a chord tone, two grace notes, a tie and a tremolo all at once. This checks
// that the reader gets each of them back alongside the others.
TEST(Rundreise, NotesChordsGraceNotesAndTiesSurvive) {
    auto k = Neu(2, 1);
    T_PS* s = k->GetErsterPlatz();
    TNote* note = SetzeNote(s, 1, 64, Ticks::Viertel);
    TNoteR ton;
    ton.SetTonhoehe(67);
    ASSERT_EQ(note->AppendAkkordton(ton), TAnfuegeErgebnis::Angefuegt);
    TNoteR vorschlag;
    vorschlag.SetTonhoehe(62);
    vorschlag.SetNotenwert(Ticks::Sechzehntel);
    ASSERT_EQ(note->AppendVerzierung(vorschlag), TAnfuegeErgebnis::Angefuegt);
    vorschlag.SetTonhoehe(63);
    ASSERT_EQ(note->AppendVerzierung(vorschlag), TAnfuegeErgebnis::Angefuegt);
    note->Haltebogen1 = 1;
    note->SetTremoloWert(3);
    // A second-voice note on slice 3 with pitch −1 checks that a negative pitch is read back as −1
    // and not clamped.
    SetzeNote(Platz(*k, 3), 2, 48, Ticks::Achtel)->Tonhoehe = -1;

    // All checks below run on g, the copy read back. k stays alive and is not compared here.
    auto g = Rundreise(*k);
    const TNote* n = g->GetErsterPlatz()->GetNote(1);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->Tonhoehe, 64);
    EXPECT_EQ(n->Notenwert, Ticks::Viertel);
    ASSERT_EQ(n->getAnzAkkordToene(), 1);
    EXPECT_EQ(n->GetAkkordton()->GetTonhoehe(), 67);
    EXPECT_EQ(n->AnzVerzierungsToene(), 2);
    EXPECT_EQ(n->GetVerzierung(2)->Tonhoehe, 63);
    EXPECT_EQ(n->Haltebogen1, 1);
    EXPECT_EQ(n->GetTremoloWert(), 3) << "a tremolo survives without hand-set beams";
    // The quarter note reaches past slice 2, so slice 2 holds a non-note place for voice 1. It
    // must point at the very note object read on slice 1 (pointer equality), so the reader relinks
    // continuations to their note.
    const TNotenPlatz* frag = Platz(*g, 2)->GetPlatz(1);
    ASSERT_TRUE(frag && !frag->IstNote());
    EXPECT_EQ(frag->GetNotenVerweis(), n);
    EXPECT_EQ(Platz(*g, 3)->GetNote(2)->Tonhoehe, -1);
}

// Balkenart 6 and flag 0x8 put bits above the low 16, so Balkenflags is compared as the whole
// 32-bit value. Work number 32000 lies close to the signed 16-bit maximum of 32767.
TEST(Rundreise, ValuesTheFormStoresIn16BitsOrOwnItems) {
    auto k = Neu(1, 1);
    T_PS* s = k->GetErsterPlatz();
    TNote* note = SetzeNote(s, 1, 60, Ticks::Achtel);
    note->SetBalkenart(6); // bits 16 and 17: beyond the 16-bit word
    note->SetBalkenflag(0x8, true);
    k->SetWerknummer(32000);
    const uint32_t balken = note->Balkenflags;
    const std::string d = Bytes(*k);
    // Each open score gets a work number of its own (see the symbol file test), so the read copy
    // can only be expected to keep 32000 once k is gone. The reset must come before Lies.
    k.reset(); // its identity is free again
    auto g = Lies(d);
    EXPECT_EQ(g->GetErsterPlatz()->GetNote(1)->Balkenflags, balken);
    EXPECT_EQ(g->GetWerknummer(), 32000);
}

// 40000 bars of 1/8 each put the slice count and bar count above 32767. The saved bar count is
// capped at 32767, written as 'a' followed by 0x7F 0xFF. The cursor on the last slice must still
// come back on the last slice.
TEST(Rundreise, CursorAndBarCountOfScoresBeyond32767Slices) {
    TKomposition k;
    T_PS* letzter = k.NeueTakteAnhaengen(40000, MacheTaktart(1, 8));
    (void)letzter;
    // The first bar gets a part, the part index is refreshed, and then every bar is pointed at the
    // first bar as its part start. The whole score thus forms one part.
    k.GetErsterPlatz()->TaktInfo->Teil = std::make_unique<TTeilInfo>();
    k.TeilindexAktualisieren();
    for (T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger())
        if (s->TaktInfo) s->TaktInfo->Teilanfang = k.GetErsterPlatz()->TaktInfo.get();
    // Moves the cursor to the last slice, whose position lies beyond the 16-bit range, so the
    // check after reading shows the cursor is kept anyway.
    k.SetAktPlatz(k.GetLetzterPlatz());
    const std::string d = Bytes(k);
    EXPECT_NE(d.find(std::string("a\x7F\xFF", 3)), std::string::npos) << "bar count saturated";
    auto g = Lies(d);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetAktPlatz(), g->GetLetzterPlatz());
    EXPECT_EQ(g->Taktzaehler, 32767);
}

// With one bar of eight slices and two bars in all, slice 9 starts the second bar, as the
// assertion confirms. Only that bar gets OptionF and an indent.
TEST(Rundreise, FreeLengthBarAfterAnOrdinaryOne) {
    auto k = Neu(1, 2);
    T_PS* zweiter = Platz(*k, 9);
    ASSERT_TRUE(zweiter->IstTaktanfang());
    zweiter->TaktInfo->GetTaktart().OptionF = 1;
    zweiter->TaktInfo->Einzug = 12;
    auto g = Rundreise(*k);
    const TTaktInfo& takt = *Platz(*g, 9)->TaktInfo;
    EXPECT_EQ(takt.GetTaktart().OptionF, 1);
    EXPECT_EQ(takt.Einzug, 12);
    // The first bar must keep OptionF 0, so the option of the later bar is not carried back onto
    // the ordinary bar before it.
    EXPECT_EQ(Platz(*g, 1)->TaktInfo->GetTaktart().OptionF, 0);
}

// The option must not change the note in memory: Flags is compared on the original note after
// saving. The copy read back still shows the accidental as set by hand.
TEST(Rundreise, SavingWithTheAccidentalOptionLeavesTheNotesAlone) {
    auto k = Neu(1, 1);
    TNote* note = SetzeNote(k->GetErsterPlatz(), 1, 61, Ticks::Achtel);
    note->Vorzeichen = 3;
    const uint32_t vorher = note->Flags;
    auto g = Rundreise(*k, {.VorzeichenBehalten = true});
    EXPECT_EQ(note->Flags, vorher);
    const TNote* gelesen = g->GetErsterPlatz()->GetNote(1);
    EXPECT_EQ(gelesen->Vorzeichen, 3);
    EXPECT_TRUE(gelesen->IstVorgabe(Vorgabe::VorzeichenGesetzt));
}

// All flags are cleared to false, so a reader that falls back to a true default for any of them
// fails. 70000 exceeds 65535, and the font name has a non-ASCII letter.
TEST(Rundreise, LayoutFlagsKeepTheirClearedState) {
    auto k = Neu(1, 1);
    TNotenlayout& l = k->GetHauptlayout();
    l.Instrumentnamen = l.TitelAufAllenSeiten = l.TaktnummerZeilenanfang = false;
    l.AkkordeOben = false;
    l.Zusatzwert_GeschweiftAuf = 70000;
    l.Schriftart[SchriftAkkorde] = "Arial Ünicode";
    // Adds one layout group besides the main layout. After reading, GetAnzLayouts must report
    // exactly 1, with its name kept.
    k->NeueLayoutgruppe();
    k->GetLayoutgruppe(1)->Name = "Gruppe";
    auto g = Rundreise(*k);
    const TNotenlayout& gl = g->GetHauptlayout();
    EXPECT_FALSE(gl.Instrumentnamen);
    EXPECT_FALSE(gl.TitelAufAllenSeiten);
    EXPECT_FALSE(gl.TaktnummerZeilenanfang);
    EXPECT_FALSE(gl.AkkordeOben);
    EXPECT_EQ(gl.Zusatzwert_GeschweiftAuf, 70000);
    EXPECT_EQ(gl.Schriftart[SchriftAkkorde], "Arial Ünicode");
    ASSERT_EQ(g->GetAnzLayouts(), 1);
    EXPECT_EQ(g->GetLayoutgruppe(1)->Name, "Gruppe");
}

// Empty text lists (TextlisteJ, Komponist) must come back empty. Voice 2 gets a transposition
// triple, a note mapping with row 10 set, and a bank. The first bar's system gets extra data, a
// per-line value and a special shift.
TEST(Rundreise, TextsVoicesAndSystemsSurvive) {
    auto k = Neu(2, 1);
    k->Titel = {"Fuge", "in g"};
    k->TextlisteJ = {};
    k->Komponist = {};
    k->ZumWerk = {"BWV 578"};
    TStimmInfo& v2 = *k->GetStimmInfo(2);
    v2.Transposition = {-12, 2, 5};
    v2.Tonzuordnung = std::make_unique<TTonzuordnung>();
    v2.Tonzuordnung->Zeile(10).MidiTon = 38;
    v2.Bank = 5;
    TNotenSystem& system = *k->GetErsterPlatz()->TaktInfo->System;
    system.SchreibeZusatzDaten(3, 20, 4, 2);
    system.SchreibeZusatzDatenFuerZeile(3, 2, 0, 0);
    system.SetSonderverschiebung(2, 1, -15);
    auto g = Rundreise(*k);
    EXPECT_EQ(g->Titel, k->Titel);
    EXPECT_TRUE(g->Komponist.empty());
    EXPECT_EQ(g->ZumWerk, k->ZumWerk);
    const TStimmInfo& gv = *g->GetStimmInfo(2);
    EXPECT_EQ(gv.Transposition, v2.Transposition);
    ASSERT_TRUE(gv.Tonzuordnung);
    EXPECT_EQ(gv.Tonzuordnung->Zeile(10).MidiTon, 38);
    EXPECT_EQ(gv.Bank, 5);
    const TNotenSystem& gs = *g->GetErsterPlatz()->TaktInfo->System;
    // The read system must have as many blocks as the original and the values written above,
    // including the special-shift entry found by (2, 1).
    EXPECT_EQ(gs.GetAnzBloecke(), system.GetAnzBloecke());
    EXPECT_EQ(gs.GetTaktzahlvonSystem(3), 4);
    EXPECT_EQ(gs.LeseVisible(3, 2), 0);
    ASSERT_TRUE(gs.Sonderinfos);
    ASSERT_TRUE(gs.Sonderinfos->Finde(2, 1));
    EXPECT_EQ(gs.Sonderinfos->Finde(2, 1)->Verschiebung, -15);
}

// The score is saved once. Each case then patches one stored value to something out of range,
// reads the patched bytes, and checks that the reader puts a usable value in its place.
TEST(Rundreise, TheReaderPutsDamagedValuesRight) {
    auto k = Neu(2, 1);
    // The values set here make their exact byte patterns appear in d for Ersetze to find: voice 2,
    // channel 9, output 3, key signature 3, and note size −160 (stored as 0x80 0xA0). The patched
    // note size −1000 becomes 0x83 0xE8, since 1000 = 3·256 + 232 and the sign adds 128 to the
    // high byte.
    k->SetAktStimmeRoh(2);
    TStimmInfo& v = *k->GetStimmInfo(1);
    v.MidiKanal = 9;
    v.Ausgang = 3;
    k->GetErsterPlatz()->TaktInfo->Teil->Vorzeichen = 3;
    k->GetHauptlayout().Notengroesse = -160;
    const std::string d = Bytes(*k);
    struct Fall {
        std::string alt, neu;
        std::function<void(TKomposition&)> pruefe;
    };
    const std::vector<Fall> faelle{
        {"s\x02l", "s\x09l", [](TKomposition& g) { EXPECT_EQ(g.GetAktStimme(), 1); }},
        {std::string("m\x09z", 3), std::string("m\x1Fz", 3),
         [](TKomposition& g) { EXPECT_EQ(g.GetStimmInfo(1)->MidiKanal, 1); }},
        {std::string("0\x03", 2), std::string("0\x30", 2),
         [](TKomposition& g) { EXPECT_EQ(g.GetStimmInfo(1)->Ausgang, 0); }},
        {std::string("a\x03" "b", 3), std::string("a\x0C" "b", 3),
         [](TKomposition& g) {
             // Twelve accidentals are read as seven, both in the part info and in the count the
             // bar reports.
             EXPECT_EQ(g.GetErsterPlatz()->TaktInfo->Teil->Vorzeichen, 7);
             EXPECT_EQ(g.GetErsterPlatz()->TaktInfo->GetAnzVorzeichenReal(), 7);
         }},
        {std::string("g\x80\xA0", 3), std::string("g\x83\xE8", 3), // note size -1000
         [](TKomposition& g) { EXPECT_EQ(g.GetHauptlayout().Notengroesse, -150); }},
        {std::string("i\x01\x02j", 4), std::string("i\x01\x09j", 4), // track 9 on staff 2
         [](TKomposition& g) {
             // Track 9 does not exist on staff 2, so the system must not end up with such a track.
             EXPECT_FALSE(g.GetErsterPlatz()->TaktInfo->System->SpurExistiert(9));
         }},
    };
    // Every case patches a fresh copy of the same bytes, so the cases cannot affect one another.
    // ASSERT stops the whole test at the first case that fails to read.
    for (const Fall& f : faelle) {
        auto g = Lies(Ersetze(d, f.alt, f.neu));
        ASSERT_TRUE(g) << f.alt;
        f.pruefe(*g);
    }
}
