// Range undo: snapshots of whole bars before an edit, the composition's
// stack of them, and putting the top one back exactly.
#include <gtest/gtest.h>

#include <functional>

#include "Hilfen.h"
#include "files/Rueckgaengig.h"
#include "files/RueckgaengigBefehl.h"
#include "files/Rueckgaengigstapel.h"
#include "files/Slicelauf.h"
#include "model/Konsistenz.h"
#include "model/Navigation.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"

namespace {
// Where two score files first differ, for a readable failure.
std::string Abweichung(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size()) return "gleich";
    auto stueck = [&](const std::string& s) { return s.substr(i > 8 ? i - 8 : 0, 24); };
    return "ab Byte " + std::to_string(i) + ": [" + stueck(a) + "] statt [" + stueck(b) + "]";
}

// A two-voice score of four bars with a chord tied across the first bar
// line and a voice-2 line of quarters.
std::unique_ptr<TKomposition> Beispiel() {
    auto k = Neu(2, 4);
    TNote* akkord = SetzeNote(Nach(Takt(*k, 1), 4), 1, 64, Ticks::Halbe);
    TNoteR ton;
    ton.SetTonhoehe(67);
    EXPECT_EQ(akkord->AppendAkkordton(ton), TAnfuegeErgebnis::Angefuegt);
    akkord->Haltebogen1 = 1;
    SetzeNote(Takt(*k, 2), 1, 64, Ticks::Viertel);
    for (int takt = 1; takt <= 3; ++takt)
        for (int viertel = 0; viertel < 4; ++viertel)
            SetzeNote(Nach(Takt(*k, takt), 2 * viertel), 2, 48 + viertel, Ticks::Viertel);
    return k;
}

// A sixteenth note on a split-off slice: the slice of the voice is split in two.
void SechzehntelEinfuegen(T_PS* s, int stimme) {
    if (s->Data) s->Data->LoeschePlatz(stimme);
    T_PS* zweite = Vorruecken(s, Ticks::Sechzehntel);
    SetzeNote(s, stimme, 72, Ticks::Sechzehntel);
    SetzeNote(zweite, stimme, 74, Ticks::Sechzehntel);
}
} // namespace

TEST(Rueckgaengig, JedesUndoStelltDenStandVorDerAenderungWiederHer) {
    auto k = Beispiel();
    std::vector<std::string> vorher;
    auto aendere = [&](T_PS* cursor, int zusatzTakte, const std::function<void()>& aenderung) {
        k->SetAktPlatz(cursor);
        vorher.push_back(Bytes(*k));
        SichereBereich(*k, true, zusatzTakte);
        aenderung();
        ErwarteKonsistent(*k);
        EXPECT_NE(Bytes(*k), vorher.back());
    };
    // Splits slices under both voices (the voice-2 quarter gets a fragment).
    aendere(Nach(Takt(*k, 2), 2), 0, [&] { SechzehntelEinfuegen(Nach(Takt(*k, 2), 2), 1); });
    // Splits again at the cursor, which now stands on the split-off slice.
    aendere(Nach(Takt(*k, 2), 3), 0, [&] { SechzehntelEinfuegen(Nach(Takt(*k, 2), 4), 1); });
    // Removes the tied chord and its fragments from the first bar.
    aendere(Takt(*k, 1), 0, [&] {
        for (T_PS* s = Nach(Takt(*k, 1), 4); s != Takt(*k, 2); s = s->Nachfolger())
            s->Data->LoeschePlatz(1);
    });
    // Adds a bar inside the range and a 3/4 bar change.
    aendere(Takt(*k, 3), 1, [&] {
        k->NeuerTakt(GetTaktende(Takt(*k, 3)), MacheTaktart(3, 4));
        SetzeNote(Takt(*k, 4), 2, 50, Ticks::Halbe);
    });
    // A voice without any note in the range gets one.
    aendere(Takt(*k, 4), 0, [&] { SetzeNote(Nach(Takt(*k, 4), 1), 1, 60, Ticks::Achtel); });

    while (!vorher.empty()) {
        EXPECT_EQ(MacheRueckgaengig(*k), Rueckgaengigergebnis::Bereich);
        ErwarteKonsistent(*k);
        EXPECT_EQ(Abweichung(Bytes(*k), vorher.back()), "gleich") << "undo " << vorher.size();
        vorher.pop_back();
    }
    EXPECT_EQ(MacheRueckgaengig(*k), Rueckgaengigergebnis::NichtsRueckgaengig);
}

TEST(Rueckgaengig, BereichReichtVomCursortaktBisZurMarkierungOderUeberDieZusatztakte) {
    auto k = Neu(4, 6);
    k->SetAktPlatz(Nach(Takt(*k, 2), 3));
    SichereBereich(*k, false, 2); // the cursor's bar and three more
    k->SetMarkierung(Nach(Takt(*k, 5), 1), 3);
    SichereBereich(*k, false, 0); // bars 2..5, lines 1..3
    k->SetAktPlatz(Nach(Takt(*k, 4), 1));
    SichereBereich(*k, true, 0); // bars 4..5, every line
    TStack& stapel = GetRueckgaengigStapel(*k);
    ASSERT_EQ(stapel.GetAnzahl(), 3);
    struct TErwartet {
        int Takt, AnzTakte, AnzSpuren;
    };
    const TErwartet erwartet[] = {{4, 2, 4}, {2, 4, 3}, {2, 4, 1}};
    for (int i = 0; i < 3; ++i) {
        const TSicherung* s = stapel.LeseObjekt(i + 1);
        EXPECT_EQ(s->GetBereichsanfang(), Takt(*k, erwartet[i].Takt)) << i;
        EXPECT_EQ(s->GetBereichsende(), Takt(*k, erwartet[i].Takt + erwartet[i].AnzTakte)) << i;
        EXPECT_EQ(s->GetTaktzahl(), erwartet[i].AnzTakte + 2) << i;
        EXPECT_EQ(s->GetAnzSpuren(), erwartet[i].AnzSpuren) << i;
        EXPECT_EQ(stapel.GetAktTyp(), TStack::TypBereich);
    }
}

TEST(Rueckgaengig, StapelVerdraengtDenAeltestenUndNenntDieAktion) {
    auto k = Neu(1, 3);
    EXPECT_EQ(GetAktAktion(*k), "Rückgängig nicht möglich");
    TStack& stapel = GetRueckgaengigStapel(*k);
    EXPECT_EQ(stapel.GetGroesse(), 12);
    EXPECT_EQ(TStack().GetGroesse(), 10);
    EXPECT_EQ(GetAktAktion(*k), "?");
    EXPECT_EQ(stapel.GetAktTyp(), TStack::TypLeer);
    EXPECT_EQ(stapel.Holen(), nullptr);
    SichereBereich(*k, false, 0);
    EXPECT_EQ(GetAktAktion(*k), "Änderung"); // no action name recorded: text 24
    for (int i = 2; i <= 13; ++i) {
        k->Aktionsname = "Aktion " + std::to_string(i);
        SichereBereich(*k, false, 0);
    }
    EXPECT_EQ(stapel.GetAnzahl(), 12);
    EXPECT_EQ(GetAktAktion(*k), "Aktion 13");
    EXPECT_EQ(stapel.LeseObjekt(13), nullptr);
    for (int i = 13; i >= 2; --i) {
        EXPECT_EQ(stapel.GetAktAktion(), "Aktion " + std::to_string(i));
        EXPECT_NE(stapel.Holen(), nullptr);
    }
    EXPECT_EQ(stapel.GetAktAktion(), "?");
}

TEST(Rueckgaengig, ModusdatensatzSetztDenCursorZurueckUndMeldetSeineArt) {
    auto k = Neu(1, 2);
    T_PS* cursor = Nach(Takt(*k, 2), 2);
    k->SetAktPlatz(cursor);
    k->Rueckgaengigart = 5;
    SichereBereich(*k, false, 0);
    EXPECT_EQ(GetRueckgaengigStapel(*k).GetAktTyp(), 5);
    k->SetAktPlatz(k->GetErsterPlatz());
    EXPECT_EQ(MacheRueckgaengig(*k), 5);
    EXPECT_EQ(k->GetAktPlatz(), cursor);
}

TEST(Rueckgaengig, RandslicesAusserhalbDesAchtelrastersBleibenGesperrtBisZurFreigabe) {
    auto k = Neu(1, 2);
    T_PS* aussen = Vorruecken(Nach(Takt(*k, 1), 2), Ticks::Sechzehntel);
    k->SetAktPlatz(aussen);
    const int16_t sperreMitCursor = aussen->Sperre;
    SichereBereich(*k, false, 0);
    EXPECT_EQ(aussen->Sperre, sperreMitCursor + 1);
    k->SetAktPlatz(Takt(*k, 2));
    EXPECT_THROW(k->LoescheSlice(aussen), EMetasatzException);
    // On the grid nothing is locked.
    const int16_t taktSperre = Takt(*k, 2)->Sperre;
    SichereBereich(*k, false, 0);
    EXPECT_EQ(Takt(*k, 2)->Sperre, taktSperre);
    GetRueckgaengigStapel(*k).Leeren();
    EXPECT_EQ(aussen->Sperre, 0);
    EXPECT_NO_THROW(k->LoescheSlice(aussen));
}

TEST(Rueckgaengig, SymbolUndoUmfasstDieSpanneBisZurMarkierung) {
    auto k = Neu(2, 6);
    SetzeNote(Takt(*k, 1), 1, 60, Ticks::Viertel);
    SetzeNote(Takt(*k, 5), 1, 62, Ticks::Viertel);
    k->SetAktPlatz(Takt(*k, 1));
    k->SetMarkierung(Takt(*k, 5), 2);
    TSymbolUmgebung umgebung;
    umgebung.SichereBereich = SymbolSicherung(*k);
    TSymbolListe* bogen = SymbolEinfuegen(*k, Symbolart::Bogen, umgebung);
    ASSERT_NE(bogen, nullptr);
    const TSicherung* s = GetRueckgaengigStapel(*k).LeseObjekt(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetBereichsanfang(), Takt(*k, 1));
    EXPECT_EQ(s->GetBereichsende(), Takt(*k, 6)); // through the mark's bar
    EXPECT_EQ(s->GetAnzSpuren(), 2);              // the lines up to the mark's line
    EXPECT_EQ(MacheRueckgaengig(*k), Rueckgaengigergebnis::Bereich);
    for (T_PS* t = k->GetErsterPlatz(); t; t = t->Nachfolger())
        EXPECT_FALSE(t->LokaleSymbole && t->LokaleSymbole->GetListe(1));
    ErwarteKonsistent(*k);
}

TEST(Rueckgaengig, UndoOhneEtwasZuTunMeldetDasUndAendertNichts) {
    auto k = Neu(1, 1);
    const std::string vorher = Bytes(*k);
    TRueckgaengigBefehl befehl;
    TFileStack ring;
    TRueckgaengigUmgebung umgebung; // automatic backup off
    TRueckgaengigErgebnis e = befehl.Ausfuehren(k.get(), ring, umgebung);
    EXPECT_EQ(e.Art, TRueckgaengigArt::NichtsRueckgaengig);
    EXPECT_FALSE(e.Geaendert);
    EXPECT_EQ(e.Meldung, "Rückgängig nicht möglich");
    EXPECT_EQ(Bytes(*k), vorher);
    EXPECT_THROW(befehl.Ausfuehren(nullptr, ring, umgebung), EZelmMainException);
}

TEST(Rueckgaengig, BereichsundoDesBefehlsLoeschtDieMarkierungUndMeldetGeaendert) {
    auto k = Neu(1, 2);
    k->SetAktPlatz(Takt(*k, 2));
    const std::string vorher = Bytes(*k);
    SichereBereich(*k, false, 0);
    SetzeNote(Takt(*k, 2), 1, 65, Ticks::Halbe);
    k->SetMarkierung(Nach(Takt(*k, 2), 3), 1);
    int neuberechnet = 0;
    TRueckgaengigUmgebung umgebung;
    umgebung.Neuberechnung.Neuberechnen = [&](TKomposition&, T_PS* takt) {
        EXPECT_EQ(takt, Takt(*k, 2));
        ++neuberechnet;
    };
    TFileStack ring;
    TRueckgaengigBefehl befehl;
    TRueckgaengigErgebnis e = befehl.Ausfuehren(k.get(), ring, umgebung);
    EXPECT_EQ(e.Art, TRueckgaengigArt::Bereich);
    EXPECT_TRUE(e.Geaendert);
    EXPECT_EQ(neuberechnet, 1);
    int zeile = 0;
    EXPECT_EQ(k->GetMarkierung(zeile), nullptr);
    EXPECT_EQ(Bytes(*k), vorher);
}

TEST(Rueckgaengig, VerschwundenerBereichWirdGemeldetUndNichtAngewandt) {
    auto k = Neu(1, 3);
    k->SetAktPlatz(Takt(*k, 2));
    SichereBereich(*k, false, 0);
    k->SetAktPlatz(Takt(*k, 1));
    while (Takt(*k, 3))
        k->LoescheSlice(Takt(*k, 2)); // bar 2 is gone
    const std::string vorher = Bytes(*k);
    EXPECT_THROW(MacheRueckgaengig(*k), EMetasatzException);
    EXPECT_EQ(Bytes(*k), vorher);
    EXPECT_EQ(GetAktAktion(*k), "?");

    // A chain replaced as a whole takes its snapshots along.
    SichereBereich(*k, false, 0);
    k->SetzeKette(KopiereLauf(k->GetErsterPlatz(), nullptr));
    EXPECT_EQ(GetAktAktion(*k), "Rückgängig nicht möglich");
}

TEST(Rueckgaengig, EinBenutzterSliceVerhindertDasUndoOhneEtwasZuAendern) {
    auto k = Neu(1, 2);
    k->SetAktPlatz(Takt(*k, 1));
    SichereBereich(*k, false, 0);
    T_PS* neu = Vorruecken(Nach(Takt(*k, 1), 1), Ticks::Sechzehntel);
    k->SetAktPlatz(neu);
    k->SetMarkierung(neu, 1);
    Sperren(neu); // held by something else as well
    const std::string vorher = Bytes(*k);
    EXPECT_THROW(MacheRueckgaengig(*k), EMetasatzException);
    EXPECT_EQ(Bytes(*k), vorher);
    EXPECT_EQ(k->GetAktPlatz(), neu);
}

// The edit frees a slice, and a slice it makes further on may get the freed
// one's address: undo still keeps the slice in use between the two in its
// place, instead of refusing to remove it.
TEST(Rueckgaengig, EinNeuerSliceAufDerAdresseEinesEntferntenVerdraengtKeinenBenutzten) {
    auto k = Neu(1, 2);
    T_PS* takt = Takt(*k, 1);
    T_PS* entfernt = Vorruecken(takt, Ticks::Sechzehntel);
    T_PS* benutzt = entfernt->Nachfolger();
    k->SetAktPlatz(takt);
    SichereBereich(*k, false, 0);
    const std::string vorher = Bytes(*k);
    Sperren(benutzt); // held by something else, e.g. an older snapshot
    // Slices made and kept first use up the blocks the allocator keeps at
    // hand, so that the freed slice's block is the next one handed out.
    std::vector<std::unique_ptr<T_PS>> vorrat(64);
    for (auto& s : vorrat)
        s = std::make_unique<T_PS>();
    std::unique_ptr<T_PS> weg = takt->TrenneNachfolger();
    takt->HaengeAn(weg->TrenneNachfolger());
    takt->Dauer = Ticks::Achtel;
    weg.reset();
    T_PS* neu = Vorruecken(benutzt, Ticks::Sechzehntel);
    if (neu != entfernt) GTEST_SKIP() << "the allocator gave the new slice another address";
    EXPECT_EQ(MacheRueckgaengig(*k), Rueckgaengigergebnis::Bereich);
    ErwarteKonsistent(*k);
    EXPECT_EQ(Abweichung(Bytes(*k), vorher), "gleich");
    EXPECT_EQ(takt->Nachfolger()->Nachfolger(), benutzt);
    Entsperren(benutzt);
}
