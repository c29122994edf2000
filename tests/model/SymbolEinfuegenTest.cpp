// Appending symbols to slices and inserting them at the cursor.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "NavigationTestHilfen.h"
#include "model/Konsistenz.h"
#include "model/NeueKomposition.h"
#include "model/Note.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"
#include "model/SymbolPosition.h"

using namespace navtest;

namespace {

// A score of n voices, one staff each, with bars of 4/4 in eighth slices.
std::unique_ptr<TKomposition> Testpartitur(int stimmen, int takte) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(stimmen);
    vorgabe.Takte = takte;
    return ErzeugeNeueKomposition(vorgabe);
}

T_PS* Nach(T_PS* s, int n) {
    // The walk stops at the end of the slice list, so too many steps give nullptr.
    for (int i = 0; i < n && s; ++i) s = s->Nachfolger();
    return s;
}

// First slice of bar `takt` (1-based) of a score of 8 slices per bar.
T_PS* Takt(TKomposition& k, int takt) {
    // Example: bar 3 is reached 16 steps after the first slice.
    return Nach(k.GetErsterPlatz(), 8 * (takt - 1));
}

void ErwarteKonsistent(const TKomposition& k) {
    auto fehler = PruefeKonsistenz(k);
    // gtest builds the streamed message only on failure, so *fehler is read only when an error is
    // present.
    EXPECT_FALSE(fehler.has_value()) << *fehler;
}

int AnzSymboleIn(const TKomposition& k) {
    int anzahl = 0;
    for (const T_PS* s = k.GetErsterPlatz(); s; s = s->Nachfolger()) {
        anzahl += AnzSymbole(s->Symbole.get());
        // Local lists are counted for voices 1..Stimmzahl; the LokaleSymbole check in the loop
        // condition makes slices without local lists add nothing.
        for (int v = 1; s->LokaleSymbole && v <= Stimmzahl; ++v) anzahl += AnzSymbole(s->LokaleSymbole->GetListe(v));
    }
    return anzahl;
}

} // namespace

TEST(SymbolAnhaengen, GlobalOderJeStimme) {
    T_PS s;
    // Voice -1 puts the symbol into the slice's global list.
    TSymbolListe* global = SymbolAnhaengen(&s, 28, -1, 0);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(s.Symbole.get(), global);
    EXPECT_EQ(global->Stimme, -1);
    // Voice 0 also lands in the global list, as its second entry.
    TSymbolListe* zweites = SymbolAnhaengen(&s, 7, 0, 0);
    EXPECT_EQ(GetSymbol(s.Symbole.get(), 2), zweites);
    EXPECT_FALSE(s.LokaleSymbole);

    // A positive voice creates the local lists and stores the last argument as Temporaer.
    TSymbolListe* lokal = SymbolAnhaengen(&s, 23, 3, 5);
    ASSERT_TRUE(s.LokaleSymbole);
    EXPECT_EQ(s.LokaleSymbole->GetListe(3), lokal);
    EXPECT_EQ(lokal->Stimme, 3);
    EXPECT_EQ(lokal->Temporaer, 5);
    EXPECT_EQ(lokal->Typ, 1);

    // Voice 5 and a null slice are both refused with nullptr.
    EXPECT_EQ(SymbolAnhaengen(&s, 7, 5, 0), nullptr);
    EXPECT_EQ(SymbolAnhaengen(nullptr, 7, 1, 0), nullptr);
}

TEST(SymbolEinfuegen, KopiereSliceNimmtDieSymboleMit) {
    auto k = Testpartitur(1, 1);
    T_PS* s = k->GetErsterPlatz();
    SymbolAnhaengen(s, 28, -1, 0)->Daten = std::make_unique<TSymboldata>("Adagio");
    SymbolAnhaengen(s, 8, 1, 0);
    // The copy must own new symbol lists that hold the same text and local kind.
    auto kopie = k->KopiereSlice(*s, false);
    ASSERT_TRUE(kopie->Symbole);
    EXPECT_NE(kopie->Symbole.get(), s->Symbole.get());
    EXPECT_EQ(GetSymbolText(*kopie->Symbole), "Adagio");
    ASSERT_TRUE(kopie->LokaleSymbole);
    EXPECT_EQ(kopie->LokaleSymbole->GetListe(1)->Art, 8);
    auto ohne = k->KopiereSlice(*Nach(s, 1), false);
    EXPECT_FALSE(ohne->Symbole);
    EXPECT_FALSE(ohne->LokaleSymbole);
}

TEST(SymbolEinfuegen, OhneSliceGeschiehtNichts) {
    TKomposition k;
    // A default-constructed score has no slice at the cursor.
    EXPECT_EQ(SymbolEinfuegen(k, 7), nullptr);
}

// Bar-line, jump and target signs: where each goes from a cursor position
// (bar, slice in the bar); bar 0 means nothing is inserted.
TEST(SymbolEinfuegen, TaktbezogeneArtenVerankert) {
    struct TFall {
        // The kind, the cursor's bar and slice, and the bar and slice expected to receive the
        // symbol.
        int Art, Takt, Slice, ZielTakt, ZielSlice;
    };
    const std::vector<TFall> faelle = {
        {42, 2, 0, 1, 0},  {59, 2, 0, 1, 0}, {60, 3, 0, 2, 0}, {147, 2, 0, 1, 0}, // on a bar start: previous bar
        {42, 2, 3, 2, 0},  {147, 3, 7, 3, 0},                                     // inside: this bar
        {42, 1, 0, 0, 0},  {59, 1, 0, 0, 0}, {60, 1, 0, 0, 0}, {147, 1, 0, 0, 0}, // first bar: none before it
        {41, 2, 3, 2, 0},  {41, 1, 7, 2, 0}, {41, 3, 7, 3, 0}, // last slice of a bar: the next (if any)
        {30, 1, 2, 1, 7},  {32, 2, 0, 2, 7}, {34, 2, 7, 2, 7}, {36, 1, 0, 1, 7}, {58, 3, 4, 3, 7},
        {31, 2, 5, 2, 0},  {33, 1, 7, 1, 0}, {35, 3, 1, 3, 0},
    };
    for (const TFall& f : faelle) {
        // Each case gets a fresh three-bar score, so no insertion affects another case.
        auto k = Testpartitur(1, 3);
        k->SetAktPlatz(Nach(Takt(*k, f.Takt), f.Slice));
        TSymbolListe* s = SymbolEinfuegen(*k, static_cast<uint8_t>(f.Art));
        const auto fall = ::testing::Message() << "kind " << f.Art << " at " << f.Takt << "/" << f.Slice;
        // Example: kind 42 at bar 1, slice 0 has no earlier bar, so nothing may be inserted
        // anywhere.
        if (f.ZielTakt == 0) {
            EXPECT_EQ(s, nullptr) << fall;
            EXPECT_EQ(AnzSymboleIn(*k), 0) << fall;
            continue;
        }
        T_PS* ziel = Nach(Takt(*k, f.ZielTakt), f.ZielSlice);
        ASSERT_NE(s, nullptr) << fall;
        EXPECT_EQ(FindeArt(ziel->Symbole.get(), static_cast<uint8_t>(f.Art)), s) << fall;
        // All of these kinds are stored as global, for every voice.
        EXPECT_EQ(s->Stimme, -1) << fall;
    }
}

TEST(SymbolEinfuegen, CrescendoUeberMarkierteDreiViertel) {
    auto k = Testpartitur(1, 2);
    T_PS* a = Takt(*k, 1);
    // Four quarter notes, pitches 60 to 63, fill bar 1 of voice 1.
    for (int i = 0; i < 4; ++i) LegeNote(Bei(a, i * Ticks::Viertel), 1, 60 + i, Ticks::Viertel);
    k->SetAktPlatz(a);
    // The mark on the third quarter covers that whole note.
    k->SetMarkierung(Bei(a, 2 * Ticks::Viertel), 1);
    TSymbolListe* s = SymbolEinfuegen(*k, Symbolart::Crescendo);
    ASSERT_NE(s, nullptr);
    // The span runs from the cursor to the end of the marked third quarter, which the test name
    // puts at three quarters.
    EXPECT_EQ(s->Laenge, 10080);
    // Crescendo starts with Wert 2 and decrescendo with -2, as in the next test.
    EXPECT_EQ(s->Wert, 2);
    EXPECT_EQ(s->Stimme, 1);
    EXPECT_EQ(a->LokaleSymbole->GetListe(1), s);
    ErwarteKonsistent(*k);
}

TEST(SymbolEinfuegen, GabelOhneSpanneBisZumNaechstenEintrag) {
    auto k = Testpartitur(1, 1);
    T_PS* a = k->GetErsterPlatz();
    LegeNote(a, 1, 60, Ticks::Halbe);
    LegeNote(Bei(a, Ticks::Halbe), 1, 62, Ticks::Halbe);
    k->SetAktPlatz(a);
    TSymbolListe* s = SymbolEinfuegen(*k, Symbolart::Decrescendo);
    ASSERT_NE(s, nullptr);
    // Without a mark the hairpin reaches from the cursor to the next note entry: one half note.
    EXPECT_EQ(s->Laenge, Ticks::Halbe);
    EXPECT_EQ(s->Wert, -2);
    // From inside the note: the rest of it.
    k->SetAktPlatz(Bei(a, Ticks::Viertel));
    EXPECT_EQ(SymbolEinfuegen(*k, Symbolart::Crescendo)->Laenge, Ticks::Viertel);
    // At the last note there is no next entry to reach to.
    k->SetAktPlatz(Bei(a, Ticks::Halbe));
    EXPECT_EQ(SymbolEinfuegen(*k, Symbolart::Crescendo), nullptr);
    // The two hairpins inserted above; the refused third adds nothing.
    EXPECT_EQ(AnzSymboleIn(*k), 2);
    ErwarteKonsistent(*k);
}

TEST(SymbolEinfuegen, AtemzeichenUndZaesurMachenRaumHinterDerNote) {
    struct TFall {
        // The kind, the space already set behind the first note, and the space expected
        // afterwards.
        int Art, VorherRaum, Raum;
    };
    // The space is raised to at least 10 for kind 55 and 24 for kind 56, never lowered: 30 stays
    // 30, and 12 becomes 24.
    for (const TFall& f : std::vector<TFall>{{55, 0, 10}, {56, 0, 24}, {55, 30, 30}, {56, 12, 24}}) {
        auto k = Testpartitur(1, 1);
        T_PS* a = k->GetErsterPlatz();
        TNote* erste = LegeNote(a, 1, 60, Ticks::Viertel);
        LegeNote(Bei(a, Ticks::Viertel), 1, 62, Ticks::Viertel);
        if (f.VorherRaum) erste->SetHinterplatz(f.VorherRaum);
        // The cursor is on the second note, so the symbol belongs to the first.
        k->SetAktPlatz(Bei(a, Ticks::Viertel));
        TSymbolListe* s = SymbolEinfuegen(*k, static_cast<uint8_t>(f.Art));
        ASSERT_NE(s, nullptr) << f.Art;
        ASSERT_TRUE(a->LokaleSymbole) << f.Art;
        EXPECT_EQ(a->LokaleSymbole->GetListe(1), s) << f.Art; // at the note before the cursor
        EXPECT_EQ(erste->GetHinterplatz(), f.Raum) << f.Art;
    }
    // At the first slice no entry lies before the cursor: nothing happens.
    auto k = Testpartitur(1, 1);
    LegeNote(k->GetErsterPlatz(), 1, 60, Ticks::Viertel);
    k->SetAktPlatz(k->GetErsterPlatz());
    EXPECT_EQ(SymbolEinfuegen(*k, Symbolart::Atemzeichen), nullptr);
    EXPECT_EQ(AnzSymboleIn(*k), 0);
}

TEST(SymbolEinfuegen, CrescDecrescNurAufLangenNoten) {
    // An eighth note is too short; a quarter or a half is long enough.
    for (auto [wert, erlaubt] : {std::pair{Ticks::Achtel, false}, std::pair{Ticks::Viertel, true},
                                 std::pair{Ticks::Halbe, true}}) {
        auto k = Testpartitur(1, 1);
        LegeNote(k->GetErsterPlatz(), 1, 60, wert);
        k->SetAktPlatz(k->GetErsterPlatz());
        EXPECT_EQ(SymbolEinfuegen(*k, Symbolart::CrescDecresc) != nullptr, erlaubt) << wert;
    }
    auto leer = Testpartitur(1, 1);
    // Without a note at the cursor nothing is inserted.
    EXPECT_EQ(SymbolEinfuegen(*leer, Symbolart::CrescDecresc), nullptr);
}

TEST(SymbolEinfuegen, BeschrifteterTextNichtDoppelt) {
    auto k = Testpartitur(1, 1);
    T_PS* a = k->GetErsterPlatz();
    k->SetAktPlatz(a);
    TSymbolListe* erster = SymbolEinfuegen(*k, Symbolart::BeschrifteterText);
    ASSERT_NE(erster, nullptr);
    ASSERT_NE(SymbolEinfuegen(*k, Symbolart::BeschrifteterText), nullptr); // the first has no text yet
    erster->Daten = std::make_unique<TSymboldata>("dolce");
    // Once the first text is filled in, an equal second one is refused; the two empty ones remain.
    EXPECT_EQ(SymbolEinfuegen(*k, Symbolart::BeschrifteterText), nullptr);
    EXPECT_EQ(AnzSymbole(a->LokaleSymbole->GetListe(1)), 2);
}

TEST(SymbolEinfuegen, VoltaMitDoppelstrich) {
    struct TFall {
        // The cursor position, the bar of the mark (0 for none), and the expected start bar,
        // length and double-bar bar (0 for none).
        int CursorTakt, CursorSlice, MarkTakt, AnfangTakt, Laenge, DoppelstrichTakt;
    };
    const std::vector<TFall> faelle = {
        {1, 3, 2, 1, 2 * Ticks::Ganze, 2}, // double bar at the start of the volta's last bar
        {1, 7, 2, 2, Ticks::Ganze, 2},     // from the last slice of a bar: the next bar
        {2, 2, 4, 2, 3 * Ticks::Ganze, 0}, // reaching the last bar: no double bar
        {3, 1, 0, 3, Ticks::Ganze, 3},     // no mark: the cursor's bar
    };
    for (const TFall& f : faelle) {
        auto k = Testpartitur(1, 4);
        k->SetAktPlatz(Nach(Takt(*k, f.CursorTakt), f.CursorSlice));
        // The mark goes on slice 2 of the mark bar, in voice 1.
        if (f.MarkTakt) k->SetMarkierung(Nach(Takt(*k, f.MarkTakt), 2), 1);
        TSymbolListe* s = SymbolEinfuegen(*k, Symbolart::Haus);
        const auto fall = ::testing::Message() << "cursor " << f.CursorTakt << "/" << f.CursorSlice;
        ASSERT_NE(s, nullptr) << fall;
        T_PS* anfang = Takt(*k, f.AnfangTakt);
        EXPECT_EQ(FindeArt(anfang->Symbole.get(), Symbolart::Haus), s) << fall;
        EXPECT_EQ(s->Laenge, f.Laenge) << fall;
        // The insertion moves the cursor to the first slice of the volta.
        EXPECT_EQ(k->GetAktPlatz(), anfang) << fall;
        int doppelstriche = 0;
        // Exactly one double bar, or none, must appear across all four bars.
        for (int t = 1; t <= 4; ++t)
            if (FindeArt(Takt(*k, t)->Symbole.get(), Symbolart::Doppelstrich)) {
                ++doppelstriche;
                EXPECT_EQ(t, f.DoppelstrichTakt) << fall;
            }
        EXPECT_EQ(doppelstriche, f.DoppelstrichTakt ? 1 : 0) << fall;
        ErwarteKonsistent(*k);
    }
}

TEST(SymbolEinfuegen, DalSegnoBringtSeinenText) {
    auto k = Testpartitur(1, 1);
    k->SetAktPlatz(Nach(k->GetErsterPlatz(), 2));
    // From slice 2 of a one-bar score, the sign is expected on the bar's last slice, slice 7.
    TSymbolListe* s = SymbolEinfuegen(*k, Symbolart::DalSegno1);
    ASSERT_NE(s, nullptr);
    T_PS* ende = Nach(k->GetErsterPlatz(), 7);
    // A global "D.S." text is added to the same slice, shifted by -30 on both axes.
    const TSymbolListe* text = FindeArt(ende->Symbole.get(), Symbolart::Text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(GetSymbolText(*text), "D.S.");
    EXPECT_EQ(text->ManuellX, -30);
    EXPECT_EQ(text->ManuellY, -30);
    EXPECT_EQ(text->Stimme, -1);
    EXPECT_EQ(FindeArt(ende->Symbole.get(), Symbolart::DalSegno1), s);
}

TEST(SymbolEinfuegen, GlobaleUndLokaleArtenMitSpanne) {
    auto k = Testpartitur(2, 2);
    T_PS* a = k->GetErsterPlatz();
    k->SetAktPlatz(a);
    k->SetAktStimme(1);
    // A global kind: once, for all voices, whatever line the mark is on.
    k->SetMarkierung(Nach(a, 3), 2);
    TSymbolListe* rit = SymbolEinfuegen(*k, Symbolart::Rit);
    ASSERT_NE(rit, nullptr);
    EXPECT_EQ(rit->Stimme, -1);
    // The span counts the slices from the cursor through the mark inclusive: four eighths.
    EXPECT_EQ(rit->Laenge, 4 * Ticks::Achtel);
    EXPECT_EQ(AnzSymbole(a->Symbole.get()), 1);
    EXPECT_FALSE(a->LokaleSymbole);
    // A local kind marked onto the second line: every voice of both lines.
    TSymbolListe* f = SymbolEinfuegen(*k, 11);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(a->LokaleSymbole->GetListe(1), f);
    ASSERT_NE(a->LokaleSymbole->GetListe(2), nullptr);
    EXPECT_EQ(a->LokaleSymbole->GetListe(2)->Laenge, 4 * Ticks::Achtel);
    // Marked on the current line: the current voice alone.
    k->SetMarkierung(Nach(a, 3), 1);
    SymbolEinfuegen(*k, 12);
    // Voice 1 now holds kinds 11 and 12; voice 2 holds only kind 11.
    EXPECT_EQ(AnzSymbole(a->LokaleSymbole->GetListe(1)), 2);
    EXPECT_EQ(AnzSymbole(a->LokaleSymbole->GetListe(2)), 1);
}

TEST(SymbolEinfuegen, PlatzierungAufGeteilterZeile) {
    TNeueKompositionsVorgabe vorgabe = StandardVorgabe(2);
    // The second voice shares a line with the first.
    vorgabe.Stimmen[1].PolyphonMitVoriger = true;
    auto k = ErzeugeNeueKomposition(vorgabe);
    T_PS* a = k->GetErsterPlatz();
    for (int v : {1, 2}) {
        k->SetAktPlatz(a);
        ASSERT_TRUE(k->SetAktStimme(v));
        TSymbolListe* s = SymbolEinfuegen(*k, 9);
        ASSERT_NE(s, nullptr);
        // On a shared line Platzierung takes the voice number, 1 or 2; a voice alone on its line
        // gets 0.
        EXPECT_EQ(s->Platzierung, v);
    }
    auto einzeln = Testpartitur(1, 1);
    EXPECT_EQ(SymbolEinfuegen(*einzeln, 9)->Platzierung, 0);
}

TEST(SymbolEinfuegen, LinieOhneSpanne) {
    auto k = Testpartitur(1, 1);
    TSymbolListe* s = SymbolEinfuegen(*k, Symbolart::Linie);
    ASSERT_NE(s, nullptr);
    // Without a mark the line gets Wert 6; with a mark it gets 0.
    EXPECT_EQ(s->Wert, 6);
    k->SetMarkierung(Nach(k->GetErsterPlatz(), 1), 1);
    EXPECT_EQ(SymbolEinfuegen(*k, Symbolart::Linie)->Wert, 0);
}

TEST(SymbolEinfuegen, WiederholungUndDoppelstrich) {
    auto k = Testpartitur(1, 3);
    T_PS* takt2 = Takt(*k, 2);
    TSymbolListe* doppel = SymbolAnhaengen(takt2, Symbolart::Doppelstrich, -1, 0);
    k->SetAktPlatz(Takt(*k, 3));
    // From the first slice of bar 3, the repeat close goes back to bar 2 and is linked both ways
    // to the double bar there.
    TSymbolListe* schluss = SymbolEinfuegen(*k, Symbolart::WiederholungZu);
    ASSERT_NE(schluss, nullptr);
    EXPECT_TRUE(schluss->GetTempLinks().Enthaelt(doppel));
    EXPECT_TRUE(doppel->GetTempLinks().Enthaelt(schluss));
    // The repeat close draws that line now; a further double bar is refused.
    k->SetAktPlatz(Nach(takt2, 3));
    EXPECT_EQ(SymbolEinfuegen(*k, Symbolart::Doppelstrich), nullptr);
    // The double bar and the repeat close, and nothing more.
    EXPECT_EQ(AnzSymbole(takt2->Symbole.get()), 2);
}

TEST(SymbolEinfuegen, UmgebungWirdGefragt) {
    auto k = Testpartitur(1, 2);
    T_PS* a = k->GetErsterPlatz();
    std::vector<std::tuple<T_PS*, int, int>> sicherungen;
    std::vector<std::pair<int, int>> realisiert;
    std::vector<std::tuple<T_PS*, T_PS*, int>> boegen;
    TSymbolUmgebung u;
    // Each callback records its arguments, so the test can check which calls the insertion makes.
    u.SichereBereich = [&](T_PS* t, int zeile, int takte) { sicherungen.emplace_back(t, zeile, takte); };
    u.VerzierungRealisieren = [&](TSymbolListe& s, int index) { realisiert.emplace_back(s.Art, index); };
    u.BogenAnNotenSetzen = [&](T_PS* von, T_PS* bis, int v) { boegen.emplace_back(von, bis, v); };

    k->SetAktPlatz(Nach(a, 2));
    SymbolEinfuegen(*k, 70, u);
    SymbolEinfuegen(*k, Symbolart::Triller, u);
    SymbolEinfuegen(*k, Symbolart::Rit, u); // global: no range snapshot
    EXPECT_EQ(sicherungen, (std::vector<std::tuple<T_PS*, int, int>>{{a, 1, 3}, {a, 1, 3}}));
    // Kind 70 is realised with index 9 and the trill, kind 48, with 43, matching the index table.
    EXPECT_EQ(realisiert, (std::vector<std::pair<int, int>>{{70, 9}, {48, 43}}));
    EXPECT_TRUE(boegen.empty());

    k->SetMarkierung(Nach(a, 5), 1);
    SymbolEinfuegen(*k, Symbolart::Bogen, u);
    // The slur callback gets the cursor slice, the marked slice and voice 1.
    EXPECT_EQ(boegen, (std::vector<std::tuple<T_PS*, T_PS*, int>>{{Nach(a, 2), Nach(a, 5), 1}}));
}
