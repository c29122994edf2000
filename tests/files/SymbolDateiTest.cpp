// Symbols and harmony records in score files: hand-made records that read and
// write back byte for byte, whole compositions with symbols, damaged files.
#include <gtest/gtest.h>

#include <functional>

#include "Hilfen.h"
#include "files/Datensaetze.h"
#include "model/Harmonie.h"
#include "model/Sprachtexte.h"
#include "model/SymbolArten.h"
#include "model/SymbolListenOperationen.h"
#include "model/SymbolLokaleListen.h"
#include "theory/Tonklassenmenge.h"

namespace {
// Bytes of a record: numbers are single bytes, S/L give shorts and longs.
struct TBytes {
    // The record bytes built so far, in order.
    std::string b;
    // Each value is cut to one char, so only its low 8 bits count: 252 becomes 0xFC and 0xFE stays
    // 0xFE.
    TBytes& operator()(std::initializer_list<int> bytes) {
        for (int x : bytes) b += static_cast<char>(x);
        return *this;
    }
    // Two bytes in sign-magnitude form: the high byte is the magnitude / 256, plus 128 when the
    // value is negative, and the low byte is the magnitude % 256. For example, S(-4) gives {128,
    // 4} and S(840) gives {3, 72}. This holds for magnitudes up to 32767.
    TBytes& S(int v) {
        const int betrag = v < 0 ? -v : v;
        return (*this)({betrag / 256 + (v < 0 ? 128 : 0), betrag % 256});
    }
    // Four bytes, highest first, two's complement. For example, L(6720) gives {0, 0, 26, 64}.
    TBytes& L(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        return (*this)({int(u >> 24), int(u >> 16), int(u >> 8), int(u)});
    }
    // The text followed by a zero byte, so T("") gives a single zero.
    TBytes& T(const std::string& text) {
        b += text;
        b += '\0';
        return *this;
    }
};

// The fixed items of a symbol record as the writer puts them.
TBytes Symbolkopf(int art, int32_t laenge, int x, int y, int wert, int typ, int stimme) {
    // Length follows 'o' as a long, x and y follow as shorts, q and s are zero shorts, r is one
    // zero byte, wert follows 'z' and typ follows 'i'. Then 'b' carries the voice byte and the
    // fixed bytes 252, 0, and 'm' is followed by two zeros.
    TBytes t;
    t({'Y', art, 'o'}).L(laenge)({'x'}).S(x)({'y'}).S(y)({'q'}).S(0)({'s'}).S(0)({'r', 0, 'z'}).S(wert)({'i'}).S(typ);
    return t({'b', stimme, 252, 0, 'm', 0, 0});
}

// alteVersion switches the reader to the older item forms used in the test of older files.
TSymbolKette LiesListe(const std::string& bytes, bool alteVersion = false) {
    TPartiturLeser l(AlsBytes(bytes));
    l.AlteVersion = alteVersion;
    return LiesSymbolliste(l);
}

// Writes into a fresh writer and returns exactly the bytes it produced.
std::string SchreibeListe(const TSymbolListe* liste) {
    TPartiturSchreiber s;
    SchreibeSymbolliste(s, liste);
    return s.Aus.Daten();
}

// First slice: a two-line text with its own font and a local shift for display 2, plus a crescendo
// three quarters long. Voice 2 gets a local slur whose second node group has two points. Second
// slice: a trill in voice 1 with one ornament note, and a harmony with a defined chord and an
// empty global chord.
std::unique_ptr<TKomposition> MitSymbolen() {
    auto k = Neu(2, 2);
    T_PS* erster = k->GetErsterPlatz();
    TSymbolListe* text = SymbolAnfuegen(erster->Symbole, Symbolart::Text, -1, 0);
    text->Daten = std::make_unique<TSymboldata>("Allegro");
    text->Daten->SetSchriftname("Times New Roman");
    text->Daten->HaengeAn(std::make_unique<TSymboldata>("ma non troppo"))->StilK = -2;
    text->LokaleVerschiebungen = std::make_unique<TLokalList>();
    text->LokaleVerschiebungen->Hole(2)->ManuellY = -12;
    TSymbolListe* cresc = SymbolAnfuegen(erster->Symbole, Symbolart::Crescendo, 0, 0);
    cresc->Laenge = 3 * Ticks::Viertel;
    erster->LokaleSymbole = std::make_unique<TLokalListOFSymbolList>();
    TSymbolListe* bogen = SymbolAnfuegen(*erster->LokaleSymbole->Liste(2), Symbolart::Bogen, 2, 0);
    bogen->Platzierung = 2;
    bogen->Knoten1 = std::make_unique<TKnotengruppe>();
    bogen->Knoten1->Append({1, 10, -4});
    bogen->Knoten2 = std::make_unique<TKnotengruppe>();
    bogen->Knoten2->Append({1, 30, -6});
    bogen->Knoten2->Append({2, 44, 2});
    T_PS* zweiter = erster->Nachfolger();
    zweiter->LokaleSymbole = std::make_unique<TLokalListOFSymbolList>();
    TSymbolListe* triller = SymbolAnfuegen(*zweiter->LokaleSymbole->Liste(1), Symbolart::Triller, 1, 0);
    triller->Verzierung = std::make_unique<TVerzFragmentListe>();
    auto note = std::make_unique<TNote>();
    note->Tonhoehe = 62;
    note->Notenwert = note->Fragmentwert = 420;
    note->Farbe = 2;
    triller->Verzierung->Append(std::move(note));
    zweiter->Harmonie = std::make_unique<THarmonie>();
    zweiter->Harmonie->DefinierterAkkord = std::make_unique<TAkkord>();
    zweiter->Harmonie->DefinierterAkkord->Grundton = 7;
    // Bits 0, 4, 7 and 10 give 1 + 16 + 128 + 1024 = 1169.
    zweiter->Harmonie->DefinierterAkkord->Muster = 0b10010010001; // 0 4 7 10
    zweiter->Harmonie->GlobalerAkkord = std::make_unique<TAkkord>();
    return k;
}
} // namespace

TEST(SymbolDatei, HandMadeRecordsReadAndWriteBackByteForByte) {
    struct TFall {
        const char* Name;
        std::string Bytes;
        std::function<void(const TSymbolListe&)> Pruefe;
    };
    // A text of two lines: the second record nests in the first, whose tail
    // items (p, j) follow it.
    TBytes datenkette = Symbolkopf(28, 0, 5, -3, 0, 0, 255);
    datenkette({'D', 'g', 1, 'e', 0, 's', 12, 'i', 0, 't'}).T("Allegro")({'u', 0, 'f'}).T("Times");
    datenkette({'N', 'g', 0, 'e', 0, 's', 10, 'i', 0, 't'}).T("molto")({'u', 0, 'x', 'f'}).T("")({'>'});
    // 'p' sets FlagP on the first line only, and 0xFE after 'j' reads as StilJ −2, the signed
    // value of that byte.
    datenkette({'p', 'j', 0xFE, '>', '>'});
    TBytes knoten = Symbolkopf(23, 6720, 0, 0, 0, 1, 2);
    // K has two points and V has one. The second short of each point is what reads back as Y: −4
    // for the second K point and 7 for the V point.
    knoten({'K', 2, 'n'}).S(1).S(2)({'n'}).S(3).S(-4)({'>', 'V', 1, 'n'}).S(0).S(7)({'>', '>'});
    TBytes verschiebung = Symbolkopf(19, 10080, 0, -20, 2, 0, 1);
    // D 2 gives displacement 2 OffsetX 4 and ManuellY −6. D 4 carries no items but must still
    // exist with zeros, and display 1 must stay absent.
    verschiebung({'t', 'f', 3, 'g', 'L', 'D', 2, 'x'}).S(4)({'n'}).S(-6)({'>', 'D', 4, '>', '>', '>'});
    TBytes zwei = Symbolkopf(7, 0, 0, 0, 0, 0, 1);
    zwei({'>'});
    // The second symbol follows the first in the same list and must come back as its successor,
    // with Art 44 and Wert 100.
    zwei.b += Symbolkopf(44, 0, 0, 0, 100, 0, 1).b + ">>";

    const TFall faelle[] = {
        {"data chain", datenkette.b + ">",
         [](const TSymbolListe& s) {
             EXPECT_EQ(s.Stimme, -1);
             EXPECT_EQ(s.OffsetY, -3);
             ASSERT_TRUE(s.Daten);
             ASSERT_EQ(s.Daten->AnzZeilen(), 2);
             EXPECT_EQ(s.Daten->Text, "Allegro");
             EXPECT_EQ(s.Daten->Groesse2, 12);
             EXPECT_TRUE(s.Daten->FlagP);
             EXPECT_EQ(s.Daten->StilJ, -2);
             EXPECT_EQ(s.Daten->GetNaechste()->Text, "molto");
             EXPECT_TRUE(s.Daten->GetNaechste()->FlagX);
             EXPECT_FALSE(s.Daten->GetNaechste()->FlagP);
         }},
        {"node groups", knoten.b + ">",
         [](const TSymbolListe& s) {
             EXPECT_EQ(s.Laenge, 6720);
             ASSERT_TRUE(s.Knoten1 && s.Knoten2);
             ASSERT_EQ(s.Knoten1->GetAnzahl(), 2);
             EXPECT_EQ(s.Knoten1->GetKnoten(2)->Y, -4);
             EXPECT_EQ(s.Knoten2->GetKnoten(1)->Y, 7);
         }},
        {"local displacements", verschiebung.b + ">",
         [](const TSymbolListe& s) {
             EXPECT_EQ(s.Wert, 2);
             EXPECT_TRUE(s.Zusatzflag1 && s.Zusatzflag2);
             EXPECT_EQ(s.Zusatzbyte3, 3);
             ASSERT_TRUE(s.LokaleVerschiebungen);
             EXPECT_EQ(s.LokaleVerschiebungen->Get(2)->OffsetX, 4);
             EXPECT_EQ(s.LokaleVerschiebungen->Get(2)->ManuellY, -6);
             ASSERT_TRUE(s.LokaleVerschiebungen->Get(4));
             EXPECT_EQ(s.LokaleVerschiebungen->Get(4)->OffsetX, 0);
             EXPECT_FALSE(s.LokaleVerschiebungen->Get(1));
         }},
        {"two symbols", zwei.b,
         [](const TSymbolListe& s) {
             ASSERT_TRUE(s.GetNaechstes());
             EXPECT_EQ(s.GetNaechstes()->Art, 44);
             EXPECT_EQ(s.GetNaechstes()->Wert, 100);
         }},
    };
    // Every case is read, checked, and then written back, and the output must equal the input byte
    // for byte. SCOPED_TRACE names the case in any failure.
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const TSymbolKette liste = LiesListe(fall.Bytes);
        ASSERT_TRUE(liste);
        fall.Pruefe(*liste);
        EXPECT_EQ(SchreibeListe(liste.get()), fall.Bytes);
    }
}

TEST(SymbolDatei, HarmonyRecordKeepsTheDefinedAndTheGlobalChord) {
    // G7 over B, spelled with flats, second reading missing; a global C
    // major chord. Patterns are pitch-class sets in their file form: interval
    // i has the weight 2^(11 − i) (0 4 7 10 → 2048 + 128 + 16 + 2).
    TBytes h;
    h({'D', 't', 7, 'u', 12, 'b', 11, 'd', 1, 'z', 1, 'f'});
    h({'F', 'n', 5, 'd', 0, 's', 7, 't', 0, 'g', 0, 'u', '>', 'F', '>', 'a', 0x08, 0x92, '1', '>'});
    h({'G', 't', 0, 'u', 7, 'b', 12, 'd', 0, 'z', 0});
    h({'F', 'n', 0, 'd', 0, 's', 12, 't', 12, 'g', 0, '>', 'F', 'n', 0, 'd', 0, 's', 12, 't', 12, 'g', 1, '>'});
    // 0x0890 = 2048 + 128 + 16, so intervals 0, 4 and 7 form the global major chord.
    h({'a', 0x08, 0x90, '>', '>'});
    TPartiturLeser l(AlsBytes(h.b));
    const auto harmonie = LiesHarmonie(l);
    ASSERT_TRUE(harmonie->DefinierterAkkord && harmonie->GlobalerAkkord);
    const TAkkord& d = *harmonie->DefinierterAkkord;
    EXPECT_EQ(d.Grundton, 7);
    EXPECT_EQ(d.Bass, 11);
    EXPECT_EQ(d.Muster, (1u << 0) | (1u << 4) | (1u << 7) | (1u << 10));
    EXPECT_EQ(d.FesteSchreibweise, 1);
    EXPECT_EQ(d.Flags, TAkkord::FlagAlteriert);
    ASSERT_TRUE(d.GetFunktion(1));
    EXPECT_EQ(d.GetFunktion(1)->Stufe, 7);
    EXPECT_EQ(d.GetFunktion(1)->NichtBeruecksichtigt, 1);
    EXPECT_FALSE(d.GetFunktion(2));
    EXPECT_EQ(harmonie->GlobalerAkkord->Muster, (1u << 0) | (1u << 4) | (1u << 7));
    EXPECT_EQ(harmonie->GlobalerAkkord->GetFunktion(2)->Tongeschlecht, 1);
    TPartiturSchreiber s;
    SchreibeHarmonie(s, *harmonie);
    // Writing must reproduce every item unchanged, including the second reading of the defined
    // chord being absent.
    EXPECT_EQ(s.Aus.Daten(), h.b);
}

TEST(SymbolDatei, ChordPatternsUseTheTwelveBitFileFormOfPitchClassSets) {
    struct TFall {
        uint16_t Wort;       // as stored after 'a'
        uint16_t Muster;     // bit i: interval i
        bool Rueckschreiben; // written back as read
    };
    // 0x0895 adds 4 + 1, that is intervals 9 and 11, and 0x0001 is interval 11 alone. 0xF890 loses
    // its top four bits on reading, so it is written back as 0x0890 and not as read.
    const TFall faelle[] = {
        {0x0890, Tonklassenmenge({0, 4, 7}), true},
        {0x0895, Tonklassenmenge({0, 4, 7, 9, 11}), true}, // sixth and major seventh
        {0x0FFF, 0x0FFF, true},
        {0x0001, Tonklassenmenge({11}), true},
        {0xF890, Tonklassenmenge({0, 4, 7}), false}, // bits 12..15 name no interval
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Wort);
        TBytes h;
        h({'D', 't', 0, 'u', 12, 'b', 12, 'd', 0, 'z', 0, 'F', '>', 'F', '>'});
        // The high byte comes first, then the low byte.
        h({'a', fall.Wort >> 8, fall.Wort & 0xFF, '>', '>'});
        TPartiturLeser l(AlsBytes(h.b));
        const auto harmonie = LiesHarmonie(l);
        ASSERT_TRUE(harmonie->DefinierterAkkord);
        EXPECT_EQ(harmonie->DefinierterAkkord->Muster, fall.Muster);
        TPartiturSchreiber s;
        SchreibeHarmonie(s, *harmonie);
        EXPECT_EQ(s.Aus.Daten() == h.b, fall.Rueckschreiben);
    }
}

TEST(SymbolDatei, AScaleOutsideTheTableReadsAsNoneAsTheWriterStoresIt) {
    // Builds a harmony whose first reading uses the given scale value in both its 'n' and 'd'
    // items.
    auto funktion = [](int skala) {
        TBytes h;
        h({'D', 't', 0, 'u', 12, 'b', 12, 'd', 0, 'z', 0});
        h({'F', 'n', skala, 'd', skala, 's', 1, 't', 0, 'g', 0, '>', 'F', '>', 'a', 0x08, 0x90, '>',
           '>'});
        return h.b;
    };
    for (int skala : {0, 48, 49, 200}) {
        SCOPED_TRACE(skala);
        // Values above TFunktion::GroessteSkala read as 0 in both fields and are written as 0. The
        // rewritten bytes must therefore equal those built with 0.
        const int erwartet = skala <= TFunktion::GroessteSkala ? skala : 0;
        const std::string bytes = funktion(skala);
        TPartiturLeser l(AlsBytes(bytes));
        const auto harmonie = LiesHarmonie(l);
        const TFunktion* f = harmonie->DefinierterAkkord->GetFunktion(1);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Skala, erwartet);
        EXPECT_EQ(f->ExpliziteSkala, erwartet);
        TPartiturSchreiber s;
        SchreibeHarmonie(s, *harmonie);
        EXPECT_EQ(s.Aus.Daten(), funktion(erwartet));
    }
}

TEST(SymbolDatei, ReaderAcceptsOlderItemsAndBoundsWhatItKeeps) {
    // Older files: n for the length, h for the type; a slur whose type reads
    // 0 is the plain slur.
    TBytes alt;
    // In an older file, 'n' S(840) gives length 1680, doubled on reading, and type 0 after 'h'
    // gives type 1. An older 'o' long of 840 is doubled the same way.
    alt({'Y', 23, 'n'}).S(840)({'h', 0, '>', '>'});
    const TSymbolKette bogen = LiesListe(alt.b, true);
    ASSERT_TRUE(bogen);
    EXPECT_EQ(bogen->Laenge, 1680);
    EXPECT_EQ(bogen->Typ, 1);
    EXPECT_EQ(LiesListe(TBytes{}({'Y', 19, 'o'}).L(840)({'>', '>'}).b, true)->Laenge, 1680);

    // Ten points announced, nine given: eight are kept. A third reading of a
    // chord, voices 0 and 9 and unknown tags are read over.
    TBytes knoten;
    // V announces ten points but only nine follow, for i = 0..8, and eight are kept. The eighth is
    // i = 7, so its Y is −7.
    knoten({'Y', 23, 'V', 10});
    for (int i = 0; i < 9; ++i) knoten({'n'}).S(i).S(-i);
    // 0xC3 is an unknown tag and is skipped. The displacements for voices 9 and 0 are dropped,
    // leaving an empty but present displacement list.
    knoten({'>', 0xC3, 'L', 'D', 9, 'x'}).S(5)({'>', 'D', 0, '>', '>', '>', '>'});
    const TSymbolKette mitKnoten = LiesListe(knoten.b);
    ASSERT_TRUE(mitKnoten && mitKnoten->Knoten2);
    EXPECT_EQ(mitKnoten->Knoten2->GetAnzahl(), 8);
    EXPECT_EQ(mitKnoten->Knoten2->GetKnoten(8)->Y, -7);
    ASSERT_TRUE(mitKnoten->LokaleVerschiebungen);
    EXPECT_TRUE(mitKnoten->LokaleVerschiebungen->IstLeer());

    TBytes drei;
    // Three readings are given. The second is kept with Stufe 2, and the third is read over, so
    // the reader still ends at the end of the input.
    drei({'D', 't', 2, 'F', 's', 1, '>', 'F', 's', 2, '>', 'F', 's', 3, '>', '>', '>'});
    TPartiturLeser l(AlsBytes(drei.b));
    const auto h = LiesHarmonie(l);
    EXPECT_EQ(h->DefinierterAkkord->GetFunktion(2)->Stufe, 2);
    EXPECT_TRUE(l.Ein.Ende());
}

TEST(SymbolDatei, TextsOfManyLinesAreWrittenAndReadWithoutDeepRecursion) {
    auto text = std::make_unique<TSymbolListe>(Symbolart::Text);
    text->Daten = std::make_unique<TSymboldata>("0");
    TSymboldata* ende = text->Daten.get();
    constexpr int Zeilen = 200000;
    // 200000 chained lines. Each is appended to the previous tail, so the chain is built without
    // recursion.
    for (int i = 1; i < Zeilen; ++i) ende = ende->HaengeAn(std::make_unique<TSymboldata>(std::to_string(i)));
    ende->FlagP = true;
    const std::string bytes = SchreibeListe(text.get());
    const TSymbolKette gelesen = LiesListe(bytes);
    ASSERT_TRUE(gelesen && gelesen->Daten);
    EXPECT_EQ(gelesen->Daten->AnzZeilen(), Zeilen);
    EXPECT_EQ(SchreibeListe(gelesen.get()), bytes);
}

TEST(SymbolDatei, CompositionWithSymbolsAndHarmonyWritesBackTheSameBytes) {
    // The first reading settles the values a bar derives on reading; from
    // then on the music stays the same (each open score has a work number of
    // its own, so the heading items differ).
    const auto musik = [](const std::string& d) { return d.substr(d.find("SPs")); };
    // g is the first read of the built score, and bytes is what g writes. Reading and writing
    // those bytes again must give the same music bytes.
    auto g = Lies(Bytes(*MitSymbolen()));
    ASSERT_TRUE(g);
    const std::string bytes = Bytes(*g);
    EXPECT_EQ(musik(Bytes(*Lies(bytes))), musik(bytes));

    const T_PS* erster = g->GetErsterPlatz();
    // Two symbols are in the first slice's global list. The voice 1 local list stays absent
    // because only voice 2 got a symbol.
    ASSERT_EQ(AnzSymbole(erster->Symbole.get()), 2);
    EXPECT_EQ(erster->Symbole->Daten->GetNaechste()->Text, "ma non troppo");
    EXPECT_EQ(erster->Symbole->Daten->GetSchriftname(), "Times New Roman");
    EXPECT_EQ(erster->Symbole->LokaleVerschiebungen->Get(2)->ManuellY, -12);
    EXPECT_EQ(GetSymbol(erster->Symbole.get(), 2)->Laenge, 3 * Ticks::Viertel);
    ASSERT_TRUE(erster->LokaleSymbole);
    const TSymbolListe* bogen = erster->LokaleSymbole->GetListe(2);
    ASSERT_TRUE(bogen);
    EXPECT_EQ(bogen->Stimme, 2);
    EXPECT_EQ(bogen->Knoten2->GetAnzahl(), 2);
    EXPECT_FALSE(erster->LokaleSymbole->GetListe(1));
    const T_PS* zweiter = erster->Nachfolger();
    const TSymbolListe* triller = zweiter->LokaleSymbole->GetListe(1);
    ASSERT_TRUE(triller && triller->Verzierung);
    // Markiert is never set when the trill is built, but the ornament list read back must have it
    // set.
    EXPECT_TRUE(triller->Verzierung->Markiert);
    EXPECT_EQ(triller->Verzierung->GetAnzahl(), 1);
    ASSERT_TRUE(zweiter->Harmonie && zweiter->Harmonie->DefinierterAkkord);
    EXPECT_EQ(zweiter->Harmonie->DefinierterAkkord->Muster, 0b10010010001);
    // Only the second slice was given a harmony, so none may appear on the first.
    EXPECT_FALSE(erster->Harmonie);
}

// A file cut inside the symbols gives what it holds, marked incomplete, or,
// when that is not consistent, text 38 and no composition.
TEST(SymbolDatei, FilesCutInsideTheSymbolsAreReadAsFarAsTheyGoOrRefused) {
    // Cuts from the first "SY" up to one byte short of the whole file.
    const std::string bytes = Bytes(*MitSymbolen());
    const size_t von = bytes.find("SY");
    ASSERT_NE(von, std::string::npos);
    int gelesen = 0;
    for (size_t laenge = von; laenge < bytes.size(); ++laenge) {
        const TLadeergebnis e = LadeKomposition(AlsBytes(bytes.substr(0, laenge)), "x.vlm");
        // A cut that reads must be marked incomplete and consistent. A cut that is refused must
        // give a message starting with Text(38). At least one cut has to read.
        if (e) {
            ++gelesen;
            EXPECT_TRUE(e.Unvollstaendig) << laenge;
            EXPECT_EQ(PruefeKonsistenz(*e.Komposition), std::nullopt) << laenge;
        } else {
            EXPECT_EQ(e.Fehler.rfind(Text(38), 0), 0u) << e.Fehler;
        }
    }
    EXPECT_GT(gelesen, 0);
}

TEST(SymbolDatei, PageTextBlocksKeepTheirSymbolsWithFontAndPlace) {
    auto k = Neu(1, 1);
    k->Titel = {"Sonate", "Nr. 1"};
    // The title block's first symbol gets a place, a font and a size, and its first line gets a
    // line "op. 2" appended. The lines read back then come in chain order: "Sonate", "op. 2", "Nr.
    // 1".
    TSymbolListe& sonate = *k->Titel.Symbole();
    sonate.OffsetX = 40;
    sonate.ManuellY = -8;
    sonate.Daten->SetSchriftname("Garamond");
    sonate.Daten->Groesse1 = sonate.Daten->Groesse2 = 24;
    sonate.Daten->HaengeAn(std::make_unique<TSymboldata>("op. 2"));
    k->Komponist = {};

    const auto g = Rundreise(*k);
    EXPECT_EQ(g->Titel.GetZeilen(), (std::vector<std::string>{"Sonate", "op. 2", "Nr. 1"}));
    const TSymbolListe* titel = g->Titel.GetSymbole();
    ASSERT_TRUE(titel && titel->Daten);
    EXPECT_EQ(titel->Art, Symbolart::Text);
    EXPECT_EQ(titel->OffsetX, 40);
    EXPECT_EQ(titel->ManuellY, -8);
    EXPECT_EQ(titel->Daten->GetSchriftname(), "Garamond");
    EXPECT_EQ(titel->Daten->Groesse1, 24);
    // An empty block is stored as one text symbol without text.
    EXPECT_TRUE(g->Komponist.empty());
    ASSERT_TRUE(g->Komponist.GetSymbole());
    EXPECT_FALSE(g->Komponist.GetSymbole()->Daten);
    EXPECT_FALSE(g->Komponist.GetSymbole()->GetNaechstes());
}

// Symbols added with a nonzero last argument (1 or 7) are the ones that do not come back. The
// fermata and the voice 2 trill, added with 0, are kept.
TEST(SymbolDatei, SymbolsMadeForDisplayOnlyAreNotStored) {
    auto k = Neu(2, 1);
    T_PS* erster = k->GetErsterPlatz();
    T_PS* zweiter = erster->Nachfolger();
    SymbolAnfuegen(erster->Symbole, Symbolart::Text, -1, 1);
    SymbolAnfuegen(erster->Symbole, Symbolart::Fermate, 0, 0);
    SymbolAnfuegen(erster->Symbole, Symbolart::Text, -1, 7);
    SymbolAnfuegen(zweiter->Symbole, Symbolart::Text, -1, 1);
    zweiter->LokaleSymbole = std::make_unique<TLokalListOFSymbolList>();
    SymbolAnfuegen(*zweiter->LokaleSymbole->Liste(1), Symbolart::Triller, 1, 1);
    SymbolAnfuegen(*zweiter->LokaleSymbole->Liste(2), Symbolart::Triller, 2, 0);

    const auto g = Rundreise(*k);
    const T_PS* g1 = g->GetErsterPlatz();
    ASSERT_EQ(AnzSymbole(g1->Symbole.get()), 1);
    EXPECT_EQ(g1->Symbole->Art, Symbolart::Fermate);
    const T_PS* g2 = g1->Nachfolger();
    // The second slice's global list holds only a temporary text, so no list is written for it.
    EXPECT_FALSE(g2->Symbole) << "a list of temporary symbols alone is not written";
    ASSERT_TRUE(g2->LokaleSymbole);
    EXPECT_FALSE(g2->LokaleSymbole->GetListe(1));
    ASSERT_TRUE(g2->LokaleSymbole->GetListe(2));
    // A slice whose local symbols are all temporary writes no Y at all.
    zweiter->LokaleSymbole->Liste(2)->reset();
    EXPECT_FALSE(Rundreise(*k)->GetErsterPlatz()->Nachfolger()->LokaleSymbole);
}
