// The symbol record, its owned parts and the operations on a symbol list.
#include <gtest/gtest.h>

#include <vector>

#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"
#include "model/SymbolLokaleListen.h"

namespace {

// Appends the kinds in order with 0 as the second argument and 0 as the temporary marker, so none
// of these symbols counts as temporary.
TSymbolKette ListeAus(const std::vector<int>& arten) {
    TSymbolKette liste;
    for (int art : arten) SymbolAnfuegen(liste, static_cast<uint8_t>(art), 0, 0);
    return liste;
}

std::vector<int> Arten(const TSymbolListe* liste) {
    std::vector<int> arten;
    for (; liste; liste = liste->GetNaechstes()) arten.push_back(liste->Art);
    return arten;
}

} // namespace

// The kind picks the defaults: a Bogen starts with Typ 1 and a Rit with Wert -60. The second
// constructor argument becomes Temporaer, and length and all owned parts start empty.
TEST(SymbolListe, NeuesSymbolTraegtDieVorgabenSeinerArt) {
    TSymbolListe bogen(Symbolart::Bogen);
    EXPECT_EQ(bogen.Typ, 1);
    EXPECT_EQ(bogen.Wert, 0);
    TSymbolListe rit(Symbolart::Rit, 7);
    EXPECT_EQ(rit.Wert, -60);
    EXPECT_EQ(rit.Typ, 0);
    EXPECT_EQ(rit.Temporaer, 7);
    EXPECT_EQ(rit.Laenge, 0);
    EXPECT_FALSE(rit.Daten || rit.LokaleVerschiebungen || rit.Knoten1 || rit.Verzierung);
}

TEST(SymbolListe, AnfuegenUndSuchen) {
    TSymbolKette liste;
    SymbolAnfuegen(liste, 7, 1, 0);
    TSymbolListe* zweites = SymbolAnfuegen(liste, 23, 2, 0);
    SymbolAnfuegen(liste, 23, 3, 0);
    SymbolAnfuegen(liste, 19, 3, 0);
    EXPECT_EQ(Arten(liste.get()), (std::vector<int>{7, 23, 23, 19}));
    EXPECT_EQ(AnzSymbole(liste.get()), 4);
    // Without a third argument FindeArt returns the first symbol of the kind. With one, it also
    // matches the second argument given to SymbolAnfuegen, so 23 with 3 finds the third symbol and
    // 23 with 1 finds none.
    EXPECT_EQ(FindeArt(liste.get(), 23), zweites);
    EXPECT_EQ(FindeArt(liste.get(), 23, 3), GetSymbol(liste.get(), 3));
    EXPECT_EQ(FindeArt(liste.get(), 23, 1), nullptr);
    EXPECT_EQ(FindeKategorie(liste.get(), 5), GetSymbol(liste.get(), 4));
    EXPECT_EQ(FindeKategorie(liste.get(), 2)->Art, 7);
    EXPECT_EQ(FindeKategorie(liste.get(), 6), nullptr);
    // GetSymbol counts from 1, so position 0, a position past the fourth symbol and a null list
    // all give null.
    EXPECT_EQ(GetSymbol(liste.get(), 0), nullptr);
    EXPECT_EQ(GetSymbol(liste.get(), 5), nullptr);
    EXPECT_EQ(GetSymbol(nullptr, 1), nullptr);
}

TEST(SymbolListe, DoppelstrichNichtNebenWiederholungsschluss) {
    TSymbolKette liste = ListeAus({42});
    // Appending a Doppelstrich directly after kind 42 is refused: the call returns null and the
    // list keeps its single symbol.
    EXPECT_EQ(SymbolAnfuegen(liste, Symbolart::Doppelstrich, -1, 0), nullptr);
    EXPECT_EQ(Arten(liste.get()), (std::vector<int>{42}));
    // The other way round both stay: the repeat close is what counts.
    TSymbolKette andere = ListeAus({59});
    EXPECT_NE(SymbolAnfuegen(andere, Symbolart::WiederholungZu, -1, 0), nullptr);
    // WiederholungZu is appended as kind 42, so here the 42 lands after 59 and both remain.
    EXPECT_EQ(Arten(andere.get()), (std::vector<int>{59, 42}));
}

TEST(SymbolListe, Entfernen) {
    struct TFall {
        const char* Name;
        bool (*Entferne)(TSymbolKette&);
        bool Ergebnis;
        std::vector<int> Rest;
    };
    const std::vector<TFall> faelle = {
        {"first", [](TSymbolKette& l) { return EntferneNtes(l, 1); }, true, {2, 3, 2}},
        {"middle", [](TSymbolKette& l) { return EntferneNtes(l, 3); }, true, {1, 2, 2}},
        {"last", [](TSymbolKette& l) { return EntferneNtes(l, 4); }, true, {1, 2, 3}},
        {"beyond", [](TSymbolKette& l) { return EntferneNtes(l, 5); }, false, {1, 2, 3, 2}},
        {"zero", [](TSymbolKette& l) { return EntferneNtes(l, 0); }, false, {1, 2, 3, 2}},
        {"first of kind", [](TSymbolKette& l) { return EntferneArt(l, 2); }, true, {1, 3, 2}},
        {"absent kind", [](TSymbolKette& l) { return EntferneArt(l, 9); }, false, {1, 2, 3, 2}},
        {"given", [](TSymbolKette& l) { return EntferneSymbol(l, GetSymbol(l.get(), 4)); }, true, {1, 2, 3}},
        {"foreign", [](TSymbolKette& l) {
             // fremd has kind 2 like two members, but it is not in the chain. EntferneSymbol,
             // which here removed the given fourth symbol rather than the first 2, returns false
             // and changes nothing.
             TSymbolListe fremd(2);
             return EntferneSymbol(l, &fremd);
         }, false, {1, 2, 3, 2}},
    };
    // Each case works on its own fresh list {1, 2, 3, 2}, so no case depends on another. Positions
    // count from 1, and EntferneArt removes only the first symbol of the kind.
    for (const TFall& f : faelle) {
        TSymbolKette liste = ListeAus({1, 2, 3, 2});
        EXPECT_EQ(f.Entferne(liste), f.Ergebnis) << f.Name;
        EXPECT_EQ(Arten(liste.get()), f.Rest) << f.Name;
    }
    // Removing the only symbol leaves the chain owner null, and a removal on that empty chain
    // returns false.
    TSymbolKette einzeln = ListeAus({5});
    EXPECT_TRUE(EntferneNtes(einzeln, 1));
    EXPECT_EQ(einzeln, nullptr);
    EXPECT_FALSE(EntferneArt(einzeln, 5));
}

TEST(SymbolListe, TemporaereSymboleEntfernen) {
    TSymbolKette liste;
    SymbolAnfuegen(liste, 10, 0, 1);                 // temporary: goes
    SymbolAnfuegen(liste, 11, 0, 0);                 // kept
    SymbolAnfuegen(liste, Symbolart::Anzeige, 0, 1); // kind 105: kept
    TSymbolListe* a = SymbolAnfuegen(liste, 12, 0, 1);
    TSymbolListe* b = SymbolAnfuegen(liste, 13, 0, 0);
    SymbolAnfuegen(liste, 14, 0, -3); // any non-zero value is temporary
    VerknuepfeTemporaer(*a, *b);      // linked: kept
    // The count is the number removed. Of the four temporary symbols, kinds 10 and 14 go, while
    // the Anzeige kind and the linked 12 stay, giving 2.
    EXPECT_EQ(removeTempElemente(liste), 2);
    EXPECT_EQ(Arten(liste.get()), (std::vector<int>{11, 105, 12, 13}));

    // Once its partner is gone, the temporary symbol is no longer held.
    EXPECT_TRUE(EntferneSymbol(liste, b));
    EXPECT_FALSE(a->IstVerknuepft());
    // Removing b dissolved a's only link, so this pass removes a and returns 1.
    EXPECT_EQ(removeTempElemente(liste), 1);
    EXPECT_EQ(Arten(liste.get()), (std::vector<int>{11, 105}));
}

TEST(SymbolListe, HatSymbolZaehltTemporaereNicht) {
    TSymbolKette liste;
    SymbolAnfuegen(liste, 8, 0, 1);
    // A symbol with a non-zero temporary marker is ignored by HatSymbol. Only the permanent kind-8
    // symbol appended next makes it true.
    EXPECT_FALSE(HatSymbol(liste.get(), 8));
    SymbolAnfuegen(liste, 8, 0, 0);
    EXPECT_TRUE(HatSymbol(liste.get(), 8));
    EXPECT_FALSE(HatSymbol(nullptr, 8));
}

TEST(SymbolListe, SetzeLaengeNurFuerSpannendeArten) {
    TSymbolKette liste = ListeAus({44, 23, 23, 108, 5});
    // Only the first symbol of a spanning kind is written: of the two 23s, the first gets 3360 and
    // the second stays 0.
    EXPECT_TRUE(SetzeLaenge(liste.get(), 23, 3360));
    EXPECT_TRUE(SetzeLaenge(liste.get(), 108, 840));
    EXPECT_FALSE(SetzeLaenge(liste.get(), 44, 100));
    EXPECT_FALSE(SetzeLaenge(liste.get(), 5, 100));
    EXPECT_FALSE(SetzeLaenge(liste.get(), 19, 100)); // spans, but none in the list
    std::vector<int32_t> laengen;
    for (const TSymbolListe* s = liste.get(); s; s = s->GetNaechstes()) laengen.push_back(s->Laenge);
    EXPECT_EQ(laengen, (std::vector<int32_t>{0, 3360, 0, 840, 0}));
}

TEST(SymbolListe, TempLinksLoesenSichBeimFreigeben) {
    auto a = std::make_unique<TSymbolListe>(41);
    auto b = std::make_unique<TSymbolListe>(59);
    auto c = std::make_unique<TSymbolListe>(42);
    VerknuepfeTemporaer(*a, *b);
    VerknuepfeTemporaer(*a, *b); // once is enough
    VerknuepfeTemporaer(*a, *a); // not with itself
    VerknuepfeTemporaer(*c, *b);
    // Links are mutual and kept once: repeating a–b and linking a with itself add nothing. So a
    // has one partner, and b has two, a and c.
    EXPECT_EQ(a->GetTempLinks().GetPartner().size(), 1u);
    EXPECT_EQ(b->GetTempLinks().GetPartner().size(), 2u);
    // Destroying b detaches it from every partner, so neither a nor c keeps a link to freed
    // memory.
    b.reset();
    EXPECT_FALSE(a->IstVerknuepft());
    EXPECT_FALSE(c->IstVerknuepft());
}

TEST(SymbolListe, KopieIstTiefUndOhneLinks) {
    TSymbolKette liste = ListeAus({28, 23});
    TSymbolListe* text = liste.get();
    text->Laenge = 5;
    text->Wert = 9;
    text->Platzierung = 2;
    text->Stimme = -1;
    text->OffsetX = 1;
    text->ManuellY = -4;
    text->Zusatzpaar[1] = -7;
    text->Zusatzflag2 = true;
    text->Daten = std::make_unique<TSymboldata>("Allegro");
    text->Daten->SetSchriftname("Times");
    text->Daten->Groesse1 = 12;
    text->Daten->HaengeAn(std::make_unique<TSymboldata>("zweite Zeile"));
    text->LokaleVerschiebungen = std::make_unique<TLokalList>();
    // Hole(3) creates the entry for 3 on demand. The copy holds only that entry, so Get(2) there
    // reads null.
    text->LokaleVerschiebungen->Hole(3)->ManuellX = 6;
    text->Knoten2 = std::make_unique<TKnotengruppe>();
    text->Knoten2->Append({1, 2, 3});
    text->Verzierung = std::make_unique<TVerzFragmentListe>();
    text->Verzierung->Markiert = true;
    VerknuepfeTemporaer(*text, *text->GetNaechstes());

    TSymbolKette kopie = KopiereSymbolListe(liste.get());
    liste.reset(); // the copy owns everything it reads from now on
    ASSERT_EQ(Arten(kopie.get()), (std::vector<int>{28, 23}));
    const TSymbolListe& k = *kopie;
    EXPECT_EQ(k.Laenge, 5);
    EXPECT_EQ(k.Wert, 9);
    EXPECT_EQ(k.Platzierung, 2);
    EXPECT_EQ(k.Stimme, -1);
    EXPECT_EQ(k.OffsetX, 1);
    EXPECT_EQ(k.ManuellY, -4);
    EXPECT_EQ(k.Zusatzpaar[1], -7);
    EXPECT_TRUE(k.Zusatzflag2);
    ASSERT_TRUE(k.Daten);
    EXPECT_EQ(k.Daten->Text, "Allegro");
    EXPECT_EQ(k.Daten->GetSchriftname(), "Times");
    EXPECT_EQ(k.Daten->Groesse1, 12);
    ASSERT_EQ(k.Daten->AnzZeilen(), 2);
    EXPECT_EQ(k.Daten->GetNaechste()->Text, "zweite Zeile");
    EXPECT_EQ(k.LokaleVerschiebungen->Get(3)->ManuellX, 6);
    EXPECT_EQ(k.LokaleVerschiebungen->Get(2), nullptr);
    EXPECT_EQ(k.Knoten2->GetKnoten(1)->Y, 3);
    // Only Knoten2 was set, so Knoten1 stays null, and the temporary link between the originals is
    // not copied.
    EXPECT_FALSE(k.Knoten1);
    EXPECT_TRUE(k.Verzierung->Markiert);
    EXPECT_FALSE(k.IstVerknuepft());
}

TEST(SymbolListe, LangeKettenWerdenOhneRekursionFreigegeben) {
    // A 300000-symbol chain and a 300000-line text chain must be counted, copied and freed by
    // walking them; recursion that deep could overflow the stack.
    constexpr int Anzahl = 300000;
    auto kopf = std::make_unique<TSymbolListe>(28);
    kopf->Daten = std::make_unique<TSymboldata>("0");
    TSymbolListe* ende = kopf.get();
    TSymboldata* zeile = kopf->Daten.get();
    for (int i = 1; i < Anzahl; ++i) {
        ende->SetNaechstes(std::make_unique<TSymbolListe>(28));
        ende = ende->GetNaechstes();
        // HaengeAn returns the appended line, so each append starts from the tail rather than the
        // head.
        zeile = zeile->HaengeAn(std::make_unique<TSymboldata>("x"));
    }
    EXPECT_EQ(AnzSymbole(kopf.get()), Anzahl);
    EXPECT_EQ(kopf->Daten->Copy()->AnzZeilen(), Anzahl);
    kopf.reset();
}

TEST(SymbolDaten, SchriftnameHoechstens32Zeichen) {
    TSymboldata d;
    d.SetSchriftname(std::string(40, 'a'));
    EXPECT_EQ(d.GetSchriftname(), std::string(32, 'a'));
    d.SetSchriftname("Arial");
    EXPECT_EQ(d.GetSchriftname(), "Arial");
    // Characters count, not bytes: umlauts are kept whole.
    const std::string umlaute = "Ärial Ünicode Schrift für Nötchen mit Überlänge";
    d.SetSchriftname(umlaute);
    // The kept prefix is 32 characters but 36 bytes, since Ä, Ü, ü and ö each take two bytes in
    // UTF-8.
    EXPECT_EQ(d.GetSchriftname(), "Ärial Ünicode Schrift für Nötche");
}

TEST(SymbolKnotengruppe, HoechstensAchtKnoten) {
    TKnotengruppe g;
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(g.Append({static_cast<int16_t>(i), 0, 0}));
    // A ninth node is refused and the count stays 8. GetKnoten counts from 1, so 0 and 9 give
    // null.
    EXPECT_FALSE(g.Append({9, 0, 0}));
    EXPECT_EQ(g.GetAnzahl(), 8);
    EXPECT_EQ(g.GetKnoten(8)->Index, 8);
    EXPECT_EQ(g.GetKnoten(9), nullptr);
    EXPECT_EQ(g.GetKnoten(0), nullptr);
}

TEST(SymbolLokaleListen, ListenJeStimme) {
    TLokalListOFSymbolList l;
    EXPECT_TRUE(l.IstLeer());
    // Liste gives an appendable chain for voices 2 and 4 but null for 0 and 5, while GetListe
    // reads a voice's head or null.
    EXPECT_EQ(l.Liste(0), nullptr);
    EXPECT_EQ(l.Liste(5), nullptr);
    SymbolAnfuegen(*l.Liste(2), 7, 2, 0);
    SymbolAnfuegen(*l.Liste(4), 8, 4, 1);
    EXPECT_FALSE(l.IstLeer());
    EXPECT_EQ(l.GetListe(2)->Art, 7);
    EXPECT_EQ(l.GetListe(1), nullptr);

    // The copy is taken before the removal, so voice 4's temporary kind-8 symbol leaves l but
    // stays in kopie, whose heads are separate objects.
    auto kopie = l.Copy();
    EXPECT_EQ(l.removeTempElemente(), 1);
    EXPECT_EQ(l.GetListe(4), nullptr);
    EXPECT_EQ(kopie->GetListe(4)->Art, 8);
    EXPECT_NE(kopie->GetListe(2), l.GetListe(2));
}
